// The saving processes of the save-durability test (tests/document/save_durability_test.cpp).
//
//   project_save_loop FIRST.kar SECOND.kar TARGET.kar
//
// Loads the two projects once, then answers one command per line on its standard input with one
// line on its standard output:
//   "time V"     a child saves project V (0 or 1) to TARGET once; answers "took MICROSECONDS"
//   "kill V US"  a child saves project V, then the other, then V again ... to TARGET without end;
//                US microseconds after it began it is killed with SIGKILL; answers "killed", or
//                "ended STATUS" when it ended on its own
// and ends at the end of its input. Each save is a fresh child of this small process, so a
// kill costs little more than the save it interrupts; the test program itself is far larger and
// slow to fork.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "document/project_file.h"
#include "support/fixture_element.h"

namespace {

using belvo::ProjectFile;

// Starts a child that saves versions[first], then the other, ... (only once when `once`). Waits
// until it has begun; returns its process id, or -1.
pid_t StartSaving(const std::string& target, ProjectFile (&versions)[2], int first, bool once)
{
    int channel[2];
    if (::pipe(channel) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(channel[0]);
        const char began = 's';
        if (::write(channel[1], &began, 1) != 1) ::_exit(4);
        ::close(channel[1]);
        try {
            for (int v = first;; v = 1 - v) {
                belvo::WriteProjectFile(target, versions[v], belvo::test::TestClasses());
                if (once) ::_exit(0);
            }
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "save failed: %s\n", failure.what());
        }
        ::_exit(3);
    }
    ::close(channel[1]);
    char began = 0;
    const bool started = pid > 0 && ::read(channel[0], &began, 1) == 1;
    ::close(channel[0]);
    return started ? pid : -1;
}

std::string Reap(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return "ended lost";
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return "killed";
    return "ended " + std::to_string(status);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: project_save_loop FIRST.kar SECOND.kar TARGET.kar\n";
        return 2;
    }
    ProjectFile versions[2];
    try {
        for (int v = 0; v < 2; ++v) belvo::ReadProjectFile(argv[1 + v], belvo::test::TestClasses(), nullptr, versions[v]);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << "\n";
        return 1;
    }
    const std::string target = argv[3];

    std::string command;
    int version = 0;
    while (std::cin >> command >> version) {
        version = version == 0 ? 0 : 1;
        if (command == "time") {
            const auto begin = std::chrono::steady_clock::now();
            const pid_t pid = StartSaving(target, versions, version, true);
            const std::string outcome = pid > 0 ? Reap(pid) : "ended fork";
            const auto took = std::chrono::steady_clock::now() - begin;
            if (outcome == "ended 0")
                std::cout << "took " << std::chrono::duration_cast<std::chrono::microseconds>(took).count() << std::endl;
            else
                std::cout << outcome << std::endl;
        } else if (command == "kill") {
            long delay = 0;
            std::cin >> delay;
            const pid_t pid = StartSaving(target, versions, version, false);
            if (pid <= 0) {
                std::cout << "ended fork" << std::endl;
                continue;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(delay));
            ::kill(pid, SIGKILL);
            std::cout << Reap(pid) << std::endl;
        } else {
            std::cout << "unknown command" << std::endl;
        }
    }
    return 0;
}
