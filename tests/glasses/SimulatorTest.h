#pragma once
// The fixture of the glasses suites: the test process's VM with the simulated service library, a
// fresh script and journal per test, a host activity labelled "activity", and a captured log.
// The helpers make the simulator's scripted Java objects; a label names an object in the journal.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/CaptureLogSink.h"
#include "engine/java/JavaClass.h"
#include "engine/java/JavaObject.h"

namespace com::kelvodar::devices::android::zorvalibrary::testing {

class SimulatorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  SimulatorTest();
  ~SimulatorTest() override;

  // The journal: one line a call, "library.method(arguments)" or "label.method()".
  std::vector<std::string> Calls() const;
  // Starts the journal anew; the script and the callbacks stay.
  void ClearCalls() const;

  static engine::JavaObject Code(const char* label, int code);
  static engine::JavaObject Level(const char* label, int level);
  // A data object whose numeric, boolean and text conversions answer these.
  static engine::JavaObject Value(const char* label, int number, const char* text = "");
  static engine::JavaObject Text(const char* label, const char* text);
  static engine::JavaObject Activity(const char* label);
  // A result object labelled "result" with a state object "state" of this code.
  static engine::JavaObject ResultObject(int code, const engine::JavaObject& data = {},
                                         const engine::JavaObject& message = {});
  // Calls a callback's method on the simulator's thread; the text of what it threw, if anything.
  std::optional<std::string> Invoke(const engine::JavaObject& callback, const char* method) const;
  std::optional<std::string> Invoke(const engine::JavaObject& callback, const char* method,
                                    const engine::JavaObject& argument) const;
  std::optional<std::string> InvokeInt(const engine::JavaObject& callback, const char* method, int argument) const;
  // The callback last set for the interface, or last given to the asynchronous method.
  engine::JavaObject Callback(const char* interfaceName) const;
  engine::JavaObject AsyncCallback(const char* method) const;

  engine::JavaClass simulator{"com.modelviewer.glasses.simulator.Simulator"};
  engine::JavaClass player{"com.modelviewer.engine.player.EnginePlayer"};
  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
};

}  // namespace com::kelvodar::devices::android::zorvalibrary::testing
