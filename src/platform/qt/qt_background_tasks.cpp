#include "platform/qt/qt_background_tasks.h"

namespace belvo {

QtBackgroundTasks::QtBackgroundTasks()
{
    m_pool.setMaxThreadCount(1);
    m_pool.setObjectName("BackgroundTasks");
}

QtBackgroundTasks::~QtBackgroundTasks() { m_pool.waitForDone(); }

void QtBackgroundTasks::Post(std::function<void()> task)
{
    m_pool.start([task = std::move(task)] {
        try {
            task();
        } catch (...) {
            // A task handles its own failures; one that slips through must not end the program.
        }
    });
}

void QtBackgroundTasks::Wait() { m_pool.waitForDone(); }

}  // namespace belvo
