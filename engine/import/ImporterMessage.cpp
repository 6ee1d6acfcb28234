/*
 * Sends one frame from a fixed stack array, first cutting the payload to maxPayload so that it
 * fits.
 */
#include "engine/import/ImporterMessage.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace engine {

bool ImporterMessage::Send(int fd, Kind kind, std::string_view payload) {
  payload = payload.substr(0, maxPayload);
  std::array<char, headerSize + maxPayload> frame;
  const auto length = static_cast<std::uint32_t>(payload.size());
  frame[0] = static_cast<char>(kind);
  std::memcpy(frame.data() + 1, &length, sizeof length);
  std::copy(payload.begin(), payload.end(), frame.begin() + headerSize);
  std::size_t written = 0;
  const std::size_t size = headerSize + payload.size();
  // A pipe may take only part of a frame, so the loop goes on from the bytes already written; a
  // signal before any byte went out is a retry.
  while (written < size) {
    const ssize_t count = ::write(fd, frame.data() + written, size - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    written += static_cast<std::size_t>(count);
  }
  return true;
}

}  // namespace engine
