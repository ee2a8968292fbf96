/*
 * Implements the typed settings access: each reader and writer first settles the key's section,
 * refusing through SectionOf a price-list key whose section was not given, then calls the
 * SettingsStore with the key's name and either the caller's default or the key's own. Yes/no keys
 * travel as the texts "A" and "N" and are judged by IsOn; decimal keys travel as text through
 * ParseSettingDecimal and FormatSettingDecimal. On top of these sit the list of price-list
 * sections, the web addresses of price lists, and the rounding-category table, stored as numbered
 * keys in "Zaokrouhlovani".
 */
#include "settings/settings_keys.h"

#include <algorithm>
#include <stdexcept>

namespace belvo {

namespace {

// A key with an empty section (kPriceListSection) has no section of its own, so the overloads
// without a section throw std::logic_error for it instead of reading a section with an empty name;
// it signals a wrong call, not bad settings.
std::string_view SectionOf(std::string_view section, std::string_view name)
{
    if (section.empty())
        throw std::logic_error("settings key \"" + std::string(name) +
                               "\" belongs to a price-list section; name the section");
    return section;
}

// The text the store holds for the key in the section, or nullopt when it holds none.
std::optional<std::string> Stored(const SettingsStore& store, std::string_view section,
                                  std::string_view name)
{
    // HasKey is asked first because GetString with an empty default cannot tell a missing key from
    // one stored as the empty text; an empty stored value still counts as a value.
    if (!store.HasKey(section, name)) return std::nullopt;
    return store.GetString(section, name, {});
}

// Pointers to the key constants of keys::, in the order of the header; the numbered rounding keys
// are left out because their stored names carry an index. A key added to keys:: but not here does
// not appear in AllSettingKeys.
constexpr AnySettingKey kAllKeys[] = {
    &keys::Autor,
    &keys::Cena,
    &keys::Preklady,
    &keys::Nosne,
    &keys::ZobrazitHtml,
    &keys::DlgCenik,
    &keys::TiskNulovychPolozek,
    &keys::TiskPolozkyJedenRadek,
    &keys::DefTeplaMalta340,
    &keys::AutoSave,
    &keys::PouzePaletovanouCenu,
    &keys::AutomatickeZaokroulovani,
    &keys::Ceniky,
    &keys::CenikVychozi,
    &keys::Version,
    &keys::ColorNeEdit,
    &keys::ColorRound,
    &keys::ColorRoundNe,
    &keys::IdNavrhu,
    &keys::ObnovaMinuty,
    &keys::WebServer,
    &keys::CenikRadio,
    &keys::DSN,
    &keys::CenikFileName,
    &keys::CenikUrl,
    &keys::TestWWW,
    &keys::DPH,
    &keys::Sleva,
    &keys::Atyp,
    &keys::ZaokrouhlovaniBalne,
    &keys::ZaokrouhlovaniZdrazeni,
    &keys::PocetPolozek,
};

}  // namespace

std::span<const AnySettingKey> AllSettingKeys() { return kAllKeys; }

bool IsOn(std::string_view value, YesNoTest test)
{
    // An exact, case-sensitive comparison. With OnlyYes, "a", "1" and the empty text are all off;
    // with AnyButNo, anything but "N" is on, the empty text and "0" included. So DlgCenik's
    // default "0" reads on, while TiskPolozkyJedenRadek's default "N" reads off.
    return test == YesNoTest::OnlyYes ? value == kYes : value != kNo;
}

// --- Texts -------------------------------------------------------------------------------------

std::string ReadText(const SettingsStore& store, const TextKey& key,
                     std::optional<std::string_view> missing)
{
    // Settles the key's own section and goes on to the sectioned overload, so both forms treat the
    // caller's default the same way.
    return ReadText(store, SectionOf(key.section, key.name), key, missing);
}

std::string ReadText(const SettingsStore& store, std::string_view section, const TextKey& key,
                     std::optional<std::string_view> missing)
{
    // The caller's default, when given, takes the place of the key's and is handed to GetString as
    // the value for a missing key.
    return store.GetString(section, key.name, missing.value_or(key.defaultValue));
}

std::string ReadTextOrSetup(const SettingsStore& store, std::string_view section,
                            const TextKey& key)
{
    // Only a key whose own section is "Setup" falls back to the Setup value; a price-list-only key
    // such as ZaokrouhlovaniBalne goes straight to its default, "0", when the section lacks it.
    // The Setup read goes through ReadText, so the key's default still applies when Setup lacks
    // the key too.
    if (auto value = Stored(store, section, key.name)) return *value;
    if (key.section == kSetupSection) return ReadText(store, kSetupSection, key);
    return std::string(key.defaultValue);
}

void WriteText(SettingsStore& store, const TextKey& key, std::string_view value)
{
    WriteText(store, SectionOf(key.section, key.name), key, value);
}

void WriteText(SettingsStore& store, std::string_view section, const TextKey& key,
               std::string_view value)
{
    store.SetString(section, key.name, value);
}

void RemoveKey(SettingsStore& store, const TextKey& key)
{
    RemoveKey(store, SectionOf(key.section, key.name), key);
}

void RemoveKey(SettingsStore& store, std::string_view section, const TextKey& key)
{
    store.Remove(section, key.name);
}

// --- Yes/no ------------------------------------------------------------------------------------

bool ReadFlag(const SettingsStore& store, const FlagKey& key)
{
    // Packs the key's own default and test into a FlagReading, so every form ends in the
    // four-argument overload.
    return ReadFlag(store, key, FlagReading{key.defaultValue, key.test});
}

bool ReadFlag(const SettingsStore& store, const FlagKey& key, FlagReading reading)
{
    return ReadFlag(store, SectionOf(key.section, key.name), key, reading);
}

bool ReadFlag(const SettingsStore& store, std::string_view section, const FlagKey& key)
{
    return ReadFlag(store, section, key, FlagReading{key.defaultValue, key.test});
}

bool ReadFlag(const SettingsStore& store, std::string_view section, const FlagKey& key,
              FlagReading reading)
{
    // reading.missing is the text taken when the key is absent, and reading.test judges the
    // result. Example: Preklady has "A" and OnlyYes, so a missing value reads on, while a reader
    // passing "N" as missing reads it as off.
    return IsOn(store.GetString(section, key.name, reading.missing), reading.test);
}

void WriteFlag(SettingsStore& store, const FlagKey& key, bool on)
{
    WriteFlag(store, SectionOf(key.section, key.name), key, on);
}

void WriteFlag(SettingsStore& store, std::string_view section, const FlagKey& key, bool on)
{
    // "A" reads back as on and "N" as off under either test, so a written flag keeps its meaning
    // whichever test a later reader uses.
    store.SetString(section, key.name, on ? kYes : kNo);
}

// --- Decimals ----------------------------------------------------------------------------------

CCislo ParseSettingDecimal(std::string_view text)
{
    // No-break spaces (U+00A0, U+202F) group thousands in many locales; drop them first.
    std::string cleaned;
    cleaned.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        // The two-byte sequence: ++i here and the loop's own step skip both bytes.
        if (rest.starts_with("\xC2\xA0")) {
            ++i;
            continue;
        }
        // The three-byte sequence: i += 2 here and the loop's own step skip all three bytes.
        if (rest.starts_with("\xE2\x80\xAF")) {
            i += 2;
            continue;
        }
        cleaned += text[i];
    }
    // After cleaning, the first ',' or '.' is taken as the decimal separator, and ',' when neither
    // occurs. Example: "20.0" parses with '.', "1 234,5" with ',' and a space grouping thousands.
    const std::size_t separator = cleaned.find_first_of(",.");
    Separators separators;
    separators.decimal = separator == std::string::npos ? std::string(",") : cleaned.substr(separator, 1);
    separators.thousands = " ";
    return CCislo::Parse(cleaned, separators);
}

