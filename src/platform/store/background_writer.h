// Commits snapshots of the save on a thread of its own, so that the frame never waits for the disk to sync. The
// snapshots are made on the main thread and only their commit happens here; what became of each is told back on the
// main thread.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/store/save_store.h"

namespace orvanta {

class background_writer {
 public:
  using commit_function = std::function<save_result(const std::vector<save_entry>& entries)>;
  using answer = std::function<void(const save_result& result)>;

  // `commit` runs on the writer's thread, one call at a time.
  explicit background_writer(commit_function commit);
  background_writer(const background_writer&) = delete;
  background_writer& operator=(const background_writer&) = delete;
  // Commits everything handed over first. Answers not yet told are dropped.
  ~background_writer();

  // Commits after every write handed over before. Until it begins, a later write adds its values to this one, the
  // newer value of a key replacing the older, and the two are committed together.
  void write(std::vector<save_entry> entries, answer done);

  // Tells each finished write how it went, in the order they were handed over. Main thread only.
  void answer_finished();

  // Waits until every write handed over is committed, then tells them.
  void finish();

  // Waits until every write handed over is committed, telling none of them.
  void wait() const;

 private:
  struct snapshot {
    std::vector<save_entry> entries;
    std::vector<answer> answers;
  };

  struct outcome {
    std::vector<answer> answers;
    save_result result;
  };

  void run();
  bool idle() const { return !waiting_ && !writing_; }

  commit_function commit_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::optional<snapshot> waiting_;  // Handed over and not begun.
  bool writing_ = false;
  bool ending_ = false;
  std::vector<outcome> finished_;
  std::thread thread_;  // Last, so that it starts when everything it uses is there.
};

}  // namespace orvanta
