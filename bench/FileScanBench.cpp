// The file list's scan of a data folder of 100,000 files in 1,000 folders (one file in a hundred a
// model), side by side with `find DIR -type f` of the same tree in the same iteration. Reports the
// ratio of the two, and how far the process's peak memory grew over the scans beside the size of
// the result list and beside the growth of one full listing of the tree, which a scan that listed
// the tree first would pay.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/File/FileUtility.h"
#include "bench/AllocationCounter.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int folderCount = 1000;
constexpr int filesPerFolder = 100;
const std::vector<std::string> modelPatterns = {"*.obj", "*.fbx", "*.glb"};

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

long PeakResidentKilobytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Ten top folders of a hundred folders each; names as long as a phone's downloads tend to be.
void MakeTree(const fs::path& root) {
  const char* modelExtensions[] = {".obj", ".FBX", ".glb"};
  for (int folder = 0; folder < folderCount; ++folder) {
    const fs::path dir = root / ("group " + std::to_string(folder / 100)) / ("folder_" + std::to_string(folder));
    fs::create_directories(dir);
    for (int file = 0; file < filesPerFolder; ++file) {
      const std::string extension = file == 0 ? modelExtensions[folder % 3] : file % 2 ? ".png" : ".txt";
      std::ofstream(dir / ("texture or note number " + std::to_string(file) + extension));
    }
  }
}

void GetFileListVersusFind(benchmark::State& state) {
  const fs::path root = fs::temp_directory_path() / ("file_scan_bench_" + std::to_string(::getpid()));
  fs::remove_all(root);
  MakeTree(root);
  const std::string find = "find '" + root.string() + "' -type f > /dev/null";
  if (std::system(find.c_str()) != 0) throw std::runtime_error("find failed");  // warms the caches for both

  const long peakBefore = PeakResidentKilobytes();
  double scanTotal = 0, findTotal = 0, allocations = 0;
  std::size_t found = 0, resultBytes = 0;
  for (auto _ : state) {
    const auto allocationsBefore = bench::AllocationCount();
    const auto scanStart = Clock::now();
    const std::vector<fs::path> files = app::FileUtility().GetFileList(root.string(), modelPatterns);
    const double scanSeconds = Seconds(Clock::now() - scanStart);
    allocations += static_cast<double>(bench::AllocationCount() - allocationsBefore);
    found = files.size();
    resultBytes = files.capacity() * sizeof(fs::path);
    for (const auto& file : files) resultBytes += file.native().capacity();

    const auto findStart = Clock::now();
    if (std::system(find.c_str()) != 0) throw std::runtime_error("find failed");
    const double findSeconds = Seconds(Clock::now() - findStart);

    state.SetIterationTime(scanSeconds);
    scanTotal += scanSeconds;
    findTotal += findSeconds;
  }
  const long peakGrowth = PeakResidentKilobytes() - peakBefore;
  const long peakBeforeListing = PeakResidentKilobytes();
  const std::vector<fs::directory_entry> listing{fs::recursive_directory_iterator(root), fs::recursive_directory_iterator()};
  const long listingGrowth = PeakResidentKilobytes() - peakBeforeListing;
  fs::remove_all(root);

  const auto iterations = static_cast<double>(state.iterations());
  state.counters["files"] = folderCount * filesPerFolder;
  state.counters["found"] = static_cast<double>(found);
  state.counters["scan_ms"] = scanTotal / iterations * 1e3;
  state.counters["find_ms"] = findTotal / iterations * 1e3;
  state.counters["scan/find"] = scanTotal / findTotal;
  state.counters["allocs/file"] = allocations / iterations / (folderCount * filesPerFolder);
  state.counters["peak_growth_kB"] = static_cast<double>(peakGrowth);
  state.counters["result_kB"] = static_cast<double>(resultBytes) / 1024;
  state.counters["full_listing_growth_kB"] = static_cast<double>(listingGrowth);
  state.counters["listed"] = static_cast<double>(listing.size());
}
BENCHMARK(GetFileListVersusFind)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
