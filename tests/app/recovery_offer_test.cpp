// The start after a crash: the copy the crashed run left is offered with the project's name and
// the copy's time; taken, the project is back (modified, with its file's path) and safe in this
// run's own copy before the old one goes; declined or unreadable, the copy goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/command_line.h"
#include "app/startup.h"
#include "document/document_fixture.h"
#include "document/element_commands.h"
#include "document/recovery_copy.h"
#include "support/memory_archive.h"
#include "support/recovery_doubles.h"

namespace belvo {
namespace {

namespace fs = std::filesystem;

class RecoveryOfferTest : public test::DocumentTest {
protected:
    test::FakeRecoveryPlace place;
    test::HeldTasks tasks;
    RecoveryCopy recovery{place, tasks};
    std::string crashedFile;  // the file of the project the crashed run had open
    std::string crashedBytes;  // that project with its last change, as its file would hold it

    void SetUp() override
    {
        settings.SetString("Setup", "Version", "2016-05-15");
        crashedFile = WriteProject(test::SampleProject());
        CrashedRun("crashed", crashedFile);
    }

    // A run named `session` opens `file`, changes it, writes its copy and dies.
    void CrashedRun(const std::string& session, const std::string& file)
    {
        test::RecordingViews crashedViews;
        CBelvoDoc crashed(Environment(ui), crashedViews.Views());
        const std::string own = place.session;
        place.session = session;
        RecoveryCopy copy(place, tasks);
        crashed.SetRecovery(&copy);
        ASSERT_TRUE(crashed.OnOpenDocument(file));
        crashed.Tree().Select(crashed.ProjectItem());
        Insert(crashed, InsertCommand::Skupina);
        copy.Update(crashed);
        tasks.Wait();
        crashedBytes = FileBytes(crashed);
        crashed.SetRecovery(nullptr);
        place.session = own;
        ui.messages.clear();
    }

    static std::string FileBytes(CBelvoDoc& document)
    {
        auto& projekty = const_cast<std::vector<std::unique_ptr<CProjekt>>&>(document.Projekty());
        return test::StoreBytes(test::TestClasses(), [&](CArchive& ar) {
            SerializeProjectFile(ar, ProjectFileParts{document.Cenik().CenikId, document.Cenik().materials, projekty,
                                                      document.Navrhy()});
        });
    }

    std::optional<int> Start(std::vector<std::string> arguments = {})
    {
        doc.SetRecovery(&recovery);
        const std::optional<int> exit = SpustDokument(doc, ParseDesktopCommandLine(arguments), settings, &recovery);
        tasks.Wait();
        return exit;
    }

    std::string CrashedCopy() const { return place.folder.File("crashed.obnova"); }
};

TEST_F(RecoveryOfferTest, TakenTheProjectIsBackModifiedWithItsFile)
{
    ASSERT_TRUE(fs::exists(CrashedCopy()));
    ui.answers = {Answer::Yes};
    // A file named on the command line stays closed: the document holds the recovered project.
    const std::string other = WriteProject(test::SampleProject(), {}, "jiný.kar");
    EXPECT_EQ(Start({other}), std::nullopt);

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, kRecoveryCaption);
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(ui.messages[0].text, "Belvo nebylo minule řádně ukončeno. Zůstala kopie projektu \"dům.kar\" (" +
                                       crashedFile + ") z 15.5.2016 14:30.\n\nObnovit projekt z této kopie? "
                                                     "(Ne: kopie se smaže.)");

    EXPECT_EQ(FileBytes(doc), crashedBytes);
    EXPECT_EQ(doc.PathName(), crashedFile);
    EXPECT_EQ(doc.Title(), "dům.kar");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.HasUnsavedChanges());
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(doc.Tree().Selected(), doc.ProjectItem());

    // This run's copy holds it now; the crashed run's is gone.
    EXPECT_FALSE(fs::exists(CrashedCopy()));
    ASSERT_TRUE(fs::exists(recovery.File()));
    EXPECT_EQ(ReadRecoveryFile(recovery.File()).header.path, crashedFile);

