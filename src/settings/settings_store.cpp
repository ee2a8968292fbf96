// The shared part of every settings store: value conversions and the null-deletes rule.
#include "settings/settings_store.h"

#include <limits>

#include "foundation/ascii.h"

namespace belvo {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Returns the value of a decimal digit or a hex letter in either case, or -1 when the character is
// no digit or its value reaches the base. E.g. 'a' gives 10, which is rejected in base 10.
int DigitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

}  // namespace

// Parses a decimal or 0x-prefixed hex int with optional sign and surrounding blanks. Trailing
// junk, an empty body or an out-of-range value gives nullopt. E.g. " -0x10 " gives -16.
std::optional<int> ParseSettingInt(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);

    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // The prefix is stripped only when a digit could follow. A bare "0x" stays base 10 and fails
    // at the 'x'.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return std::nullopt;

    // Accumulate the magnitude in 64 bits; more digits than an int can hold end the walk early.
    constexpr std::int64_t limit = static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        const int digit = DigitValue(c, base);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + digit;
        // Allowing INT_MAX + 1 lets "-2147483648" through to INT_MIN. The same magnitude unsigned
        // fails the range check below. Stopping here also keeps long digit strings from
        // overflowing 64 bits.
        if (magnitude > limit) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

std::string FoldSettingName(std::string_view name) { return AsciiLowerCase(name); }

bool SameSettingName(std::string_view a, std::string_view b) { return SameIgnoringAsciiCase(a, b); }

// Percent-escapes '%', '/' and '\' so a stored name carries none of them bare, e.g. "a/b" →
// "a%2Fb". The empty name becomes a lone "%", which no escaped non-empty name can equal, since its
// every '%' is followed by a code.
std::string EscapeSettingName(std::string_view name)
{
    if (name.empty()) return "%";
    std::string stored;
    stored.reserve(name.size());
    for (const char c : name) {
        switch (c) {
        case '%': stored += "%25"; break;
        case '/': stored += "%2F"; break;
        case '\\': stored += "%5C"; break;
        default: stored += c;
        }
    }
    return stored;
}

// Reverses EscapeSettingName. The lone "%" gives the empty name, and the three codes are decoded
// in either letter case. Any other '%' is kept as written.
std::string UnescapeSettingName(std::string_view stored)
{
    if (stored == "%") return {};
    std::string name;
    name.reserve(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const std::string_view rest = stored.substr(i);
        if (rest.size() >= 3 && rest[0] == '%') {
            const std::string code = FoldSettingName(rest.substr(1, 2));
            const char decoded = code == "25" ? '%' : code == "2f" ? '/' : code == "5c" ? '\\' : '\0';
            if (decoded != '\0') {
                name += decoded;
                // Together with the loop's increment this skips the whole three-character code.
                i += 2;
                continue;
            }
        }
        name += stored[i];
    }
    return name;
}

std::string SettingsStore::GetString(std::string_view section, std::string_view key,
                                     std::string_view defaultValue) const
{
    // A stored value holds either text or a 64-bit integer. Integers are formatted in decimal for
    // string readers.
    const std::optional<SettingValue> value = Find(section, key);
    if (!value) return std::string(defaultValue);
    if (const auto* text = std::get_if<std::string>(&*value)) return *text;
    return std::to_string(std::get<std::int64_t>(*value));
}

int SettingsStore::GetInt(std::string_view section, std::string_view key, int defaultValue) const
{
    const std::optional<SettingValue> value = Find(section, key);
    if (!value) return defaultValue;
    // Text goes through ParseSettingInt, so unparsable text falls back to the default. So does an
    // integer outside int's range.
    if (const auto* text = std::get_if<std::string>(&*value))
        return ParseSettingInt(*text).value_or(defaultValue);
    const std::int64_t number = std::get<std::int64_t>(*value);
    if (number > std::numeric_limits<int>::max() || number < std::numeric_limits<int>::min())
        return defaultValue;
    return static_cast<int>(number);
}

bool SettingsStore::HasKey(std::string_view section, std::string_view key) const
{
    return Find(section, key).has_value();
}

void SettingsStore::SetString(std::string_view section, std::string_view key,
                              std::optional<std::string_view> value)
{
    // A missing value deletes the key instead of writing an empty string.
    if (value)
        Write(section, key, std::string(*value));
    else
        Erase(section, key);
}

void SettingsStore::SetInt(std::string_view section, std::string_view key, int value)
{
    Write(section, key, static_cast<std::int64_t>(value));
}

void SettingsStore::Remove(std::string_view section, std::string_view key) { Erase(section, key); }

void SettingsStore::RemoveSection(std::string_view section) { EraseSection(section); }

std::vector<std::string> SettingsStore::SectionNames() const { return ListSections(); }

}  // namespace belvo
