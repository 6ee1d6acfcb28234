/*
 * Parses a comma-separated script into presses in script order. Each entry is split at '@' into
 * key and times, checked by itself, then checked against earlier presses of the same key. The
 * first fault throws through Refuse, so a caller gets a whole script or none.
 */
#include "engine/input/KeyScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/ArgumentException.h"

namespace engine {
namespace {

[[noreturn]] void Refuse(std::string_view entry, const std::string& why) {
  throw ArgumentException("key script entry '" + std::string(entry) + "': " + why);
}

// A script drives one run; a time past a day is a slip of the keyboard, not a plan.
constexpr double kLatestTime = 24 * 60 * 60;

double ParseTime(std::string_view entry, std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const std::string quoted = "'" + std::string(text) + "'";
  // The number must use up the whole text, so "0.5s" is refused. from_chars also accepts "nan",
  // hence the separate test; "inf" passes here and fails the range check below.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || std::isnan(value)) {
    Refuse(entry, quoted + " is not a time in seconds");
  }
  if (!(value >= 0 && value <= kLatestTime)) Refuse(entry, quoted + " is not a time from 0 to 86400 seconds (a day)");
  return value;
}

Key ParseKey(std::string_view entry, std::string_view text) {
  if (text == "left") return Key::LeftArrow;
  if (text == "right") return Key::RightArrow;
  if (text == "down") return Key::DownArrow;
  Refuse(entry, "unknown key '" + std::string(text) + "' (left, right or down)");
}

}  // namespace

KeyScript KeyScript::Parse(std::string_view text) {
  KeyScript script;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view entry = text.substr(start, comma - start);
    start = comma + 1;
    const std::size_t at = entry.find('@');
    if (at == std::string_view::npos) Refuse(entry, "expected KEY@TIME or KEY@PRESS-RELEASE");
    const std::string_view times = entry.substr(at + 1);
    // From the second character on: a leading minus is the sign of a (refused) negative time.
    const std::size_t dash = times.find('-', 1);
    // Braced initialisers are evaluated left to right, so a bad key is reported before a bad time.
    // Without a dash, substr takes the whole of the times.
    Press press{ParseKey(entry, entry.substr(0, at)), ParseTime(entry, times.substr(0, dash)), std::nullopt};
    if (dash != std::string_view::npos) {
      press.releaseTime = ParseTime(entry, times.substr(dash + 1));
      if (*press.releaseTime <= press.pressTime) Refuse(entry, "the release must come after the press");
    }
    // A key is pressed again only once it is up.
    for (const Press& earlier : script.presses_) {
      if (earlier.key != press.key) continue;
      const double earlierEnd = earlier.releaseTime.value_or(earlier.pressTime);
      const double end = press.releaseTime.value_or(press.pressTime);
      if (press.pressTime <= earlierEnd && earlier.pressTime <= end)
        Refuse(entry, "overlaps an earlier press of the key");
    }
    script.presses_.push_back(press);
  }
  return script;
}

}  // namespace engine
