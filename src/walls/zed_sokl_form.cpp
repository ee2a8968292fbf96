/*
 * Edits one plinth section of a wall in a dialog: its description, course count, a width that
 * filters the brick list, the brick, the bottom or top placement and its option bits. BeforeOpen
 * declines to show the dialog when the section's saved width offers no brick. Load copies the
 * section into the fields and calls Povol, which enables options from the placement and from the
 * bits in m_ostatniVolby. CheckField keeps the course count within 1 to 9, and it refills the
 * brick list when the width filter changes, recording the filter in m_filtr. Store writes the
 * fields and the chosen brick's modular sizes back into the section.
 */
#include "walls/zed_sokl_form.h"

#include "catalogue/material.h"
#include "catalogue/material_codes.h"
#include "catalogue/material_list.h"
#include "model/form_host.h"
#include "walls/doplnek.h"
#include "walls/zed_sokl.h"

namespace belvo {

namespace {

constexpr int kVolbaSoklu = 1;  // the radio group of the bottom and top choice
// The allowed course range, 1 to 9, is enforced in CheckField.
const CCislo kNejmeneSaru(1);
const CCislo kNejviceSaru(9);

// The check boxes of the options and their bits, in tab order.
struct Volba {
    int field;
    std::int32_t bit;
};
// Only these five options belong to the bottom placement; Load and ZvoleneVolby both walk this
// table, so a new bottom option needs an entry here.
constexpr Volba kDolniVolby[] = {
    {ZedSoklForm::kDvere, kSoklDvere},
    {ZedSoklForm::kOkna, kSoklOkna},
    {ZedSoklForm::kNejspodnejsi, kSoklNejspodnejsi},
    {ZedSoklForm::kKrajovkyDveri, kSoklKrajovkyDveri},
    {ZedSoklForm::kKrajovkyOkna, kSoklKrajovkyOkna},
};

}  // namespace

// ostatniVolby is the mask SmiMit checks: a bit set in it disables that option unless the section
// itself already holds the bit.
ZedSoklForm::ZedSoklForm(CZedSokl& sokl, std::int32_t ostatniVolby, FormHost& host)
    : FormModel("Sokl", FormButtons::OkCancel, host.GetUi(), host.NumberSeparators()),
      m_sokl(sokl),
      m_ostatniVolby(ostatniVolby),
      m_host(host)
{
    SetHelpTopic("zed-sokl");
    AddField(kPopis, FieldKind::Text, "&Popis");
    AddField(kPocetSaru, FieldKind::Number, "Poče&t řad");
    AddField(kSirka, FieldKind::Number, "Šíř&ka [mm]");
    AddField(kMaterial, FieldKind::Material, "&Materiál").rotation = true;
    // Both radios share group kVolbaSoklu, so checking one unchecks the other.
    FormField& dolni = AddField(kDolni, FieldKind::Radio, "&Dolní - pod základním materiálem (pod okny a krajovkami)");
    dolni.group = kVolbaSoklu;
    AddField(kHorni, FieldKind::Radio, "&Horní - nad základním materiálem (ignoruje zkosení)").group = kVolbaSoklu;
    AddField(kDvere, FieldKind::CheckBox, "Odečíst dv&eře (výška otvoru větší než 2,0m)");
    AddField(kOkna, FieldKind::CheckBox, "Odečíst okn&a");
    AddField(kNejspodnejsi, FieldKind::CheckBox, "&Nejspodnější sokl - pro výpočet zakládací malty");
    AddField(kKrajovkyDveri, FieldKind::CheckBox, "&Vložit případné dolní krajovky dveří");
    AddField(kKrajovkyOkna, FieldKind::CheckBox, "Vložit případné dolní krajovk&y okna");
    AddField(kPreklady, FieldKind::CheckBox, "Odečíst délku přek&ladů");
    AddField(kPerlit, FieldKind::CheckBox, "Sokl s pe&rlitem");
}

std::vector<const CMaterial*> ZedSoklForm::Cihly(const CCislo& filtr) const
{
    // A width of zero or less means no filter, and every matching brick is listed.
    const bool filtered = filtr > CCislo(0);
    std::vector<const CMaterial*> cihly;
    for (const CMaterial& m : m_host.Materials().InGroup(kSkupinaCihly)) {
        // Only bricks of type kTypZakladniCihla or kTypBitSnizena are offered.
        if (!JeCislo(m.Typ, kTypZakladniCihla) && !JeCislo(m.Typ, kTypBitSnizena)) continue;
        // The filter is saved as the chosen brick's modular width, so a brick catalogued at
        // another width of the same module (240 for 250) matches it as well: reopening the
        // dialog finds the section's own brick again.
        if (filtered && !(m.Sirka == filtr || m.ModulSirka() == filtr)) continue;
        cihly.push_back(&m);
    }
    return cihly;
}

void ZedSoklForm::NaplnMaterialy(const CCislo& filtr, const std::string& text)
{
    SetMaterials(kMaterial, Cihly(filtr));
    m_filtr = filtr;
    // When the text matches no entry, the first brick is selected; an empty list leaves the
    // selection untouched.
    if (!SelectMaterialText(kMaterial, text) && !Field(kMaterial).materials.empty()) Field(kMaterial).selected = 0;
}

FormOutcome ZedSoklForm::BeforeOpen()
{
    // A dialog that could offer no brick is not shown at all; the caller keeps the section as
    // it was (a new one is discarded).
    if (Cihly(m_sokl.SirkaModul).empty()) return RefuseEmptyMaterialList();
    return FormOutcome::Done;
}

void ZedSoklForm::Load()
{
    Field(kPopis).text = m_sokl.Nazev;
    SetNumber(kPocetSaru, m_sokl.PocetSaru);
    SetNumber(kSirka, m_sokl.SirkaModul);
    NaplnMaterialy(m_sokl.SirkaModul, m_sokl.MaterialText);
    // A section without kSoklDolni is shown as top, so exactly one radio is checked.
    const bool dolni = (m_sokl.Volby & kSoklDolni) != 0;
    Field(kDolni).checked = dolni;
    Field(kHorni).checked = !dolni;
    for (const Volba& volba : kDolniVolby) Field(volba.field).checked = (m_sokl.Volby & volba.bit) != 0;
    Field(kPreklady).checked = (m_sokl.Volby & kSoklPreklady) != 0;
    Field(kPerlit).checked = (m_sokl.Volby & kSoklPerlit) != 0;
    Povol();
}

bool ZedSoklForm::SmiMit(std::int32_t bit) const
{
    // For example, an option already held by this section stays allowed; an option held only in
    // m_ostatniVolby is refused.
    return (m_sokl.Volby & bit) != 0 || (m_ostatniVolby & bit) == 0;
}

void ZedSoklForm::Povol()
{
    const bool dolni = Field(kDolni).checked;
    Field(kDvere).enabled = dolni;
    Field(kOkna).enabled = dolni;
    // The bottom options that one section of a wall holds at most keep their state with the
    // top choice; saving ignores them then.
    Field(kNejspodnejsi).enabled = SmiMit(kSoklNejspodnejsi);
    Field(kKrajovkyDveri).enabled = SmiMit(kSoklKrajovkyDveri);
    Field(kKrajovkyOkna).enabled = SmiMit(kSoklKrajovkyOkna);
    // Lintels can be subtracted only for a top section.
    Field(kPreklady).enabled = !dolni && SmiMit(kSoklPreklady);
}

void ZedSoklForm::OnActivate(int id)
{
    if (id == kDolni || id == kHorni) Povol();
}

bool ZedSoklForm::CheckField(int id)
{
    switch (id) {
    case kPocetSaru: {
        const CCislo pocet = Number(kPocetSaru);
        const char* chyba = nullptr;
        // For example, a count of 12 gives the second message, resets the field to 1 and returns
        // Tell's answer.
        if (pocet < kNejmeneSaru) chyba = "Počet šárů soklu nemůže být menší než 1";
        else if (pocet > kNejviceSaru) chyba = "Počet šárů soklu nemůže být větší než 9";
        if (chyba) {
            SetNumber(kPocetSaru, kNejmeneSaru);
            return Tell(chyba, MessageIcon::Question);
        }
        // A section is built of whole courses.
        SetNumber(kPocetSaru, pocet);
        return true;
    }
    case kSirka: {
        const CCislo filtr = Number(kSirka);
        const bool filtered = filtr > CCislo(0);
        // No refill when both the new and the old filter are off, or both are on with the same
        // width; for example 250 after 250 returns at once, while 300 after 250 refills.
        if (filtered == (m_filtr > CCislo(0)) && (!filtered || filtr == m_filtr)) return true;
        std::vector<const CMaterial*> cihly = Cihly(filtr);
        // With no brick for the new width, the old list and m_filtr are kept.
        if (cihly.empty()) return Tell(kEmptyMaterialListText, MessageIcon::Question);
        const CMaterial* predtim = SelectedMaterial(kMaterial);
        // The previous brick's entry text lets NaplnMaterialy select the same brick in the new
        // list when it is still there.
        const std::string text = predtim != nullptr ? MaterialEntryText(*predtim, true) : std::string();
        NaplnMaterialy(filtr, text);
        if (SelectedMaterial(kMaterial) == predtim) return true;
        // Another brick is selected now: the user sees it before anything is saved.
        RequestFocus(kMaterial);
        return false;
    }
    default: return true;
    }
}

std::int32_t ZedSoklForm::ZvoleneVolby() const
{
    std::int32_t volby = 0;
    // A check box counts only while enabled, so states kept under a disabled box are dropped on
    // saving.
    const auto zaskrtnuto = [&](int field) { return Field(field).checked && Field(field).enabled; };
    if (Field(kDolni).checked) {
        volby |= kSoklDolni;
        for (const Volba& volba : kDolniVolby)
            if (zaskrtnuto(volba.field)) volby |= volba.bit;
    } else {
        volby |= kSoklHorni;
        if (zaskrtnuto(kPreklady)) volby |= kSoklPreklady;
    }
    // Perlite is saved with either placement.
    if (Field(kPerlit).checked) volby |= kSoklPerlit;
    return volby;
}

FormOutcome ZedSoklForm::Store()
{
    const CMaterial* cihla = ChosenMaterial(kMaterial);
    // Without a chosen brick nothing is written and the section stays as it was.
    if (cihla == nullptr) return FormOutcome::Refused;
    m_sokl.Nazev = Field(kPopis).text;
    m_sokl.PocetSaru = Number(kPocetSaru);
    m_sokl.Volby = ZvoleneVolby();
    m_sokl.ObjCislo = cihla->ObjCislo;
    m_sokl.Otoceni = cihla->Otoceni;
    m_sokl.MaterialText = MaterialEntryText(*cihla, true);
    // The modular width saved here is the filter BeforeOpen and Load use next time.
    m_sokl.VyskaModul = cihla->ModulVyska();
    m_sokl.SirkaModul = cihla->ModulSirka();
    m_host.SetModified();
    return FormOutcome::Done;
}

}  // namespace belvo
