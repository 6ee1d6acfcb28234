/*
 * Formats log lines and passes them to the registered sinks in the order they were added. The
 * public logging calls all end in Write, which holds one process-wide mutex while the sinks run. A
 * sink must therefore not log or change the sink list from its own Write, as the mutex is not
 * recursive.
 */
#include "engine/core/Debug.h"

#include <cxxabi.h>

#include <algorithm>
#include <mutex>
#include <typeinfo>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::shared_ptr<LogSink>> sinks;
};

LogState& State() {
  // Built on first use, so logging during the static initialisation of another file finds it
  // ready.
  static LogState state;
  return state;
}

// The class name without its namespaces, as a user reads it in a log line.
std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter. If it fails, the
  // mangled name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Searching backwards from the first '<' ignores scopes inside template arguments:
  // "a::Box<b::Item>" becomes "Box<b::Item>".
  const auto templateStart = name.find('<');
  const auto lastScope = name.rfind("::", templateStart);
  return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
    case LogLevel::Exception: return "Exception";
  }
  return "Info";
}

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::LogException(const std::exception& exception) {
  Write(LogLevel::Exception, ShortTypeName(typeid(exception)) + ": " + exception.what());
}

void Debug::LogException(std::exception_ptr exception) { Write(LogLevel::Exception, ExceptionText(exception)); }

std::string Debug::ExceptionText(std::exception_ptr exception) {
  try {
    // The pointer must not be null: std::rethrow_exception requires a real exception.
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    return ShortTypeName(typeid(e)) + ": " + e.what();
  } catch (...) {
    return "Unknown exception";
  }
}

void Debug::AddSink(std::shared_ptr<LogSink> sink) {
  std::lock_guard lock(State().mutex);
  State().sinks.push_back(std::move(sink));
}

void Debug::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  std::lock_guard lock(State().mutex);
  auto& sinks = State().sinks;
  // Drops every registration of the sink, even if it was added twice.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Debug::Write(LogLevel level, std::string_view text) {
  std::lock_guard lock(State().mutex);
  for (const auto& sink : State().sinks) sink->Write(level, text);
}

}  // namespace engine
