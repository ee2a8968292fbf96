// The recovery copy: written while the project holds unsaved changes, from the state the last
// change left (the user interface only posts it), removed after a save, a clean close, new and
// open; the copies of runs that ended without removing theirs are found, newest first; a damaged
// file is refused.
#include "document/recovery_copy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "document/document_fixture.h"
#include "document/element_commands.h"
#include "foundation/errors.h"
#include "settings/memory_settings_store.h"
#include "support/recovery_doubles.h"

namespace belvo {
namespace {

namespace fs = std::filesystem;
using test::SampleProject;
using test::TempDir;

using FakePlace = test::FakeRecoveryPlace;
using test::HeldTasks;

class RecoveryCopyTest : public test::DocumentTest {
protected:
    FakePlace place;
    HeldTasks tasks;
    RecoveryCopy copy{place, tasks};

    void SetUp() override
    {
        doc.SetRecovery(&copy);
        doc.OnNewDocument();
        tasks.Wait();
    }
    void TearDown() override { doc.SetRecovery(nullptr); }

    bool CopyExists() const { return fs::exists(copy.File()); }
    // A change of the project.
    void Change()
    {
        doc.Tree().Select(doc.ProjectItem());
        Insert(doc, InsertCommand::Skupina);
    }
    // What the timer does, and the worker after it.
    void Tick()
    {
        copy.Update(doc);
        tasks.Wait();
    }
};

TEST_F(RecoveryCopyTest, WrittenFromTheLastChangeWhileThereAreUnsavedChanges)
{
    EXPECT_EQ(copy.File(), (place.folder.Path() / "run-1.obnova").string());

    // A new project untouched needs no copy.
    Tick();
    EXPECT_FALSE(CopyExists());

    Change();
    copy.Update(doc);
    // The user interface only posts the copy; the worker writes it.
    ASSERT_EQ(tasks.queued.size(), 1u);
    EXPECT_FALSE(CopyExists());
    tasks.Wait();
    ASSERT_TRUE(CopyExists());

    const RecoveryFile read = ReadRecoveryFile(copy.File());
    EXPECT_EQ(read.session, "run-1");
    EXPECT_EQ(read.header.path, "");
    EXPECT_EQ(read.header.title, kDefaultDocumentTitle);
    EXPECT_EQ(read.header.time, "15.5.2016 14:30");
    EXPECT_EQ(read.header.cenikSekce, doc.PriceListSection());
    EXPECT_EQ(read.cenik, *doc.State().cenik);
    EXPECT_EQ(read.obsah, *doc.State().obsah);

    // The same state is not written again; the next change is.
    copy.Update(doc);
    EXPECT_TRUE(tasks.queued.empty());
    Change();
    copy.Update(doc);
    EXPECT_EQ(tasks.queued.size(), 1u);
    tasks.Wait();
    EXPECT_EQ(ReadRecoveryFile(copy.File()).obsah, *doc.State().obsah);
}

TEST_F(RecoveryCopyTest, AWriteStillQueuedKeepsItsStateWhateverHappensMeanwhile)
{
    Change();
    copy.Update(doc);
    const std::string posted = *doc.State().obsah;
    // The document moves on and drops the state from its history.
    doc.SetUndoLimits(UndoLimits{1, 1});
    Change();
    Change();
    tasks.Wait();
    EXPECT_EQ(ReadRecoveryFile(copy.File()).obsah, posted);
}

TEST_F(RecoveryCopyTest, RemovedAfterSaveCloseNewOpenAndWhenUndoneToTheSavedState)
{
    const std::function<void()> ends[] = {
        [&] { ASSERT_TRUE(doc.OnSaveDocument(dir.File("dům.kar"))); },
        [&] { doc.OnCloseDocument(); },
        [&] { doc.OnNewDocument(); },
        [&] { OpenProject(SampleProject()); },
        [&] {
            // Undone back to the state that needs no copy: the next turn removes it.
            doc.OnEditUndo();
            copy.Update(doc);
        },
    };
    for (std::size_t i = 0; i < std::size(ends); ++i) {
        SCOPED_TRACE(i);
        Change();
        Tick();
        ASSERT_TRUE(CopyExists());
        ends[i]();
        tasks.Wait();
        EXPECT_FALSE(CopyExists());
    }
}

TEST_F(RecoveryCopyTest, AProjectJustOpenedNeedsNoCopyUntilItChanges)
{
    OpenProject(SampleProject());
    ASSERT_TRUE(doc.IsModified());  // as every project just opened
    Tick();
    EXPECT_FALSE(CopyExists());
    doc.Tree().Select(ItemOf({0}));
    Insert(doc, InsertCommand::Zed);
    Tick();
    ASSERT_TRUE(CopyExists());
    EXPECT_EQ(ReadRecoveryFile(copy.File()).header.path, dir.File("dům.kar"));
    EXPECT_EQ(ReadRecoveryFile(copy.File()).header.title, "dům.kar");
}

TEST_F(RecoveryCopyTest, AFailedWriteIsTriedAgain)
{
    Change();
    fs::remove_all(place.folder.Path());
    Tick();
    EXPECT_FALSE(CopyExists());
    fs::create_directory(place.folder.Path());
    Tick();
    EXPECT_TRUE(CopyExists());
}

TEST_F(RecoveryCopyTest, WithoutAFolderNoCopyIsWritten)
{
    class NoFolder : public FakePlace {
        std::string Folder() override { return {}; }
    } none;
    RecoveryCopy nowhere(none, tasks);
    Change();
    nowhere.Update(doc);
    nowhere.Remove();
    EXPECT_TRUE(tasks.queued.empty());
    EXPECT_TRUE(nowhere.LeftBehind().empty());
}

// --- The copies left behind ------------------------------------------------------------------------

TEST_F(RecoveryCopyTest, TheCopiesOfEndedRunsAreFoundNewestFirst)
{
    // Copies of three other runs, one of them alive, and damaged leftovers of an ended run.
    const auto write = [&](const std::string& session, const std::string& title, int age) {
        const std::string file = place.folder.File(session + ".obnova");
        std::ofstream out(file, std::ios::binary);
        WriteRecoveryFile(out, RecoveryHeader{"", title, "1.1.2020 10:00", "Setup"}, "c", "o");
        out.close();
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(age));
    };
    write("old", "starý.kar", 60);
    write("new", "nový.kar", 5);
    write("living", "běží.kar", 1);
    place.alive.insert("living");
    TempDir::WriteBytes(place.folder.File("broken.obnova"), "BELVO-OBNOVA 1\n5\nab");
    TempDir::WriteBytes(place.folder.File("cut.obnova.123.tmp"), "BELVO");
    TempDir::WriteBytes(place.folder.File("other.txt"), "nic");
    Change();
    Tick();  // this run's own copy