std::string FormatSettingDecimal(const CCislo& value)
{
    Separators separators;
    separators.decimal = ",";
    // kEmptyNull writes the null number as the empty text, which ParseSettingDecimal reads back as
    // null because it holds no digit, so null survives a write and read.
    return value.Format(separators, CCislo::kEmptyNull);
}

CCislo ReadDecimal(const SettingsStore& store, const DecimalKey& key,
                   std::optional<std::string_view> missing)
{
    return ParseSettingDecimal(ReadText(store, key, missing));
}

CCislo ReadDecimal(const SettingsStore& store, std::string_view section, const DecimalKey& key,
                   std::optional<std::string_view> missing)
{
    return ParseSettingDecimal(ReadText(store, section, key, missing));
}

CCislo ReadDecimalOrSetup(const SettingsStore& store, std::string_view section,
                          const DecimalKey& key)
{
    // The Setup fallback works on the raw text before parsing, so a section value stored as the
    // empty text stays empty and parses as null rather than falling back to Setup.
    return ParseSettingDecimal(ReadTextOrSetup(store, section, key));
}

void WriteDecimal(SettingsStore& store, const DecimalKey& key, const CCislo& value)
{
    // Goes through the WriteText form without a section, so a price-list-only decimal key given no
    // section throws here before anything is written.
    WriteText(store, key, FormatSettingDecimal(value));
}

