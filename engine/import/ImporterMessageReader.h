#pragma once
// Cuts the bytes that arrive from the importer's pipe into messages. It trusts nothing in them:
// an unknown kind or a payload of the wrong size is an error, never a read past what arrived.

#include <optional>
#include <string>
#include <string_view>

#include "engine/import/ImporterMessage.h"

namespace engine {

class ImporterMessageReader {
 public:
  void Append(std::string_view bytes) { buffer_.append(bytes); }
  // The next whole message, or none until more bytes arrive; throws std::runtime_error at a
  // malformed frame.
  std::optional<ImporterMessage> Next();

 private:
  std::string buffer_;
  std::size_t start_ = 0;  // of the first frame not yet taken
};

}  // namespace engine
