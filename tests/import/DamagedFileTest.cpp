// Damaged model files through the loader: each ends in a load error that says what went wrong,
// nothing is left behind, and the next load of a good file works.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/import/ChildProcesses.h"
#include "tests/import/DamagedFiles.h"
#include "tests/import/LoadRecorder.h"
#include "tests/import/TestModels.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FileNames.h"

namespace engine {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Writes each damaged file into a temporary folder, loads it and expects a load error. Afterwards
// no child process, temporary file or core file may remain, and a good model must load on the same
// loop.
class DamagedFileTest : public testing::EngineTest, public ::testing::WithParamInterface<testing::DamagedFile> {
 protected:
  testing::TestModels models;
};

TEST_P(DamagedFileTest, EndsInALoadErrorLeavesNothingBehindAndTheNextLoadWorks) {
  const auto& damaged = GetParam();
  const auto file = models.Write(damaged.file, damaged.bytes());
  // Listed before the load, because a crashing importer could drop a core file into the working
  // directory; the list must be unchanged afterwards.
  const auto leftBefore = testing::FileNames(std::filesystem::current_path());
  testing::LoadRecorder failed;
  failed.Load(file.string());
  ASSERT_TRUE(failed.RunUntilEnded(*loop));
  ASSERT_TRUE(failed.error);
  EXPECT_THAT(*failed.error, HasSubstr(damaged.error));
  EXPECT_THAT(failed.events, Not(Contains("load")));
  EXPECT_THAT(testing::ChildProcesses(), IsEmpty()) << "the importer is reaped";
  EXPECT_THAT(testing::FileNames(models.folder()), ElementsAre(damaged.file)) << "no temporary file";
  EXPECT_EQ(testing::FileNames(std::filesystem::current_path()), leftBefore) << "no core file";

  // A new recorder, so the events of the failed load do not mix with these.
  testing::LoadRecorder next;
  next.Load((std::filesystem::path(MV_PACKAGED_ASSETS_DIR) / "Rocking_Chair.glb").string());
  ASSERT_TRUE(next.RunUntilEnded(*loop));
  // The streamed text is evaluated only when the check fails, so an empty error is not
  // dereferenced on success.
  EXPECT_FALSE(next.error) << *next.error;
  EXPECT_TRUE(next.materialsDone);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, ::testing::ValuesIn(testing::DamagedFiles()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
