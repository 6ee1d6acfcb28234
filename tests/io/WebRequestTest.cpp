// The packaged-asset request: file URLs with blanks, the end states and their error texts, and
// the await with its progress, cancellation and failure message.

#include "engine/io/WebRequest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/io/WebRequestException.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/OperationCanceledException.h"
#include "tests/io/LoopbackHttpServer.h"
#include "tests/io/RunUntil.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::Each;
using ::testing::FloatEq;
using ::testing::StartsWith;

// Gives each test a temporary folder and a way to drive frames until a read ends. Requests move on
// while frames run, so a test sends, runs frames and then looks at both the task and the request.
class WebRequestTest : public testing::EngineTest {
 protected:
  std::string WriteFile(const std::string& name, const std::string& content) {
    // The stream is a temporary, so the file is flushed and closed before its path is returned.
    // Binary mode keeps the line ends as given.
    std::ofstream(folder / name, std::ios::binary) << content;
    return (folder / name).string();
  }

  // The failure message of a finished task, or absent when it did not fail that way.
  static std::optional<std::string> FailureMessage(const Task<void>& task) {
    // Other exceptions are swallowed, so the caller's comparison reports an absent message instead
    // of the test ending on a foreign exception.
    try {
      task.Result();
    } catch (const WebRequestException& e) {
      return e.what();
    } catch (...) {
    }
    return std::nullopt;
  }

  // Returns false when the time limit of RunUntil passes, so callers assert on it before they read
  // the result.
  bool RunUntilDone(const Task<void>& task) {
    return testing::RunUntil([&] { RunFrames(1); }, [&] { return task.IsCompleted(); });
  }

  // Declared before folder, which is initialised from it.
  testing::TempFolder temp{"web_request_test"};
  const std::filesystem::path folder = temp.path();
};

TEST_F(WebRequestTest, ReadsAFileWhoseNameHasBlanksByItsPath) {
  const std::string path = WriteFile("MTB Full Suspension.obj", "o Frame\n");
  WebRequest request = WebRequest::Get(path);
  std::vector<float> reports;
  const Task<void> read = request.SendAsync([&](float progress) { reports.push_back(progress); }, {});

  // One frame is enough for a local file, and it brings a single progress report of 1. No HTTP
  // takes place, hence the response code 0 below.
  RunFrames(1);

  ASSERT_TRUE(read.IsCompleted());
  EXPECT_NO_THROW(read.Result());
  EXPECT_TRUE(request.isDone());
  EXPECT_EQ(request.result(), WebRequest::Result::Success);
  EXPECT_EQ(request.error(), std::nullopt);
  EXPECT_EQ(request.responseCode(), 0);
  EXPECT_EQ(request.text(), "o Frame\n");
  EXPECT_THAT(reports, ElementsAre(FloatEq(1)));
}

TEST_F(WebRequestTest, MissingFileIsAConnectionErrorWhoseTextFailsTheAwait) {
  WebRequest request = WebRequest::Get((folder / "TYRE DECAL MTB.png").string());
  const Task<void> read = request.SendAsync(nullptr, {});
  RunFrames(2);

  ASSERT_TRUE(read.IsCompleted());
  EXPECT_EQ(request.result(), WebRequest::Result::ConnectionError);
  ASSERT_TRUE(request.error());
  // Only the start of the text is fixed here; the exception from the await must carry the same
  // text in full.
  EXPECT_THAT(*request.error(), StartsWith("Couldn't open file"));
  EXPECT_EQ(FailureMessage(read), *request.error());
}

TEST_F(WebRequestTest, ProtocolErrorMessageCarriesTheResponseTextUnlessBlank) {
  testing::LoopbackHttpServer server;
  server.Serve("/missing", {.status = 404, .body = "no such asset"});
  // A body of just a blank and a line end counts as blank, so its message stops after the status
  // code, while the 404 gets its body on a second line.
  server.Serve("/blank", {.status = 500, .body = " \n"});
  WebRequest missing = WebRequest::Get(server.url() + "/missing");
  WebRequest blank = WebRequest::Get(server.url() + "/blank");
  const Task<void> missingRead = missing.SendAsync(nullptr, {});
  const Task<void> blankRead = blank.SendAsync(nullptr, {});
  // Both requests are already under way here; the frames run for the first move the second on as
  // well.
  ASSERT_TRUE(RunUntilDone(missingRead));
  ASSERT_TRUE(RunUntilDone(blankRead));

  EXPECT_EQ(missing.result(), WebRequest::Result::ProtocolError);
  EXPECT_EQ(missing.responseCode(), 404);
  EXPECT_EQ(FailureMessage(missingRead), "HTTP/1.1 404\nno such asset");
  EXPECT_EQ(FailureMessage(blankRead), "HTTP/1.1 500");
}

