#pragma once
// Text operations under the user's current locale, through ICU: its lower-casing, the collation
// that orders file names as a reader expects, and the ordinal prefix test that ignores case.

#include <memory>
#include <string>
#include <string_view>

#include <unicode/coll.h>

namespace app {

class CultureText {
 public:
  CultureText() = delete;

  // Bytes that are not UTF-8 stay as they are.
  static std::string ToLower(std::string_view text);
  // Compares code point by code point after case folding, whatever the locale.
  static bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
  // The collator of the current locale. Under the C or POSIX locale ICU's own collation is
  // ordinal, so the root collation stands in for it.
  static std::unique_ptr<icu::Collator> CreateCollator();
};

}  // namespace app
