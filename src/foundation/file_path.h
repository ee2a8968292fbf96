// File names inside the program are UTF-8 texts; these turn them into paths and back, so that
// Czech names work on every platform (a narrow path would use the system's code page on Windows).
// And the one rule for file names made from texts that come from outside the program.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace belvo {

std::filesystem::path PathFromUtf8(const std::string& utf8);
std::string PathToUtf8(const std::filesystem::path& path);

// The longest name FileNameFromText makes, in bytes: file systems allow 255, and a save dialog
// may still add an extension.
inline constexpr std::size_t kMaxMadeFileName = 240;

// A file name made from `text`, a text from outside the program (a price-list label from a
// download, a project's or a proposal's name), followed by `ending` (".dat", ".pdf", " - "). The
// result is always one plain name in a folder, on Linux and on Windows:
// - each line break (LF, CR LF, CR) becomes "-";
// - path separators ('/', '\'), control characters (C0, DEL, C1), the characters Windows refuses
//   in a name (< > : " | ? *) and bytes that are no UTF-8 become '_';
// - a name Windows keeps for a device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, in any
//   letter case, with any extension), a name of dots only ("..") and an empty name get a
//   leading '_';
// - the text is cut at a whole character so that the name holds at most kMaxMadeFileName bytes.
// Everything else (letters with accents, spaces, dashes, dots inside) stays as it was.
std::string FileNameFromText(std::string_view text, std::string_view ending = {});

}  // namespace belvo
