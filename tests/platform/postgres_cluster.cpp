/*
 * Builds and runs a throw-away PostgreSQL cluster for tests. The constructor picks the newest
 * complete set of programs and makes a private temporary folder, handed to "nobody" when the test
 * runs as root. It runs initdb with a password file, replaces pg_hba.conf, and starts the server
 * on a free loopback port with up to three attempts; any failure stops the server and removes the
 * folder before the exception goes on. Every program runs through Program, which forks, switches
 * to the server's user when needed, and collects standard output and error through one pipe;
 * RunSql hands psql a script file written into the folder.
 */
#include "platform/postgres_cluster.h"

#include "support/child_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace belvo::test {

namespace {

namespace fs = std::filesystem;

// The folder of the newest installed PostgreSQL's programs; empty when none is complete.
fs::path PostgresBin()
{
    // Only this folder is searched; when it is missing, `error` is set and the loop sees no
    // entries, so the result is empty.
    const fs::path root = "/usr/lib/postgresql";
    std::error_code error;
    fs::path best;
    int bestVersion = -1;
    for (const fs::directory_entry& entry : fs::directory_iterator(root, error)) {
        const std::string name = entry.path().filename().string();
        char* end = nullptr;
        // Only names that are whole numbers count: "15" gives 15, while "common" (no digits) and
        // "9.6" (parsing stops at '.') are skipped, as is any version not above the best complete
        // one found so far.
        const long version = std::strtol(name.c_str(), &end, 10);
        if (end == name.c_str() || *end != '\0' || version <= bestVersion) continue;
        const fs::path bin = entry.path() / "bin";
        // bestVersion rises only for a complete folder, so with 13 complete and 15 lacking psql,
        // 13 is chosen whatever order the entries come in.
        if (fs::exists(bin / "initdb") && fs::exists(bin / "pg_ctl") && fs::exists(bin / "psql")) {
            best = bin;
            bestVersion = static_cast<int>(version);
        }
    }
    return best;
}

}  // namespace

