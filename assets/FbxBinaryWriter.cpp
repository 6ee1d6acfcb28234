/*
 * Turns a tree of FbxNode records into the bytes of a binary FBX file and saves them. Serialize
 * lays down the signature and version, has PutRecord walk each top-level record and its children
 * depth first, then adds a null record and the footer. Everything goes into one Buffer that starts
 * at file offset zero, so a position in the buffer is also the file offset a record header needs.
 * Sizes known only after the content are first written as zeros and patched later.
 */
#include "assets/FbxBinaryWriter.h"

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <type_traits>

namespace samples {
namespace {

constexpr std::uint32_t version = 7400;
// An all-zero record header with an empty name: three 32-bit fields and the one-byte name length,
// 3 * 4 + 1 = 13.
constexpr std::size_t nullRecordSize = 13;

class Buffer {
 public:
  template <class T>
  void Put(T value) {
    static_assert(std::is_arithmetic_v<T>);
    const auto at = bytes_.size();
    bytes_.resize(at + sizeof(T));
    std::memcpy(bytes_.data() + at, &value, sizeof(T));  // FBX is little-endian, as is every target we build for
  }
  // Not insert(): GCC 12 at -O3 takes inserting a short range for an overflow (-Wstringop-overflow).
  void PutBytes(const void* data, std::size_t size) {
    const auto at = bytes_.size();
    bytes_.resize(at + size);
    std::memcpy(bytes_.data() + at, data, size);
  }
  void PutZeros(std::size_t count) { bytes_.insert(bytes_.end(), count, '\0'); }
  // Overwrites bytes that are already there and never grows the buffer, so at + sizeof(T) must not
  // pass Size(). The type of the value sets how many bytes change.
  template <class T>
  void Patch(std::size_t at, T value) {
    std::memcpy(bytes_.data() + at, &value, sizeof(T));
  }
  std::size_t Size() const { return bytes_.size(); }
  std::vector<char> Take() { return std::move(bytes_); }

 private:
  std::vector<char> bytes_;
};

// Three doubles, for example, give the type code, 3, 0, 24 and then 24 raw bytes.
template <class T>
void PutArray(Buffer& out, char type, const std::vector<T>& items) {
  out.Put(type);
  out.Put(static_cast<std::uint32_t>(items.size()));
  out.Put(std::uint32_t{0});  // no compression
  out.Put(static_cast<std::uint32_t>(items.size() * sizeof(T)));
  out.PutBytes(items.data(), items.size() * sizeof(T));
}

void PutValue(Buffer& out, const FbxValue& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int32_t>) {
          // A char literal deduces T as char, so a type code takes one byte.
          out.Put('I');
          out.Put(v);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          out.Put('L');
          out.Put(v);
        } else if constexpr (std::is_same_v<T, float>) {
          out.Put('F');
          out.Put(v);
        } else if constexpr (std::is_same_v<T, double>) {
          out.Put('D');
          out.Put(v);
        } else if constexpr (std::is_same_v<T, std::string>) {
          out.Put('S');
          // The length goes first because the text may hold zero bytes, as object names do.
          out.Put(static_cast<std::uint32_t>(v.size()));
          out.PutBytes(v.data(), v.size());
        } else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
          PutArray(out, 'i', v);
        } else if constexpr (std::is_same_v<T, std::vector<std::int64_t>>) {
          PutArray(out, 'l', v);
        } else if constexpr (std::is_same_v<T, std::vector<float>>) {
          PutArray(out, 'f', v);
        } else {
          // An alternative added to FbxValue without a branch of its own stops the build here.
          static_assert(std::is_same_v<T, std::vector<double>>);
          PutArray(out, 'd', v);
        }
      },
      value);
}

void PutRecord(Buffer& out, const FbxNode& record) {
  // The name length is stored in a single byte.
  if (record.name.size() > 255) throw std::length_error("FBX record name too long: " + record.name);
  const auto start = out.Size();
  out.Put(std::uint32_t{0});  // end offset, patched below
  out.Put(static_cast<std::uint32_t>(record.values.size()));
  out.Put(std::uint32_t{0});  // length of the value list, patched below
  out.Put(static_cast<std::uint8_t>(record.name.size()));
  out.PutBytes(record.name.data(), record.name.size());
  const auto valuesStart = out.Size();
  for (const auto& value : record.values) PutValue(out, value);
  // Offset 8 skips the end offset and the value count. This must run before the children are
  // written, so that the length covers the values alone.
  out.Patch(start + 8, static_cast<std::uint32_t>(out.Size() - valuesStart));
  if (!record.children.empty() || record.scope) {
    for (const auto& child : record.children) PutRecord(out, child);
    out.PutZeros(nullRecordSize);
  }
  // Counted from the start of the file and past the nested list, so a reader can jump over the
  // whole record.
  out.Patch(start, static_cast<std::uint32_t>(out.Size()));
}

}  // namespace

std::vector<char> FbxBinaryWriter::Serialize(const std::vector<FbxNode>& records) {
  Buffer out;
  const char magic[] = "Kaydara FBX Binary  ";
  out.PutBytes(magic, sizeof(magic) - 1);
  out.PutBytes("\0\x1a\0", 3);
  out.Put(version);
  for (const auto& record : records) PutRecord(out, record);
  out.PutZeros(nullRecordSize);

  // The footer that files of this version close with.
  const unsigned char footerId[] = {0xfa, 0xbc, 0xab, 0x09, 0xd0, 0xc8, 0xd4, 0x66,
                                    0xb1, 0x76, 0xfb, 0x83, 0x1c, 0xf7, 0x26, 0x7e};
  const unsigned char footerMagic[] = {0xf8, 0x5a, 0x8c, 0x6a, 0xde, 0xf5, 0xd9, 0x7e,
                                       0xec, 0xe9, 0x0c, 0xe3, 0x75, 0x8f, 0x29, 0x0b};
  out.PutBytes(footerId, sizeof(footerId));
  out.PutZeros(4);
  // Gives 1 to 16 bytes, never 0: a size of 100 gets 12, and a size of 96 gets a full 16.
  const std::size_t padding = 16 - out.Size() % 16;
  out.PutZeros(padding);
  out.Put(version);
  out.PutZeros(120);
  out.PutBytes(footerMagic, sizeof(footerMagic));
  return out.Take();
}

void FbxBinaryWriter::Write(const std::filesystem::path& path, const std::vector<FbxNode>& records) {
  // Serialized before the file is opened, so a name that is too long throws without truncating an
  // existing file.
  const auto bytes = Serialize(records);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace samples
