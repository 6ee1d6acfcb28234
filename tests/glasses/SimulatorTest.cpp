/*
 * Runs the glasses tests against a simulated service library inside a Java VM. The suite set-up
 * starts the VM, the constructor resets the simulator and installs an activity and a log sink, and
 * the helpers build scripted objects or fire the callbacks the simulator holds. The simulator is
 * reached through static Java methods, so tests of one process share it and rely on the reset
 * between them.
 */
#include "tests/glasses/SimulatorTest.h"

#include <sstream>

#include "engine/core/Debug.h"
#include "tests/java/TestJvm.h"

namespace com::kelvodar::devices::android::zorvalibrary::testing {
namespace {

constexpr const char* kScripted = "com.modelviewer.glasses.simulator.Scripted";

std::string ScriptedClass(const char* name) { return std::string(kScripted) + name; }

}  // namespace

// GoogleTest runs this before it builds the first fixture of a suite, which matters because the
// fixture's members already name Java classes.
void SimulatorTest::SetUpTestSuite() {
  engine::testing::TestJvm::Start(
      {MV_ENGINE_JAVA_JAR, MV_JAVA_TEST_JAR, MV_GLASSES_PLAYER_JAR, MV_ZORVA_SIMULATOR_JAR});
}

SimulatorTest::SimulatorTest() {
  // The reset comes first so that nothing scripted by an earlier test survives. A derived
  // fixture's members are built after this body and therefore find the activity in place.
  simulator.CallStatic("reset");
  player.SetStatic("currentActivity", Activity("activity"));
  engine::Debug::AddSink(log);
}

// Members of a derived fixture are destroyed before this runs, so what they log while going away
// is still captured.
SimulatorTest::~SimulatorTest() { engine::Debug::RemoveSink(log); }

std::vector<std::string> SimulatorTest::Calls() const {
  std::vector<std::string> lines;
  std::istringstream text(simulator.CallStatic<std::string>("calls"));
  // An empty journal gives an empty vector, and a final line break adds no blank entry.
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

void SimulatorTest::ClearCalls() const { simulator.CallStatic("clearJournal"); }

engine::JavaObject SimulatorTest::Code(const char* label, int code) {
  return engine::JavaObject(ScriptedClass("Code"), label, code);
}

engine::JavaObject SimulatorTest::Level(const char* label, int level) {
  return engine::JavaObject(ScriptedClass("Level"), label, level);
}

engine::JavaObject SimulatorTest::Value(const char* label, int number, const char* text) {
  // For number 3 the object answers true, 1.5 as float and 6.0 as double; 0 is the one number that
  // answers false.
  return engine::JavaObject(ScriptedClass("Value"), label, number, number != 0, static_cast<float>(number) / 2,
                            static_cast<double>(number) * 2, text);
}

engine::JavaObject SimulatorTest::Text(const char* label, const char* text) { return Value(label, 0, text); }

engine::JavaObject SimulatorTest::Activity(const char* label) {
  return engine::JavaObject(ScriptedClass("Activity"), label);
}

engine::JavaObject SimulatorTest::ResultObject(int code, const engine::JavaObject& data,
                                               const engine::JavaObject& message) {
  return engine::JavaObject(ScriptedClass("Result"), "result", Code("state", code), data, message);
}

std::optional<std::string> SimulatorTest::Invoke(const engine::JavaObject& callback, const char* method) const {
  return simulator.CallStatic<std::optional<std::string>>("invoke", callback, method);
}

std::optional<std::string> SimulatorTest::Invoke(const engine::JavaObject& callback, const char* method,
                                                 const engine::JavaObject& argument) const {
  return simulator.CallStatic<std::optional<std::string>>("invoke", callback, method, argument);
}

std::optional<std::string> SimulatorTest::InvokeInt(const engine::JavaObject& callback, const char* method,
                                                    int argument) const {
  return simulator.CallStatic<std::optional<std::string>>("invokeInt", callback, method, argument);
}

engine::JavaObject SimulatorTest::Callback(const char* interfaceName) const {
  return simulator.CallStatic<engine::JavaObject>("callback", interfaceName);
}

engine::JavaObject SimulatorTest::AsyncCallback(const char* method) const {
  return simulator.CallStatic<engine::JavaObject>("asyncCallback", method);
}

}  // namespace com::kelvodar::devices::android::zorvalibrary::testing
