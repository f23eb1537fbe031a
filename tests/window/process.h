#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace crossword {

// Throws, naming `what`, if the condition does not come true.
void waitUntil(const std::string& what, const std::function<bool()>& condition);

// A child process, which is killed if it outlives this object.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void signal(int number) const;
    std::chrono::nanoseconds processorTime() const;
    // Waits for the end. -1 if a signal killed it.
    int exitStatus();
    // All that it wrote to its standard output and error. Only after it has ended.
    std::string output() const;

private:
    pid_t id_ = 0;
    int output_ = -1;
};

} // namespace crossword
