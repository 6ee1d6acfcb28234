#pragma once
// The one OpenGL 3.3 core context that every view's window draws with. It lives on a hidden window
// of its own, so that views can open and close while the GPU resources stay.

struct SDL_Window;

namespace engine {

class GpuContext {
 public:
  // Throws PresentException when the driver gives no OpenGL 3.3 core context.
  GpuContext();
  ~GpuContext();
  GpuContext(const GpuContext&) = delete;
  GpuContext& operator=(const GpuContext&) = delete;

  // Makes the context draw into the window (or into its own hidden one for nullptr).
  void MakeCurrent(SDL_Window* window) const;
  // Asks for swaps that wait for the display's refresh; false when the driver cannot.
  bool EnableVsync(bool on) const;

 private:
  SDL_Window* hidden_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
