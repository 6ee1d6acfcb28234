// The importer's file system: bytes read count as parse progress, and missing parts are noted.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <assimp/IOStream.hpp>
#include <memory>

#include "engine/import/CountingIOSystem.h"
#include "tests/import/TestModels.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Opens a 1000-byte model through the counting file system and checks the progress after each
// read, then the list of paths that could not be opened.
TEST(CountingIOSystemTest, CountsBytesReadAsParseProgressAndNotesMissingFilesOnce) {
  testing::TestModels files;
  const auto model = files.Write("model.obj", std::string(1000, 'x'));
  ImportProgress progress;
  CountingIOSystem system(model, progress);

  Assimp::IOStream* stream = system.Open(model.c_str());
  ASSERT_NE(stream, nullptr);
  char buffer[500];
  EXPECT_EQ(stream->Read(buffer, 1, 500), 500u);
  EXPECT_FLOAT_EQ(progress.value(), 0.5f * ImportProgress::parseEnd);
  // Read returns the number of items, here 5, but progress counts 5 x 100 = 500 bytes, which
  // completes the 1000.
  EXPECT_EQ(stream->Read(buffer, 100, 5), 5u);
  EXPECT_FLOAT_EQ(progress.value(), ImportProgress::parseEnd);
  system.Close(stream);

  const auto missing = files.folder() / "model.mtl";
  EXPECT_EQ(system.Open(missing.c_str()), nullptr);
  // The same file spelled with a "." in its path must not be listed a second time.
  EXPECT_EQ(system.Open((files.folder() / "." / "model.mtl").c_str()), nullptr);
  EXPECT_EQ(system.Open(files.folder().c_str()), nullptr) << "a folder is no file";
  EXPECT_FALSE(system.Exists(files.folder().c_str()));
  EXPECT_THAT(system.missingFiles(), ElementsAre(missing, files.folder()));
}

}  // namespace
}  // namespace engine
