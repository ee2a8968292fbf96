// The keyring behind remembered database logins: without a Secret Service the logins are kept
// for the run only; with one (GNOME Keyring on a session bus of the test's own) they are kept
// in the keyring, where another store of a later run finds them.
#include "platform/secret/keyring_secret_store.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "support/temp_dir.h"

using belvo::test::TempDir;

extern char** environ;

namespace belvo {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name)
    {
        const char* old = std::getenv(name);
        if (old) m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// A program running in the background until the object ends; `input`, when given, is written to
// its standard input, which is then closed.
class Background {
public:
    Background(const std::vector<std::string>& arguments, const std::string& input = {})
    {
        std::vector<std::string> texts = arguments;
        std::vector<char*> argv;
        for (std::string& text : texts) argv.push_back(text.data());
        argv.push_back(nullptr);
        int channel[2];
        if (::pipe(channel) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, channel[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, channel[1]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        if (::posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(channel[0]);
        if (!input.empty()) (void)!::write(channel[1], input.data(), input.size());
        ::close(channel[1]);
    }
    ~Background()
    {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    bool Started() const { return m_pid > 0; }

private:
    pid_t m_pid = -1;
};

bool OnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        if (::access((fs::path(folders.substr(start, end - start)) / program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Waits up to five seconds for `ready`.
template <class Ready>
bool WaitFor(Ready ready)
{
    for (int i = 0; i < 100; ++i) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return ready();
}

void ExpectKeptForTheRun(SecretStore& store)
{
    const Credentials login{"jan", "tajné;}", true};
    EXPECT_EQ(store.Find("DSN=Karno"), std::nullopt);
    store.Store("DSN=Karno", login);
    EXPECT_EQ(store.Find("DSN=Karno"), login);
    EXPECT_EQ(store.Find("DSN=Jiny"), std::nullopt);
    store.Forget("DSN=Karno");
    EXPECT_EQ(store.Find("DSN=Karno"), std::nullopt);
}

TEST(KeyringSecretStoreTest, WithoutASessionBusLoginsAreKeptForTheRunOnly)
{
    const ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", "");
    const ScopedEnv runtime("XDG_RUNTIME_DIR", "/nonexistent");
    std::string why;
    const std::unique_ptr<SecretStore> store = OpenSecretStore(&why);
    EXPECT_FALSE(store->Persistent());
    EXPECT_NE(why, "");
    ExpectKeptForTheRun(*store);
}

TEST(KeyringSecretStoreTest, OnlyASecretServiceThatAnswersKeepsLoginsInTheKeyring)
{
    if (!OnPath("dbus-daemon") || !OnPath("gnome-keyring-daemon"))
        GTEST_SKIP() << "dbus-daemon or gnome-keyring-daemon is not installed; `make test` installs the packages "
                        "dbus-daemon and gnome-keyring";
    TempDir dir;
    fs::create_directories(dir.Path() / "home" / "data");
    fs::create_directories(dir.Path() / "run");
    fs::permissions(dir.Path() / "run", fs::perms::owner_all);
    const fs::path socket = dir.Path() / "bus";
    // The keyring of a throw-away home, on a session bus of the test's own.
    const ScopedEnv home("HOME", (dir.Path() / "home").string());
    const ScopedEnv data("XDG_DATA_HOME", (dir.Path() / "home" / "data").string());
    const ScopedEnv runtime("XDG_RUNTIME_DIR", (dir.Path() / "run").string());
    const ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socket.string());
    // The desktop's session bus without its service folders: it starts no service on demand, so
    // nothing but the keyring started below answers.
    std::string config = TempDir::ReadBytes("/usr/share/dbus-1/session.conf");
    const std::string serviceDirs = "<standard_session_servicedirs />";
    const std::size_t at = config.find(serviceDirs);
    if (at == std::string::npos) GTEST_SKIP() << "no session bus configuration /usr/share/dbus-1/session.conf";
    config.erase(at, serviceDirs.size());
    TempDir::WriteBytes(dir.File("bus.conf"), config);
    const Background daemon({"dbus-daemon", "--config-file=" + dir.File("bus.conf"), "--nofork", "--nopidfile",
                             "--address=unix:path=" + socket.string()});
    ASSERT_TRUE(daemon.Started());
    ASSERT_TRUE(WaitFor([&] { return fs::exists(socket); })) << "the session bus did not start";

    // A bus on which no Secret Service answers.
    std::string why;
    EXPECT_FALSE(OpenSecretStore(&why)->Persistent());
    EXPECT_NE(why, "");

    const Background keyring({"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"}, "klic");
    ASSERT_TRUE(keyring.Started());
    // Answering comes first; the unlocked login keyring a moment later.
    std::unique_ptr<SecretStore> store;
    ASSERT_TRUE(WaitFor([&] {
        store = OpenSecretStore(&why);
        return store->Persistent() && fs::exists(dir.Path() / "home" / "data" / "keyrings" / "login.keyring");
    })) << why;
    ExpectKeptForTheRun(*store);

    // What one store keeps, another (as of the next run) finds; only the last login of a data
    // source is kept.
    store->Store("DSN=Karno", Credentials{"eva", "stare", true});
    store->Store("DSN=Karno", Credentials{"jan", "heslo", true});
    EXPECT_EQ(OpenSecretStore()->Find("DSN=Karno"), (Credentials{"jan", "heslo", true}));
    store->Forget("DSN=Karno");
    EXPECT_EQ(OpenSecretStore()->Find("DSN=Karno"), std::nullopt);
}

}  // namespace
}  // namespace belvo
