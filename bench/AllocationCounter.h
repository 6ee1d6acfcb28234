#pragma once
// Counts heap allocations of the whole program, so that a benchmark can report how many one
// iteration makes. The counting operator new lives in AllocationCounter.cpp.

#include <atomic>
#include <cstdint>

namespace bench {

std::uint64_t AllocationCount();

}  // namespace bench
