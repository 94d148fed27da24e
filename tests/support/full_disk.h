// A disk that fills up on demand.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace orvanta {

// While it lives, no file of this process can grow beyond a size, as on a full disk.
class disk_limit {
 public:
  explicit disk_limit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{bytes, before_.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  disk_limit(const disk_limit&) = delete;
  disk_limit& operator=(const disk_limit&) = delete;
  ~disk_limit() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

}  // namespace orvanta
