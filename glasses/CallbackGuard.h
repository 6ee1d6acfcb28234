#pragma once
// The guard of the callback methods that must never throw back into the service library: any
// failure, the handler's own included, becomes one error line of the prefix and its message. A Java
// exception's message is its own, without its class; one that has none is named by its class.

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/java/JavaException.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class CallbackGuard {
 public:
  template <class F>
  static void Run(std::string_view prefix, F&& body) noexcept {
    try {
      body();
    } catch (const engine::JavaException& e) {
      engine::Debug::LogError(std::string(prefix) + e.Message().value_or(e.ClassName()));
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string(prefix) + e.what());
    } catch (...) {
      engine::Debug::LogError(std::string(prefix) + "unknown exception");
    }
  }
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