void WriteDecimal(SettingsStore& store, std::string_view section, const DecimalKey& key,
                  const CCislo& value)
{
    WriteText(store, section, key, FormatSettingDecimal(value));
}

// --- Integers ----------------------------------------------------------------------------------

int ReadInt(const SettingsStore& store, const IntKey& key, std::optional<int> missing)
{
    // Integer keys have no sectioned reader or writer here; they are read from the key's own
    // section with GetInt and no text parsing.
    return store.GetInt(SectionOf(key.section, key.name), key.name,
                        missing.value_or(key.defaultValue));
}

void WriteInt(SettingsStore& store, const IntKey& key, int value)
{
    store.SetInt(SectionOf(key.section, key.name), key.name, value);
}

// --- Price-list sections -----------------------------------------------------------------------

std::vector<std::string> PriceListSections(std::string_view ceniky)
{
    // Each pass takes the text up to the next ';' and removes it together with that ';'. A last
    // name not followed by ';' is dropped: "CZ-Kč;SK-EUR" gives only "CZ-Kč".
    std::vector<std::string> sections;
    for (;;) {
        const std::size_t end = ceniky.find(';');
        if (end == std::string_view::npos || end == 0) break;
        sections.emplace_back(ceniky.substr(0, end));
        ceniky.remove_prefix(end + 1);
    }
    return sections;
}

std::string MakerWebServer(const SettingsStore& store)
{
    std::string server = ReadText(store, keys::WebServer);
    while (!server.empty() && server.back() == '/') server.pop_back();
    if (server.empty()) server = keys::WebServer.defaultValue;
    return server;
}

std::string MakerWebAddress(const SettingsStore& store, std::string_view path)
{
    return MakerWebServer(store) + std::string(path);
}

std::string DefaultCenikUrl(const SettingsStore& store, std::string_view section)
{
    return MakerWebAddress(store, "/belvo/Karno-" + std::string(section) + ".dat");
}

std::string OldDefaultCenikUrl(const SettingsStore& store) { return MakerWebAddress(store, "/belvo/Karno.dat"); }

std::string CenikUrlOrDefault(const SettingsStore& store, std::string_view section)
{
    // A stored empty CenikUrl is returned as the empty text; only a missing key leads to a default
    // address.
    if (store.HasKey(section, keys::CenikUrl.name)) return ReadText(store, section, keys::CenikUrl);
    // The Setup section gets the single-list address of older versions, any other section its own
    // file name.
    return SameSettingName(section, kSetupSection) ? OldDefaultCenikUrl(store) : DefaultCenikUrl(store, section);
}

// --- Rounding categories -----------------------------------------------------------------------

std::string IndexedKeyName(std::string_view name, int index)
{
    return std::string(name) + std::to_string(index);
}

