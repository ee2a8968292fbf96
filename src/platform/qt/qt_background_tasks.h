// BackgroundTasks on a thread of its own: one worker of a Qt thread pool, so the tasks run one
// after another in the order posted. The destructor waits for the tasks still queued.
#pragma once

#include <QThreadPool>

#include "platform/background_tasks.h"

namespace belvo {

class QtBackgroundTasks : public BackgroundTasks {
public:
    QtBackgroundTasks();
    ~QtBackgroundTasks() override;
    QtBackgroundTasks(const QtBackgroundTasks&) = delete;
    QtBackgroundTasks& operator=(const QtBackgroundTasks&) = delete;

    void Post(std::function<void()> task) override;
    void Wait() override;

private:
    QThreadPool m_pool;
};

}  // namespace belvo
