/*
 * Checks the way of a file request: PickFile hands it to the installed picker, and the answer
 * reaches the callback in a later frame, on the main thread and once per request. Pick makes the
 * request and collects what comes back, so a test runs a frame before it looks at answers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/FilePicker.h"
#include "engine/io/ScriptedFilePicker.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// A picker whose user answers twice, from a thread of its own.
class EagerPicker final : public FilePicker {
 public:
  // Must be joined before the picker is destroyed, since destroying a joinable std::thread ends
  // the process.
  std::thread worker;

 protected:
  void Show(const std::vector<std::string>&, Answer answer) override {
    // The answer is captured by copy because Show returns while the worker may still have to call
    // it.
    worker = std::thread([answer] {
      answer("/picked/first.glb");
      answer("/picked/second.glb");
    });
  }
};

class FilePickerTest : public testing::EngineTest {
 protected:
  // Asks for a file and keeps what the picker answers, with the thread it answered on.
  void Pick() {
    FilePicker::PickFile(
        [this](std::optional<std::string> path) {
          // Appended rather than assigned, so an unwanted second answer would show.
          answers.push_back(path);
          onMainThread = loop->IsMainThread();
        },
        {"*/*"});
  }

  std::vector<std::optional<std::string>> answers;
  bool onMainThread = false;
};

TEST_F(FilePickerTest, TheScriptedAnswersComeLaterInOrderAndThenNoPath) {
  auto picker = std::make_shared<ScriptedFilePicker>();
  FilePicker::Install(picker);
  picker->Enqueue("/phone/Download/MODEL.FBX");
  picker->Enqueue(std::nullopt);

  Pick();
  EXPECT_TRUE(answers.empty()) << "never within the request";
  Pick();
  // Three requests meet two queued answers: the second gets the queued empty one, the third finds
  // the queue used up and gets no path either.
  Pick();
  RunFrames(1);
  EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"/phone/Download/MODEL.FBX", std::nullopt, std::nullopt}));
  EXPECT_EQ(picker->requests(), (std::vector<std::vector<std::string>>(3, {"*/*"})));
}

TEST_F(FilePickerTest, WithoutAPickerTheAnswerIsNoPath) {
  Pick();
  RunFrames(1);
  EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt}));
}

TEST_F(FilePickerTest, APickerInstalledInAnEarlierLoopIsGoneInTheNext) {
  auto picker = std::make_shared<ScriptedFilePicker>();
  picker->Enqueue("/phone/Download/MODEL.FBX");
  FilePicker::Install(picker);
  // The old loop is destroyed before the next is built; a plain assignment would have both alive
  // at once.
  loop.reset();
  loop = std::make_unique<PlayerLoop>(clock);

  Pick();
  RunFrames(1);
  EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt}));
  EXPECT_TRUE(picker->requests().empty());
}

TEST_F(FilePickerTest, APickerAnsweringFromAnotherThreadIsHeardOnceOnTheMainThread) {
  auto picker = std::make_shared<EagerPicker>();
  FilePicker::Install(picker);
  Pick();
  // After the join both answers have been given, so the second had its chance to be heard.
  picker->worker.join();
  RunFrames(1);
  EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"/picked/first.glb"}));
  EXPECT_TRUE(onMainThread);
}

}  // namespace
}  // namespace engine
