/*
 * Edits a CKusy element in a form: its description, material and piece count, and for some groups
 * also a panel checkbox, a fixed note, the wall material of lintel pieces and three check lists
 * that narrow the material list. The constructor lays out the fields from the element's group.
 * BeforeOpen refuses when the price list offers nothing and otherwise fills the filter lists. Load
 * clears the filters and shows the element's values, each change of a filter list rebuilds the
 * material list through Materialy, and Store writes the values back. The entries of each filter
 * list and the vectors m_typy, m_sirky and m_delky are kept parallel, so entry i stands for value
 * i.
 */
#include "materials/kusy_form.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "catalogue/material.h"
#include "catalogue/material_codes.h"
#include "catalogue/material_list.h"
#include "materials/kusy.h"
#include "materials/material_choice.h"
#include "model/form_host.h"
#include "platform/report_failure.h"

namespace belvo {

namespace {

const char kPoznamkaSmesi[] = "(mimo množství spočítaného u zdiva)";
const char kZakladniMaterialZdi[] = "Zákl. materiál zdi: ";

// The groups whose material list has the filter lists.
bool MaFiltrTypu(int skupina) { return skupina == kSkupinaStropniPanely || skupina == kSkupinaPreklady; }
bool MaFiltrSirky(int skupina) { return MaFiltrTypu(skupina) || skupina == kSkupinaRoletovePreklady; }
// Each predicate includes the one before it: a group that filters by type also filters by width
// and length, and a group that filters by width also filters by length.
bool MaFiltrDelky(int skupina) { return MaFiltrSirky(skupina) || skupina == kSkupinaStropniNosniky; }

// A filter list and the field of the records it looks at.
struct Filtr {
    int field;
    CCislo CMaterial::*hodnota;
    bool (*shown)(int skupina);
};
// One entry per filter list, in the order type, width, length. Every loop over the filters below
// walks this table, so an entry added here gets its visibility, its reset and its condition in
// Materialy.
const Filtr kFiltry[] = {
    {KusyForm::kTyp, &CMaterial::Typ, &MaFiltrTypu},
    {KusyForm::kSirka, &CMaterial::Sirka, &MaFiltrSirky},
    {KusyForm::kDelka, &CMaterial::Delka, &MaFiltrDelky},
};

// Appends `m` unless a record listed before shows the same text. Records of equal texts share
// their order number (the rotated rows of a brick), and a price list keeps the records of one
// order number together, so only the records listed since the last change of order number are
// compared: `run` is the position of the first of them.
void PridejJednou(std::vector<const CMaterial*>& records, std::size_t& run, const CMaterial& m)
{
    // A new run starts when the list is empty or the order number differs from the current run.
    // Example: records A and B both have order number 1 and text X, and C has number 2. A is added
    // and opens the run at 0, B matches A and is dropped, and C moves run to 1 and is added.
    if (run < records.size() && records[run]->ObjCislo == m.ObjCislo) {
        for (std::size_t i = run; i < records.size(); ++i)
            if (records[i]->Nazev == m.Nazev && records[i]->Zavod == m.Zavod) return;
    } else {
        run = records.size();
    }
    records.push_back(&m);
}

}  // namespace

// Fields are added in tab order. Which of the optional fields are visible depends only on the
// element's group, which does not change while the form is open.
KusyForm::KusyForm(CKusy& kusy, FormHost& host)
    : FormModel(kusy.Nazev, FormButtons::SaveBack, host.GetUi(), host.NumberSeparators()),
      m_kusy(kusy),
      m_host(host)
{
    SetItem(kusy.hItem);
    // The help topic follows the element's dynamic type, so lintel pieces get their own topic.
    SetHelpTopic(dynamic_cast<const CKusyPreklady*>(&kusy) != nullptr ? "prvky-preklady" : "prvky-kusy");
    const int skupina = kusy.Skupina;
    const bool filtry = MaFiltrDelky(skupina);

    FormField& popis = AddField(kPopis, FieldKind::Text, "&Popis");
    // Section captions are set only when the group has filter lists, which then stand in a section
    // of their own beside the item's fields.
    if (filtry) popis.section = "Položka";
    AddField(kMaterial, FieldKind::Material, "&Materiál");
    FormField& pocet = AddField(kPocet, FieldKind::Number, "Počet &kusů");
    pocet.grouping = true;
    AddField(kAtyp, FieldKind::CheckBox, "&atyp").visible = skupina == kSkupinaStropniPanely;
    FormField& poznamka = AddField(kPoznamka, FieldKind::ReadOnly, "");
    poznamka.visible = skupina == kSkupinaMaltyOmitky;
    if (poznamka.visible) poznamka.text = kPoznamkaSmesi;
    // Hidden until Load knows whether the element is a lintel piece with a wall material.
    AddField(kZakladniMaterial, FieldKind::ReadOnly, "").visible = false;

    FormField& typ = AddField(kTyp, FieldKind::CheckList, "&Typ");
    if (filtry) {
        typ.section = "Výběr materiálu";
        typ.sectionBeside = true;
    }
    AddField(kSirka, FieldKind::CheckList, "&Šířka");
    AddField(kDelka, FieldKind::CheckList, "&Délka");
    // A list not shown for the group stays in the form but hidden, and NaplnFiltry leaves its
    // entries empty.
    for (const Filtr& filtr : kFiltry) Field(filtr.field).visible = filtr.shown(skupina);
}

bool KusyForm::MaMaterial() const
{
    const CMaterialList& materials = m_host.Materials();
    // For a nonzero group, any record of that group is enough. For group 0, any record whose group
    // code is not negative counts, since negative codes mark the special rows that Materialy also
    // leaves out.
    if (m_kusy.Skupina != 0) return !materials.InGroup(CCislo(m_kusy.Skupina)).empty();
    return std::any_of(materials.begin(), materials.end(), [](const CMaterial& m) { return m.Skupina.Sign() >= 0; });
}

FormOutcome KusyForm::BeforeOpen()
{
    // The filter entries are built once here from the price list and are not rebuilt in Load.
    if (!MaMaterial()) return RefuseEmptyMaterialList();
    NaplnFiltry();
    return FormOutcome::Done;
}

void KusyForm::NaplnFiltry()
{
    const CMaterialList& materials = m_host.Materials();
    const int skupina = m_kusy.Skupina;
    std::set<CCislo> sirky;
    std::set<CCislo> delky;
    // Widths and lengths are gathered for every group with any filter list. std::set sorts them
    // and drops repeats, and null values are left out so that no entry stands for an empty value.
    if (MaFiltrDelky(skupina)) {
        for (const CMaterial& m : materials.InGroup(CCislo(skupina))) {
            if (!m.Sirka.IsNull()) sirky.insert(m.Sirka);
            if (!m.Delka.IsNull()) delky.insert(m.Delka);
        }
    }
    // The type captions of the group: one entry per name, sorted as text, standing for the
    // type of the first caption of that name.
    std::map<std::string, CCislo> typy;
    // Type captions are stored under the negated group code. std::map::emplace keeps the first Typ
    // seen for a name and ignores later records with the same name.
    if (MaFiltrTypu(skupina))
        for (const CMaterial& m : materials.InGroup(CCislo(-skupina))) typy.emplace(m.Nazev, m.Typ);

    const auto naplnCisla = [&](int id, const std::set<CCislo>& hodnoty, std::vector<CCislo>& nese) {
        FormField& field = Field(id);
        field.entries.clear();
        nese.clear();
        // A hidden list keeps no entries and no values, so Materialy finds nothing checked in it.
        // For ceiling beams the width set is gathered but dropped here.
        if (!field.visible) return;
        for (const CCislo& hodnota : hodnoty) {
            field.entries.push_back(hodnota.Format(NumberSeparators()));
            nese.push_back(hodnota);
        }
    };
    naplnCisla(kSirka, sirky, m_sirky);
    naplnCisla(kDelka, delky, m_delky);
    FormField& typ = Field(kTyp);
    typ.entries.clear();
    m_typy.clear();
    for (const auto& [nazev, hodnota] : typy) {
        typ.entries.push_back(nazev);
        m_typy.push_back(hodnota);
    }
    // Every check is cleared and sized to its entries, so checks, entries and value vectors stay
    // the same length.
    for (const Filtr& filtr : kFiltry) Field(filtr.field).checks.assign(Field(filtr.field).entries.size(), false);
}

const std::vector<CCislo>& KusyForm::Hodnoty(int id) const
{
    // Any id other than type or width yields the lengths.
    if (id == kTyp) return m_typy;
    if (id == kSirka) return m_sirky;
    return m_delky;
}

std::vector<const CMaterial*> KusyForm::Materialy() const
{
    // The values that the filters with a checked entry let through.
    struct Podminka {
        CCislo CMaterial::*hodnota;
        std::vector<CCislo> povolene;
    };
    // Within one filter the checked values are alternatives, and across filters every condition
    // must hold. A filter with nothing checked adds no condition. Example: widths 250 and 300 are
    // listed with only 300 checked, and nothing is checked for length, so only records of width
    // 300 pass, whatever their length.
    std::vector<Podminka> podminky;
    for (const Filtr& filtr : kFiltry) {
        if (!filtr.shown(m_kusy.Skupina)) continue;
        const std::vector<bool>& checks = Field(filtr.field).checks;
        const std::vector<CCislo>& hodnoty = Hodnoty(filtr.field);
        Podminka podminka{filtr.hodnota, {}};
        for (std::size_t i = 0; i < checks.size() && i < hodnoty.size(); ++i)
            if (checks[i]) podminka.povolene.push_back(hodnoty[i]);
        if (!podminka.povolene.empty()) podminky.push_back(std::move(podminka));
    }
    const auto projde = [&](const CMaterial& m) {
        return std::all_of(podminky.begin(), podminky.end(), [&](const Podminka& podminka) {
            const CCislo& hodnota = m.*podminka.hodnota;
            // A record with a null value in a filtered field never passes that filter.
            return !hodnota.IsNull() && std::find(podminka.povolene.begin(), podminka.povolene.end(), hodnota) !=
                                            podminka.povolene.end();
        });
    };

    const CMaterialList& materials = m_host.Materials();
    std::vector<const CMaterial*> records;
    std::size_t run = 0;
    // Group 0 has no filter lists, so its records are taken unfiltered.
    if (m_kusy.Skupina == 0) {
        // Every item of the price list except the special rows (type captions, variant mortars).
        records.reserve(materials.size());
        for (const CMaterial& m : materials)
            if (m.Skupina.Sign() >= 0) PridejJednou(records, run, m);
    } else {
        const CMaterialList::Selection skupina = materials.InGroup(CCislo(m_kusy.Skupina));
        records.reserve(skupina.size());
        for (const CMaterial& m : skupina)
            if (podminky.empty() || projde(m)) PridejJednou(records, run, m);
    }
    return records;
}

void KusyForm::Load()
{
    // The filters only help to find a material: going back shows the element's own material
    // among all of its group.
    for (const Filtr& filtr : kFiltry) Field(filtr.field).checks.assign(Field(filtr.field).entries.size(), false);
    SetMaterials(kMaterial, Materialy());
    Field(kPopis).text = m_kusy.Nazev;
    SetNumber(kPocet, m_kusy.Pocet);
    Field(kAtyp).checked = m_kusy.Atyp != 0;
    // Called after SetMaterials because it searches the list that was just set.
    UkazMaterialPrvku(*this, kMaterial, m_kusy.MaterialText, m_kusy.ObjCislo);

    FormField& zakladni = Field(kZakladniMaterial);
    const auto* preklady = dynamic_cast<const CKusyPreklady*>(&m_kusy);
    // Only lintel pieces carry a wall material; for any other CKusy the line stays hidden and
    // empty.
    zakladni.visible = preklady != nullptr && !preklady->ZaklMaterial.empty();
    zakladni.text = zakladni.visible ? kZakladniMaterialZdi + preklady->ZaklMaterial : std::string();
}

void KusyForm::Prefiltruj()
{
    // The selection and the missing-material text are read before the list is replaced, since
    // SetMaterials works on the same field.
    const CMaterial* vybrany = SelectedMaterial(kMaterial);
    const std::string chybi = Field(kMaterial).missing;
    SetMaterials(kMaterial, Materialy());
    FormField& field = Field(kMaterial);
    if (vybrany != nullptr) {
        // Pointers are compared directly: Materialy hands out addresses of records in the host's
        // price list, and these are the same addresses the old list held.
        const auto found = std::find(field.materials.begin(), field.materials.end(), vybrany);
        if (found != field.materials.end()) field.selected = static_cast<int>(found - field.materials.begin());
    } else {
        // With nothing selected, a material the price list lacks is shown again as it was before.
        field.missing = chybi;
    }
}

void KusyForm::OnActivate(int id)
{
    // Only the three filter lists rebuild the material list; any other field is ignored here.
    if (id == kTyp || id == kSirka || id == kDelka)
        RunReporting(GetUi(), "LBN_SELCHANGE\n ", "Chyba", [&] { Prefiltruj(); });
}

bool KusyForm::CheckField(int id)
{
    // A count below 1 is only questioned: the user's answer to Tell decides whether the field is
    // accepted.
    if (id == kPocet && Number(kPocet) < CCislo(1)) return Tell("Nemělo by těch kusů být více ?", MessageIcon::Question);
    return true;
}

FormOutcome KusyForm::Store()
{
    // These are working copies. If TakeMaterial refuses, the form returns before anything is
    // assigned, so the element keeps its old material and every other value.
    std::string objCislo = m_kusy.ObjCislo;
    std::string materialText = m_kusy.MaterialText;
    if (!TakeMaterial(kMaterial, objCislo, materialText)) return FormOutcome::Refused;
    m_kusy.Nazev = Field(kPopis).text;
    m_kusy.Pocet = Number(kPocet);
    m_kusy.Atyp = Field(kAtyp).checked ? 1 : 0;
    m_kusy.ObjCislo = std::move(objCislo);
    m_kusy.MaterialText = std::move(materialText);
    // The element is marked modified before the count check because its values are already
    // written, even if the user is then asked to delete it.
    m_host.SetModified();
    // A count below 1 hands the outcome to AskDelete, and the beam text and tree label are then
    // not updated.
    if (!(m_kusy.Pocet >= CCislo(1)))
        return AskDelete(m_kusy.Pocet.Format(NumberSeparators()) + " kusů být nemůže.\nZrušit položku ?");
    // The next ceiling beams start with the beam chosen last.
    if (m_kusy.Skupina == kSkupinaStropniNosniky) m_host.RememberBeamText(m_kusy.MaterialText);
    m_host.Relabel(m_kusy.hItem, m_kusy.TreeLabel(NumberSeparators()));
    return FormOutcome::Done;
}

}  // namespace belvo
