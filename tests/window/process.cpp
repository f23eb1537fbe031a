/*
 * Starts a child process with its output tied to a pipe, and waits for things by polling. While
 * id_ is above 0 the child has not been reaped, so it can be signalled and the destructor kills
 * it. exitStatus() reaps it and sets id_ to 0; output() comes after that and reads the pipe to its
 * end.
 */
#include "tests/window/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>
#include <stdexcept>
#include <thread>

namespace crossword {

void waitUntil(const std::string& what, const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // The condition is tested before the deadline, so it gets at least one try.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("gave up waiting for " + what);
        }
        std::this_thread::sleep_for(5ms);
    }
}

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    // execvp() needs a null pointer at the end. The others point into the strings of command,
    // which live until the constructor returns.
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    // O_CLOEXEC closes both ends when the new program starts, but not the copies that dup2() makes
    // for its output.
    id_ = pipe2(ends.data(), O_CLOEXEC) == 0 ? fork() : -1;
    if (id_ < 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    if (id_ == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        std::signal(SIGINT, SIG_DFL); // A shell has its background jobs ignore it.
        execvp(arguments.front(), arguments.data());
        // Reached only if execvp() fails. _exit() skips the parent's exit handlers and buffers,
        // which the fork has copied.
        _exit(127);
    }
    // While the parent held this end open, output() would never come to the end of the pipe.
    close(ends[1]);
    output_ = ends[0];
}

Process::~Process() {
    if (id_ > 0) {
        signal(SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    close(output_);
}

void Process::signal(int number) const {
    if (id_ > 0) { // 0 would signal the whole process group.
        kill(id_, number);
    }
}

std::chrono::nanoseconds Process::processorTime() const {
    clockid_t clock{};
    timespec time{};
    // Must come before exitStatus(), because an id of 0 means the calling process here.
    if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("cannot read a process's clock");
    }
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

int Process::exitStatus() {
    int status = 0;
    waitUntil("a process to end", [&] { return waitpid(id_, &status, WNOHANG) == id_; });
    // The system may give the number to another process now, which signal() and the destructor
    // must not hit.
    id_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Process::output() const {
    std::string text;
    for (char character = 0; read(output_, &character, 1) == 1;) {
        text += character;
    }
    return text;
}

} // namespace crossword
