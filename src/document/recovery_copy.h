// The recovery copy of the desktop program: while the project holds changes that no file keeps,
// the program writes the project now and then (a timer, every few minutes) into a copy in the
// user's data folder, never over the user's own file. The copy is the document's state as its
// last recorded change left it (the archives its undo keeps), so making it costs the user
// interface nothing; the file is written on another thread. It goes after a successful save, a
// new or opened project and a clean close. A copy whose run has ended is what a crash left behind:
// the next start offers it back.
//
// The file: the line "BELVO-OBNOVA 1", then six fields, each its length in bytes as a decimal
// number on a line of its own, its bytes and a line feed: the project's path, its title, the
// time of the copy, the settings section of its price list, the price list's archive and the
// archive of the projects and proposals.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace belvo {

class BackgroundTasks;
class CBelvoDoc;
class RecoveryPlace;
class SettingsStore;

inline constexpr const char* kRecoveryExtension = ".obnova";

struct RecoveryHeader {
    std::string path;        // the project's file; empty for a project never saved
    std::string title;       // its title ("dům.kar", "Bez jména")
    std::string time;        // when the copy was written ("15.5.2016 14:30")
    std::string cenikSekce;  // the settings section of its price list
};

struct RecoveryFile {
    std::string file;     // where it lies
    std::string session;  // the run that wrote it
    RecoveryHeader header;
    std::string cenik;    // the price list's archive
    std::string obsah;    // the projects' and proposals' archive
};

// The minutes between two copies: Setup/"ObnovaMinuty", between 1 and a day; a value below 1
// (or no number) gives the default.
int RecoveryMinutes(const SettingsStore& settings);
inline constexpr int kMaxRecoveryMinutes = 24 * 60;

void WriteRecoveryFile(std::ostream& out, const RecoveryHeader& header, const std::string& cenik,
                       const std::string& obsah);
// Reads a copy; with `headerOnly` the archives stay unread. A file that cannot be opened or is no
// whole copy raises FileError naming it. Lengths are checked against the file's size first.
RecoveryFile ReadRecoveryFile(const std::string& file, bool headerOnly = false);

class RecoveryCopy {
public:
    RecoveryCopy(RecoveryPlace& place, BackgroundTasks& tasks);
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;

    // This run's copy; empty when the place has no folder (then no copy is ever written).
    const std::string& File() const { return m_file; }
    // What the timer runs: while the document holds unsaved changes (CBelvoDoc::HasUnsavedChanges),
    // writes its state unless the copy holds that state already; otherwise the copy goes. A copy
    // that failed to be written is written again next time.
    void Update(const CBelvoDoc& doc);
    // Removes this run's copy (after every write posted before).
    void Remove();

    // The copies of runs that are no longer alive, newest first, with their headers only. Files
    // that are no readable copy, and the temporary files of interrupted writes, of such runs
    // are removed on the way.
    std::vector<RecoveryFile> LeftBehind();
    // Removes another run's copy (declined, or taken over by this run), after every write of
    // this run's own copy posted before.
    void Discard(const RecoveryFile& copy);

private:
    RecoveryPlace& m_place;
    BackgroundTasks& m_tasks;
    std::string m_folder;
    std::string m_file;
    // The state the copy holds or is being written with (0: no copy).
    std::uint64_t m_posted = 0;
    // Set by a write that failed; the next Update writes again.
    std::shared_ptr<std::atomic<bool>> m_failed = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace belvo
