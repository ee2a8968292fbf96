/*
 * Exercises WriteFileAtomically and OpenInputFile on real files in a fresh folder that each test
 * gets and loses with its fixture. A test writes through a callback that receives an std::ostream,
 * then reads the file back with Contents and lists the folder with Names to show that no temporary
 * file stayed beside the target. Failures arrive as FileError, whose message is "Soubor
 * \"<path>\": <cause>" and whose Path() is the path as given. POSIX-only cases add a named pipe, a
 * loop of symbolic links and saves made by a child process that drops its privileges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <vector>

#include "foundation/archive_test_support.h"
#include "foundation/atomic_file.h"
#include "foundation/errors.h"
#include "foundation/file_path.h"
#include "foundation/input_file.h"

// Named pipes, other users and forked children are POSIX matters (see the tests that use them).
#ifndef _WIN32
#include "support/child_process.h"

#include <sys/stat.h>
#endif

namespace belvo::testing {
namespace {

namespace fs = std::filesystem;

class AtomicFile : public ArchiveTest {
protected:
    // A random number in the folder's name keeps test runs that overlap in time from sharing a
    // folder; the folder exists before any test body runs.
    AtomicFile()
    {
        folder = fs::temp_directory_path() / ("belvo-atomic-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    ~AtomicFile() override
    {
        // The error_code overload keeps a failed cleanup from throwing out of a destructor, which
        // would end the whole test program.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::string PathOf(const std::string& name) const { return PathToUtf8(folder / PathFromUtf8(name)); }

    // A missing file gives an empty string, because a stream that failed to open yields no
    // characters.
    static std::string Contents(const std::string& path)
    {
        std::ifstream in(PathFromUtf8(path), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The names in the folder, to see that no temporary file is left behind.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(PathToUtf8(entry.path().filename()));
        // Sorting makes comparisons with fixed vectors independent of the order in which the
        // directory is listed.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

TEST_F(AtomicFile, WritesAndReplaces)
{
    const std::string path = PathOf("Zeď přízemí.kar");
    WriteFileAtomically(path, [](std::ostream& out) { out << "first"; });
    EXPECT_EQ(Contents(path), "first");
    WriteFileAtomically(path, [](std::ostream& out) { out << "second"; });
    EXPECT_EQ(Contents(path), "second");
    EXPECT_EQ(Names(), std::vector<std::string>{"Zeď přízemí.kar"});
}

// What killed saves left beside a file goes with its next save once it is old; a temporary file
// another program may be writing now, and files that only look alike, stay.
TEST_F(AtomicFile, ASaveRemovesStaleTemporaryFilesOfItsName)
{
    // Each file holds "half", and its write time is set back by `age`, so the save can tell a
    // leftover two hours old from one written five minutes ago.
    const auto put = [&](const std::string& name, std::chrono::minutes age) {
        std::ofstream(PathFromUtf8(PathOf(name))) << "half";
        fs::last_write_time(PathFromUtf8(PathOf(name)), fs::file_time_type::clock::now() - age);
    };
    put("dům.kar.123456.tmp", std::chrono::minutes(120));  // left by a killed save
    put("dům.kar.7.tmp", std::chrono::minutes(5));         // a save that may be running now
    put("dům.kar.12a.tmp", std::chrono::minutes(120));     // not a name a save makes
    put("dům.kar.tmp", std::chrono::minutes(120));
    put("garáž.kar.99.tmp", std::chrono::minutes(120));    // another file's
    // A directory with a name a save could make must survive, so only files count as leftovers.
    fs::create_directory(PathFromUtf8(PathOf("dům.kar.55.tmp")));

    WriteFileAtomically(PathOf("dům.kar"), [](std::ostream& out) { out << "new"; });
    // Of the six names, only "dům.kar.123456.tmp" goes: "7" is too recent, "12a" has a letter,
    // "dům.kar.tmp" has no number, "garáž" is another base name, and "55" is a directory.
    EXPECT_EQ(Names(), (std::vector<std::string>{"dům.kar", "dům.kar.12a.tmp", "dům.kar.55.tmp", "dům.kar.7.tmp",
                                                 "dům.kar.tmp", "garáž.kar.99.tmp"}));
}

TEST_F(AtomicFile, FailedWriteLeavesTheOldFile)
{
    const std::string path = PathOf("cenik.dat");
    WriteFileAtomically(path, [](std::ostream& out) { out << "old"; });

    // The writer's own failure passes through unchanged.
    EXPECT_THROW(WriteFileAtomically(path,
                                     [](std::ostream& out) {
                                         out << "half of the new";
                                         throw std::runtime_error("calculation failed");
                                     }),
                 std::runtime_error);
    // The half-written bytes never reached "cenik.dat", and the Names check shows the temporary
    // file was removed as well.
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"cenik.dat"});

    // A stream that reports an error is a file error naming the file.
    try {
        WriteFileAtomically(path, [](std::ostream& out) {
            out << "new";
            // The writer returns normally with badbit set, so the error can only come from the
            // stream's state being checked after the callback, and it is reported as a FileError.
            out.setstate(std::ios::badbit);
        });
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Path(), path);
    }
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"cenik.dat"});
}

TEST_F(AtomicFile, LargeAndSmallWritesArriveInOrder)
{
    // Blocks smaller and larger than the stream's buffer, mixed with single characters.
    std::string expected;
    const std::string path = PathOf("velky.kar");
    WriteFileAtomically(path, [&](std::ostream& out) {
        // The sizes straddle 65536 on both sides so that writes cross buffer boundaries. Each
        // character depends on its position in `expected`, so any block written out of order or
        // lost would show in the comparison.
        for (const std::size_t size : {std::size_t{10}, std::size_t{70000}, std::size_t{1}, std::size_t{65536},
                                       std::size_t{300000}, std::size_t{5}}) {
            std::string block(size, '\0');
            // For example, the first block is 'a' to 'j'; the '|' at offset 10 follows it, so the
            // 70000-byte block begins at offset 11 with 'l'.
            for (std::size_t i = 0; i < size; ++i) block[i] = static_cast<char>('a' + (expected.size() + i) % 26);
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
            out.put('|');
            expected += block + '|';
        }
    });
    EXPECT_EQ(Contents(path), expected);
}

TEST_F(AtomicFile, RefusedPlacesNameTheFileAndTheCause)
{
    // A directory at the target's own name must be refused, not replaced.
    fs::create_directory(folder / "projekt.kar");
    // A regular file that a later path uses as if it were a folder.
    WriteFileAtomically(PathOf("soubor.txt"), [](std::ostream& out) { out << "x"; });

    struct Case {
        std::string path;
        std::string cause;
    };
    // Folders that are missing, a file standing in as a folder, a directory at the target, and a
    // 260-byte name, above the 255 bytes that the long-name test allows a name.
    std::vector<Case> cases = {
        {PathOf("chybí/projekt.kar"), "nelze vytvořit dočasný soubor (soubor nebo složka neexistuje)"},
        {PathOf("soubor.txt/projekt.kar"), "nelze vytvořit dočasný soubor (část cesty není složka)"},
        {PathOf("projekt.kar"), "na místě souboru je složka"},
        {PathOf(std::string(260, 'x')), "jméno souboru je příliš dlouhé"},
    };
#ifndef _WIN32
    // A named pipe and a loop of symbolic links. Windows has no named pipes among its files, and
    // its links need a privilege (MinGW's C++ library cannot make them at all).
    ASSERT_EQ(::mkfifo((folder / "roura").c_str(), 0600), 0);
    // The two links point at each other, so resolving either one never ends.
    fs::create_symlink("smycka-b", folder / "smycka-a");
    fs::create_symlink("smycka-a", folder / "smycka-b");
    cases.push_back({PathOf("roura"), "není to obyčejný soubor"});
    cases.push_back({PathOf("smycka-a"), "příliš mnoho symbolických odkazů"});
#endif
    const std::vector<std::string> before = Names();
    for (const Case& c : cases) {
        try {
            WriteFileAtomically(c.path, [](std::ostream& out) { out << "x"; });
            ADD_FAILURE() << c.path << ": no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.what(), "Soubor \"" + c.path + "\": " + c.cause);
            EXPECT_EQ(e.Path(), c.path);
        }
    }
    // Every refused save left the folder exactly as it found it.
    EXPECT_EQ(Names(), before);  // nothing left behind
    EXPECT_EQ(Contents(PathOf("soubor.txt")), "x");
}

TEST_F(AtomicFile, LongNamesGetShorterTemporaryNames)
{
    // The longest name the file system allows: "<name>.<random>.tmp" would not fit.
    std::string czech = std::string(120, 'x');
    while (czech.size() + 2 <= 251) czech += "ž";
    // 120 'x' bytes plus 65 two-byte "ž" make 250 bytes, and ".kar" brings the name to 254. A
    // temporary name of "<name>.<random>.tmp" would pass 255, so the save has to use a shorter
    // one.
    czech += ".kar";
    ASSERT_LE(czech.size(), 255u);
    const std::string path = PathOf(czech);
    WriteFileAtomically(path, [](std::ostream& out) { out << "first"; });
    WriteFileAtomically(path, [](std::ostream& out) { out << "second"; });
    EXPECT_EQ(Contents(path), "second");
    EXPECT_EQ(Names(), std::vector<std::string>{czech});
}

TEST_F(AtomicFile, SavesThroughSymbolicLinksToTheirTargets)
{
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links on Windows need a privilege, and MinGW's C++ library cannot make them";
#endif
    // The links lie in "projekty", the files they lead to elsewhere.
    fs::create_directories(folder / "projekty");
    fs::create_directories(folder / "archiv");
    struct Case {
        const char* name;
        std::function<void()> make;  // makes the link "projekty/<name>" and whatever it leads to
        fs::path file;               // the file that receives the contents
    };
    // Writes "old" to a file under "archiv" and sets its mode, so the test can check that the
    // target keeps its mode after a save through a link.
    const auto file = [&](const std::string& name, fs::perms perms) {
        const fs::path path = folder / "archiv" / name;
        WriteFileAtomically(PathToUtf8(path), [](std::ostream& out) { out << "old"; });
        fs::permissions(path, perms);
    };
    // A plain file with no link, an absolute link, a relative link, a chain of two links, and a
    // dangling link whose target the save must create.
    const Case cases[] = {
        {"bez-odkazu.kar", [&] { file("../projekty/bez-odkazu.kar", fs::perms::owner_read | fs::perms::owner_write); },
         folder / "projekty" / "bez-odkazu.kar"},
        {"absolutni.kar",
         [&] {
             file("a.kar", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
             fs::create_symlink(folder / "archiv" / "a.kar", folder / "projekty" / "absolutni.kar");
         },
         folder / "archiv" / "a.kar"},
        {"relativni.kar",
         [&] {
             file("r.kar", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
             fs::create_symlink("../archiv/r.kar", folder / "projekty" / "relativni.kar");
         },
         folder / "archiv" / "r.kar"},
        {"retez.kar",
         [&] {
             file("c.kar", fs::perms::owner_read | fs::perms::owner_write);
             fs::create_symlink("c.kar", folder / "archiv" / "mezi.kar");
             fs::create_symlink("../archiv/mezi.kar", folder / "projekty" / "retez.kar");
         },
         folder / "archiv" / "c.kar"},
        {"nikam.kar", [&] { fs::create_symlink("../archiv/novy.kar", folder / "projekty" / "nikam.kar"); },
         folder / "archiv" / "novy.kar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const fs::path given = folder / "projekty" / c.name;
        // The link and its target text are recorded before the save, to show that the save wrote
        // the target and left the link itself in place.
        const bool link = fs::is_symlink(given);
        const fs::path pointed = link ? fs::read_symlink(given) : fs::path();
        std::error_code none;
        // The error_code overload is used because in the dangling case the target does not exist
        // yet; `none` stays set then, so the mode comparison is skipped.
        const fs::perms perms = fs::status(c.file, none).permissions();

        WriteFileAtomically(PathToUtf8(given), [](std::ostream& out) { out << "new"; });

        EXPECT_EQ(Contents(PathToUtf8(c.file)), "new");
        EXPECT_EQ(fs::is_symlink(given), link);
        if (link) {
            EXPECT_EQ(fs::read_symlink(given), pointed);
        }
        if (!none) {
            EXPECT_EQ(fs::status(c.file).permissions(), perms);
        }
    }
    // No temporary file is left beside the links or their targets.
    for (const char* sub : {"projekty", "archiv"})
        for (const auto& entry : fs::directory_iterator(folder / sub))
            EXPECT_EQ(entry.path().extension(), ".kar") << entry.path();
}

TEST_F(AtomicFile, FilesTheUserMayNotWriteStayAsTheyWere)
{
#ifdef _WIN32
    // On Windows the read-only attribute protects a file (the folders' access lists are the
    // system's administration, not something a test changes).
    const std::string protectedFile = PathOf("chráněný.kar");
    WriteFileAtomically(protectedFile, [](std::ostream& out) { out << "old"; });
    // Read-only attributes for everyone make the file one that cannot be overwritten on Windows.
    fs::permissions(PathFromUtf8(protectedFile), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    try {
        WriteFileAtomically(protectedFile, [](std::ostream& out) { out << "new"; });
        ADD_FAILURE() << "saved";
    } catch (const FileError& e) {
        EXPECT_EQ(e.what(), "Soubor \"" + protectedFile + "\": soubor nelze přepsat (přístup odepřen)");
    }
    EXPECT_EQ(Contents(protectedFile), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"chráněný.kar"});
    // Restores write access so the destructor can delete the file.
    fs::permissions(PathFromUtf8(protectedFile), fs::perms::owner_all);
#else
    // A write-protected file in a folder everyone may write to, and a file in a folder nobody may
    // write to. The super-user could write to both, so the saves run as an ordinary user.
    const fs::path open = folder / "otevrena";
    const fs::path closed = folder / "zavrena";
    fs::create_directories(open);
    fs::create_directories(closed);
    const std::string protectedFile = PathToUtf8(open / "chraneny.kar");
    const std::string inClosed = PathToUtf8(closed / "projekt.kar");
    for (const std::string& path : {protectedFile, inClosed})
        WriteFileAtomically(path, [](std::ostream& out) { out << "old"; });
    // Everyone may write to this folder, so only the file's own read-only mode can stop the save.
    fs::permissions(open, fs::perms::all);
    fs::permissions(PathFromUtf8(protectedFile), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fs::perms readAndEnter = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(closed, readAndEnter);
    // The file in the closed folder is writable by all, so only the folder's missing write
    // permission blocks the save, and that block shows up when the temporary file is created.
    fs::permissions(PathFromUtf8(inClosed), fs::perms::all);

    // A privileged process may write anywhere, so the saves run in a child that first becomes an
    // ordinary user. Whatever the child returns comes back as outcome.report; if it cannot drop
    // privileges, its message makes the report comparison fail.
    const test::ChildOutcome outcome = test::RunInChild([&] {
        if (!test::BecomeUnprivileged()) return std::string("cannot become an ordinary user");
        std::string report;
        for (const std::string& path : {protectedFile, inClosed}) {
            try {
                WriteFileAtomically(path, [](std::ostream& out) { out << "new"; });
                report += path + ": saved\n";
            } catch (const FileError& e) {
                report += std::string(e.what()) + "\n";
            }
        }
        return report;
    });
    ASSERT_TRUE(outcome.exited && outcome.code == 0) << outcome.report;
    // The protected file fails at the replacement step, while the file in the closed folder fails
    // earlier, when the temporary file is created.
    EXPECT_EQ(outcome.report, "Soubor \"" + protectedFile + "\": soubor nelze přepsat (přístup odepřen)\n"
                              "Soubor \"" + inClosed + "\": nelze vytvořit dočasný soubor (přístup odepřen)\n");
    EXPECT_EQ(Contents(protectedFile), "old");
    EXPECT_EQ(Contents(inClosed), "old");
    // The open folder still holds only the protected file, so the refused save left no temporary
    // file.
    EXPECT_EQ(fs::directory_iterator(open)->path().filename(), "chraneny.kar");
    // Gives write access back so the destructor's remove_all can empty the folder.
    fs::permissions(closed, fs::perms::owner_all);
#endif
}

TEST_F(AtomicFile, OpeningForLoading)
{
    const std::string path = PathOf("cenik.dat");
    WriteFileAtomically(path, [](std::ostream& out) { out << "12345"; });
    InputFile input = OpenInputFile(path);
    EXPECT_EQ(input.size, 5u);
    std::string read(5, '\0');
    input.stream.read(read.data(), 5);
    EXPECT_EQ(read, "12345");

    struct Case {
        std::string path;
        const char* cause;
    } const cases[] = {
        {PathOf("není.dat"), "soubor neexistuje"},
        {PathToUtf8(folder), "není to obyčejný soubor"},
    };
    for (const auto& c : cases) {
        try {
            OpenInputFile(c.path);
            ADD_FAILURE() << c.path;
        } catch (const FileError& e) {
            EXPECT_EQ(e.what(), "Soubor \"" + c.path + "\": " + c.cause);
        }
    }
}

TEST_F(AtomicFile, ArchiveThroughFiles)
{
    const std::string path = PathOf("projekt.kar");
    TSkupina group;
    group.Nazev = "Přízemí";
    group.Prvky.push_back(std::make_unique<TZed>());
    // The archive writes into the writer's stream, and Flush runs before the callback returns, so
    // all its bytes are in place when the file is committed.
    WriteFileAtomically(path, [&](std::ostream& out) {
        CArchive ar(out, path, registry);
        ar.WriteObject(&group);
        ar.Flush();
    });

    InputFile input = OpenInputFile(path);
    // The reading archive takes the size that OpenInputFile reported, and Remaining() reaching 0
    // shows that the object used every byte of the file.
    CArchive ar(input.stream, input.size, path, registry);
    auto read = ar.ReadOwned<TSkupina>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Nazev, "Přízemí");
    EXPECT_EQ(read->Prvky.size(), 1u);
    EXPECT_EQ(ar.Remaining(), 0u);
}

}  // namespace
}  // namespace belvo::testing
