#pragma once

#include "BenchBook.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif
#if defined(__linux__)
#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace orv::bench {

// A copy of a kept book opened for one benchmark (openCopy); the benchmark
// ends with an error when the book cannot be copied.
inline std::unique_ptr<QTemporaryDir> openCopy(benchmark::State& state, const QString& book) {
    auto dir = openCopy(book);
    if (!dir)
        state.SkipWithError("the generated book could not be copied");
    return dir;
}

// How many posts a posting benchmark makes: $ORV_BENCH_POSTS when set (a
// short run counted under callgrind), else its own number.
inline int posts(int own) {
    const char* asked = std::getenv("ORV_BENCH_POSTS");
    const int n = asked ? std::atoi(asked) : 0;
    return n > 0 ? n : own;
}

// The instructions the posts run, a figure that does not swing with the disk
// or the machine's load. Under callgrind (tools/bench.sh starts it with
// --instr-atstart=no --collect-atstart=no) only the posts are collected, the
// first left out, as it prepares the statements the others reuse, and
// "counted_posts" says how many were; elsewhere the CPU's own counter of this
// thread's user-mode instructions, where the machine has one, gives each
// post's count and "instructions" their median.
class PostInstructions {
public:
    PostInstructions() {
#if defined(__linux__)
#ifdef RUNNING_ON_VALGRIND
        if (RUNNING_ON_VALGRIND)
            return;
#endif
        perf_event_attr attr{};
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof attr;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd_ = int(::syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
#endif
    }
    ~PostInstructions() {
#if defined(__linux__)
        if (fd_ >= 0)
            ::close(fd_);
#endif
    }
    PostInstructions(const PostInstructions&) = delete;
    PostInstructions& operator=(const PostInstructions&) = delete;

    void begin() {
#ifdef CALLGRIND_TOGGLE_COLLECT
        if (posts_ == 1)
            CALLGRIND_START_INSTRUMENTATION;
        if (posts_ >= 1)
            CALLGRIND_TOGGLE_COLLECT;
#endif
        at_ = read();
    }
    void end() {
        const std::int64_t now = read();
#ifdef CALLGRIND_TOGGLE_COLLECT
        if (posts_ >= 1)
            CALLGRIND_TOGGLE_COLLECT;
#endif
        if (now >= 0 && at_ >= 0)
            counts_.push_back(now - at_);
        ++posts_;
    }
    void report(benchmark::State& state) {
#ifdef RUNNING_ON_VALGRIND
        if (RUNNING_ON_VALGRIND)
            state.counters["counted_posts"] = double(posts_ > 0 ? posts_ - 1 : 0);
#endif
        if (counts_.empty())
            return;
        std::sort(counts_.begin(), counts_.end());
        state.counters["instructions"] = double(counts_[counts_.size() / 2]);
    }

private:
    std::int64_t read() const {
        std::int64_t value = -1;
#if defined(__linux__)
        if (fd_ >= 0 && ::read(fd_, &value, sizeof value) != sizeof value)
            value = -1;
#endif
        return value;
    }

    int fd_ = -1;
    int posts_ = 0;
    std::int64_t at_ = -1;
    std::vector<std::int64_t> counts_;
};

// Times each write as the iteration's own time (UseManualTime) and reports
// the median, the 99th percentile and the worst in ms as counters; a write
// that returns false ends the benchmark with an error. make(n) builds the
// n-th write's input untimed, as the clerk fills a window before posting it;
// write(input) is what is timed and counted (PostInstructions).
template <class Make, class Write> void timeWrites(benchmark::State& state, Make make, Write write) {
    std::vector<double> ms;
    PostInstructions instructions;
    for (auto _ : state) {
        auto input = make(static_cast<int>(ms.size()));
        const auto start = std::chrono::steady_clock::now();
        instructions.begin();
        const bool written = write(input);
        instructions.end();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1000.0);
        if (!written)
            state.SkipWithError("the document was refused");
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double q) { return ms.empty() ? 0.0 : ms[std::size_t(q * double(ms.size() - 1))]; };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.empty() ? 0.0 : ms.back();
    instructions.report(state);
}

} // namespace orv::bench
