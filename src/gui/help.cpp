#include "gui/help.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QVariant>
#include <QWidget>

#include "app/startup.h"
#include "gui/qt_text.h"
#include "model/calc_messages.h"
#include "platform/shell.h"
#include "platform/ui.h"

namespace belvo::gui {

namespace {

constexpr const char* kInstalledManual = "share/belvo/manual/index.html";
constexpr const char* kBuildTreeManual = "data/manual/index.html";

// The widget property that holds a window's section of the manual.
constexpr const char* kHelpTopicProperty = "belvoHelpTopic";

QString ExistingFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.absoluteFilePath() : QString();
}

// The dialogs the engine opens through the Ui, by their titles (a title ending in a blank is the
// beginning of the titles it names).
struct DialogTopic {
    const char* title;
    const char* topic;
};
constexpr DialogTopic kDialogTopics[] = {
    {"Výběr ceníku", "cenik-vyber"},
    {"Výběr zdroje dat", "cenik-databaze"},
    {"Přihlášení", "cenik-internet"},
    {"Nenalezený materiál v nahraném ceníku", "cenik-chybi"},
    {"Ceník ", "cenik-seznam"},  // the price-list view: "Ceník CZ-Kč; ceny v Kč"
    {kRecoveryCaption, "projekt-obnova"},
    {kCalcMessagesTitle, "navrh-zpravy-seznam"},
    {"Výběr alternativního materiálu", "navrh-alternativy"},
    {"Návrh uložit pod jménem", "navrh-ulozit"},
};

// A message of a computation offers its further messages to the list.
constexpr const char* kComputationMessageTopic = "navrh-zpravy";

QString OwnTopic(const QWidget& widget) { return widget.property(kHelpTopicProperty).toString(); }

bool IsComputationMessage(const QWidget& window)
{
    const QString others = QString::fromUtf8(kOthersToListButton);
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->text().remove(u'&') == others) return true;
    return false;
}

}  // namespace

QString ManualFileNear(const QString& programDirectory)
{
    if (programDirectory.isEmpty()) return {};
    const QDir program(programDirectory);
    QString found = ExistingFile(program.filePath(QStringLiteral("../") + QLatin1String(kInstalledManual)));
    if (found.isEmpty()) found = ExistingFile(program.filePath(QLatin1String(kBuildTreeManual)));
    return found;
}

QString ManualFile()
{
    const QString near = ManualFileNear(QCoreApplication::applicationDirPath());
    if (!near.isEmpty()) return near;
    // A program started through a link or a wrapper script from elsewhere still finds the
    // manual of a standard installation (/usr/share, /usr/local/share, XDG_DATA_DIRS).
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("belvo/manual/index.html"));
}

void SetHelpTopic(QWidget& widget, const std::string& topic)
{
    widget.setProperty(kHelpTopicProperty, topic.empty() ? QVariant() : QVariant(Qs(topic)));
}

QString TopicOfDialogTitle(const QString& title)
{
    for (const DialogTopic& known : kDialogTopics) {
        const QString name = QString::fromUtf8(known.title);
        if (name.endsWith(u' ') ? title.startsWith(name) : title == name) return QString::fromUtf8(known.topic);
    }
    return {};
}

std::vector<QString> DesktopHelpTopics()
{
    std::vector<QString> topics;
    for (const char* topic : {kMainWindowTopic, kSummaryWindowTopic, kPrintPreviewTopic, kImportReportTopic,
                              kAboutTopic, kComputationMessageTopic})
        topics.push_back(QString::fromUtf8(topic));
    for (const DialogTopic& known : kDialogTopics) topics.push_back(QString::fromUtf8(known.topic));
    return topics;
}

QString HelpTopicOf(const QWidget* widget)
{
    const QWidget* at = widget;
    while (at != nullptr) {
        if (const QString own = OwnTopic(*at); !own.isEmpty()) return own;
        if (!at->isWindow()) {
            at = at->parentWidget();
            continue;
        }
        if (const QString byTitle = TopicOfDialogTitle(at->windowTitle()); !byTitle.isEmpty()) return byTitle;
        if (IsComputationMessage(*at)) return QString::fromUtf8(kComputationMessageTopic);
        // A window without a section of its own (a message, a choice) tells of what the user was
        // doing in the window below it. Each step climbs to a window further down, so this ends.
        const QWidget* below = at->parentWidget();
        if (below == nullptr) break;
        const QWidget* focus = below->window()->focusWidget();
        at = focus != nullptr ? focus : below;
    }
    return {};
}

void OpenManual(Shell& shell, Ui& ui, const QString& topic)
{
    const QString manual = ManualFile();
    if (manual.isEmpty()) {
        ui.Message("Příručka programu není nainstalována.", "Nápověda", MessageIcon::Warning);
        return;
    }
    if (!shell.OpenInViewerAt(Us(manual), Us(topic)))
        ui.Message("Příručku programu " + Us(manual) + " se nepodařilo otevřít v prohlížeči.", "Nápověda",
                   MessageIcon::Warning);
}

HelpKey::HelpKey(std::function<void(const QString& topic)> open, QObject* parent)
    : QObject(parent), m_open(std::move(open))
{
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!key->matches(QKeySequence::HelpContents)) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // The key goes to the widget with the focus as a key press (below), not to the main
        // window's command, which a modal dialog would keep from it.
        event->accept();
        return true;
    }
    // The widget the key went to; a key sent to the window goes on to its focus widget.
    const QWidget* at = qobject_cast<const QWidget*>(watched);
    if (at == nullptr) at = QApplication::focusWidget();
    if (m_open) m_open(HelpTopicOf(at));
    return true;
}

}  // namespace belvo::gui
