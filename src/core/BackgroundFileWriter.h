#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace varmex {

// Content made of shared pieces, written one after the other: the pieces stay alive while a write uses them,
// and a piece that does not change is shared by every write instead of copied.
using SharedPieces = std::vector<std::shared_ptr<const std::string>>;

// Writes one file atomically (core/AtomicFile) on a thread of its own, so the thread that hands the content
// over only hands it over. The latest content wins: content given while a write runs is written next, and
// content given again before then replaces it.
class BackgroundFileWriter {
 public:
  // How a file is written: writeFileAtomically, unless a test puts a slow or a failing disk in its place.
  using WriteFunction =
      std::function<bool(const std::string& path, const std::vector<std::string_view>& pieces, std::string& error)>;

  explicit BackgroundFileWriter(std::string path, WriteFunction write = {});
  // Writes what is still pending, then ends the thread.
  ~BackgroundFileWriter();
  BackgroundFileWriter(const BackgroundFileWriter&) = delete;
  BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

  const std::string& path() const { return path_; }
  // Hands the content over and returns at once.
  void write(SharedPieces content);
  // Waits until everything handed over has been written (or has failed).
  void flush();

  // How the writes have gone: how many have ended, and the error of the last one (empty when it succeeded).
  struct Outcome {
    uint64_t ended = 0;
    std::string error;
  };
  Outcome outcome() const;

 private:
  void run();

  const std::string path_;
  const WriteFunction write_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  SharedPieces pending_;
  bool hasPending_ = false;
  bool writing_ = false;
  bool stopping_ = false;
  Outcome outcome_;
  std::thread thread_;  // started with the first write
};

}  // namespace varmex
