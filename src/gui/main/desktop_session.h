// The desktop program put together: the main window with its views, the document over them,
// and the start-up of the document. The program makes one session; the widget tests make theirs
// with a scripted user and settings in memory.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QTimer>

#include "gui/main/main_window.h"
#include "platform/secret/keyring_secret_store.h"

namespace belvo {
class BackgroundTasks;
class CBelvoDoc;
class Database;
class HttpClient;
class RecoveryCopy;
class RecoveryPlace;
struct DesktopCommandLine;
}  // namespace belvo

namespace belvo::gui {

struct SessionServices {
    Ui& ui;
    SettingsStore& settings;
    const SystemInfo& system;
    Shell& shell;
    HttpClient& http;
    Database* database = nullptr;  // the maker's database; none where there is no driver manager
    std::string startupDirectory;
    // Where the recovery copies of modified projects go; none: the session keeps none.
    RecoveryPlace* recovery = nullptr;
};

class DesktopSession {
public:
    explicit DesktopSession(SessionServices services);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // The document's start-up: the settings tidy-up and the new-version check, the recovery
    // copies that crashed runs left behind, the project named on the command line or a new one,
    // the repair of the list of price lists. Returns the exit code when the program must end at
    // once; none when the window is to be shown. From then on the project is copied every few
    // minutes (Setup/"ObnovaMinuty") while it holds unsaved changes.
    std::optional<int> Start(const DesktopCommandLine& line);

    MainWindow& Window() { return *m_window; }
    CBelvoDoc& Document() { return *m_doc; }
    // The recovery copy of this session; null without a recovery place.
    RecoveryCopy* Recovery() const { return m_recovery.get(); }
    // What the timer runs: the recovery copy brought up to date.
    void UpdateRecoveryCopy();
    // Returns once the recovery copy's files have been written or removed.
    void WaitForRecoveryCopy();

private:
    SessionServices m_services;
    // The database logins the user asked to remember: the desktop's keyring, asked for when a
    // login is first needed.
    SecretStoreOnFirstUse m_secrets{[] { return OpenSecretStore(); }};
    // The writes of the recovery copy go on on their own thread; the tasks end before the rest.
    std::unique_ptr<BackgroundTasks> m_tasks;
    std::unique_ptr<RecoveryCopy> m_recovery;
    // The document outlives the window, whose tree model observes the document's tree.
    std::unique_ptr<CBelvoDoc> m_doc;
    std::unique_ptr<MainWindow> m_window;
    QTimer m_recoveryTimer;
};

}  // namespace belvo::gui
