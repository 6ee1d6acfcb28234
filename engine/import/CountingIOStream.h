#pragma once
// A file stream that tells its file system how many bytes the importer has read through it.

#include <assimp/IOStream.hpp>
#include <memory>

namespace engine {

class CountingIOSystem;

class CountingIOStream final : public Assimp::IOStream {
 public:
  CountingIOStream(std::unique_ptr<Assimp::IOStream> inner, CountingIOSystem& system)
      : inner_(std::move(inner)), system_(system) {}

  size_t Read(void* buffer, size_t size, size_t count) override;
  size_t Write(const void* buffer, size_t size, size_t count) override { return inner_->Write(buffer, size, count); }
  aiReturn Seek(size_t offset, aiOrigin origin) override { return inner_->Seek(offset, origin); }
  size_t Tell() const override { return inner_->Tell(); }
  size_t FileSize() const override { return inner_->FileSize(); }
  void Flush() override { inner_->Flush(); }

 private:
  std::unique_ptr<Assimp::IOStream> inner_;
  CountingIOSystem& system_;
};

}  // namespace engine
