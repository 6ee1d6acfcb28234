#include "engine/import/ImportThreads.h"

namespace engine {

void ImportThreads::Run(std::function<void()> work) {
  std::erase_if(workers_, [](const Worker& worker) { return worker.done->load(); });
  auto done = std::make_shared<std::atomic<bool>>(false);
  workers_.push_back({done, std::jthread([done, work = std::move(work)] {
                        work();
                        done->store(true);
                      })});
}

}  // namespace engine
