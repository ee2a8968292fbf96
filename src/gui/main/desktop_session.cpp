/*
 * Builds the main window first and then the document over its views, adds a recovery copy and its
 * background tasks when a recovery place is given, and attaches the document to the window. Start
 * runs the document's start-up. Only when the program goes on does it arm a timer that refreshes
 * the recovery copy. The destructor removes the window first, then waits for pending recovery
 * writes.
 */
#include "gui/main/desktop_session.h"

#include "app/command_line.h"
#include "app/persistent_classes.h"
#include "app/startup.h"
#include "document/belvo_doc.h"
#include "document/recovery_copy.h"
#include "platform/qt/qt_background_tasks.h"

namespace belvo::gui {

DesktopSession::DesktopSession(SessionServices services) : m_services(std::move(services))
{
    m_window = std::make_unique<MainWindow>(WindowEnvironment{m_services.ui, m_services.settings, m_services.system,
                                                              m_services.shell, m_services.startupDirectory});
    // The document is handed the window's views, so the window has to exist before it.
    m_doc = std::make_unique<CBelvoDoc>(
        DocumentEnvironment{m_services.ui, m_services.settings, m_services.system, PersistentClasses(),
                            m_services.shell, m_services.http, m_services.database, m_services.startupDirectory,
                            &m_secrets},
        m_window->Views());
    // Without a recovery place, m_tasks and m_recovery stay null; UpdateRecoveryCopy and
    // WaitForRecoveryCopy both check for that.
    if (m_services.recovery != nullptr) {
        m_tasks = std::make_unique<QtBackgroundTasks>();
        m_recovery = std::make_unique<RecoveryCopy>(*m_services.recovery, *m_tasks);
        m_doc->SetRecovery(m_recovery.get());
    }
    m_window->AttachDocument(*m_doc);
}

DesktopSession::~DesktopSession()
{
    m_recoveryTimer.stop();
    // The window and its tree model go first; they hold references into the document.
    m_window.reset();
    // The document drops its recovery copy before the tasks are waited on. After this body,
    // members go in reverse order: document, then recovery copy, then tasks.
    if (m_doc) m_doc->SetRecovery(nullptr);
    WaitForRecoveryCopy();
}

std::optional<int> DesktopSession::Start(const DesktopCommandLine& line)
{
    const std::optional<int> exit = SpustDokument(*m_doc, line, m_services.settings, m_recovery.get());
    if (!exit) m_window->RememberCurrentFile();
    m_window->UpdateCommands();
    if (!exit && m_recovery) {
        QObject::connect(&m_recoveryTimer, &QTimer::timeout, &m_recoveryTimer, [this] { UpdateRecoveryCopy(); });
        // Minutes from the settings become milliseconds: 5 minutes gives 5 * 60 * 1000 = 300000.
        m_recoveryTimer.start(RecoveryMinutes(m_services.settings) * 60 * 1000);
    }
    return exit;
}

void DesktopSession::UpdateRecoveryCopy()
{
    if (m_recovery) m_recovery->Update(*m_doc);
    // A new interval from the settings dialog counts from this copy on.
    const int interval = RecoveryMinutes(m_services.settings) * 60 * 1000;
    if (m_recoveryTimer.interval() != interval) m_recoveryTimer.setInterval(interval);
}

void DesktopSession::WaitForRecoveryCopy()
{
    if (m_tasks) m_tasks->Wait();
}

}  // namespace belvo::gui
