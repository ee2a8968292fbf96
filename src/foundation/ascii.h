// Case folding of the ASCII letters alone, for names and keywords of files, settings, addresses
// and drivers. The C library's tolower follows the locale, and a single-byte locale (a Windows
// code page) would change the bytes of a UTF-8 letter.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace belvo {

inline char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string AsciiLowerCase(std::string_view text)
{
    std::string folded(text);
    for (char& c : folded) c = AsciiLower(c);
    return folded;
}

inline bool SameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

inline bool ContainsIgnoringAsciiCase(std::string_view text, std::string_view part)
{
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [](char x, char y) { return AsciiLower(x) == AsciiLower(y); }) != text.end();
}

}  // namespace belvo
