// The current locale's lower-casing and the prefix test that ignores case; the order of names under
// the locale is tested through the file list's own sort.

#include "app/File/CultureText.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(CultureTextTest, LowerCasesAndComparesPrefixesIgnoringCase) {
  EXPECT_EQ(CultureText::ToLower("/Data/MODEL.FBX"), "/data/model.fbx");
  EXPECT_EQ(CultureText::ToLower("Ä\xff.GLB"), "ä\xff.glb") << "bytes that are not UTF-8 stay";
  EXPECT_TRUE(CultureText::StartsWithIgnoreCase("/data/samples/a.obj", "/data/Samples/"));
  EXPECT_TRUE(CultureText::StartsWithIgnoreCase("/DATA/ÄRGER/a.obj", "/data/ärger/"));
  EXPECT_FALSE(CultureText::StartsWithIgnoreCase("/data/Samples", "/data/Samples/"));
}

}  // namespace
}  // namespace app
