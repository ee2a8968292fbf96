#include "foundation/file_path.h"

#include <algorithm>

#include "foundation/cp1250.h"
#include "foundation/utf8.h"

namespace belvo {

std::filesystem::path PathFromUtf8(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathToUtf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

namespace {

// Characters that separate folders or that Windows refuses in a file name.
constexpr std::string_view kRefused = "/\\<>:\"|?*";

// The text with line breaks turned into '-' and every other unsafe character into '_'.
std::string ReplaceUnsafe(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r' || c == '\n') {
            out += '-';
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text, i);
        const bool c1Control = length == 2 && byte == 0xC2u && static_cast<unsigned char>(text[i + 1]) <= 0x9Fu;
        if (length == 0 || c1Control || byte < 0x20u || byte == 0x7Fu || kRefused.find(c) != std::string_view::npos) {
            out += '_';
            i += std::max<std::size_t>(length, 1);
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

// CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 in any letter case, also with spaces after
// them: Windows opens the device whatever extension follows.
bool IsDeviceName(std::string_view name)
{
    std::string upper(name.substr(0, name.find('.')));
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    while (!upper.empty() && upper.back() == ' ') upper.pop_back();
    if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL") return true;
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' &&
           upper[3] <= '9';
}

}  // namespace

std::string FileNameFromText(std::string_view text, std::string_view ending)
{
    std::string name = ReplaceUnsafe(text);
    const std::string end = ReplaceUnsafe(ending);
    const std::string whole = name + end;
    if (whole.find_first_not_of('.') == std::string::npos || IsDeviceName(whole)) name.insert(name.begin(), '_');
    const std::size_t room = kMaxMadeFileName > end.size() ? kMaxMadeFileName - end.size() : 0;
    return std::string(Utf8Prefix(name, room)) + end;
}

}  // namespace belvo
