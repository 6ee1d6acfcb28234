/*
 * Carries an encoded model through a memfd. Write asks the codec for the size, sizes the memfd,
 * maps it and encodes in place; Read checks the announced size, maps that many bytes and decodes
 * them. The mapping lasts only for the call, and the descriptor stays open for the caller.
 */
#include "engine/import/SharedModelData.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <span>
#include <stdexcept>
#include <system_error>

#include "engine/import/ModelCodec.h"

namespace engine {
namespace {

// A mapping of the memfd, unmapped when it goes. Its pages are faulted in at once, which costs
// less than one fault a page as the codec walks them.
class Mapping {
 public:
  Mapping(int fd, std::size_t size, int protection, int flags)
      : size_(size), data_(::mmap(nullptr, size, protection, flags | MAP_POPULATE, fd, 0)) {
    // Throwing from the constructor keeps the destructor from running, so a failed mapping is
    // never unmapped.
    if (data_ == MAP_FAILED) throw std::system_error(errno, std::system_category(), "cannot map the model data");
  }
  ~Mapping() { ::munmap(data_, size_); }
  Mapping(const Mapping&) = delete;
  Mapping& operator=(const Mapping&) = delete;

  std::span<std::byte> bytes() const { return {static_cast<std::byte*>(data_), size_}; }

 private:
  std::size_t size_;
  void* data_;
};

}  // namespace

std::uint64_t SharedModelData::Write(int fd, const ImportedModel& model) {
  const std::size_t size = ModelCodec::EncodedSize(model);
  // Has to come before the mapping is written: touching pages past the end of the file raises
  // SIGBUS.
  if (::ftruncate(fd, static_cast<off_t>(size)) != 0) {
    throw std::system_error(errno, std::system_category(), "cannot size the model data");
  }
  // Shared, because writes to a private mapping would never reach the memfd.
  const Mapping mapping(fd, size, PROT_READ | PROT_WRITE, MAP_SHARED);
  ModelCodec::Encode(model, mapping.bytes());
  return size;
}

ImportedModel SharedModelData::Read(int fd, std::uint64_t size, std::uint64_t limit) {
  struct stat status {};
  // mmap refuses a length of zero, and a size beyond the file would map pages that cannot be read.
  if (::fstat(fd, &status) != 0 || static_cast<std::uint64_t>(status.st_size) < size || size == 0 || size > limit) {
    throw std::runtime_error("the importer's model data is damaged: its size is wrong");
  }
  const Mapping mapping(fd, static_cast<std::size_t>(size), PROT_READ, MAP_PRIVATE);
  return ModelCodec::Decode(mapping.bytes());
}

}  // namespace engine