std::vector<RoundingCategory> DefaultRoundingTable()
{
    // Categories 2 to 7 here all have group 1, which RepairRoundingTable relies on when it
    // compares stored labels with these.
    return {
        {"Belvo základní", 1, 0, 1},      {"Belvo půlka", 1, 4, 0},
        {"Belvo krajová", 1, 8, 0},       {"Belvo krajová půlka", 1, 16, 0},
        {"Belvo nízká", 1, 2, 0},         {"Belvo rohová 90°", 1, 1, 0},
        {"Belvo rohová 135°", 1, 32, 0},  {"Velto", 7, 0, 1},
        {"Věncovka", 8, 0, 0},
    };
}

std::vector<RoundingCategory> ReadRoundingTable(const SettingsStore& store)
{
    // The count is capped at kMaxRoundingCategories before anything is read; a missing count reads
    // as 0 and any value below 1 gives an empty table.
    const int count = std::min(ReadInt(store, keys::PocetPolozek), kMaxRoundingCategories);
    std::vector<RoundingCategory> table;
    if (count < 1) return table;
    table.reserve(static_cast<std::size_t>(count));
    // Categories are numbered from 1 in the store, so category i ends up at table[i - 1].
    for (int i = 1; i <= count; ++i) {
        RoundingCategory category;
        category.Text = store.GetString(kRoundingSection, IndexedKeyName(keys::RoundingText.name, i),
                                        keys::RoundingText.defaultValue);
        category.Skupina = store.GetInt(kRoundingSection, IndexedKeyName(keys::RoundingSkupina.name, i),
                                        keys::RoundingSkupina.defaultValue);
        category.Typ = store.GetInt(kRoundingSection, IndexedKeyName(keys::RoundingTyp.name, i),
                                    keys::RoundingTyp.defaultValue);
        category.Stav = store.GetInt(kRoundingSection, IndexedKeyName(keys::RoundingStav.name, i),
                                     keys::RoundingStav.defaultValue);
        table.push_back(std::move(category));
    }
    return table;
}

void WriteRoundingTable(SettingsStore& store, const std::vector<RoundingCategory>& table)
{
    // Only the first kMaxRoundingCategories entries are written, and the count written matches
    // them, so ReadRoundingTable reads back exactly these. Keys of categories beyond the new
    // count, left from a longer table, stay in the store but are no longer read.
    const int count = static_cast<int>(std::min<std::size_t>(table.size(), kMaxRoundingCategories));
    for (int i = 1; i <= count; ++i) {
        const RoundingCategory& category = table[static_cast<std::size_t>(i - 1)];
        store.SetString(kRoundingSection, IndexedKeyName(keys::RoundingText.name, i), category.Text);
        store.SetInt(kRoundingSection, IndexedKeyName(keys::RoundingSkupina.name, i), category.Skupina);
        store.SetInt(kRoundingSection, IndexedKeyName(keys::RoundingTyp.name, i), category.Typ);
        store.SetInt(kRoundingSection, IndexedKeyName(keys::RoundingStav.name, i), category.Stav);
    }
    WriteInt(store, keys::PocetPolozek, count);
}

void RepairRoundingTable(SettingsStore& store)
{
    const std::vector<RoundingCategory> defaults = DefaultRoundingTable();
    // defaults[i - 1] is the default of category i; these six are the group-1 categories after
    // "Belvo základní".
    for (int i = 2; i <= 7; ++i) {
        const std::string text = store.GetString(
            kRoundingSection, IndexedKeyName(keys::RoundingText.name, i), keys::RoundingText.defaultValue);
        // A renamed category is left as the user set it; a missing label reads as "Bez popisu" and
        // so matches none of the defaults.
        if (text != defaults[static_cast<std::size_t>(i - 1)].Text) continue;
        const std::string skupina = IndexedKeyName(keys::RoundingSkupina.name, i);
        // Writes only when the group differs, so a table already repaired is not written again.
        if (store.GetInt(kRoundingSection, skupina, keys::RoundingSkupina.defaultValue) != 1)
            store.SetInt(kRoundingSection, skupina, 1);
    }
}

}  // namespace belvo