    const std::vector<RecoveryFile> left = copy.LeftBehind();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].session, "new");
    EXPECT_EQ(left[0].header.title, "nový.kar");
    EXPECT_EQ(left[1].session, "old");
    EXPECT_TRUE(left[0].obsah.empty());  // the headers only

    EXPECT_FALSE(fs::exists(place.folder.File("broken.obnova")));
    EXPECT_FALSE(fs::exists(place.folder.File("cut.obnova.123.tmp")));
    EXPECT_TRUE(fs::exists(place.folder.File("other.txt")));
    EXPECT_TRUE(fs::exists(place.folder.File("living.obnova")));
    EXPECT_TRUE(CopyExists());

    copy.Discard(left[1]);
    tasks.Wait();
    EXPECT_FALSE(fs::exists(left[1].file));
}

TEST(RecoveryFileTest, ReadsWhatWasWrittenAndRefusesEveryCut)
{
    std::ostringstream out;
    const RecoveryHeader header{"/home/novák/dům.kar", "dům.kar", "5.3.2016 9:07", "CZ-Kč"};
    WriteRecoveryFile(out, header, std::string("cen\nik\0", 7), "obsah");
    const std::string bytes = out.str();
    TempDir dir;
    const std::string file = dir.File("a.obnova");

    TempDir::WriteBytes(file, bytes);
    const RecoveryFile read = ReadRecoveryFile(file);
    EXPECT_EQ(read.header.path, header.path);
    EXPECT_EQ(read.header.title, header.title);
    EXPECT_EQ(read.header.time, header.time);
    EXPECT_EQ(read.header.cenikSekce, header.cenikSekce);
    EXPECT_EQ(read.cenik, std::string("cen\nik\0", 7));
    EXPECT_EQ(read.obsah, "obsah");

    for (std::size_t length = 0; length < bytes.size(); ++length) {
        TempDir::WriteBytes(file, bytes.substr(0, length));
        EXPECT_THROW(ReadRecoveryFile(file), FileError) << length;
    }
    const std::string damaged[] = {
        "BELVO-OBNOVA 2\n0\n\n",
        "BELVO-OBNOVA 1\n99999999999999999999\n",
        "BELVO-OBNOVA 1\n999999999999999999999999\n",
        "BELVO-OBNOVA 1\n-1\n",
        "BELVO-OBNOVA 1\n\n\n",
        "BELVO-OBNOVA 1\n1\nab\n",
    };
    for (const std::string& text : damaged) {
        TempDir::WriteBytes(file, text);
        EXPECT_THROW(ReadRecoveryFile(file), FileError) << text;
    }
    EXPECT_THROW(ReadRecoveryFile(dir.File("chybí.obnova")), FileError);
}

TEST(RecoveryMinutesTest, TheSettingWithinItsBounds)
{
    const struct {
        const char* stored;  // null: none
        int minutes;
    } cases[] = {{nullptr, 2}, {"5", 5}, {"1", 1}, {"0", 2}, {"-3", 2}, {"abc", 2}, {"", 2}, {"100000", 1440}};
    for (const auto& c : cases) {
        MemorySettingsStore settings;
        if (c.stored != nullptr) settings.SetString("Setup", "ObnovaMinuty", c.stored);
        EXPECT_EQ(RecoveryMinutes(settings), c.minutes) << (c.stored ? c.stored : "none");
    }
}

}  // namespace
}  // namespace belvo