TEST_F(WebRequestTest, EscapesBlanksInTheRequestedPath) {
  testing::LoopbackHttpServer server;
  // Registered in escaped form, as the server compares the path from the request line. With raw
  // blanks the server would cut the path at "/assets/TYRE", find no response and hold the
  // connection, and RunUntilDone would return false.
  server.Serve("/assets/TYRE%20DECAL%20MTB.png", {.body = "png"});
  WebRequest request = WebRequest::Get(server.url() + "/assets/TYRE DECAL MTB.png");
  const Task<void> read = request.SendAsync(nullptr, {});
  ASSERT_TRUE(RunUntilDone(read));
  EXPECT_EQ(request.text(), "png");
}

TEST_F(WebRequestTest, StalledReadReportsItsProgressOncePerFrame) {
  testing::LoopbackHttpServer server;  // knows no path, so it never answers
  WebRequest request = WebRequest::Get(server.url() + "/stalled.glb");
  std::vector<float> reports;
  const Task<void> read = request.SendAsync([&](float progress) { reports.push_back(progress); }, {});
  // Six frames give six reports, each 0 because no byte of an answer arrives. A report is due in
  // each frame even when the value has not changed.
  RunFrames(6);

  EXPECT_FALSE(read.IsCompleted());
  EXPECT_EQ(reports.size(), 6u);
  EXPECT_THAT(reports, Each(FloatEq(0)));
}

TEST_F(WebRequestTest, PartialBodyReportsItsFraction) {
  testing::LoopbackHttpServer server;
  // The header announces 1000 bytes and 500 are sent, so the progress is 500 / 1000 = 0.5. The
  // other half stays out, which keeps the read unfinished.
  server.Serve("/half.bin", {.body = std::string(1000, 'x'), .sendOnly = 500});
  WebRequest request = WebRequest::Get(server.url() + "/half.bin");
  float last = 0;
  const Task<void> read = request.SendAsync([&](float progress) { last = progress; }, {});
  ASSERT_TRUE(testing::RunUntil([&] { RunFrames(1); }, [&] { return last > 0; }));
  EXPECT_FLOAT_EQ(last, 0.5f);
  EXPECT_FALSE(read.IsCompleted());
}

TEST_F(WebRequestTest, CancellingDuringTheReadAbortsIt) {
  testing::LoopbackHttpServer server;
  WebRequest request = WebRequest::Get(server.url() + "/stalled.glb");
  CancellationTokenSource source;
  const Task<void> read = request.SendAsync(nullptr, source.Token());
  // These frames get the read under way, so that the cancel meets a request in progress; the
  // single frame after it must be enough to end the task.
  RunFrames(3);
  source.Cancel();
  RunFrames(1);

  ASSERT_TRUE(read.IsCompleted());
  EXPECT_TRUE(read.IsCanceled());
  EXPECT_THROW(read.Result(), OperationCanceledException);
  EXPECT_TRUE(request.isDone());
  // The two outcomes differ: the task counts as cancelled, while the request itself records a
  // connection error with its own text.
  EXPECT_EQ(request.result(), WebRequest::Result::ConnectionError);
  EXPECT_EQ(request.error(), "Request aborted");
}

TEST_F(WebRequestTest, TokenCancelledBeforehandSendsNothing) {
  WebRequest request = WebRequest::Get(WriteFile("a.png", "png"));
  CancellationTokenSource source;
  source.Cancel();
  const Task<void> read = request.SendAsync(nullptr, source.Token());

  // Checked before any frame runs: the task is already cancelled when SendAsync returns. The
  // frames that follow show that the request was not started later either.
  EXPECT_TRUE(read.IsCanceled());
  RunFrames(2);
  EXPECT_FALSE(request.isDone());
}

TEST_F(WebRequestTest, TokenCancelledByTheProgressReceiverEndsTheFinishedReadAsCancelled) {
  WebRequest request = WebRequest::Get(WriteFile("a.png", "png"));
  CancellationTokenSource source;
  // The receiver cancels from within the progress report. The request still ends in success, yet
  // the await ends as cancelled, so the token is looked at again after the report.
  const Task<void> read = request.SendAsync([&](float) { source.Cancel(); }, source.Token());
  RunFrames(2);

  EXPECT_TRUE(request.isDone());
  EXPECT_EQ(request.result(), WebRequest::Result::Success);
  EXPECT_TRUE(read.IsCanceled());
}

TEST_F(WebRequestTest, FailingProgressReceiverFailsTheAwait) {
  WebRequest request = WebRequest::Get(WriteFile("a.png", "png"));
  const Task<void> read = request.SendAsync([](float) { throw std::runtime_error("receiver broke"); }, {});
  RunFrames(2);

  // The receiver's exception is kept in the task and comes out of Result(); the task is faulted,
  // not cancelled.
  ASSERT_TRUE(read.IsFaulted());
  EXPECT_THROW(read.Result(), std::runtime_error);
}

}  // namespace
}  // namespace engine
