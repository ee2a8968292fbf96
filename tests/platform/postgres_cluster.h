// A PostgreSQL server of its own for a test suite: a cluster in a temporary folder, made with the
// machine's PostgreSQL programs (Debian's /usr/lib/postgresql/<version>/bin), listening only on
// loopback (a free TCP port, and a socket in the folder), with password login (scram-sha-256)
// for its superuser. Destroying it stops the server and removes the folder.
//
// PostgreSQL refuses to run as root: a test run as root runs the server as the user "nobody".
// POSIX only, as the adapter tests that use it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace belvo::test {

class PostgresCluster {
public:
    // Why no cluster can be made on this machine (the programs are not installed, or there is
    // no unprivileged user to run them as); empty when one can.
    static std::string Unavailable();
    // A TCP port on loopback that nothing listens on at this moment.
    static int UnusedPort();

    // Makes the cluster and starts the server. Throws std::runtime_error with the programs'
    // output when that fails.
    PostgresCluster();
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    static constexpr const char* kHost = "127.0.0.1";
    // The superuser and its password.
    static constexpr const char* kUser = "belvo";
    static constexpr const char* kPassword = "Kl1c-k-cenam";

    int Port() const { return m_port; }
    const std::filesystem::path& Dir() const { return m_dir; }

    // Runs an SQL script with psql as the superuser in `database`, stopping at the first error.
    // Throws std::runtime_error with psql's output when the script fails.
    void RunSql(const std::string& database, const std::string& script) const;
    // Creates an empty database (UTF-8).
    void CreateDatabase(const std::string& name) const;

    // The lines the server wrote to its log (for a failing test's message).
    std::string ServerLog() const;

private:
    struct Run {
        int status = -1;  // the exit code, or -1 when the program did not end normally
        std::string output;  // standard output and standard error
    };
    // Runs one of PostgreSQL's programs as the server's user, with `environment` ("NAME=value")
    // added to the test's own.
    Run Program(const std::string& name, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment = {}) const;
    bool Start();
    void Stop();

    std::filesystem::path m_bin;  // the folder of initdb, pg_ctl, psql
    std::filesystem::path m_dir;
    int m_port = 0;
    bool m_running = false;
    unsigned m_uid = 0;  // the user the server runs as (when the test runs as root)
    unsigned m_gid = 0;
    bool m_switchUser = false;
};

}  // namespace belvo::test
