/*
 * Merges writes on the calling thread, commits them on another, and hands back the results when
 * answer_finished is called. A write passes from waiting_ to a local snapshot in run and on to
 * finished_; mutex_ guards these and the two flags, and changed_ signals both new work and its
 * completion.
 */
#include "platform/store/background_writer.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace orvanta {

background_writer::background_writer(commit_function commit) : commit_(std::move(commit)), thread_([this] { run(); }) {}

background_writer::~background_writer() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void background_writer::write(std::vector<save_entry> entries, answer done) {
  {
    const std::lock_guard lock(mutex_);
    if (!waiting_) waiting_.emplace();
    std::vector<save_entry>& merged = waiting_->entries;
    for (save_entry& entry : entries) {
      const auto same_key = std::ranges::find(merged, entry.key, &save_entry::key);
      if (same_key == merged.end()) {
        merged.push_back(std::move(entry));
      } else {
        // Writing a=1 and then a=2, b=3 leaves a=2, b=3 to commit, with both answers kept.
        same_key->value = std::move(entry.value);
      }
    }
    waiting_->answers.push_back(std::move(done));
  }
  changed_.notify_all();
}

void background_writer::answer_finished() {
  std::vector<outcome> told;
  {
    const std::lock_guard lock(mutex_);
    told = std::exchange(finished_, {});
  }
  // Unlocked: an answer may hand over the next write.
  for (const outcome& each : told) {
    for (const answer& done : each.answers) done(each.result);
  }
}

void background_writer::finish() {
  wait();
  answer_finished();
}

void background_writer::wait() const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return idle(); });
}

void background_writer::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return waiting_ || ending_; });
    // ending_ alone does not stop the loop: a write still waiting at destruction is committed
    // first.
    if (!waiting_) return;
    snapshot next = std::move(*waiting_);
    // A moved-from optional still counts as filled. Clearing it and setting writing_ under one
    // lock keeps idle() from being true in between.
    waiting_.reset();
    writing_ = true;
    lock.unlock();

    save_result result;
    try {
      result = commit_(next.entries);
    } catch (const std::exception& fault) {
      result = {fault.what()};
    }

    lock.lock();
    writing_ = false;
    finished_.push_back({std::move(next.answers), std::move(result)});
    changed_.notify_all();
  }
}

}  // namespace orvanta
