/*
 * Wraps ICU for UTF-8 text; lower-casing and collation follow the default locale, while the prefix
 * test does not depend on it.
 */
#include "app/File/CultureText.h"

#include <cstring>
#include <stdexcept>

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace app {

std::string CultureText::ToLower(std::string_view text) {
  std::string lower;
  lower.reserve(text.size());
  icu::StringByteSink<std::string> sink(&lower);
  UErrorCode status = U_ZERO_ERROR;
  // The null locale means the default one, so the result can differ between users: under Turkish,
  // "I" becomes a dotless i.
  icu::CaseMap::utf8ToLower(nullptr, 0, icu::StringPiece(text.data(), static_cast<int32_t>(text.size())), sink,
                            nullptr, status);
  return U_SUCCESS(status) ? lower : std::string(text);
}

bool CultureText::StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  auto folded = [](std::string_view part) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(part.data(), static_cast<int32_t>(part.size())))
        .foldCase(U_FOLD_CASE_DEFAULT);
  };
  // Both sides are folded, so "SAMPLES/a" starts with "Samples/": the two become "samples/a" and
  // "samples/".
  return folded(text).startsWith(folded(prefix));
}

std::unique_ptr<icu::Collator> CultureText::CreateCollator() {
  const icu::Locale& current = icu::Locale::getDefault();
  const bool posix = std::strcmp(current.getVariant(), "POSIX") == 0;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(posix ? icu::Locale::getRoot() : current, status));
  // Throwing here keeps callers from ever receiving a collator that could not be set up.
  if (U_FAILURE(status)) throw std::runtime_error(std::string("No collation for the current locale: ") + u_errorName(status));
  return collator;
}

}  // namespace app
