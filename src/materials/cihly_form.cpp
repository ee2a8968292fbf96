/*
 * Edits a CCihly. The constructor lays out the fields; BeforeOpen keeps the form closed when the
 * price list has no bricks; Load copies the element into the fields; Store writes them back.
 * CheckField runs for each field left: it refuses negative or oversized values and carries a
 * change down the chain length and height → area, area and thickness → volume → pieces. Typing an
 * area, volume or count that the fields above do not give zeroes those fields, so the typed value
 * becomes the source. Pieces depend on the brick selected when a field is checked.
 */
#include "materials/cihly_form.h"

#include <cstdint>

#include "catalogue/material.h"
#include "catalogue/material_codes.h"
#include "materials/cihly.h"
#include "materials/element_form_support.h"
#include "materials/material_choice.h"
#include "model/form_host.h"

namespace belvo {

namespace {

const CCislo kNula(0);
// Shared by the count, the first-course length and the perlite courses, which may be 0 but not
// negative.
const char kZaporne[] = "Hodnota musí být větší než NULA.";

// Above these the values are refused, except the length, above which the user is only warned.
const CCislo kDlouha(1000000);
// In mm: at most 100 m high and 10 m thick; the length limit of 1 km only warns.
const CCislo kNejvyssi(100000);
const CCislo kNejsirsi(10000);
const CCislo kNejvetsiPlocha(std::int64_t{100000000000});
const CCislo kNejvetsiObjem(std::int64_t{1000000000000000});

}  // namespace

CihlyForm::CihlyForm(CCihly& cihly, FormHost& host)
    : FormModel("Cihly", FormButtons::SaveBack, host.GetUi(), host.NumberSeparators()), m_cihly(cihly), m_host(host)
{
    SetHelpTopic("prvky-cihly");
    SetItem(cihly.hItem);
    // Every number field groups its digits; the field is returned so that callers can set a
    // section or a unit.
    const auto number = [this](int id, const char* label) -> FormField& {
        FormField& field = AddField(id, FieldKind::Number, label);
        field.grouping = true;
        return field;
    };
    AddField(kNazev, FieldKind::Text, "&Název").section = "Cihly";
    AddField(kMaterial, FieldKind::Material, "&Materiál").rotation = true;
    number(kDelka, "&Délka [mm]").section = "Zdivo";
    number(kVyska, "&Výška [mm]");
    number(kSirka, "Šíř&ka [mm]").unit = "( na modul )";
    number(kPlocha, "( &Plocha [mm2] )");
    number(kObjem, "( &Objem [mm3] )");
    number(kKusu, "( Ku&sů )");
    number(kDelkaPrvnihoSaru, "Délka &1. šáru").section = "Malta a perlit";
    number(kPocetSaruSPerlitem, "Počet šárů s p&erlitem");
    AddField(kZakladaciMalta, FieldKind::CheckBox, "Zakládací m&alta");
    AddField(kMaltaNeboLepidlo, FieldKind::CheckBox, "Malta nebo &lepidlo (vždy pro SB)");
}

FormOutcome CihlyForm::BeforeOpen()
{
    // Without any record of the brick group there is nothing to choose, so the form is refused
    // before it opens.
    if (RecordsOfGroup(m_host.Materials(), kSkupinaCihly, false).empty()) return RefuseEmptyMaterialList();
    return FormOutcome::Done;
}

void CihlyForm::Load()
{
    Field(kNazev).text = m_cihly.Nazev;
    SetMaterials(kMaterial, RecordsOfGroup(m_host.Materials(), kSkupinaCihly, false));
    UkazMaterialPrvku(*this, kMaterial, m_cihly.MaterialText, m_cihly.ObjCislo);
    SetNumber(kDelka, m_cihly.Delka);
    SetNumber(kVyska, m_cihly.Vyska);
    SetNumber(kSirka, m_cihly.Sirka);
    SetNumber(kPlocha, m_cihly.Plocha);
    SetNumber(kObjem, m_cihly.Objem);
    SetNumber(kKusu, m_cihly.Kusu);
    SetNumber(kDelkaPrvnihoSaru, m_cihly.DelkaPrvnihoSaru);
    SetNumber(kPocetSaruSPerlitem, m_cihly.PocetSaruSPerlitem);
    Field(kZakladaciMalta).checked = m_cihly.ZakladaciMalta != 0;
    Field(kMaltaNeboLepidlo).checked = m_cihly.MaltaNeboLepidlo != 0;
}

bool CihlyForm::Refuse(int id, const char* text)
{
    RequestFocus(id);
    // Focus first, so the user is back in the refused field once the message closes; the result is
    // what CheckField returns.
    return Tell(text, MessageIcon::Question);
}

CCislo CihlyForm::ModuleVolume() const
{
    const CMaterial* brick = SelectedMaterial(kMaterial);
    return brick != nullptr ? CCihly::ObjemModulu(*brick) : kNula;
}

void CihlyForm::SetPiecesOf(const CCislo& objem)
{
    // The count in the field is the fallback, so without a brick or a volume it stays as it is.
    SetNumber(kKusu, CCihly::KusuObjemu(objem, ModuleVolume(), Number(kKusu)));
}

void CihlyForm::DeriveFromLengthAndHeight()
{
    const CCislo delka = Number(kDelka);
    const CCislo vyska = Number(kVyska);
    // Zero or a negative in either field leaves the area as it was.
    if (!(delka > kNula && vyska > kNula)) return;
    SetNumber(kPlocha, delka * vyska);
    // The new area is carried on at once to the volume and pieces.
    DeriveFromAreaAndThickness();
}

void CihlyForm::DeriveFromAreaAndThickness()
{
    // The fields' values as they show them, so that the checks of the area and the volume find
    // them consistent afterwards.
    const CCislo plocha = Number(kPlocha);
    const CCislo sirka = Number(kSirka);
    if (!(sirka > kNula && plocha > kNula)) return;
    SetNumber(kObjem, plocha * sirka);
    // Pieces come from the volume as the field shows it, not from the unrounded product.
    SetPiecesOf(Number(kObjem));
}

bool CihlyForm::CheckField(int id)
{
    switch (id) {
    case kDelka: {
        const CCislo delka = Number(kDelka);
        // Zero is accepted; only a negative length is refused.
        if (delka < kNula) return Refuse(kDelka, "Délka by měla být větší.");
        // A very long masonry is only questioned: the value stands.
        if (delka > kDlouha) Refuse(kDelka, "Trochu uber,  kilometr je dost.");
        // The first course takes the masonry length only while it is still 0, so a length typed
        // there is not overwritten.
        if (Number(kDelkaPrvnihoSaru) == kNula) SetNumber(kDelkaPrvnihoSaru, delka);
        DeriveFromLengthAndHeight();
        return true;
    }
    case kVyska: {
        const CCislo vyska = Number(kVyska);
        if (vyska < kNula) return Refuse(kVyska, "Výška by měla být větší.");
        if (vyska > kNejvyssi) return Refuse(kVyska, "Zeď nemůže být vyšší 100 metrů, budeš jí muset rozdělit.");
        DeriveFromLengthAndHeight();
        return true;
    }
    case kPlocha: {
        const CCislo plocha = Number(kPlocha);
        if (plocha < kNula) return Refuse(kPlocha, "Plocha by měla být větší.");
        if (plocha > kNejvetsiPlocha) return Refuse(kPlocha, "Plocha by měla být menší.");
        // An area of its own no longer comes from a length and a height.
        if (plocha != AsShown(Number(kDelka) * Number(kVyska), Field(kPlocha).decimals)) {
            SetNumber(kDelka, kNula);
            SetNumber(kVyska, kNula);
        }
        DeriveFromAreaAndThickness();
        return true;
    }
    case kSirka: {
        const CCislo sirka = Number(kSirka);
        if (sirka < kNula) return Refuse(kSirka, "Šířka by měla být větší.");
        if (sirka > kNejsirsi) return Refuse(kSirka, "Od 10 m šířky použij jiný materiál.");
        DeriveFromAreaAndThickness();
        return true;
    }
    case kObjem: {
        const CCislo objem = Number(kObjem);
        if (objem < kNula) return Refuse(kObjem, "Objem by měl být větší.");
        if (objem > kNejvetsiObjem) return Refuse(kObjem, "Objem by měl být menší.");
        // A volume of its own no longer comes from the dimensions.
        if (objem != AsShown(Number(kSirka) * Number(kPlocha), Field(kObjem).decimals)) {
            // All four fields the volume comes from are cleared, not only the thickness and area.
            SetNumber(kSirka, kNula);
            SetNumber(kVyska, kNula);
            SetNumber(kDelka, kNula);
            SetNumber(kPlocha, kNula);
        }
        // A volume of 0 keeps the count already in the field.
        if (objem > kNula) SetPiecesOf(objem);
        return true;
    }
    case kKusu: {
        const CCislo kusu = Number(kKusu);
        if (kusu < kNula) return Refuse(kKusu, kZaporne);
        // A count of its own gives the volume of its bricks; the dimensions no longer apply.
        const CCislo modul = ModuleVolume();
        // The typed count is its own fallback, so without a brick or a volume the two are equal
        // and nothing is cleared. With a module of 300 and a volume of 1000 the volume gives 4:
        // typing 4 changes nothing, typing 5 sets the volume to 1500.
        if (kusu != CCihly::KusuObjemu(Number(kObjem), modul, kusu)) {
            SetNumber(kObjem, CCihly::ObjemKusu(kusu, modul));
            SetNumber(kSirka, kNula);
            SetNumber(kVyska, kNula);
            SetNumber(kDelka, kNula);
            SetNumber(kPlocha, kNula);
        }
        return true;
    }
    case kDelkaPrvnihoSaru:
    case kPocetSaruSPerlitem:
        // Both course fields share the same check.
        if (Number(id) < kNula) return Refuse(id, kZaporne);
        return true;
    default: return true;
    }
}

FormOutcome CihlyForm::Store()
{
    m_cihly.Nazev = Field(kNazev).text;
    m_cihly.Delka = Number(kDelka);
    m_cihly.Vyska = Number(kVyska);
    m_cihly.Sirka = Number(kSirka);
    m_cihly.Plocha = Number(kPlocha);
    m_cihly.Objem = Number(kObjem);
    m_cihly.Kusu = Number(kKusu);
    m_cihly.DelkaPrvnihoSaru = Number(kDelkaPrvnihoSaru);
    m_cihly.PocetSaruSPerlitem = Number(kPocetSaruSPerlitem);
    m_cihly.ZakladaciMalta = Field(kZakladaciMalta).checked ? 1 : 0;
    m_cihly.MaltaNeboLepidlo = Field(kMaltaNeboLepidlo).checked ? 1 : 0;
    // The values taken stay in the element even when the checks below fail.
    m_host.SetModified();
    // A refused material leaves the fields above already written to the element.
    if (!TakeMaterial(kMaterial, m_cihly.ObjCislo, m_cihly.MaterialText)) return FormOutcome::Refused;
    // Under one brick the user is asked whether to delete the element instead.
    if (m_cihly.Kusu < CCislo(1)) return AskDelete("Objem zdiva musí být větší.\nZrušit položku ?");
    // The tree label is refreshed only once the material and the count have passed.
    m_host.Relabel(m_cihly.hItem, m_cihly.TreeLabel(NumberSeparators()));
    return FormOutcome::Done;
}

}  // namespace belvo
