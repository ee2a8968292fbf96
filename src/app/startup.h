// What the desktop program does at start-up once it has chosen its settings store and made its
// windows: the document's start-up work (the settings tidy-up and the new-version check), a new
// project or the project file the command line names, and the repair of the list of price lists.
#pragma once

#include <optional>
#include <string>

namespace belvo {

class CBelvoDoc;
class RecoveryCopy;
class SettingsStore;
struct DesktopCommandLine;
struct RecoveryFile;

// The exit code when the user leaves the settings dialog of the new-version check other than with
// OK, and when the project file named on the command line cannot be opened (it has been
// reported).
inline constexpr int kExitStartRefused = 1;

// Runs the start-up of the document. Returns the exit code when the program must end at once;
// none when it goes on to show its main window. With `recovery`, the copies that crashed runs
// left behind are offered first (NabidniObnovu); a project taken from one is the document's, and
// the project file of the command line is not opened then.
std::optional<int> SpustDokument(CBelvoDoc& doc, const DesktopCommandLine& line, SettingsStore& settings,
                                 RecoveryCopy* recovery = nullptr);

// The question that offers a recovery copy back: the project's title, its file (when it had one)
// and the time of the copy.
inline constexpr const char* kRecoveryCaption = "Obnova projektu";
std::string RecoveryQuestion(const RecoveryFile& copy);

// Offers each copy that a run which ended without closing left behind, newest first, until the
// user takes one: "Ano" takes the project into the document (modified; this run's own copy of it
// is written at once, then the old one goes), "Ne" removes the copy. A copy that cannot be read
// is reported and removed. True when a project was taken.
bool NabidniObnovu(CBelvoDoc& doc, RecoveryCopy& recovery);

// Setup/"Ceniky" ends with ";" (a value written by hand, such as "CZ-Kč", gains it).
void UkonciSeznamCeniku(SettingsStore& settings);

}  // namespace belvo