    // Saving puts it where it belongs and ends the copy.
    ASSERT_TRUE(doc.OnFileSave());
    tasks.Wait();
    EXPECT_FALSE(fs::exists(recovery.File()));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(RecoveryOfferTest, DeclinedTheCopyGoesAndTheStartGoesOn)
{
    ui.answers = {Answer::No};
    EXPECT_EQ(Start({crashedFile}), std::nullopt);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_FALSE(fs::exists(CrashedCopy()));
    EXPECT_EQ(doc.PathName(), crashedFile);
    EXPECT_NE(FileBytes(doc), crashedBytes);  // the file without the lost change

    // Nothing is offered at the next start.
    ui.messages.clear();
    EXPECT_EQ(Start(), std::nullopt);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RecoveryOfferTest, ANewProjectNeverSavedComesBackWithoutAFile)
{
    fs::remove(CrashedCopy());
    {
        test::RecordingViews crashedViews;
        CBelvoDoc crashed(Environment(ui), crashedViews.Views());
        place.session = "unsaved";
        RecoveryCopy copy(place, tasks);
        crashed.SetRecovery(&copy);
        crashed.OnNewDocument();
        crashed.Tree().Select(crashed.ProjectItem());
        Insert(crashed, InsertCommand::Zed);
        copy.Update(crashed);
        tasks.Wait();
        crashedBytes = FileBytes(crashed);
        crashed.SetRecovery(nullptr);
        place.session = "run-1";
    }
    ui.messages.clear();
    ui.answers = {Answer::Yes};
    EXPECT_EQ(Start(), std::nullopt);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("projektu \"Bez jména\" z 15.5.2016 14:30"), std::string::npos)
        << ui.messages[0].text;
    EXPECT_EQ(FileBytes(doc), crashedBytes);
    EXPECT_EQ(doc.PathName(), "");
    EXPECT_EQ(doc.Title(), kDefaultDocumentTitle);
    EXPECT_TRUE(doc.IsModified());
    // "Uložit" asks for a name.
    ui.fileNames = {std::nullopt};
    EXPECT_FALSE(doc.OnFileSave());
    EXPECT_EQ(ui.prompts.back(), "Uložit jako");
}

TEST_F(RecoveryOfferTest, ACopyThatCannotBeReadIsReportedAndRemoved)
{
    // The header is whole, the archives are not.
    const RecoveryFile header = ReadRecoveryFile(CrashedCopy(), true);
    std::ofstream out(CrashedCopy(), std::ios::binary | std::ios::trunc);
    WriteRecoveryFile(out, header.header, "poškozený ceník", "poškozený obsah");
    out.close();

    ui.answers = {Answer::Yes};
    EXPECT_EQ(Start(), std::nullopt);
    ASSERT_GE(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].icon, MessageIcon::Error);
    EXPECT_FALSE(fs::exists(CrashedCopy()));
    // The start went on with a new project.
    ASSERT_NE(doc.Projekt(), nullptr);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(RecoveryOfferTest, SeveralCopiesAreOfferedNewestFirstUntilOneIsTaken)
{
    const std::string second = WriteProject(test::SampleProject(), {}, "druhý.kar");
    fs::last_write_time(CrashedCopy(), fs::file_time_type::clock::now() - std::chrono::hours(1));
    CrashedRun("later", second);
    ui.answers = {Answer::No, Answer::Yes};
    EXPECT_EQ(Start(), std::nullopt);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_NE(ui.messages[0].text.find("druhý.kar"), std::string::npos);
    EXPECT_NE(ui.messages[1].text.find("\"dům.kar\""), std::string::npos);
    EXPECT_EQ(doc.PathName(), crashedFile);
    EXPECT_FALSE(fs::exists(place.folder.File("later.obnova")));
    EXPECT_FALSE(fs::exists(CrashedCopy()));
}

TEST_F(RecoveryOfferTest, TheCopyOfARunStillAliveIsNotOffered)
{
    place.alive.insert("crashed");
    EXPECT_EQ(Start(), std::nullopt);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(fs::exists(CrashedCopy()));
}

}  // namespace
}  // namespace belvo
