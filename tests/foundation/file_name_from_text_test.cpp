#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/file_path.h"
#include "foundation/utf8.h"

namespace belvo {
namespace {

using namespace std::string_literals;

struct NameCase {
    std::string text;
    std::string ending;
    std::string name;
};

// Texts from outside: a download's price-list label, a project's or a proposal's name.
const NameCase kNameCases[] = {
    // Ordinary names keep their letters, spaces, dashes and inner dots.
    {"Rodinný dům Brno", ".pdf", "Rodinný dům Brno.pdf"},
    {"Dům v. 2 - přízemí", " - ", "Dům v. 2 - přízemí - "},
    // Line breaks, in any convention, become dashes.
    {"Dům\nBrno", " - ", "Dům-Brno - "},
    {"Dům\r\nBrno", " - ", "Dům-Brno - "},
    {"Dům\rBrno\n", "", "Dům-Brno-"},
    // Separators cannot lead into another folder, nor to the root or a network share.
    {"../../etc/passwd", "", ".._.._etc_passwd"},
    {"..\\..\\Windows\\win.ini", "", ".._.._Windows_win.ini"},
    {"/", ".pdf", "_.pdf"},
    {"\\\\server\\share\\x", "", "__server_share_x"},
    {"C:\\Windows", ".dat", "C__Windows.dat"},
    // Nor may a name be a folder's own entry or nothing at all.
    {"..", "", "_.."},
    {".", "", "_."},
    {"....", "", "_...."},
    {"", "", "_"},
    {"", ".dat", ".dat"},
    {"..", ".dat", "...dat"},
    // Control characters (C0 with NUL, DEL, C1) and what Windows refuses in a name.
    {"tab\there\x7f", "", "tab_here_"},
    {"nul\0byte"s, "", "nul_byte"},
    {"c1\xc2\x85x", "", "c1_x"},
    {"\x1b[31mred", "", "_[31mred"},
    {"co<je>to:|\"?*", ".pdf", "co_je_to_____.pdf"},
    // Bytes that are no UTF-8 (a label in a foreign code page).
    {"Cen\xedk", ".dat", "Cen_k.dat"},
    {"ab\xc5", "", "ab_"},
    // Names Windows keeps for devices, in any case and with any extension.
    {"CON", ".dat", "_CON.dat"},
    {"nul", "", "_nul"},
    {"Aux.txt", "", "_Aux.txt"},
    {"com1 ", ".pdf", "_com1 .pdf"},
    {"LPT9", ".x.dat", "_LPT9.x.dat"},
    {"PRN.", "", "_PRN."},
    {"COM0", "", "COM0"},
    {"CONSOLE", ".dat", "CONSOLE.dat"},
    {"NUL - ", "", "NUL - "},
    // Too long for a file system: cut at a whole character, the ending kept.
    {std::string(300, 'x'), ".pdf", std::string(236, 'x') + ".pdf"},
    {[] {
         std::string text;
         for (int i = 0; i < 300; ++i) text += "ž";
         return text;
     }(),
     " - ",
     [] {
         std::string text;
         for (int i = 0; i < 118; ++i) text += "ž";
         return text + " - ";
     }()},
};

TEST(FileNameFromText, HostileTextsBecomePlainNames)
{
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(testing::PrintToString(c.text) + " + " + testing::PrintToString(c.ending));
        const std::string name = FileNameFromText(c.text, c.ending);
        EXPECT_EQ(name, c.name);

        // Whatever the text, the result is one entry of the folder it is put in.
        EXPECT_LE(name.size(), kMaxMadeFileName);
        EXPECT_TRUE(IsValidUtf8(name));
        const std::filesystem::path folder = "/srv/nabidky";
        const std::filesystem::path file = folder / PathFromUtf8(name);
        EXPECT_EQ(file.parent_path(), folder);
        EXPECT_NE(name, ".");
        EXPECT_NE(name, "..");
        for (const char ch : name) EXPECT_GE(static_cast<unsigned char>(ch), 0x20u);
    }
}

}  // namespace
}  // namespace belvo
