// Work that runs on another thread than the user interface's, so that the user can go on typing
// meanwhile: the tasks run one after another in the order they were posted (a file written and
// then removed is never written again after its removal). The desktop program runs them on a
// thread of its own; tests and programs without a user interface run them at once.
#pragma once

#include <functional>

namespace belvo {

class BackgroundTasks {
public:
    virtual ~BackgroundTasks() = default;
    // Queues `task` after every task posted before it. A task handles its own failures.
    virtual void Post(std::function<void()> task) = 0;
    // Returns once every task posted so far has run.
    virtual void Wait() = 0;
};

// Runs every task at once on the caller's thread.
class ImmediateTasks : public BackgroundTasks {
public:
    void Post(std::function<void()> task) override { task(); }
    void Wait() override {}
};

}  // namespace belvo
