// Saving a project when the system gets in the way: a file-size limit below the project, a
// project reached through a symbolic link, and a saving process killed at random moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "document/document_fixture.h"

// The file-size limit, the forked children and their kills are POSIX; on Windows those tests
// say why they are skipped.
#ifndef _WIN32
#include <sys/resource.h>

#include "support/child_process.h"
#endif

namespace belvo::test {
namespace {

namespace fs = std::filesystem;

class DocumentSave : public DocumentTest {};

TEST_F(DocumentSave, FileSizeLimitBelowTheProjectIsReportedAndLeavesTheOldFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no limit of the size of the files a process writes (RLIMIT_FSIZE)";
#else
    OpenProject(SampleProject());
    const std::string path = doc.PathName();
    const std::string before = TempDir::ReadBytes(path);
    ASSERT_GT(before.size(), 100u);

    // The child may write files of half the project's size only. Going beyond the limit raises
    // SIGXFSZ, which would end the child; ignored, the write fails with EFBIG instead.
    const ChildOutcome outcome = RunInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = before.size() / 2;
        const rlimit fileSize{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return std::string("setrlimit failed");
        doc.SetModifiedFlag();
        const bool saved = doc.OnFileSave();
        std::string report = saved ? "saved" : "not saved";
        report += doc.IsModified() ? ", modified" : ", not modified";
        for (const RecordedMessage& message : ui.messages) report += "\n" + message.text;
        return report;
    });
    ASSERT_TRUE(outcome.exited && outcome.code == 0) << outcome.report;
    EXPECT_EQ(outcome.report, "not saved, modified\nSoubor \"" + path + "\": zápis se nezdařil (soubor je příliš velký)");
    EXPECT_EQ(TempDir::ReadBytes(path), before);
    // The temporary file went with the failure.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
#endif
}

TEST_F(DocumentSave, ProjectOpenedThroughALinkIsSavedToTheLinksTarget)
{
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links on Windows need a privilege, and MinGW's C++ library cannot make them";
#endif
    const std::string target = WriteProject(SampleProject(), {}, "archiv.kar");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::string saved = TempDir::ReadBytes(target);
    const fs::path link = dir.Path() / "projekt.kar";
    fs::create_symlink("archiv.kar", link);
    ASSERT_TRUE(doc.OnOpenDocument(link.string()));

    // Something else in the target now, so that the save shows where it went.
    TempDir::WriteBytes(target, "jiný obsah");
    ASSERT_TRUE(doc.OnFileSave());

    EXPECT_EQ(doc.PathName(), link.string());
    EXPECT_FALSE(doc.IsModified());
    ASSERT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "archiv.kar");
    EXPECT_EQ(TempDir::ReadBytes(target), saved);
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

#ifndef _WIN32
// A project file of about 100 kB (as large as the demo house): a price list of 250 materials
// and a project of 10 groups of 30 elements. `variant` makes the two versions of the kill test
// differ throughout.
ProjectFile LargeProjectFile(int variant)
{
    ProjectFile file;
    file.CenikId = kTestCenikId;
    for (int i = 0; i < 250; ++i)
        Add(file.materials, {std::to_string(100000 + i), "Cihla " + std::to_string(i * (variant + 1)), 1 + i % 40});
    auto projekt = std::make_unique<CProjekt>();
    projekt->Nazev = variant == 0 ? "Starý dům" : "Nový dům";
    projekt->CenikId = kTestCenikId;
    for (int g = 0; g < 10; ++g) {
        auto group = std::make_unique<CSkupina>();
        group->Nazev = "Podlaží " + std::to_string(g);
        for (int e = 0; e < 30; ++e)
            group->Prvky.push_back(std::make_unique<CTestPrvek>(
                "Zeď " + std::to_string(e), std::vector<CTestPrvek::Contribution>{
                                                {std::to_string(100000 + e), CCislo(e * (variant + 2))}}));
        projekt->Prvky.push_back(std::move(group));
    }
    file.projekty.push_back(std::move(projekt));
    return file;
}

// The whole file at once (reading it byte by byte would take longer than the save).
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The helper program that saves the projects in its children and kills them (see
// tests/helpers/project_save_loop.cpp), talked to through its standard input and output.
class SaveLoop {
public:
    SaveLoop(const std::string& first, const std::string& second, const std::string& target)
    {
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(toChild[0], STDIN_FILENO);
            ::dup2(fromChild[1], STDOUT_FILENO);
            for (const int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) ::close(fd);
            ::execl(BELVO_SAVE_LOOP, BELVO_SAVE_LOOP, first.c_str(), second.c_str(), target.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        m_commands = ::fdopen(toChild[1], "w");
        m_answers = ::fdopen(fromChild[0], "r");
    }
    ~SaveLoop()
    {
        if (m_commands != nullptr) std::fclose(m_commands);  // the helper ends at the end of its input
        if (m_answers != nullptr) std::fclose(m_answers);
        if (m_pid > 0) ::waitpid(m_pid, nullptr, 0);
    }
    SaveLoop(const SaveLoop&) = delete;
    SaveLoop& operator=(const SaveLoop&) = delete;

    // Sends one command and returns the answer's line ("" when the helper is gone).
    std::string Ask(const std::string& command)
    {
        if (m_commands == nullptr || m_answers == nullptr) return {};
        std::fprintf(m_commands, "%s\n", command.c_str());
        std::fflush(m_commands);
        char line[256];
        if (std::fgets(line, sizeof line, m_answers) == nullptr) return {};
        std::string answer(line);
        if (!answer.empty() && answer.back() == '\n') answer.pop_back();
        return answer;
    }

private:
    pid_t m_pid = -1;
    std::FILE* m_commands = nullptr;
    std::FILE* m_answers = nullptr;
};
#endif

TEST(ProjectFileDurability, SavesKilledAtRandomMomentsLeaveTheOldOrTheNewProject)
{
#ifdef _WIN32
    GTEST_SKIP() << "the saving processes are forked and killed with SIGKILL, which is POSIX";
#else
    TempDir dir;
    const std::string path = dir.File("velký.kar");
    const std::string sources[2] = {dir.File("starý.zdroj"), dir.File("nový.zdroj")};

    // Each version's bytes, and the proof that they load as that version.
    std::string bytes[2];
    for (int v = 0; v < 2; ++v) {
        ProjectFile version = LargeProjectFile(v);
        WriteProjectFile(sources[v], version, TestClasses());
        bytes[v] = TempDir::ReadBytes(sources[v]);
        ProjectFile loaded;
        ReadProjectFile(sources[v], TestClasses(), nullptr, loaded);
        ASSERT_EQ(loaded.projekty.size(), 1u);
        EXPECT_EQ(loaded.projekty[0]->Nazev, version.projekty[0]->Nazev);
        EXPECT_EQ(loaded.materials.size(), version.materials.size());
    }
    ASSERT_NE(bytes[0], bytes[1]);
    ASSERT_GT(bytes[0].size(), 80'000u);

    SaveLoop saving(sources[0], sources[1], path);
    // How long one save takes in a child (the slowest of three): the kills are spread over the
    // first save of each child and half of its second.
    long save = 0;
    for (int i = 0; i < 3; ++i) {
        const std::string answer = saving.Ask("time " + std::to_string(i % 2));
        ASSERT_TRUE(answer.starts_with("took ")) << answer;
        save = std::max(save, std::stol(answer.substr(5)));
    }
    // The version in the file now; each child begins with the other one.
    int current = FileBytes(path) == bytes[0] ? 0 : 1;

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delay(0, save + save / 2);
    constexpr int kKills = 300;
    int kept = 0;         // the file held the version it held before the child
    int replaced = 0;     // it held the other one
    int interrupted = 0;  // the kill came while a temporary file was being written
    const auto begin = std::chrono::steady_clock::now();
    for (int kill = 0; kill < kKills; ++kill) {
        const std::string answer =
            saving.Ask("kill " + std::to_string(1 - current) + " " + std::to_string(delay(random)));
        ASSERT_EQ(answer, "killed") << "kill " << kill + 1;

        const std::string now = FileBytes(path);
        if (now == bytes[current]) {
            ++kept;
        } else if (now == bytes[1 - current]) {
            ++replaced;
            current = 1 - current;
        } else {
            FAIL() << "after kill " << kill + 1 << " the file holds " << now.size() << " bytes of neither project";
        }
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            if (entry.path().extension() != ".tmp") continue;
            ++interrupted;
            fs::remove(entry.path());
        }
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);

    // The kills fell before, during and after complete saves.
    EXPECT_GT(kept, 0);
    EXPECT_GT(replaced, 0);
    EXPECT_GT(interrupted, 0);
    ProjectFile loaded;
    ReadProjectFile(path, TestClasses(), nullptr, loaded);
    EXPECT_EQ(loaded.projekty.at(0)->Nazev, current == 0 ? "Starý dům" : "Nový dům");
    std::printf("%d kills in %lld ms (one save %ld us): %d left the old file, %d the new one, %d interrupted a write\n",
                kKills, static_cast<long long>(took.count()), save, kept, replaced, interrupted);
#endif
}

}  // namespace
}  // namespace belvo::test
