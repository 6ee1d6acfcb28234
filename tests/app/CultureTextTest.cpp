// File names in the reader's order under the current locale, and the locale's lower-casing.

#include "app/File/CultureText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <unicode/locid.h>

namespace app {
namespace {

struct LocaleCase {
  const char* name;
  const char* locale;
  std::vector<std::string> order;
};

class CollationTest : public ::testing::TestWithParam<LocaleCase> {
 protected:
  CollationTest() : saved_(icu::Locale::getDefault()) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(GetParam().locale), status);
  }
  ~CollationTest() override {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(saved_, status);
  }

 private:
  icu::Locale saved_;
};

TEST_P(CollationTest, OrdersNamesAsTheLocalesReadersDo) {
  std::vector<std::string> names = GetParam().order;
  std::reverse(names.begin(), names.end());
  const auto collator = CultureText::CreateCollator();
  std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
    UErrorCode status = U_ZERO_ERROR;
    return collator->compareUTF8(a, b, status) == UCOL_LESS;
  });
  EXPECT_EQ(names, GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, CollationTest,
    ::testing::Values(
        // ICU's own POSIX collation is ordinal; the root one stands in for it.
        LocaleCase{"Posix", "en_US_POSIX", {"apple.obj", "Apple.obj", "banana.obj", "Banana.obj"}},
        LocaleCase{"German", "de_DE", {"apple.obj", "Banana.obj", "öl.obj", "zebra.obj"}},
        LocaleCase{"Swedish", "sv_SE", {"apple.obj", "Banana.obj", "zebra.obj", "öl.obj"}}),
    [](const auto& info) { return info.param.name; });

TEST(CultureTextTest, LowerCasesAndComparesPrefixesIgnoringCase) {
  EXPECT_EQ(CultureText::ToLower("/Data/MODEL.FBX"), "/data/model.fbx");
  EXPECT_EQ(CultureText::ToLower("Ä\xff.GLB"), "ä\xff.glb") << "bytes that are not UTF-8 stay";
  EXPECT_TRUE(CultureText::StartsWithIgnoreCase("/data/samples/a.obj", "/data/Samples/"));
  EXPECT_TRUE(CultureText::StartsWithIgnoreCase("/DATA/ÄRGER/a.obj", "/data/ärger/"));
  EXPECT_FALSE(CultureText::StartsWithIgnoreCase("/data/Samples", "/data/Samples/"));
}

}  // namespace
}  // namespace app