int PostgresCluster::UnusedPort()
{
    // Binds to port 0 so the kernel picks a free port, reads it back with getsockname, then closes
    // the socket so the server can take it; any failure gives 0, which Start treats as not
    // started.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

namespace {

void WriteFile(const fs::path& path, const std::string& text)
{
    // Truncates any earlier content; a failed open or write shows up as a failed flush, which
    // throws.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

std::string PostgresCluster::Unavailable()
{
    if (PostgresBin().empty())
        return "PostgreSQL is not installed (no /usr/lib/postgresql/<version>/bin with initdb, pg_ctl and psql); "
               "`make test` installs the package postgresql";
    // PostgreSQL refuses to run as root, so a root run needs "nobody"; the constructor
    // dereferences getpwnam's result only because this check has passed.
    if (::geteuid() == 0 && ::getpwnam("nobody") == nullptr)
        return "the tests run as root and there is no user \"nobody\" to run the PostgreSQL server as";
    return {};
}

PostgresCluster::PostgresCluster() : m_bin(PostgresBin())
{
    if (const std::string why = Unavailable(); !why.empty()) throw std::runtime_error(why);
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        m_uid = nobody->pw_uid;
        m_gid = nobody->pw_gid;
        m_switchUser = true;
    }
    // mkdtemp replaces the six X's in place and creates the folder with owner-only access, so
    // `pattern` ends up as the folder's path.
    std::string pattern = (fs::temp_directory_path() / "belvo-pg-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    m_dir = pattern;
    try {
        // Run as nobody, initdb must create "data" inside this folder and the server its socket in
        // "socket", so both are handed over before any program runs.
        if (m_switchUser && ::chown(m_dir.c_str(), m_uid, m_gid) != 0)
            throw std::runtime_error("cannot hand " + m_dir.string() + " to the user nobody");
        fs::create_directory(m_dir / "socket");
        if (m_switchUser && ::chown((m_dir / "socket").c_str(), m_uid, m_gid) != 0)
            throw std::runtime_error("cannot hand the socket folder to the user nobody");
        // initdb takes the superuser's password from this file through --pwfile.
        WriteFile(m_dir / "password", kPassword);

        const Run init = Program("initdb", {"--pgdata=" + (m_dir / "data").string(), "--username=" + std::string(kUser),
                                            "--pwfile=" + (m_dir / "password").string(), "--auth=scram-sha-256",
                                            "--encoding=UTF8", "--locale=C", "--no-sync", "--no-instructions"});
        if (init.status != 0) throw std::runtime_error("initdb failed:\n" + init.output);
        // Password login over loopback only; the socket serves the same superuser the same way.
        WriteFile(m_dir / "data" / "pg_hba.conf",
                  "local all all scram-sha-256\n"
                  "host all all 127.0.0.1/32 scram-sha-256\n");

        // The free port may be taken between the look and the start: try another one then.
        for (int attempt = 0; attempt < 3 && !m_running; ++attempt) m_running = Start();
        if (!m_running) throw std::runtime_error("the PostgreSQL server did not start:\n" + ServerLog());
    } catch (...) {
        Stop();
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
        throw;
    }
}

PostgresCluster::~PostgresCluster()
{
    Stop();
    std::error_code ignored;
    fs::remove_all(m_dir, ignored);
}

bool PostgresCluster::Start()
{
    // Each attempt takes a new port, so a retry after a clash tries another one.
    m_port = UnusedPort();
    if (m_port == 0) return false;
    // Durability is of no use to a cluster that lives as long as a test.
    const std::string options = "-c listen_addresses=" + std::string(kHost) + " -c port=" + std::to_string(m_port) +
                                " -c unix_socket_directories=" + (m_dir / "socket").string() +
                                " -c fsync=off -c full_page_writes=off -c synchronous_commit=off"
                                " -c max_connections=20 -c shared_buffers=16MB";
    // With --wait, pg_ctl returns once the server accepts connections or 30 seconds pass; its exit
    // code decides success, and the server's own messages go to server.log for ServerLog.
    const Run start = Program("pg_ctl", {"start", "--wait", "--timeout=30", "--silent",
                                         "--pgdata=" + (m_dir / "data").string(),
                                         "--log=" + (m_dir / "server.log").string(), "--options=" + options});
    return start.status == 0;
}

void PostgresCluster::Stop()
{
    if (!m_running) return;
    // Immediate mode ends the server without a checkpoint, as the data is about to be deleted;
    // m_running is cleared whatever pg_ctl returns, so a second Stop does nothing.
    Program("pg_ctl", {"stop", "--wait", "--timeout=30", "--silent", "--mode=immediate",
                       "--pgdata=" + (m_dir / "data").string()});
    m_running = false;
}

PostgresCluster::Run PostgresCluster::Program(const std::string& name, const std::vector<std::string>& arguments,
                                              const std::vector<std::string>& environment) const
{
    // Everything the child needs is made before the fork: after it, only system calls.
    const std::string path = (m_bin / name).string();
    std::vector<std::string> argumentTexts{path};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : argumentTexts) argv.push_back(text.data());
    argv.push_back(nullptr);
    // The test's environment without the settings of libpq that would point the programs
    // elsewhere (PGHOST, PGPASSWORD, ...), plus the ones given.
    std::vector<std::string> environmentTexts;
    // Every variable whose name begins with "PG" is dropped before the given ones are appended, so
    // RunSql's PGPASSWORD still reaches psql.
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, "PG", 2) != 0) environmentTexts.emplace_back(*entry);
    environmentTexts.insert(environmentTexts.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (std::string& text : environmentTexts) envp.push_back(text.data());
    envp.push_back(nullptr);
    // Made here because m_dir.string() allocates, which the child must not do.
    const std::string workDir = m_dir.string();

    Run run;
    int channel[2];
    // Close-on-exec keeps the pipe's own descriptors out of the started program, while the copies
    // dup2 puts on standard output and error lose the flag and stay open; on failure the Run keeps
    // status -1 and no output.
    if (::pipe2(channel, O_CLOEXEC) != 0) return run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(channel[1], STDOUT_FILENO);
        ::dup2(channel[1], STDERR_FILENO);
        // Standard input reads /dev/null so no program can wait for typed input.
        const int devNull = ::open("/dev/null", O_RDONLY);
        if (devNull >= 0) ::dup2(devNull, STDIN_FILENO);
        // Exit code 126 marks a failed chdir or user switch and 127 a failed execve; the caller
        // sees either as a non-zero status.
        if (::chdir(workDir.c_str()) != 0) ::_exit(126);
        // The groups are dropped before the user, since after setuid to an unprivileged user
        // setgid is no longer permitted.
        if (m_switchUser && (::setgroups(0, nullptr) != 0 || ::setgid(m_gid) != 0 || ::setuid(m_uid) != 0))
            ::_exit(126);
        ::execve(path.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(channel[1]);
    if (pid < 0) {
        ::close(channel[0]);
        run.output = "fork failed";
        return run;
    }
    // The parent closed its write end above, so reading ends once the child's copies close; a wait
    // status from a signal (WIFEXITED false) becomes -1.
    const int status = ReadUntilExit(channel[0], pid, run.output);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

void PostgresCluster::RunSql(const std::string& database, const std::string& script) const
{
    // The shared counter gives each call its own file (script-0.sql, script-1.sql, ...) even when
    // several threads run scripts at once.
    static std::atomic<unsigned> counter{0};
    const fs::path file = m_dir / ("script-" + std::to_string(counter++) + ".sql");
    WriteFile(file, script);
    // ON_ERROR_STOP=1 makes psql stop at the first failing statement and exit non-zero; the script
    // file is deleted before that status is checked.
    const Run psql = Program("psql", {"--no-psqlrc", "--quiet", "--set=ON_ERROR_STOP=1", "--host=" + std::string(kHost),
                                      "--port=" + std::to_string(m_port), "--username=" + std::string(kUser),
                                      "--dbname=" + database, "--file=" + file.string()},
                             {"PGPASSWORD=" + std::string(kPassword), "PGCLIENTENCODING=UTF8"});
    std::error_code ignored;
    fs::remove(file, ignored);
    if (psql.status != 0) throw std::runtime_error("psql failed in the database " + database + ":\n" + psql.output);
}

void PostgresCluster::CreateDatabase(const std::string& name) const
{
    // Runs in the "postgres" database that initdb creates; template0 lets the encoding be set
    // whatever template1's is.
    RunSql("postgres", "create database \"" + name + "\" encoding 'UTF8' template template0;");
}

std::string PostgresCluster::ServerLog() const
{
    // A log that does not exist yet gives an empty text.
    std::ifstream in(m_dir / "server.log", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace belvo::test
