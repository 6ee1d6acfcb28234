/*
 * Forwards file calls and reports whole items read as bytes: 3 items of 4 count 12.
 */
#include "engine/import/CountingIOStream.h"

#include "engine/import/CountingIOSystem.h"

namespace engine {

size_t CountingIOStream::Read(void* buffer, size_t size, size_t count) {
  const size_t items = inner_->Read(buffer, size, count);
  system_.CountRead(items * size);
  return items;
}

}  // namespace engine
