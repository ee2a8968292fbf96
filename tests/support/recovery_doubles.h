// Test doubles of the recovery copy's platform: a place in a scratch folder whose living runs a
// test names, and background tasks held until the test runs them (as a worker thread that has not
// got to them yet).
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/background_tasks.h"
#include "platform/recovery_place.h"
#include "support/temp_dir.h"

namespace belvo::test {

class FakeRecoveryPlace : public RecoveryPlace {
public:
    TempDir folder;
    std::string session = "run-1";
    std::set<std::string> alive;

    std::string Folder() override { return folder.Path().string(); }
    std::string Session() override { return session; }
    bool IsAlive(const std::string& name) override { return name == session || alive.count(name) > 0; }
};

class HeldTasks : public BackgroundTasks {
public:
    std::vector<std::function<void()>> queued;
    void Post(std::function<void()> task) override { queued.push_back(std::move(task)); }
    // Runs what is queued, in order.
    void Wait() override
    {
        for (std::size_t i = 0; i < queued.size(); ++i) queued[i]();
        queued.clear();
    }
};

}  // namespace belvo::test
