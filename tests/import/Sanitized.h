#pragma once
// Whether this build runs under a sanitizer. Their runtimes end a crashed importer, or one whose
// allocation the memory limit refuses, with a report and an exit status of their own rather than
// a signal or a refused allocation, so a test of those endings expects that there.

namespace engine::testing {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
inline constexpr bool sanitized = true;
#else
inline constexpr bool sanitized = false;
#endif
#else
inline constexpr bool sanitized = false;
#endif

}  // namespace engine::testing
