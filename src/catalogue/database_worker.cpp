#include "catalogue/database_worker.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace belvo {

namespace {

// How often the asking thread looks whether the user wants to stop while a call runs.
constexpr std::chrono::milliseconds kPollInterval{20};

}  // namespace

class WorkerDatabase::Thread {
public:
    explicit Thread(std::function<bool()> stopRequested) : m_stopRequested(std::move(stopRequested))
    {
        m_thread = std::thread([this] { Loop(); });
    }
    ~Thread()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Runs `call` on the worker thread and waits for it, asking whether to stop meanwhile; on a
    // stop, `cancel` is called once and OperationCancelled raised once the call has ended.
    template <class Call>
    auto Run(Call&& call, const std::function<void()>& cancel) -> decltype(call())
    {
        using Result = decltype(call());
        // Shared with the job, so that the worker may finish returning from it while this
        // thread, told by the future, has already moved on.
        auto task = std::make_shared<std::packaged_task<Result()>>(std::forward<Call>(call));
        std::future<Result> done = task->get_future();
        {
            const std::lock_guard lock(m_mutex);
            m_job = [task] { (*task)(); };
        }
        m_wake.notify_one();
        bool stopped = false;
        std::exception_ptr pollFailure;
        // What the call refers to lives on this stack: nothing leaves before it has run.
        while (done.wait_for(kPollInterval) != std::future_status::ready) {
            if (stopped || pollFailure) continue;
            try {
                stopped = m_stopRequested && m_stopRequested();
            } catch (...) {
                pollFailure = std::current_exception();
            }
            if ((stopped || pollFailure) && cancel) cancel();
        }
        if (pollFailure) std::rethrow_exception(pollFailure);
        if (stopped) throw OperationCancelled();
        return done.get();
    }

    // Runs `call` on the worker thread and waits for it without asking anything (closing,
    // freeing: quick, and they must happen whatever the user wants).
    template <class Call>
    void RunQuietly(Call&& call)
    {
        auto task = std::make_shared<std::packaged_task<void()>>(std::forward<Call>(call));
        std::future<void> done = task->get_future();
        {
            const std::lock_guard lock(m_mutex);
            m_job = [task] { (*task)(); };
        }
        m_wake.notify_one();
        done.get();
    }

private:
    void Loop()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_job || m_quit; });
                if (!m_job) return;
                job = std::exchange(m_job, nullptr);
            }
            job();
        }
    }

    std::function<bool()> m_stopRequested;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::function<void()> m_job;
    bool m_quit = false;
    std::thread m_thread;
};

namespace {

// A result whose rows are fetched on the worker thread a batch at a time.
class WorkerResultSet final : public ResultSet {
public:
    WorkerResultSet(std::shared_ptr<WorkerDatabase::Thread> thread, Database& inner, std::unique_ptr<ResultSet> rows)
        : m_thread(std::move(thread)), m_inner(inner), m_rows(std::move(rows)), m_columns(m_rows->ColumnCount())
    {
    }
    ~WorkerResultSet() override
    {
        // The statement is freed where it was made.
        try {
            m_thread->RunQuietly([this] { m_rows.reset(); });
        } catch (...) {
            // A result that cannot be freed cleanly is gone all the same.
        }
    }
    WorkerResultSet(const WorkerResultSet&) = delete;
    WorkerResultSet& operator=(const WorkerResultSet&) = delete;

    std::size_t ColumnCount() const override { return m_columns; }

    bool Fetch(std::vector<std::string>& row) override
    {
        if (m_ahead.empty() && !m_last) {
            m_ahead = m_thread->Run(
                [this] {
                    std::deque<std::vector<std::string>> batch;
                    std::vector<std::string> next;
                    while (batch.size() < WorkerDatabase::kBatchRows && m_rows->Fetch(next)) batch.push_back(std::move(next));
                    return batch;
                },
                [this] { m_inner.Cancel(); });
            m_last = m_ahead.size() < WorkerDatabase::kBatchRows;
        }
        if (m_ahead.empty()) return false;
        row = std::move(m_ahead.front());
        m_ahead.pop_front();
        return true;
    }

private:
    std::shared_ptr<WorkerDatabase::Thread> m_thread;
    Database& m_inner;
    std::unique_ptr<ResultSet> m_rows;
    std::size_t m_columns;
    std::deque<std::vector<std::string>> m_ahead;
    bool m_last = false;  // the batch in m_ahead ended the rows
};

}  // namespace

WorkerDatabase::WorkerDatabase(Database& inner, std::function<bool()> stopRequested)
    : m_inner(inner), m_thread(std::make_shared<Thread>(std::move(stopRequested)))
{
}

WorkerDatabase::~WorkerDatabase()
{
    try {
        m_thread->RunQuietly([this] { m_inner.Close(); });
    } catch (...) {
        // Closing is all that is left to do; a failure there changes nothing for the caller.
    }
}

std::vector<DataSource> WorkerDatabase::DataSources()
{
    return m_thread->Run([this] { return m_inner.DataSources(); }, {});
}

std::string WorkerDatabase::Connect(const std::string& connection)
{
    try {
        return m_thread->Run([this, &connection] { return m_inner.Connect(connection); }, {});
    } catch (const OperationCancelled&) {
        // Stopped while connecting: the connection that was made meanwhile is not kept.
        m_thread->RunQuietly([this] { m_inner.Close(); });
        throw;
    }
}

bool WorkerDatabase::IsOpen() const { return m_inner.IsOpen(); }

std::unique_ptr<ResultSet> WorkerDatabase::Query(const std::string& sql)
{
    std::unique_ptr<ResultSet> rows =
        m_thread->Run([this, &sql] { return m_inner.Query(sql); }, [this] { m_inner.Cancel(); });
    return std::make_unique<WorkerResultSet>(m_thread, m_inner, std::move(rows));
}

void WorkerDatabase::Close()
{
    m_thread->RunQuietly([this] { m_inner.Close(); });
}

void WorkerDatabase::Cancel() { m_inner.Cancel(); }

std::string WorkerDatabase::DataSourcePlaces() { return m_inner.DataSourcePlaces(); }

}  // namespace belvo
