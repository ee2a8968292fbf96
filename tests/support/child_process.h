// Running part of a test in a forked child process: for limits that must not touch the test
// program itself (a file-size limit, another user) and for processes that are killed on purpose.
// POSIX only, as the tests that need it.
#pragma once

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <exception>
#include <functional>
#include <string>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace belvo::test {

struct ChildOutcome {
    bool exited = false;  // ended by _exit rather than by a signal
    int code = -1;        // its exit code when it exited
    std::string report;   // what the body returned (or the text of its exception)
};

// Reads what child `pid` writes into `fd` until its end, closes `fd`, waits for the child and
// returns its wait status.
inline int ReadUntilExit(int fd, pid_t pid, std::string& output)
{
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (got < 0) {
            if (errno == EINTR) continue;
            break;
        }
        output.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// Runs `body` in a child process and hands back what it returns. The child never returns into
// the test program: it ends with _exit (0 after the body, 2 when the body threw).
inline ChildOutcome RunInChild(const std::function<std::string()>& body)
{
    int channel[2];
    if (::pipe(channel) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(channel[0]);
        std::string report;
        int code = 0;
        try {
            report = body();
        } catch (const std::exception& failure) {
            report = std::string("exception: ") + failure.what();
            code = 2;
        } catch (...) {
            report = "unknown exception";
            code = 2;
        }
        for (std::size_t done = 0; done < report.size();) {
            const ssize_t written = ::write(channel[1], report.data() + done, report.size() - done);
            if (written <= 0) break;
            done += static_cast<std::size_t>(written);
        }
        ::_exit(code);
    }
    ::close(channel[1]);
    ChildOutcome outcome;
    if (pid < 0) {
        ::close(channel[0]);
        outcome.report = "fork failed";
        return outcome;
    }
    const int status = ReadUntilExit(channel[0], pid, outcome.report);
    outcome.exited = WIFEXITED(status);
    outcome.code = outcome.exited ? WEXITSTATUS(status) : -1;
    return outcome;
}

// In a child process: continues as the unprivileged user "nobody" when running as root, so that
// permissions apply (the super-user may write everywhere). Returns false when that fails.
inline bool BecomeUnprivileged()
{
    if (::geteuid() != 0) return true;
    const gid_t nobodyGroup = 65534;
    const uid_t nobody = 65534;
    return ::setgroups(0, nullptr) == 0 && ::setgid(nobodyGroup) == 0 && ::setuid(nobody) == 0;
}

}  // namespace belvo::test
