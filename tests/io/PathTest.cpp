/*
 * Checks how Path joins and splits path strings, including empty, rooted and slash-ended parts.
 */
#include "engine/io/Path.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PathTest, CombineJoinsWithOneSlash) {
  EXPECT_EQ(Path::Combine("/data", "Samples", "ROCKLOGOlime green.png"), "/data/Samples/ROCKLOGOlime green.png");
  EXPECT_EQ(Path::Combine("/data/", "Samples"), "/data/Samples");
  EXPECT_EQ(Path::Combine("", "Samples"), "Samples");
  // A later part that starts with a slash replaces what came before it.
  EXPECT_EQ(Path::Combine("/data", "/other"), "/other");
}

TEST(PathTest, DirectoryNameIsThePartBeforeTheLastSlash) {
  EXPECT_EQ(Path::GetDirectoryName("/data/Samples/a.png"), "/data/Samples");
  // The root keeps its slash.
  EXPECT_EQ(Path::GetDirectoryName("/a.png"), "/");
  EXPECT_EQ(Path::GetDirectoryName("a.png"), "");
}

}  // namespace
}  // namespace engine
