#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <sys/types.h>

namespace orv::test {

using Clock = std::chrono::steady_clock;

// One run of the book poster (orvan_book_poster) on a company file, its
// output read line by line through a pipe; killed when it goes.
class PosterRun {
public:
    PosterRun(const QString& book, int tag, std::uint64_t seed, const QStringList& environment = {});
    ~PosterRun();
    PosterRun(const PosterRun&) = delete;
    PosterRun& operator=(const PosterRun&) = delete;

    // The next whole line, or the empty text when none came by the deadline
    // or the program has ended.
    QString nextLine(Clock::time_point deadline);
    // The next line if one is ready now, else the empty text.
    QString lineNow() { return nextLine(Clock::now()); }
    bool ended() const { return m_ended && m_pending.indexOf('\n') < 0; }
    void kill();
    int fd() const { return m_out; }

private:
    pid_t m_pid = 0;
    int m_out = -1;
    QByteArray m_pending;
    bool m_ended = false;
};

inline Clock::time_point secondsFromNow(int n) {
    return Clock::now() + std::chrono::seconds(n);
}

} // namespace orv::test
