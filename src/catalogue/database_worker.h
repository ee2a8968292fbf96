// A database whose calls run on a thread of their own, so that the thread that asked stays free
// to keep the progress window answering while a server takes its time. While a call runs, the
// asking thread calls `stopRequested` every few hundredths of a second; when it answers true
// (the user pressed "Storno"), the running statement is cancelled (Database::Cancel), the call
// is waited for, and OperationCancelled is raised. A connection being made cannot be cancelled:
// the stop then takes effect when it is made (or has failed).
//
// Every call of the database it wraps is made on the one worker thread, one at a time; rows are
// read ahead in batches, so a long result costs one hand-over per batch rather than per row.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/database.h"

namespace belvo {

class WorkerDatabase final : public Database {
public:
    WorkerDatabase(Database& inner, std::function<bool()> stopRequested);
    // Closes the connection (on the worker thread) and ends the thread.
    ~WorkerDatabase() override;
    WorkerDatabase(const WorkerDatabase&) = delete;
    WorkerDatabase& operator=(const WorkerDatabase&) = delete;

    std::vector<DataSource> DataSources() override;
    std::string Connect(const std::string& connection) override;
    bool IsOpen() const override;
    std::unique_ptr<ResultSet> Query(const std::string& sql) override;
    void Close() override;
    void Cancel() override;
    std::string DataSourcePlaces() override;

    // Rows read ahead in one hand-over.
    static constexpr std::size_t kBatchRows = 256;

    class Thread;  // the worker thread and its one pending call

private:
    Database& m_inner;
    std::shared_ptr<Thread> m_thread;
};

}  // namespace belvo
