/*
 * Starts a halted load, unless its job is already gone.
 */
#include "engine/import/AssetLoaderContext.h"

#include "engine/import/ImportJob.h"

namespace engine {

void AssetLoaderContext::Continue() {
  if (auto job = job_.lock()) job->Start();
}

}  // namespace engine
