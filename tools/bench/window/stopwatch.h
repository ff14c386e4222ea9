#pragma once

#include <ctime>

namespace lantern::bench {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// In milliseconds. Other programs on the machine disturb the CPU times much less than the time on the wall.
struct Cost {
  double wall = 0;
  double cpu = 0;  // Of all threads, the software rasteriser's included.
  double mainThread = 0;
};

// Runs from its construction.
class Stopwatch {
 public:
  Cost Elapsed() const {
    const Cost now = Now();
    return {now.wall - start_.wall, now.cpu - start_.cpu, now.mainThread - start_.mainThread};
  }

 private:
  static double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
  }
  static Cost Now() { return {Read(CLOCK_MONOTONIC), Read(CLOCK_PROCESS_CPUTIME_ID), Read(CLOCK_THREAD_CPUTIME_ID)}; }

  Cost start_ = Now();
};

}  // namespace lantern::bench
