#pragma once
// SDL's video subsystem for the life of the presentation: it is what finds the display.

namespace engine {

class VideoSystem {
 public:
  // Throws PresentException when there is no display to open windows on.
  VideoSystem();
  ~VideoSystem();
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
};

}  // namespace engine
