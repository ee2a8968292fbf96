/*
 * Edits a wall through form fields. Load copies the wall into the fields, CheckField validates
 * each field as it is accepted, and Store writes the fields back. The lists of openings, slants
 * and plinth sections are changed in the wall itself through sub-forms as soon as a button is
 * used, and only Store copies the plain field values. The chosen brick is kept as catalogue number
 * and rotation and looked up again in the current catalogue whenever it is needed. Height checks
 * fit the height to courses of that brick and of the plinth sections in use, offering buildable
 * heights when it does not fit. After each accepted change the sketch is drawn again from the
 * current field values.
 */
#include "walls/zed_form.h"

#include <algorithm>
#include <set>

#include "catalogue/material.h"
#include "catalogue/material_codes.h"
#include "catalogue/material_list.h"
#include "model/form_host.h"
#include "model/height_choice.h"
#include "model/najdi_material.h"
#include "platform/report_failure.h"
#include "platform/ui.h"
#include "settings/settings_keys.h"
#include "walls/okno_form.h"
#include "walls/doplnek.h"
#include "walls/wall_brick_follower.h"
#include "walls/wall_composition.h"
#include "walls/wall_sketch.h"
#include "walls/zed.h"
#include "walls/zed_sokl_form.h"
#include "walls/zkoseni_form.h"

