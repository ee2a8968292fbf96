// The program's manual: a Czech HTML page shipped with the program (data/manual), installed
// under share/belvo/manual and copied into the build tree, so the program finds it either way.
//
// F1 opens the manual at the section of the window or form the user is in. A form tells its
// section itself (FormModel::HelpTopic); a window of the desktop program carries its section as
// a widget property (SetHelpTopic); the dialogs the engine opens through the Ui (messages,
// choices, tables) are known by their titles. A window without a section of its own (a message
// over a form) leads to the section of the window it stands over.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

class QWidget;

namespace belvo {
class Shell;
class Ui;
}  // namespace belvo

namespace belvo::gui {

// The path of the manual's index.html; empty when the manual is missing.
QString ManualFile();

// The manual of a program that lies in `programDirectory`: the installed one
// (<prefix>/bin → <prefix>/share/belvo/manual) or the build tree's (<build> →
// <build>/data/manual); empty when neither is there.
QString ManualFileNear(const QString& programDirectory);

// The sections (anchors of the manual's page) of the windows the desktop program makes itself.
inline constexpr const char* kMainWindowTopic = "okno";
inline constexpr const char* kSummaryWindowTopic = "navrh-okno";
inline constexpr const char* kPrintPreviewTopic = "tisk-nahled";
inline constexpr const char* kImportReportTopic = "import";
inline constexpr const char* kAboutTopic = "o-programu";

// Gives a window, or a part of one, its section of the manual; an empty topic takes it away.
void SetHelpTopic(QWidget& widget, const std::string& topic);

// The section of a dialog of the Ui known by its title ("Výběr ceníku", "Ostatní zprávy
// výpočtu", the price-list view "Ceník …"); empty for any other title.
QString TopicOfDialogTitle(const QString& title);

// Every section the desktop program names by itself (its windows and the Ui's dialogs), for the
// check that the manual has them all.
std::vector<QString> DesktopHelpTopics();

// The section for help asked in `widget`: the topic of the widget or of the nearest widget
// holding it; for a window without one, the section its title names (a message of a
// computation with "Ostatní do seznamu" that of the computation's messages), else the section
// of what has the focus in the window it stands over. Empty (the manual's beginning) when
// nothing tells.
QString HelpTopicOf(const QWidget* widget);

// Opens the manual at `topic` through the shell; tells the user through `ui` when the manual is
// not installed or could not be opened.
void OpenManual(Shell& shell, Ui& ui, const QString& topic);

// F1 in any window of the program: an event filter of the application that hands the section
// of the widget with the focus (HelpTopicOf) to `open`, in modal dialogs too. Install it with
// QCoreApplication::installEventFilter; it stops when it is destroyed.
class HelpKey : public QObject {
public:
    HelpKey(std::function<void(const QString& topic)> open, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString& topic)> m_open;
};

}  // namespace belvo::gui
