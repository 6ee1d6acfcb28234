#pragma once
// The model data as bytes: how the importer process hands a converted model to the player. The
// importer encodes it into shared memory; the player decodes it and trusts nothing in it: a count
// beyond the bytes there are, an index beyond its table or bytes left over is an error, never a
// read past the end or a mesh that indexes past its vertices. Numbers are in the machine's order
// (both ends are the same build); a texture several materials share is written once.

#include <cstddef>
#include <span>

#include "engine/import/ImportedModel.h"

namespace engine {

class ModelCodec {
 public:
  static std::size_t EncodedSize(const ImportedModel& model);
  // out holds EncodedSize(model) bytes.
  static void Encode(const ImportedModel& model, std::span<std::byte> out);
  // Throws std::runtime_error, saying what is wrong, for bytes that are no whole, sound model.
  static ImportedModel Decode(std::span<const std::byte> bytes);
};

}  // namespace engine
