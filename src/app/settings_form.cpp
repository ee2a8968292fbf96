/*
 * Declares the fields of the "Konfigurace" form on top of FormModel, fills them from the
 * SettingsStore in Load, and answers the user in OnActivate, CheckField and Store. All price-list
 * tabs share one page of fields. m_section, m_tab and m_filled record which section the page shows
 * and what it held when filled, so SelectTab must call LeavePage before FillPage. LeavePage writes
 * a page into its section at a tab change and at OK, while Store alone writes the common settings
 * and the rounding states.
 */
#include "app/settings_form.h"

#include <algorithm>

#include "catalogue/price_list_loading.h"
#include "catalogue/price_list_paths.h"
#include "document/recovery_copy.h"
#include "settings/settings_keys.h"
#include "settings/version.h"

namespace belvo {

namespace {

// One common check box: its field id, the settings key it reads and writes, its label, and whether
// it shares a line with the field before it.
struct FlagField {
    int id;
    const FlagKey* key;
    const char* label;
    bool besidePrevious;
};

// The common yes/no settings in the order of the dialog, two on a line.
const FlagField kFlagFields[] = {
    {SettingsForm::kCena, &keys::Cena, "Ceny s DPH", false},
    {SettingsForm::kPreklady, &keys::Preklady, "Navrhovat překlady", false},
    {SettingsForm::kNosne, &keys::Nosne, ".... nosné", true},
    {SettingsForm::kZobrazitHtml, &keys::ZobrazitHtml, "Zobrazit HTML po uložit", false},
    {SettingsForm::kTiskNulovychPolozek, &keys::TiskNulovychPolozek, "Tisknout nulové položky", true},
    {SettingsForm::kTiskPolozkyJedenRadek, &keys::TiskPolozkyJedenRadek, "Při tisku nedělit na paletované a volné",
     false},
    {SettingsForm::kPouzePaletovanouCenu, &keys::PouzePaletovanouCenu, "Vždy pouze paletovanou cenu", true},
    {SettingsForm::kDlgCenik, &keys::DlgCenik, "Načíst/uložit ceník přes dialog", false},
    {SettingsForm::kDefTeplaMalta340, &keys::DefTeplaMalta340, "Výchozí teplá malta pro >= 340", true},
    {SettingsForm::kAutoSave, &keys::AutoSave, "!!! Při zavírání projektu !!! automaticky uložit", false},
    {SettingsForm::kAutomatickeZaokroulovani, &keys::AutomatickeZaokroulovani, "Zaokrouhlovat automaticky", true},
};

// The radio buttons of the source kind.
constexpr int kSourceGroup = 1;

// The fields of a price-list tab's page.
constexpr int kPageFields[] = {
    SettingsForm::kDatabaze,   SettingsForm::kDsn,  SettingsForm::kDsnZNacteni,         SettingsForm::kSouboru,
    SettingsForm::kSoubor,     SettingsForm::kSouborVyber, SettingsForm::kInternetu,    SettingsForm::kUrl,
    SettingsForm::kDph,        SettingsForm::kSleva, SettingsForm::kAtyp,               SettingsForm::kZaokrouhlovaniBalne,
    SettingsForm::kZaokrouhlovaniZdrazeni, SettingsForm::kTestWww, SettingsForm::kVychozi,
};

}  // namespace

SettingsForm::SettingsForm(Ui& ui, SettingsStore& settings, Separators separators, std::string startupDirectory,
                           std::string presetSection, std::string connection)
    : FormModel("Konfigurace", FormButtons::OkCancel, ui, std::move(separators)),
      m_settings(settings),
      m_startupDirectory(std::move(startupDirectory)),
      m_presetSection(std::move(presetSection)),
      m_connection(std::move(connection))
{
    SetHelpTopic("nastaveni");
    AddField(kAutor, FieldKind::Text, "Autor");
    // Each box takes its line placement from the table, which pairs boxes two on a line.
    for (const FlagField& flag : kFlagFields) AddField(flag.id, FieldKind::CheckBox, flag.label).besidePrevious = flag.besidePrevious;
    // Whole minutes only; CheckField limits the value to 1 through kMaxRecoveryMinutes.
    FormField& recovery = AddField(kObnovaMinuty, FieldKind::Number, "Záložní kopie neuloženého projektu po");
    recovery.decimals = 0;
    recovery.unit = "min";
    AddField(kZaokrouhlovanePolozky, FieldKind::CheckList, "Zaokrouhlované položky");

    FormField& tabs = AddField(kCeniky, FieldKind::Tabs, "Nastavení pro jednotlivé ceníky");
    // The tabs field's label also serves as its section heading.
    tabs.section = tabs.label;
    // Each source kind above the field that names its source.
    AddField(kDatabaze, FieldKind::Radio, "databáze").group = kSourceGroup;
    AddField(kDsn, FieldKind::Text, "DSN");
    FormField& dsn = AddField(kDsnZNacteni, FieldKind::Button, "...");
    dsn.besidePrevious = true;
    dsn.accessibleName = "DSN posledního načtení z databáze";
    AddField(kSouboru, FieldKind::Radio, "souboru").group = kSourceGroup;
    AddField(kSoubor, FieldKind::Text, "Soubor");
    FormField& choose = AddField(kSouborVyber, FieldKind::Button, "...");
    choose.besidePrevious = true;
    choose.accessibleName = "Vybrat soubor ceníku";
    AddField(kInternetu, FieldKind::Radio, "internetu").group = kSourceGroup;
    AddField(kUrl, FieldKind::Text, "url");
    // The two rounding fields get an empty unit here, because ShowCurrency sets their unit for
    // each section.
    const auto number = [&](int id, const char* label, int decimals, const char* unit) {
        FormField& field = AddField(id, FieldKind::Number, label);
        field.decimals = decimals;
        field.unit = unit;
    };
    number(kDph, "DPH", 1, "%");
    number(kSleva, "Sleva", 1, "%");
    number(kAtyp, "Přirážka pro atyp panely", 1, "%");
    number(kZaokrouhlovaniBalne, "Rozbalné a balné částečné palety", 2, "");
    number(kZaokrouhlovaniZdrazeni, "Povolené zdražení 1 položky", 2, "");
    AddField(kTestWww, FieldKind::CheckBox, "Aktualizovat ceník z internetu při startu nového projektu");
    AddField(kVychozi, FieldKind::CheckBox, "Výchozí ceník pro nový projekt");
    // The currency of the first tab from the start, so that a view made before opening shows it.
    const std::vector<std::string> first = TabSections();
    if (!first.empty()) ShowCurrency(first.front());
}

// --- Opening -------------------------------------------------------------------------------------

void SettingsForm::Load()
{
    Field(kAutor).text = ReadText(m_settings, keys::Autor);
    for (const FlagField& flag : kFlagFields) Field(flag.id).checked = ReadFlag(m_settings, *flag.key);
    SetNumber(kObnovaMinuty, RecoveryMinutes(m_settings));
    // LoadTabs fills the first page and sets m_filled. The rounding list is loaded last because it
    // may write a default table into the store.
    LoadTabs();
    LoadRoundingCategories();
}

// Only the first section matching the preset (or default) name is moved to the front; the rest
// keep their listed order. Names that SameSettingName takes as equal are shown once, with the
// first spelling. Example: sections [X, Y, Z] with Y first give the tabs [Y, X, Z].
std::vector<std::string> SettingsForm::TabSections() const
{
    const std::vector<std::string> sections = PriceListSections(ReadText(m_settings, keys::Ceniky));
    const std::string first = m_presetSection.empty() ? ReadText(m_settings, keys::CenikVychozi) : m_presetSection;
    // An empty name matches nothing, so the listed order is kept unchanged.
    const auto isFirst = [&](const std::string& section) { return !first.empty() && SameSettingName(section, first); };

    std::vector<std::string> tabs;
    const auto firstSection = std::find_if(sections.begin(), sections.end(), isFirst);
    if (firstSection != sections.end()) tabs.push_back(*firstSection);
    for (const std::string& section : sections) {
        const bool shown = std::any_of(tabs.begin(), tabs.end(),
                                       [&](const std::string& tab) { return SameSettingName(tab, section); });
        if (!shown) tabs.push_back(section);
    }
    return tabs;
}

void SettingsForm::LoadTabs()
{
    const std::vector<std::string> tabs = TabSections();
    Field(kCeniky).entries = tabs;
    // With no sections the page fields are disabled and m_section stays empty, so LeavePage writes
    // nothing.
    for (int id : kPageFields) Field(id).enabled = !tabs.empty();
    // Cleared before filling, so a reload can never write the previous page into a section.
    m_section.clear();
    m_tab = -1;
    if (!tabs.empty()) {
        FillPage(tabs.front());
        m_tab = 0;
    }
    // The selection is -1 when there are no tabs.
    Field(kCeniky).selected = m_tab;
}

void SettingsForm::LoadRoundingCategories()
{
    RepairRoundingTable(m_settings);
    // A missing count reads as -1, so a store without a table, or with a count below 1, gets the
    // default table.
    if (ReadInt(m_settings, keys::PocetPolozek, -1) < 1) WriteRoundingTable(m_settings, DefaultRoundingTable());
    FormField& list = Field(kZaokrouhlovanePolozky);
    list.entries.clear();
    list.checks.clear();
    // Entries and checks are rebuilt in parallel in table order; Store relies on check i-1
    // belonging to the category numbered i.
    for (const RoundingCategory& category : ReadRoundingTable(m_settings)) {
        list.entries.push_back(category.Text);
        list.checks.push_back(category.Stav != 0);
    }
}

// --- A price-list tab ----------------------------------------------------------------------------

std::string SettingsForm::DefaultPageUrl(const std::string& section) const
{
    // An address in Setup applies to every section. Otherwise a section "SK-EUR" with its own Atyp
    // key gets "/belvo/Karno-SK-EUR.dat", and any other section gets "/belvo/Karno.dat".
    if (m_settings.HasKey(kSetupSection, keys::CenikUrl.name)) return ReadText(m_settings, kSetupSection, keys::CenikUrl);
    // A section registered with its own surcharge names its own file; the address of older
    // versions otherwise.
    const bool own = m_settings.HasKey(section, keys::Atyp.name);
    return MakerWebAddress(m_settings, "/belvo/Karno" + (own ? "-" + section : std::string()) + ".dat");
}

std::string SettingsForm::StoredDefaultSection() const
{
    // The key's default names the Czech price list of a store that lists no price lists yet.
    // Once they are listed, a missing key means that the user chose to have no default: read
    // with the default, the box would come back checked and OK would make it the default again.
    const bool listed = m_settings.HasKey(kSetupSection, keys::Ceniky.name);
    // Passing "" makes a missing key read as empty, so the box stays unchecked; nullopt lets the
    // key's own default apply.
    return ReadText(m_settings, keys::CenikVychozi, listed ? std::optional<std::string_view>("") : std::nullopt);
}

void SettingsForm::ShowCurrency(const std::string& section)
{
    // The rounding amounts are money in the price list's currency, which ends its section's name.
    const std::size_t dash = section.find('-');
    // The text after the first dash: "CZ-CZK" gives "CZK", "A-B-C" gives "B-C", and a name without
    // a dash gives no unit.
    const std::string currency = dash == std::string::npos ? std::string() : section.substr(dash + 1);
    Field(kZaokrouhlovaniBalne).unit = currency;
    Field(kZaokrouhlovaniZdrazeni).unit = currency;
}

void SettingsForm::FillPage(const std::string& section)
{
    m_section = section;
    SetNumber(kDph, ReadDecimalOrSetup(m_settings, section, keys::DPH));
    SetNumber(kSleva, ReadDecimalOrSetup(m_settings, section, keys::Sleva));
    SetNumber(kAtyp, ReadDecimalOrSetup(m_settings, section, keys::Atyp));
    Field(kDsn).text = ReadTextOrSetup(m_settings, section, keys::DSN);
    Field(kSoubor).text = ReadTextOrSetup(m_settings, section, keys::CenikFileName);
    Field(kUrl).text = m_settings.HasKey(section, keys::CenikUrl.name) ? ReadText(m_settings, section, keys::CenikUrl)
                                                                       : DefaultPageUrl(section);
    const std::string kind = ReadTextOrSetup(m_settings, section, keys::CenikRadio);
    Field(kInternetu).checked = kind == kSourceWeb;
    Field(kDatabaze).checked = kind == kSourceDatabase;
    // Any other kind, an empty one included, shows as the file source, and ShownPage then reports
    // kSourceFile, so a missing kind does not count as a change.
    Field(kSouboru).checked = kind != kSourceWeb && kind != kSourceDatabase;
    Field(kTestWww).checked = IsOn(ReadTextOrSetup(m_settings, section, keys::TestWWW), YesNoTest::AnyButNo);
    Field(kVychozi).checked = SameSettingName(StoredDefaultSection(), section);
    ShowCurrency(section);
    // The rounding amounts are read from the section alone, without the "Setup" fallback used for
    // DPH, Sleva and Atyp.
    SetNumber(kZaokrouhlovaniBalne, ReadDecimal(m_settings, section, keys::ZaokrouhlovaniBalne));
    SetNumber(kZaokrouhlovaniZdrazeni, ReadDecimal(m_settings, section, keys::ZaokrouhlovaniZdrazeni));
    // Taken from the fields after filling rather than from the store, so LeavePage's comparison
    // sees only what the user edited.
    m_filled = ShownPage();
}

SettingsForm::PageValues SettingsForm::ShownPage() const
{
    PageValues page;
    // Web is checked first, then database, and file is the fallback.
    page.kind = Field(kInternetu).checked ? kSourceWeb : Field(kDatabaze).checked ? kSourceDatabase : kSourceFile;
    page.dsn = Field(kDsn).text;
    page.file = Field(kSoubor).text;
    page.url = Field(kUrl).text;
    page.dph = Number(kDph);
    page.sleva = Number(kSleva);
    page.atyp = Number(kAtyp);
    page.testWww = Field(kTestWww).checked;
    page.vychozi = Field(kVychozi).checked;
    return page;
}

void SettingsForm::WritePageNumber(int id, const DecimalKey& key)
{
    // An emptied field leaves the section without a value of its own: readers then take the
    // value of "Setup" or the default, never an empty number.
    CCislo value = Number(id);
    if (value.IsNull()) {
        RemoveKey(m_settings, m_section, key);
        return;
    }
    value.SetScale(Field(id).decimals, true);  // as the field shows it
    WriteDecimal(m_settings, m_section, key, value);
}

void SettingsForm::LeavePage(bool confirming)
{
    // No section means that no page is shown, so there is nothing to write.
    if (m_section.empty()) return;
    // The page is compared with what it showed when it was filled, so the question comes only
    // after a change by the user, whatever defaults the section's missing keys read as.
    if (!confirming && ShownPage() != m_filled &&
        GetUi().Message(kSettingsChangedQuestion, kSettingsChangedCaption, MessageIcon::Question,
                        MessageButtons::YesNo) != Answer::Yes)
        return;

    // The values are read again from the fields; the rounding amounts are outside PageValues, so
    // changing only them raises no question, yet an answer of no drops them with the rest.
    const PageValues page = ShownPage();
    WriteText(m_settings, m_section, keys::DSN, page.dsn);
    WritePageNumber(kDph, keys::DPH);
    WritePageNumber(kSleva, keys::Sleva);
    WritePageNumber(kAtyp, keys::Atyp);
    WriteText(m_settings, m_section, keys::CenikFileName, page.file);
    WriteText(m_settings, m_section, keys::CenikUrl, page.url);
    WriteFlag(m_settings, m_section, keys::TestWWW, page.testWww);
    WriteText(m_settings, m_section, keys::CenikRadio, page.kind);
    // Unchecking removes the default only when it named this section; another section's default
    // stays.
    if (page.vychozi)
        WriteText(m_settings, keys::CenikVychozi, m_section);
    else if (SameSettingName(ReadText(m_settings, keys::CenikVychozi, ""), m_section))
        RemoveKey(m_settings, keys::CenikVychozi);
    // A store listing no price lists gets this section as its only entry, so its tab comes back
    // next time.
    if (ReadText(m_settings, keys::Ceniky, "").empty()) WriteText(m_settings, keys::Ceniky, m_section + ";");
    WritePageNumber(kZaokrouhlovaniBalne, keys::ZaokrouhlovaniBalne);
    WritePageNumber(kZaokrouhlovaniZdrazeni, keys::ZaokrouhlovaniZdrazeni);
    // Updated so that a later leave, such as OK after a tab change, asks only about new edits.
    m_filled = page;
}

void SettingsForm::SelectTab(int index)
{
    FormField& tabs = Field(kCeniky);
    // The old tab stays selected until its page has been left and the new one filled, so a
    // failure on the way leaves tab and page in agreement.
    tabs.selected = m_tab;
    // Choosing the shown tab again, or an index out of range, only restores the old selection.
    if (index == m_tab || index < 0 || index >= static_cast<int>(tabs.entries.size())) return;
    LeavePage(false);
    FillPage(tabs.entries[static_cast<std::size_t>(index)]);
    m_tab = index;
    tabs.selected = index;
}

void SettingsForm::ChoosePriceListFile()
{
    const std::string& text = Field(kSoubor).text;
    // A relative file name is resolved against the startup directory for the dialog's starting
    // point, and the chosen file is stored relative to that directory again.
    const std::string initial = text.empty() ? m_startupDirectory : ResolvePriceListPath(m_startupDirectory, text);
    const std::optional<std::string> chosen = GetUi().OpenFileName("Otevřít", kPriceListFilter, initial);
    if (chosen) Field(kSoubor).text = RelativeToStartup(m_startupDirectory, *chosen);
}

void SettingsForm::OnActivate(int id)
{
    switch (id) {
    // The field's selection already holds the tab the user clicked; SelectTab resets it to m_tab
    // before moving.
    case kCeniky: SelectTab(Field(kCeniky).selected); break;
    // Copies the last database load's connection text, which may be empty.
    case kDsnZNacteni: Field(kDsn).text = m_connection; break;
    case kSouborVyber: ChoosePriceListFile(); break;
    default: break;
    }
}

bool SettingsForm::CheckField(int id)
{
    // Only the recovery minutes are checked; every other field passes.
    if (id != kObnovaMinuty) return true;
    const CCislo minutes = Number(kObnovaMinuty);
    // An empty value fails, and the bounds are inclusive: 1 and kMaxRecoveryMinutes pass, 0 fails.
    if (!minutes.IsNull() && minutes >= CCislo(1) && minutes <= CCislo(kMaxRecoveryMinutes)) return true;
    RequestFocus(kObnovaMinuty);
    return Tell("Záložní kopie se ukládá nejdříve po 1 a nejpozději po " + std::to_string(kMaxRecoveryMinutes) +
                    " minutách.",
                MessageIcon::Warning);
}

// --- OK ------------------------------------------------------------------------------------------

FormOutcome SettingsForm::Store()
{
    // Checked again before anything is written, so a refused OK writes none of the common
    // settings; pages left earlier stay written.
    if (!CheckField(kObnovaMinuty)) return FormOutcome::Refused;
    WriteText(m_settings, keys::Autor, Field(kAutor).text);
    for (const FlagField& flag : kFlagFields) WriteFlag(m_settings, *flag.key, Field(flag.id).checked);
    WriteInt(m_settings, keys::ObnovaMinuty, static_cast<int>(Number(kObnovaMinuty).RoundToInteger()));
    const std::vector<bool>& checks = Field(kZaokrouhlovanePolozky).checks;
    // Only the lesser of the stored count and the list length is written, with keys numbered from
    // 1.
    const int count = std::min(ReadInt(m_settings, keys::PocetPolozek, 0), static_cast<int>(checks.size()));
    for (int i = 1; i <= count; ++i)
        m_settings.SetInt(kRoundingSection, IndexedKeyName(keys::RoundingStav.name, i),
                          checks[static_cast<std::size_t>(i - 1)] ? 1 : 0);
    // Writes the shown page without asking, since OK confirms it.
    LeavePage(true);
    // "Version" is written only when it differs from this build's text.
    if (ReadText(m_settings, keys::Version) != kVersionText) WriteText(m_settings, keys::Version, kVersionText);
    return FormOutcome::Done;
}

}  // namespace belvo
