/*
 * Starts the poster program as a child process whose standard output goes into a pipe, then hands
 * that output back one newline-ended line at a time, waiting no later than a caller's deadline.
 * Partial reads collect in m_pending until a newline arrives. kill stops and reaps the child, and
 * the destructor calls it before closing the pipe's read end.
 */
#include "PosterRun.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace orv::test {

PosterRun::PosterRun(const QString& book, int tag, std::uint64_t seed, const QStringList& environment) {
    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, the pipe's write end becomes stdout and both original ends are closed, so
    // stdout is the child's only handle on the pipe.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    // argv and envp point into these strings, so the strings must live until posix_spawn returns.
    const std::vector<std::string> args = {ORV_BOOK_POSTER, book.toStdString(), std::to_string(tag),
                                           std::to_string(seed)};
    // The parent's environment comes first and the extra entries are appended after it.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    for (const QString& e : environment)
        env.push_back(e.toStdString());
    std::vector<char*> argv;
    std::vector<char*> envp;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const int rc = posix_spawn(&m_pid, ORV_BOOK_POSTER, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    m_out = fds[0];
    if (rc != 0) {
        ::close(m_out);
        m_pid = 0;
        throw std::runtime_error("the poster cannot be started");
    }
}

PosterRun::~PosterRun() {
    kill();
    ::close(m_out);
}

QString PosterRun::nextLine(Clock::time_point deadline) {
    for (;;) {
        // A buffered whole line is returned before any further read, so lines that are already
        // buffered still come out after the pipe has ended.
        const qsizetype end = m_pending.indexOf('\n');
        if (end >= 0) {
            const QString line = QString::fromUtf8(m_pending.left(end));
            m_pending.remove(0, end + 1);
            return line;
        }
        // A trailing fragment with no newline is never returned.
        if (m_ended)
            return QString();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{m_out, POLLIN, 0};
        // A deadline that has already passed gives a zero timeout, so poll only checks whether
        // output is ready.
        const int ready = ::poll(&p, 1, static_cast<int>(std::max<long long>(0, left.count())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return QString();
        char buffer[4096];
        const ssize_t n = ::read(m_out, buffer, sizeof buffer);
        if (n > 0)
            m_pending.append(buffer, n);
        else if (n == 0 || errno != EINTR)
            m_ended = true;
    }
}

void PosterRun::kill() {
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGKILL);
    int status = 0;
    // Waiting until the child is reaped keeps it from staying a zombie, and the wait is retried
    // when a signal interrupts it.
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Setting m_pid to 0 makes a second kill, such as the one from the destructor, do nothing.
    m_pid = 0;
}

} // namespace orv::test
