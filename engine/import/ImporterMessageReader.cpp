/*
 * Collects pipe bytes in a buffer and hands out a message once its whole frame is there; a frame
 * still incomplete leaves start_ unmoved, so the next call parses it again from its header.
 */
#include "engine/import/ImporterMessageReader.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

// The payload size a kind must have; none for a text.
std::optional<std::size_t> PayloadSize(ImporterMessage::Kind kind) {
  switch (kind) {
    case ImporterMessage::Kind::Progress:
      return sizeof(float);
    case ImporterMessage::Kind::MemoryExhausted:
      return 0;
    case ImporterMessage::Kind::Finished:
      return sizeof(std::uint64_t);
    case ImporterMessage::Kind::Failed:
      return std::nullopt;
  }
  // Reached by a byte outside 1 to 4, which the cast in Next lets through.
  throw std::runtime_error("the importer sent a message of an unknown kind");
}

}  // namespace

std::optional<ImporterMessage> ImporterMessageReader::Next() {
  const std::size_t available = buffer_.size() - start_;
  if (available < ImporterMessage::headerSize) return std::nullopt;
  const auto kind = static_cast<ImporterMessage::Kind>(buffer_[start_]);
  std::uint32_t length = 0;
  std::memcpy(&length, buffer_.data() + start_ + 1, sizeof length);
  const auto expected = PayloadSize(kind);
  // Checked before waiting for the payload: a Progress frame of length 5 fails at its header
  // instead of waiting for more bytes.
  if (expected ? length != *expected : length > ImporterMessage::maxPayload) {
    throw std::runtime_error("the importer sent a malformed message");
  }
  if (available - ImporterMessage::headerSize < length) return std::nullopt;
  ImporterMessage message{kind, buffer_.substr(start_ + ImporterMessage::headerSize, length)};
  start_ += ImporterMessage::headerSize + length;
  if (start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  }
  return message;
}

}  // namespace engine
