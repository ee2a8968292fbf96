/*
 * Builds and takes apart price-list labels as UTF-8 bytes, counting characters rather than bytes
 * where the country and currency are cut. It also derives a label's settings section name and
 * default file name. Each function takes text and returns a value, and none keeps state.
 */
#include "catalogue/price_list_label.h"

#include <cstdio>

#include "foundation/file_path.h"

namespace belvo {

namespace {
// Byte length of the first `count` characters of a UTF-8 text (the whole text when shorter).
std::size_t PrefixBytes(std::string_view utf8, std::size_t count)
{
    std::size_t i = 0;
    for (std::size_t chars = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // A byte outside 0x80..0xBF starts a character, and the loop stops at the start of
        // character number count+1. For "Kč" and count 1, 'K' raises chars to 1, and the lead byte
        // of 'č' then matches, so the result is 1 byte.
        if ((byte & 0xC0u) != 0x80u && chars++ == count) break;
    }
    return i;
}

std::string_view FirstChars(std::string_view utf8, std::size_t count)
{
    return utf8.substr(0, PrefixBytes(utf8, count));
}

// Replaces control characters (C0, DEL and the C1 range U+0080..U+009F) and every byte listed
// in `refused` by '_'.
std::string ReplaceUnsafe(std::string_view text, std::string_view refused)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20u || byte == 0x7Fu || refused.find(text[i]) != std::string_view::npos) {
            out += '_';
        } else if (byte == 0xC2u && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80u &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9Fu) {
            // In UTF-8 a C1 character is the two bytes C2 80..C2 9F. Both become a single '_', and
            // the second byte is skipped.
            out += '_';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
}  // namespace

std::string FormatCenikIdTime(const LocalTime& time)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d %02d:%02d", time.year, time.month, time.day, time.hour,
                  time.minute);
    return buffer;
}

std::string ComposeCenikId(const CenikIdParts& parts)
{
    // No separator is put between country and time, so "CZ" and "20160515 14:30" give "CZ20160515
    // 14:30".
    std::string label(FirstChars(parts.zeme, 2));
    label += parts.cas;
    if (!parts.mena.empty()) {
        label += " (";
        label += FirstChars(parts.mena, 3);
        label += ")";
    }
    if (!parts.erpKlic.empty()) {
        label += "/";
        label += parts.erpKlic;
    }
    return label;
}

CenikIdParts SplitCenikId(std::string_view label)
{
    CenikIdParts parts;
    const std::string_view name = CenikIdName(label);
    parts.erpKlic = CenikIdErpKey(label);
    parts.zeme = FirstChars(name, 2);
    std::string_view rest = name.substr(parts.zeme.size());
    const std::size_t open = rest.find('(');
    if (open != std::string_view::npos) {
        const std::size_t close = rest.find(')', open + 1);
        if (close != std::string_view::npos) parts.mena = rest.substr(open + 1, close - open - 1);
        // Everything from the '(' on is cut, and the loop below drops the spaces that
        // ComposeCenikId puts before it. So "CZ20160515 14:30 (Kč)" gives cas "20160515 14:30".
        rest = rest.substr(0, open);
    }
    while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
    parts.cas = rest;
    return parts;
}

std::string_view CenikIdName(std::string_view label) { return label.substr(0, label.find('/')); }

std::string_view CenikIdErpKey(std::string_view label)
{
    const std::size_t slash = label.find('/');
    return slash == std::string_view::npos ? std::string_view{} : label.substr(slash + 1);
}

std::string CenikIdCurrency(std::string_view label)
{
    const std::size_t open = label.find('(');
    // A '(' at the very start is not taken as a currency, so "(EUR)" yields nothing.
    // PriceListSectionName keeps the same rule.
    if (open == std::string_view::npos || open == 0) return {};
    const std::size_t close = label.find(')', open + 1);
    if (close == std::string_view::npos) return {};
    return std::string(label.substr(open + 1, close - open - 1));
}

std::string PriceListSectionName(std::string_view label)
{
    std::string section;
    // Any first byte above '9' counts as a country, letters and UTF-8 lead bytes alike. A digit,
    // space or punctuation below it gives "CZ", so "20160515 14:30" maps to "CZ-Kč".
    if (!label.empty() && static_cast<unsigned char>(label.front()) > static_cast<unsigned char>('9'))
        section = FirstChars(label, 2);
    else
        section = "CZ";

    const std::size_t open = label.find('(');
    const std::size_t close = open == std::string_view::npos ? open : label.find(')', open + 1);
    if (open != std::string_view::npos && open > 0 && close != std::string_view::npos) {
        section += "-";
        section += label.substr(open + 1, close - open - 1);
    } else {
        section += "-Kč";
    }
    return ReplaceUnsafe(section, "/\\;");
}

std::string DefaultPriceListFileName(std::string_view label)
{
    std::string name;
    for (const char c : CenikIdName(label)) {
        if (c == ' ')
            name += '-';
        else if (c != ':' && c != '(' && c != ')')
            name += c;
    }
    return FileNameFromText(name, ".dat");
}

}  // namespace belvo
