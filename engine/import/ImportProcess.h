#pragma once
// One run of the importer program on one model file. Assimp's readers are not safe against
// damaged files, so the parse runs in a process of its own, under the limits of ImporterSettings:
// a crash, a runaway allocation or an endless parse ends that process, never the player. The
// importer sends its progress on a pipe and leaves the model data in shared memory; a thread of
// this class reads the progress, reaps the importer when it ends and decodes its data, or names
// why there is none (the importer's error text, its memory limit, the signal that stopped it).

#include <signal.h>
#include <sys/types.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

#include "engine/import/ImportedModel.h"
#include "engine/import/ImporterMessageReader.h"
#include "engine/import/LoadError.h"
#include "engine/import/UniqueFd.h"

namespace engine {

class ImportProcess {
 public:
  using Outcome = std::variant<ImportedModel, LoadError>;

  // Starts the importer on file. An importer that cannot be started is an outcome at once. The
  // importer ends with the thread that starts it: start it on one that outlives the load (the
  // main thread).
  explicit ImportProcess(const std::filesystem::path& file);
  // Kills an importer that still runs, and returns once it is reaped.
  ~ImportProcess();
  ImportProcess(const ImportProcess&) = delete;
  ImportProcess& operator=(const ImportProcess&) = delete;

  // Sends the importer SIGKILL and returns; safe from any thread.
  void Interrupt() const;
  // Interrupts the importer and returns once it is reaped and its outcome is settled.
  void Kill();

  // The importer's progress so far, from 0 to the end of its conversion.
  float progress() const { return progress_.load(std::memory_order_relaxed); }
  // The outcome, once, after the importer has ended.
  std::optional<Outcome> TakeOutcome();

 private:
  // What the importer's messages said.
  struct Report {
    bool memoryExhausted = false;
    std::optional<std::string> failure;
    std::optional<std::uint64_t> modelSize;  // sent last, when the model data is written
    std::optional<std::string> protocolError;
  };

  void Start(const std::filesystem::path& file);
  void Watch(UniqueFd pipe);
  // Reads what the pipe holds; false once it is closed.
  bool Drain(int pipe, ImporterMessageReader& reader, Report& report);
  void Take(const ImporterMessage& message, Report& report);
  Outcome Conclude(const siginfo_t& ended, const Report& report) const;
  Outcome ReadModel(std::uint64_t size) const;
  void Settle(Outcome outcome);

  const std::uint64_t addressSpaceLimit_;
  const unsigned cpuTimeLimit_;
  UniqueFd pidfd_;
  UniqueFd modelData_;
  std::thread watcher_;
  std::atomic<float> progress_ = 0;
  std::mutex mutex_;
  std::optional<Outcome> outcome_;
};

}  // namespace engine