namespace belvo {

namespace {

// The limits start at the larger of these and the stored size. A larger value asks once and then
// becomes the new limit.
constexpr int kDelkaBezOtazky = 20000;  // lengths up to this are taken without asking
constexpr int kVyskaBezOtazky = 3000;   // heights up to this are taken without asking
constexpr int kNejmensiRozmer = 10;     // a wall smaller than this has nothing to cut an opening from
// FreeEnds subtracts the slants' counts from this, so at most two ends can be cut.
constexpr int kKoncuZdi = 2;            // a wall has two ends that a slant may cut

const std::vector<std::string> kListButtons{"přidat", "opravit", "odstranit"};

// A null value is never positive.
bool IsPositive(const CCislo& value) { return !value.IsNull() && value > CCislo(0); }

// For example, 25000 with floor 20000 gives 25000, while null or 15000 gives 20000.
CCislo Larger(const CCislo& value, int floor)
{
    return !value.IsNull() && value > CCislo(floor) ? value : CCislo(floor);
}

// The thickness of a brick as the thickness check lists it: no decimals, five characters wide.
std::string ThicknessLine(const CCislo& sirka)
{
    // The thickness is brought to scale 0 and formatted without separators, then padded on the
    // left to five characters: 240 becomes "  240". Longer texts are left as they are.
    CCislo whole = sirka;
    whole.SetScale(0, true);
    std::string text = whole.Format(Separators{}, 0, 0);
    if (text.size() < 5) text.insert(0, 5 - text.size(), ' ');
    return text;
}

// The free ends of a wall for a slant beside the others (the one at `except` not counted).
CCislo FreeEnds(const std::vector<std::unique_ptr<CZkoseni>>& slants, std::optional<std::size_t> except)
{
    // A slant with a null count adds nothing. For example, two slants with counts 1 and 1,
    // excluding index 1, give 2 - 1 = 1 free end.
    CCislo used(0);
    for (std::size_t i = 0; i < slants.size(); ++i)
        if (i != except && !slants[i]->Pocet.IsNull()) used = used + slants[i]->Pocet;
    return CCislo(kKoncuZdi) - used;
}

// The option bits of the wall's plinth sections, the one at `except` left out.
std::int32_t OtherPlinthOptions(const std::vector<std::unique_ptr<CZedSokl>>& sections, std::optional<std::size_t> except)
{
    // The bits of all other sections are ORed together, so the sub-form can see which options some
    // other section already has.
    std::int32_t bits = 0;
    for (std::size_t i = 0; i < sections.size(); ++i)
        if (i != except) bits |= sections[i]->Volby;
    return bits;
}

}  // namespace

// m_openedObjCislo remembers the brick the wall had when the form opened, so Store can tell the
// lintel pieces when the brick changes.
ZedForm::ZedForm(CZed& zed, FormHost& host)
    : FormModel("Zeď", FormButtons::SaveBack, host.GetUi(), host.NumberSeparators()),
      m_zed(zed),
      m_host(host),
      m_maxDelka(Larger(zed.Delka, kDelkaBezOtazky)),
      m_maxVyska(Larger(zed.Vyska, kVyskaBezOtazky)),
      m_openedObjCislo(zed.ObjCislo)
{
    SetHelpTopic("zed");
    SetItem(zed.hItem);
    AddField(kNazev, FieldKind::Text, "&Název zdi").section = "Zeď";
    AddField(kPocet, FieldKind::Number, "Po&čet zdí");
    AddField(kPopis, FieldKind::Text, "P&opis");
    AddField(kSirka, FieldKind::Number, "Šíř&ka [mm]");
    AddField(kMaterial, FieldKind::Material, "&Materiál");
    AddField(kDelka, FieldKind::Number, "&Délka [mm]").grouping = true;
    AddField(kVyska, FieldKind::Number, "&Výška [mm]").grouping = true;
    AddField(kSkladba, FieldKind::ReadOnly, "Skladba zdi");

    FormField& rohPrvni = AddField(kRohPrvni, FieldKind::CheckBox, "&první konec zdi rohem");
    rohPrvni.section = "Rohy - výpočet doplňků";
    AddField(kRohDruhy, FieldKind::CheckBox, "d&ruhý konec zdi rohem");
    AddField(kVnitrniRohy, FieldKind::Number, "Vnitřní ro&hy").unit = "(plná výška)";
    AddField(kRohy135, FieldKind::Number, "Rohy &135");

    AddField(kTeplaMalta, FieldKind::CheckBox, "Tepelně izolační m&alta").section = "Malta a perlit";
    AddField(kZaklMalta, FieldKind::CheckBox, "Zak&ládací malta  - pouze SB");
    AddField(kSarePerlit, FieldKind::Number, "Počet šárů s p&erlitem").unit = "nad spodním soklem";
    AddField(kOmitkaVnejsi, FieldKind::CheckBox, "vn&ější ( 30 mm )").section = "Tepelně izolační omítka";
    AddField(kOmitkaVnitrni, FieldKind::CheckBox, "vnit&řní ( 30 mm )").besidePrevious = true;

    FormField& otvory = AddField(kOtvory, FieldKind::List, "O&tvory");
    otvory.listButtons = kListButtons;
    otvory.section = "Otvory, zkosení a sokl";
    otvory.sectionBeside = true;
    AddField(kZkoseni, FieldKind::List, "Zkosení na kon&cích zdi").listButtons = kListButtons;
    AddField(kSokl, FieldKind::CheckBox, "&Sokl");
    FormField& obrazek = AddField(kObrazek, FieldKind::Picture, "");
    obrazek.picture = "wall-plinth";
    obrazek.accessibleName = "Obrázek soklu";
    FormField& sokly = AddField(kSokly, FieldKind::List, "");
    sokly.accessibleName = "Sokl";
    sokly.listButtons = kListButtons;
    // The plinth list takes the picture's place; ShowPlinthList makes exactly one of the two
    // visible, following the "Sokl" box.
    sokly.inPlaceOf = kObrazek;
    sokly.visible = false;

    FormField& nakres = AddField(kNakres, FieldKind::Drawing, "");
    nakres.accessibleName = "Nákres zdi";
    nakres.section = "Nákres zdi";
}

// Returns null until a brick has been selected. The brick is found again in the current catalogue
// each time, so nothing points into a list that could be refilled.
const CMaterial* ZedForm::ChosenBrick() const
{
    if (!m_brickObjCislo) return nullptr;
    return NajdiMaterialOtoceni(m_host.Materials(), *m_brickObjCislo, m_brickOtoceni);
}

// Only bricks of the brick group with exactly this thickness and a type passing JeCislo(…, 0) are
// offered. A null thickness leaves the list empty.
void ZedForm::FillBricks(const CCislo& thickness)
{
    std::vector<const CMaterial*> bricks;
    if (!thickness.IsNull()) {
        for (const CMaterial& material : m_host.Materials().InGroup(CCislo(kSkupinaCihly)))
            if (material.Sirka == thickness && JeCislo(material.Typ, 0)) bricks.push_back(&material);
    }
    SetMaterials(kMaterial, std::move(bricks));
}

void ZedForm::Load()
{
    Field(kNazev).text = m_zed.Nazev;
    SetNumber(kPocet, m_zed.Pocet);
    Field(kPopis).text = m_zed.Popis;
    SetNumber(kSirka, m_zed.Sirka);
    SetNumber(kDelka, m_zed.Delka);
    SetNumber(kVyska, m_zed.Vyska);

    // m_thickness is set before CheckThickness can run, so a thickness that is accepted unchanged
    // does not refill the list and lose the selection.
    m_thickness = m_zed.Sirka;
    FillBricks(m_thickness);
    // When the stored text is not offered, the first brick is selected. The warning is given only
    // when a thickness is set, so a new wall with no thickness stays silent.
    if (!SelectMaterialText(kMaterial, m_zed.MaterialText)) {
        if (!m_thickness.IsNull() && m_thickness != CCislo(0))
            GetUi().Message("vybraný materiál neexistuje v aktuálním ceníku", "Pozor", MessageIcon::Warning);
        if (!Field(kMaterial).materials.empty()) Field(kMaterial).selected = 0;
    }
    // The brick is taken from the selection, not from the wall, so a missing stored brick is
    // replaced by the first one offered.
    m_brickObjCislo.reset();
    if (const CMaterial* brick = SelectedMaterial(kMaterial)) {
        m_brickObjCislo = brick->ObjCislo;
        m_brickOtoceni = brick->Otoceni;
    }
    Field(kSkladba).text = m_zed.Skladba;
    // A wall that has never been through this form (imported, or made by a program) shows the
    // composition of its height when it can be built; nothing is asked.
    if (m_zed.Skladba.empty()) {
        if (const CMaterial* brick = ChosenBrick(); brick != nullptr && IsPositive(m_zed.Vyska)) {
            const SkladbaZdi skladba = SlozeniZdi(m_zed.Vyska, *brick, PlinthsInUse(), m_host.Materials());
            if (skladba.vrstvy.lzeSestavit) Field(kSkladba).text = TextSkladby(skladba);
        }
    }

    Field(kSokl).checked = IsPositive(m_zed.Sokl);
    ShowPlinthList();
    // Each section's brick is looked up (its modular height refreshed); a missing one is named.
    for (const auto& section : m_zed.Sokly) {
        if (section->Priprav(m_host.Materials()).brick == nullptr)
            GetUi().Message(section->ObjCislo + " " + section->MaterialText + " není v aktuálním ceníku", "Error",
                            MessageIcon::Error);
    }
    FillPlinthList();
    FillOpeningList();
    FillSlantList();

    // The field ids share names with the option bits: the bits are named with their enumeration.
    Field(kRohPrvni).checked = (m_zed.Rohy & RohyBits::kRohPrvni) != 0;
    Field(kRohDruhy).checked = (m_zed.Rohy & RohyBits::kRohDruhy) != 0;
    SetNumber(kVnitrniRohy, m_zed.VnitrniRohy);
    SetNumber(kRohy135, m_zed.Rohy135);
    Field(kTeplaMalta).checked = (m_zed.TeplaMalta & 1) != 0;
    Field(kZaklMalta).checked = (m_zed.ZaklMalta & 1) != 0;
    Field(kOmitkaVnejsi).checked = (m_zed.Omitka & OmitkaBits::kOmitkaVnejsi) != 0;
    Field(kOmitkaVnitrni).checked = (m_zed.Omitka & OmitkaBits::kOmitkaVnitrni) != 0;
    SetNumber(kSarePerlit, m_zed.SarePerlit);
    UpdateSketch();
}

// A static empty list is returned because the result is a reference and must outlive the call.
const std::vector<std::unique_ptr<CZedSokl>>& ZedForm::PlinthsInUse() const
{
    // The wall's calculation leaves the sections out while "Sokl" is unchecked, so the
    // composition does too: its height is then all base courses.
    static const std::vector<std::unique_ptr<CZedSokl>> none;
    return Field(kSokl).checked ? m_zed.Sokly : none;
}

void ZedForm::ShowPlinthList()
{
    const bool shown = Field(kSokl).checked;
    Field(kSokly).visible = shown;
    Field(kObrazek).visible = !shown;
}

void ZedForm::FillOpeningList()
{
    std::vector<std::string>& entries = Field(kOtvory).entries;
    entries.clear();
    // Openings are listed with the thickness now in the field, not the stored one, which is why
    // CheckThickness refills this list.
    const CCislo thickness = Number(kSirka);
    for (const auto& opening : m_zed.Okna) entries.push_back(opening->ListText(NumberSeparators(), &thickness));
    // std::min only lowers the selection: selection 3 with two entries becomes 1, and an empty
    // list gives -1.
    Field(kOtvory).selected = std::min<int>(Field(kOtvory).selected, static_cast<int>(entries.size()) - 1);
}

void ZedForm::FillSlantList()
{
    std::vector<std::string>& entries = Field(kZkoseni).entries;
    entries.clear();
    for (const auto& slant : m_zed.Zkoseni) entries.push_back(slant->ListText(NumberSeparators()));
    Field(kZkoseni).selected = std::min<int>(Field(kZkoseni).selected, static_cast<int>(entries.size()) - 1);
}

void ZedForm::FillPlinthList()
{
    std::vector<std::string>& entries = Field(kSokly).entries;
    entries.clear();
    for (const auto& section : m_zed.Sokly) entries.push_back(section->ListText(NumberSeparators()));
    Field(kSokly).selected = std::min<int>(Field(kSokly).selected, static_cast<int>(entries.size()) - 1);
}

bool ZedForm::CheckField(int id)
{
    // The sketch is drawn again only when the field passes; a field that fails leaves the last
    // drawing.
    bool good = true;
    switch (id) {
    case kNazev:
        if (Field(kNazev).text.empty()) good = Tell("hodnota musí být vyplněna", MessageIcon::Question);
        break;
    case kPocet:
        if (!(Number(kPocet) >= CCislo(1))) {
            // The count is reset to 1 before the question, so the field holds a valid value
            // whatever the answer.
            SetNumber(kPocet, CCislo(1));
            good = Tell("počet zdí nemůže být menší než 1", MessageIcon::Question);
        }
        break;
    case kSirka: good = CheckThickness(); break;
    case kMaterial:
        if (const CMaterial* brick = SelectedMaterial(kMaterial)) {
            m_brickObjCislo = brick->ObjCislo;
            m_brickOtoceni = brick->Otoceni;
            // A thick wall of a new brick gets the thermal-insulating mortar when the settings
            // ask for it.
            const bool unfinished = !IsPositive(Number(kDelka)) || !IsPositive(Number(kVyska));
            // A missing length or height marks the wall as not yet finished. Only such a wall of
            // 340 mm or more has the mortar ticked, and an existing wall keeps its choice.
            if (unfinished && !m_thickness.IsNull() && m_thickness >= CCislo(340) &&
                ReadFlag(m_host.Settings(), keys::DefTeplaMalta340))
                Field(kTeplaMalta).checked = true;
        } else {
            // With no brick to select, focus goes back to the thickness that filters the list.
            RequestFocus(kSirka);
        }
        break;
    case kVyska: good = CheckHeight(); break;
    case kDelka: good = CheckLength(); break;
    case kVnitrniRohy:
        if (Number(kVnitrniRohy) < CCislo(0)) good = Tell("počet vnitřních rohů snad není záporný", MessageIcon::Question);
        break;
    case kRohy135:
        if (Number(kRohy135) < CCislo(0)) good = Tell("počet vnitřních rohů 135 snad není záporný", MessageIcon::Question);
        break;
    default: break;
    }
    if (good) UpdateSketch();
    return good;
}

bool ZedForm::CheckThickness()
{
    const CMaterialList& materials = m_host.Materials();
    CCislo thickness = Number(kSirka);
    // With an empty catalogue any thickness is accepted, since there is nothing to check it
    // against.
    if (!materials.empty()) {
        std::set<CCislo> valid;
        for (const CMaterial& material : materials.InGroup(CCislo(kSkupinaCihly)))
            if (!material.Sirka.IsNull()) valid.insert(material.Sirka);
        if (thickness.IsNull() || valid.count(thickness) == 0) {
            if (valid.empty()) return Tell("špatně zadná šířka zdi, vyber platnou hodnotu", MessageIcon::Question);
            std::vector<std::string> lines;
            std::vector<CCislo> values(valid.begin(), valid.end());
            // The nearest valid thickness is offered first.
            std::size_t nearest = 0;
            for (std::size_t i = 0; i < values.size(); ++i) {
                lines.push_back(ThicknessLine(values[i]));
                if (!thickness.IsNull() && values[i] <= thickness) nearest = i;
            }
            const std::optional<std::size_t> chosen = GetUi().ChooseFromList(
                kValidationCaption, "špatně zadná šířka zdi, vyber platnou hodnotu", lines, nearest);
            // Cancelling, or an index outside the list, rejects the field.
            if (!chosen || *chosen >= values.size()) return false;
            thickness = values[*chosen];
            SetNumber(kSirka, thickness);
        }
    }
    // A new thickness refills the bricks, selects the first one and relists the openings, then
    // sends the user on to the brick.
    if (m_thickness.IsNull() || thickness != m_thickness) {
        m_thickness = thickness;
        FillBricks(m_thickness);
        if (!Field(kMaterial).materials.empty()) Field(kMaterial).selected = 0;
        FillOpeningList();
        RequestFocus(kMaterial);
    }
    return true;
}

bool ZedForm::CheckHeight()
{
    // Without a brick no height can be checked, so the height is zeroed and accepted. Focus goes
    // to whichever of thickness or brick is still missing.
    if (!m_brickObjCislo) {
        SetNumber(kVyska, CCislo(0));
        RequestFocus(m_thickness.IsNull() ? kSirka : kMaterial);
        return true;
    }
    const CCislo height = Number(kVyska);
    if (!IsPositive(height)) return Tell("taková být výška nemůže ?!", MessageIcon::Question);
    if (height > m_maxVyska) {
        if (GetUi().Message("zadaná výška je velmi vysoká, pokračovat ?", kValidationCaption, MessageIcon::Question,
                            MessageButtons::OkCancel) != Answer::Ok)
            return false;
        // For example, a confirmed 3500 raises the limit to 3500, so the same height is not asked
        // about again.
        m_maxVyska = Larger(height, kVyskaBezOtazky);
    }
    CheckComposition();
    return true;
}

bool ZedForm::CheckLength()
{
    const CCislo length = Number(kDelka);
    if (!IsPositive(length)) return Tell("délka zdi by mohla být větší", MessageIcon::Question);
    if (length > m_maxDelka) {
        if (GetUi().Message("zadaná délka je velmi vysoká, pokračovat ?", kValidationCaption, MessageIcon::Question,
                            MessageButtons::OkCancel) != Answer::Ok)
            return false;
        m_maxDelka = Larger(length, kDelkaBezOtazky);
    }
    return true;
}

// Returns true when there is no brick or the height can be built. Otherwise it returns false, even
// after a height has been chosen, so callers know the typed value was replaced.
bool ZedForm::CheckComposition()
{
    const CMaterial* brick = ChosenBrick();
    if (brick == nullptr) return true;
    const CCislo height = Number(kVyska);
    SkladbaZdi skladba = SlozeniZdi(height, *brick, PlinthsInUse(), m_host.Materials());
    if (skladba.vrstvy.lzeSestavit) {
        Field(kSkladba).text = TextSkladby(skladba);
        return true;
    }
    // No offered height means nothing can be built from this brick; the composition text is then
    // left as it was.
    std::vector<std::string> offered = NabidkaVysekZdi(height, skladba, NumberSeparators());
    if (offered.empty()) return false;
    const CCislo chosen = ChooseHeight(GetUi(), "zadanou výšku nelze z daného materiálu seskládat, vyber výšku",
                                       std::move(offered), height, NumberSeparators());
    if (chosen.IsNull()) return false;
    SetNumber(kVyska, chosen);
    skladba = SlozeniZdi(chosen, *brick, PlinthsInUse(), m_host.Materials());
    // The chosen height is composed again, and the text is cleared if even that height cannot be
    // built.
    Field(kSkladba).text = skladba.vrstvy.lzeSestavit ? TextSkladby(skladba) : std::string();
    return false;
}

void ZedForm::RecheckComposition()
{
    // Only a positive height is checked, so an empty height field raises no question.
    if (IsPositive(Number(kVyska)) && !CheckComposition()) RequestFocus(kVyska);
    UpdateSketch();
}

void ZedForm::OnActivate(int id)
{
    if (id == kSokl) {
        // Toggling "Sokl" changes which sections PlinthsInUse returns, so the composition of the
        // same height must be found again.
        ShowPlinthList();
        RecheckComposition();
        return;
    }
    if (id == kMaterial || id == kRohPrvni || id == kRohDruhy) UpdateSketch();
}

std::optional<std::size_t> ZedForm::SelectedIndex(int list, std::size_t size) const
{
    const int selected = Field(list).selected;
    // A selection of -1 or past the end means nothing is selected.
    if (selected < 0 || static_cast<std::size_t>(selected) >= size) return std::nullopt;
    return static_cast<std::size_t>(selected);
}

bool ZedForm::WallHasSize()
{
    // Openings and slants are placed by the sub-forms within the wall's size, so both length and
    // height must be at least 10 mm first.
    if (!(Number(kDelka) >= CCislo(kNejmensiRozmer))) {
        Tell("Délka zdi by měla být větší", MessageIcon::Question);
        RequestFocus(kDelka);
        return false;
    }
    if (!(Number(kVyska) >= CCislo(kNejmensiRozmer))) {
        Tell("Výška zdi by měla být větší", MessageIcon::Question);
        RequestFocus(kVyska);
        return false;
    }
    return true;
}

void ZedForm::OnListButton(int id, std::size_t button)
{
    static constexpr const char* kOpeningHandlers[] = {"IDC_AddOkno", "IDC_EditOkno", "IDC_DeleteOkno"};
    static constexpr const char* kSlantHandlers[] = {"IDC_AddZkoseni", "IDC_EditZkoseni", "IDC_DeleteZkoseni"};
    static constexpr const char* kPlinthHandlers[] = {"IDC_AddSokl", "IDC_EditSokl", "IDC_DeleteSokl"};
    // Button indices follow kListButtons; a larger index is ignored before it could index the
    // handler tables.
    if (button > kOdstranit) return;
    // Any list other than the openings and the slants is taken as the plinth list.
    const char* handler = id == kOtvory ? kOpeningHandlers[button]
                          : id == kZkoseni ? kSlantHandlers[button]
                                           : kPlinthHandlers[button];
    RunReporting(GetUi(), handler, "Chyba", [&] {
        if (id == kOtvory) {
            if (button == kPridat) AddOpening();
            if (button == kOpravit) EditOpening();
            if (button == kOdstranit) {
                if (const auto index = SelectedIndex(kOtvory, m_zed.Okna.size())) {
                    m_zed.Okna.erase(m_zed.Okna.begin() + static_cast<std::ptrdiff_t>(*index));
                    m_host.SetModified();
                    FillOpeningList();
                }
            }
        } else if (id == kZkoseni) {
            if (button == kPridat) AddSlant();
            if (button == kOpravit) EditSlant();
            if (button == kOdstranit) {
                if (const auto index = SelectedIndex(kZkoseni, m_zed.Zkoseni.size())) {
                    m_zed.Zkoseni.erase(m_zed.Zkoseni.begin() + static_cast<std::ptrdiff_t>(*index));
                    m_host.SetModified();
                    FillSlantList();
                }
            }
        } else if (id == kSokly) {
            if (button == kPridat) AddPlinth();
            if (button == kOpravit) EditPlinth();
            if (button == kOdstranit) {
                if (const auto index = SelectedIndex(kSokly, m_zed.Sokly.size())) {
                    m_zed.Sokly.erase(m_zed.Sokly.begin() + static_cast<std::ptrdiff_t>(*index));
                    m_host.SetModified();
                    FillPlinthList();
                    // Removing a section changes the courses available, so the height is composed
                    // again.
                    RecheckComposition();
                }
            }
        }
    });
    // Drawn again after every button, even when a sub-form was cancelled.
    UpdateSketch();
}

namespace {
OtvorVeZdi WallOfOpening(const std::string& nazev, const CCislo& thickness, const CMaterial* brick)
{
    OtvorVeZdi wall;
    wall.nazev = nazev;
    wall.sirka = thickness;
    // Without a brick, the opening's form gets the wall's name and thickness but no catalogue
    // number or rotation.
    if (brick != nullptr) {
        wall.objCislo = brick->ObjCislo;
        wall.otoceni = brick->Otoceni;
    }
    return wall;
}
}  // namespace

void ZedForm::AddOpening()
{
    if (!WallHasSize()) return;
    auto opening = std::make_unique<COkna>();
    opening->Nazev = "Okno";
    opening->Preklady = kPrekladyNezvoleno;
    OknoForm form(*opening, Number(kDelka), Number(kVyska),
                  WallOfOpening(Field(kNazev).text, Number(kSirka), ChosenBrick()), m_host);
    // The opening is added only when its form is confirmed; otherwise it is discarded with the
    // unique_ptr.
    if (!RunSubForm(form)) return;
    m_zed.Okna.push_back(std::move(opening));
    m_host.SetModified();
    FillOpeningList();
    Field(kOtvory).selected = static_cast<int>(m_zed.Okna.size()) - 1;
}

void ZedForm::EditOpening()
{
    if (!WallHasSize()) return;
    const auto index = SelectedIndex(kOtvory, m_zed.Okna.size());
    if (!index) return;
    OknoForm form(*m_zed.Okna[*index], Number(kDelka), Number(kVyska),
                  WallOfOpening(Field(kNazev).text, Number(kSirka), ChosenBrick()), m_host);
    if (!RunSubForm(form)) return;
    m_host.SetModified();
    FillOpeningList();
}

void ZedForm::AddSlant()
{
    if (!WallHasSize()) return;
    // For example, one slant with a count of 2 leaves 0 free ends, and adding is refused.
    const CCislo free = FreeEnds(m_zed.Zkoseni, std::nullopt);
    if (!(free > CCislo(0))) {
        Tell("víc konců mít zeď už nemůže", MessageIcon::Warning);
        return;
    }
    auto slant = std::make_unique<CZkoseni>();
    slant->Nazev = "Zkoseni";
    ZkoseniForm form(*slant, Number(kDelka), Number(kVyska), free, m_host);
    if (!RunSubForm(form)) return;
    m_zed.Zkoseni.push_back(std::move(slant));
    m_host.SetModified();
    FillSlantList();
    Field(kZkoseni).selected = static_cast<int>(m_zed.Zkoseni.size()) - 1;
}

void ZedForm::EditSlant()
{
    if (!WallHasSize()) return;
    const auto index = SelectedIndex(kZkoseni, m_zed.Zkoseni.size());
    if (!index) return;
    // The slant being edited is left out, so a single slant with a count of 1 sees 2 free ends.
    ZkoseniForm form(*m_zed.Zkoseni[*index], Number(kDelka), Number(kVyska), FreeEnds(m_zed.Zkoseni, index),
                     m_host);
    if (!RunSubForm(form)) return;
    m_host.SetModified();
    FillSlantList();
}

void ZedForm::AddPlinth()
{
    auto section = std::make_unique<CZedSokl>();
    section->Nazev = "Sokl";
    const std::int32_t others = OtherPlinthOptions(m_zed.Sokly, std::nullopt);
    // A new section starts with kSoklVolbyVychozi when some other section already has
    // kSoklKrajovkyDveri, and with kSoklVolbyPrvni otherwise.
    section->Volby = (others & kSoklKrajovkyDveri) != 0 ? kSoklVolbyVychozi : kSoklVolbyPrvni;
    ZedSoklForm form(*section, others, m_host);
    if (!RunSubForm(form)) return;
    m_zed.Sokly.push_back(std::move(section));
    m_host.SetModified();
    FillPlinthList();
    Field(kSokly).selected = static_cast<int>(m_zed.Sokly.size()) - 1;
    RecheckComposition();
}

void ZedForm::EditPlinth()
{
    const auto index = SelectedIndex(kSokly, m_zed.Sokly.size());
    if (!index) return;
    ZedSoklForm form(*m_zed.Sokly[*index], OtherPlinthOptions(m_zed.Sokly, index), m_host);
    if (!RunSubForm(form)) return;
    m_host.SetModified();
    FillPlinthList();
    RecheckComposition();
}

FormOutcome ZedForm::Store()
{
    // Openings and slants must leave some of the wall standing.
    CCislo cut(0);
    // Each area counts times its count, and entries with a null area or count are skipped. For
    // example, height 2500 and length 4000 give 10 000 000; two openings of 1 500 000 leave 7 000
    // 000, so the wall stands.
    for (const auto& opening : m_zed.Okna)
        if (!opening->Plocha.IsNull() && !opening->Pocet.IsNull()) cut = cut + opening->Plocha * opening->Pocet;
    for (const auto& slant : m_zed.Zkoseni)
        if (!slant->Plocha.IsNull() && !slant->Pocet.IsNull()) cut = cut + slant->Plocha * slant->Pocet;
    if (!(Number(kVyska) * Number(kDelka) - cut > CCislo(0)))
        return AskDelete("Otvorů a zkosení je víc než se do zdi vejde.\nZrušit zeď ?");

    const CMaterial* brick = ChosenMaterial(kMaterial);
    // With no brick the form is refused before any field is written, so the wall stays unchanged.
    if (brick == nullptr) return FormOutcome::Refused;
    const std::string materialText = MaterialEntry(kMaterial, static_cast<std::size_t>(Field(kMaterial).selected));

    m_zed.Nazev = Field(kNazev).text;
    m_zed.Popis = Field(kPopis).text;
    m_zed.Pocet = Number(kPocet);
    m_zed.Sirka = Number(kSirka);
    m_zed.Delka = Number(kDelka);
    m_zed.Vyska = Number(kVyska);
    m_zed.MaterialText = materialText;
    m_zed.ObjCislo = brick->ObjCislo;
    m_zed.Otoceni = brick->Otoceni;
    m_zed.Skladba = Field(kSkladba).text;
    m_zed.Rohy = (Field(kRohPrvni).checked ? RohyBits::kRohPrvni : 0) | (Field(kRohDruhy).checked ? RohyBits::kRohDruhy : 0);
    m_zed.VnitrniRohy = Number(kVnitrniRohy);
    m_zed.Rohy135 = Number(kRohy135);
    m_zed.SarePerlit = Number(kSarePerlit);
    m_zed.TeplaMalta = Field(kTeplaMalta).checked ? 1 : 0;
    m_zed.ZaklMalta = Field(kZaklMalta).checked ? 1 : 0;
    m_zed.Omitka = (Field(kOmitkaVnejsi).checked ? OmitkaBits::kOmitkaVnejsi : 0) |
                   (Field(kOmitkaVnitrni).checked ? OmitkaBits::kOmitkaVnitrni : 0);

    std::string label = m_zed.Nazev;
    // The tree label written here ends in "x", e.g. "Zeď, 3x", unlike CZed::TreeLabel.
    if (m_zed.Pocet > CCislo(1)) label += ", " + m_zed.Pocet.Format(NumberSeparators()) + "x";
    m_host.Relabel(m_zed.hItem, label);

    // The lintel pieces of the wall follow its new brick.
    if (m_zed.ObjCislo != m_openedObjCislo) {
        for (const auto& child : m_zed.Prvky)
            if (auto* follower = dynamic_cast<NaCihleZdi*>(child.get()))
                follower->ZmenaCihlyZdi(m_openedObjCislo, m_zed.ObjCislo, m_zed.MaterialText);
        m_openedObjCislo = m_zed.ObjCislo;
    }
    // The sections stay in the list when "Sokl" is unchecked; only this flag turns them off.
    m_zed.Sokl = CCislo(Field(kSokl).checked ? 1 : 0);
    m_host.SetModified();
    return FormOutcome::Done;
}

void ZedForm::UpdateSketch()
{
    WallSketchInput input;
    input.delka = Number(kDelka);
    input.vyska = Number(kVyska);
    input.sirka = Number(kSirka);
    input.brick = ChosenBrick();
    input.withPlinths = Field(kSokl).checked;
    input.okna = &m_zed.Okna;
    input.zkoseni = &m_zed.Zkoseni;
    input.sokly = &m_zed.Sokly;
    // The drawing uses the unsaved field values with the wall's own lists, so it follows every
    // accepted value before Store.
    Field(kNakres).drawing = std::make_shared<const Drawing>(NakresZdi(input, m_host.Materials(), NumberSeparators()));
}

}  // namespace belvo
