/*
 * Flushes after each line; the precision argument bounds a text that has no terminating null.
 */
#include "engine/core/ConsoleLogSink.h"

namespace engine {

void ConsoleLogSink::Write(LogLevel level, std::string_view text) {
  std::fprintf(out_, "%s: %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
  std::fflush(out_);
}

}  // namespace engine
