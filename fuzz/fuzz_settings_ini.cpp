// Opens arbitrary bytes as the settings file of `belvo-cli --settings FILE.ini` (QtSettingsStore
// over an INI file) and reads it the way the program does: every key through its typed reader,
// in "Setup", in every section the file holds and in every price-list section that "Ceniky"
// names; the summary's settings (with the rounding table) and the print's. Then a value is written and
// the file read again, as the batch tool writes the export number.
//
// A file the store refuses (Flush names the problem) is a correct outcome. Any exception, a
// crash, a leak or a sanitizer report is a fault, as is a section name or text value that is no
// valid UTF-8, or a written value that does not read back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/qt/qt_settings_store.h"
#include "proposal/output_lines.h"
#include "proposal/summary_settings.h"
#include "settings/settings_keys.h"
#include "fuzz_support.h"

using namespace belvo;
using belvo::fuzz::Fault;

namespace {

constexpr const char* kTarget = "fuzz_settings_ini";

// A new file for every input: QSettings caches a file by its name and would not always notice
// that the next input, of the same size and written in the same millisecond, is another file.
std::string NextPath()
{
    static unsigned long count = 0;
    return (std::filesystem::temp_directory_path() /
            ("belvo-fuzz-" + std::to_string(getpid()) + "-" + std::to_string(++count) + ".ini"))
        .string();
}

void CheckText(const std::string& text, const char* what)
{
    if (!IsValidUtf8(text)) Fault(kTarget, std::string(what) + " is no valid UTF-8");
}

// Every key that belongs to `section` (the key's own section, or any price-list section).
void ReadKeys(const SettingsStore& store, std::string_view section)
{
    for (const AnySettingKey& any : AllSettingKeys()) {
        std::visit(
            [&](const auto* key) {
                using Key = std::remove_cv_t<std::remove_pointer_t<decltype(key)>>;
                const bool own = key->section.empty() || SameSettingName(key->section, section);
                if (!own) return;
                if constexpr (std::is_same_v<Key, IntKey>) {
                    if (!key->section.empty()) ReadInt(store, *key);
                } else if constexpr (std::is_same_v<Key, FlagKey>) {
                    ReadFlag(store, section, *key);
                } else if constexpr (std::is_same_v<Key, DecimalKey>) {
                    ReadDecimal(store, section, *key);
                    ReadDecimalOrSetup(store, section, *key);
                } else {
                    CheckText(ReadText(store, section, *key), "a text value");
                    CheckText(ReadTextOrSetup(store, section, *key), "a text value");
                }
            },
            any);
    }
}

void ReadAll(const SettingsStore& store)
{
    std::vector<std::string> sections = store.SectionNames();
    for (const std::string& section : sections) CheckText(section, "a section name");
    for (const std::string& section : PriceListSections(ReadText(store, keys::Ceniky))) sections.push_back(section);
    sections.emplace_back(kSetupSection);
    for (const std::string& section : sections) {
        ReadKeys(store, section);
        CheckText(CenikUrlOrDefault(store, section), "a web address");
    }
    // Once, as a proposal reads them: the summary's settings (with the rounding table) for the
    // default price list, and the print's.
    ReadSummarySettings(store, ReadText(store, keys::CenikVychozi));
    ReadPrintOptions(store);
}

}  // namespace

// QSettings allocates and frees a great deal for every file; with the address sanitizer's
// default quarantine the freed memory it holds back alone grows the process to several hundred
// megabytes, past the run's memory limit, while the live memory stays near 50 MB. A smaller
// quarantine still catches a use after free of anything recently freed.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=32"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = NextPath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) Fault(kTarget, "cannot write " + path);
    }
    const std::string probe = "fuzz; \"x\" = 1,5 \\ % é";
    bool refused = false;
    {
        QtSettingsStore store(path);
        if (!store.Flush().empty()) {
            refused = true;
        } else {
            ReadAll(store);
            store.SetString("Setup", "FuzzProbe", probe);
            store.SetInt("Setup", "FuzzNumber", -12345);
            // QSettings meets a hand-written "@Variant(...)" of a type it does not know only when
            // it merges the file for the write, and reports a format error then; it writes the
            // file all the same (that value as "@Invalid()"). What counts is that the file it
            // wrote opens again with the values written.
            store.Flush();
        }
    }
    if (!refused) {
        QtSettingsStore again(path);
        if (!again.Flush().empty()) Fault(kTarget, "the written file is refused");
        if (again.GetString("Setup", "FuzzProbe", "") != probe) Fault(kTarget, "a written text reads otherwise");
        if (again.GetInt("Setup", "FuzzNumber", 0) != -12345) Fault(kTarget, "a written number reads otherwise");
        ReadAll(again);
    }
    std::error_code error;
    std::filesystem::remove(path, error);
    return 0;
}
