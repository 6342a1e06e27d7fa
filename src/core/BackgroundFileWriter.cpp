/*
 * Writes one file on a worker thread started by the first write. write stores the latest content
 * under the mutex and wakes the worker, which takes it and writes it without the lock, then
 * records how many writes have ended and the last error. flush waits until nothing is pending or
 * being written, and the destructor lets the worker finish pending content before joining.
 */
#include "core/BackgroundFileWriter.h"

#include "core/AtomicFile.h"

namespace varmex {

// An empty write function falls back to writeFileAtomically.
BackgroundFileWriter::BackgroundFileWriter(std::string path, WriteFunction write)
    : path_(std::move(path)),
      write_(write ? std::move(write)
                   : WriteFunction([](const std::string& file, const std::vector<std::string_view>& pieces,
                                      std::string& error) { return writeFileAtomically(file, pieces, error); })) {}

BackgroundFileWriter::~BackgroundFileWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void BackgroundFileWriter::write(SharedPieces content) {
  {
    std::lock_guard lock(mutex_);
    pending_ = std::move(content);
    hasPending_ = true;
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  changed_.notify_all();
}

void BackgroundFileWriter::flush() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !hasPending_ && !writing_; });
}

BackgroundFileWriter::Outcome BackgroundFileWriter::outcome() const {
  std::lock_guard lock(mutex_);
  return outcome_;
}

void BackgroundFileWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return hasPending_ || stopping_; });
    if (!hasPending_) return;  // stopping, and nothing left to write
    SharedPieces content = std::move(pending_);
    hasPending_ = false;
    writing_ = true;
    lock.unlock();
    std::vector<std::string_view> pieces;
    pieces.reserve(content.size());
    for (const auto& piece : content)
      if (piece) pieces.emplace_back(*piece);
    std::string error;
    // A write function that fails without a reason still leaves a non-empty error, so outcome
    // never shows that failure as a success.
    if (!write_(path_, pieces, error) && error.empty()) error = "Cannot write " + path_;
    content.clear();  // the pieces no one else holds go here, off the caller's thread
    lock.lock();
    writing_ = false;
    ++outcome_.ended;
    outcome_.error = std::move(error);
    changed_.notify_all();
  }
}

}  // namespace varmex
