#pragma once
// A loader of the XR runtime: it brings the runtime that drives the glasses up and shuts it down.

#include <string>

namespace engine {

class XRLoader {
 public:
  explicit XRLoader(std::string name) : name_(std::move(name)) {}
  XRLoader(const XRLoader&) = delete;
  XRLoader& operator=(const XRLoader&) = delete;

  const std::string& name() const { return name_; }
  bool isInitialized() const { return initialized_; }

  // Each returns whether the runtime is in the asked state afterwards.
  bool Initialize();
  bool Deinitialize();

 private:
  std::string name_;
  bool initialized_ = false;
};

}  // namespace engine
