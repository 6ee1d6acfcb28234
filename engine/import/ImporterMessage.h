#pragma once
// A message of the importer process to the player, on the pipe between them: rising progress, the
// news that an allocation failed at the memory limit, a failure's text, or, last, the size of the
// model data the importer left in the shared memory. On the pipe a message is a frame: its kind
// (one byte), its payload's length (four bytes) and the payload, numbers in the machine's order
// (both ends are the same build).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct ImporterMessage {
  enum class Kind : std::uint8_t { Progress = 1, MemoryExhausted = 2, Failed = 3, Finished = 4 };

  // The importer's descriptors, set up by the player when it starts the importer.
  static constexpr int pipeFd = 3;   // the write end of the message pipe
  static constexpr int modelFd = 4;  // the memfd that takes the model data
  static constexpr std::size_t headerSize = 5;
  static constexpr std::size_t maxPayload = 16 * 1024;  // a longer failure text is cut

  // Writes one frame to fd. It allocates nothing, so it works when memory has run out.
  static bool Send(int fd, Kind kind, std::string_view payload = {});

  Kind kind;
  std::string payload;  // a float for Progress, a text for Failed, a 64-bit size for Finished
};

}  // namespace engine
