/*
 * Runs the form shared by the bay ceilings. It loads an element's fields, derives the pieces again
 * whenever the bay length, the number of bays or the material changes, and writes everything back
 * on Store. Celkem computes the pieces through KusuNaPole and KusuCelkem. OdvodKusy shows them
 * only while the number of bays is positive, and KontrolaKusu clears the length and bays when the
 * user types pieces of their own. m_delka and m_pocetPoli are set in Load and on each accepted
 * value, and they decide whether a field counts as changed.
 */
#include "materials/stropni_pole_form.h"

#include "catalogue/material.h"
#include "foundation/errors.h"
#include "materials/element_form_support.h"
#include "materials/material_choice.h"
#include "materials/strop.h"
#include "model/form_host.h"
#include "platform/ui.h"

namespace belvo {

namespace {

const CCislo kNula(0);
const CCislo kJedna(1);

}  // namespace

StropniPoleForm::StropniPoleForm(std::string title, CStropniPole& pole, int skupina, bool jenKusy, FormHost& host)
    : FormModel(std::move(title), FormButtons::SaveBack, host.GetUi(), host.NumberSeparators()),
      m_pole(pole),
      m_skupina(skupina),
      m_jenKusy(jenKusy),
      m_host(host)
{
    SetItem(pole.hItem);
    AddField(kPopis, FieldKind::Text, "&Popis");
    AddField(kMaterial, FieldKind::Material, "&Materiál");
    AddField(kDelka, FieldKind::Number, "&Délka [mm]").grouping = true;
    AddField(kPocetPoli, FieldKind::Number, "Počet po&lí").grouping = true;
    AddField(kPocetKusu, FieldKind::Number, "Počet &kusů").grouping = true;
}

std::vector<const CMaterial*> StropniPoleForm::Materialy() const
{
    return RecordsOfGroup(m_host.Materials(), m_skupina, m_jenKusy);
}

FormOutcome StropniPoleForm::BeforeOpen()
{
    // With no record in the group nothing could be chosen, so the form refuses to open.
    if (Materialy().empty()) return RefuseEmptyMaterialList();
    return FormOutcome::Done;
}

void StropniPoleForm::Load()
{
    Field(kPopis).text = m_pole.Nazev;
    SetMaterials(kMaterial, Materialy());
    UkazMaterialPrvku(*this, kMaterial, m_pole.MaterialText, m_pole.ObjCislo);
    SetNumber(kDelka, m_pole.Delka);
    SetNumber(kPocetPoli, m_pole.PocetPoli);
    SetNumber(kPocetKusu, m_pole.PocetKusu);
    // What the fields show is what counts as unchanged.
    m_delka = Number(kDelka);
    m_pocetPoli = Number(kPocetPoli);
}

std::optional<CCislo> StropniPoleForm::Celkem() const
{
    const CMaterial* piece = SelectedMaterial(kMaterial);
    if (piece == nullptr) return std::nullopt;
    try {
        // For 3000 mm bays of a piece with a 250 mm modular length, KusuNaPole gives 12 per bay
        // before KusuCelkem multiplies by the number of bays.
        return KusuCelkem(KusuNaPole(Number(kDelka), *piece), Number(kPocetPoli));
    } catch (const CSeException&) {
        return std::nullopt;  // an absurd length or number of bays: the pieces are left as typed
    }
}

void StropniPoleForm::OdvodKusy()
{
    // Zero bays mark pieces that stand alone, which KontrolaKusu sets, so pieces typed by hand are
    // not overwritten.
    if (!(Number(kPocetPoli) > kNula) || Number(kDelka) < kNula) return;
    if (const std::optional<CCislo> celkem = Celkem()) SetNumber(kPocetKusu, *celkem);
}

bool StropniPoleForm::KontrolaDelky()
{
    const CCislo delka = Number(kDelka);
    if (!Differs(delka, m_delka)) return true;
    // A negative length is not remembered, so the same value is checked again next time. Tell's
    // answer becomes the check's result.
    if (delka < kNula) return Tell("Délka by snad měla být větší ?", MessageIcon::Question);
    m_delka = delka;
    OdvodKusy();
    return true;
}

bool StropniPoleForm::KontrolaPoli()
{
    const CCislo pocet = Number(kPocetPoli);
    if (!Differs(pocet, m_pocetPoli)) return true;
    // Fewer than one bay is questioned and not remembered.
    if (pocet < kJedna) return Tell("Nemělo by těch polí být více ?", MessageIcon::Question);
    m_pocetPoli = pocet;
    OdvodKusy();
    return true;
}

bool StropniPoleForm::KontrolaKusu()
{
    const CCislo kusy = Number(kPocetKusu);
    const std::optional<CCislo> celkem = Celkem();
    if (celkem && kusy == *celkem) return true;
    if (kusy < kJedna) {
        // Too few pieces are set back to the derived count, when there is one, before the
        // question.
        if (celkem) SetNumber(kPocetKusu, *celkem);
        return Tell("Nemělo by těch kusů být více ?", MessageIcon::Question);
    }
    // Without a material the pieces cannot be told from the bays, so these are kept with them.
    if (!celkem) return true;
    // Pieces of their own: the bays no longer say how many there are.
    SetNumber(kDelka, kNula);
    // Clearing the remembered values too makes the next length or bays entry count as a change.
    SetNumber(kPocetPoli, kNula);
    m_delka = kNula;
    m_pocetPoli = kNula;
    return true;
}

bool StropniPoleForm::CheckField(int id)
{
    switch (id) {
    case kDelka: return KontrolaDelky();
    case kPocetPoli: return KontrolaPoli();
    case kPocetKusu: return KontrolaKusu();
    default: return true;
    }
}

void StropniPoleForm::OnActivate(int id)
{
    // Another piece has another length: pieces that follow from a bay length follow the new
    // piece too, so that they are not saved for the old one.
    if (id == kMaterial && !Number(kDelka).IsNull()) OdvodKusy();
}

void StropniPoleForm::UlozPole()
{
    m_pole.Nazev = Field(kPopis).text;
    m_pole.Delka = Number(kDelka);
    m_pole.PocetPoli = Number(kPocetPoli);
    m_pole.PocetKusu = Number(kPocetKusu);
}

FormOutcome StropniPoleForm::Store()
{
    // The fields go into the element and the project is marked modified before the checks. A
    // refused material or a deletion question therefore still leaves the typed values in the
    // element.
    UlozPole();
    m_host.SetModified();
    if (!TakeMaterial(kMaterial, m_pole.ObjCislo, m_pole.MaterialText)) {
        RequestFocus(kMaterial);
        return FormOutcome::Refused;
    }
    // Fewer than one piece offers to delete the element instead of saving it.
    if (m_pole.PocetKusu < kJedna)
        return AskDelete(m_pole.PocetKusu.Format(NumberSeparators()) + " kusů být nemůže.\nZrušit položku ?");
    // The tree label is refreshed only once every check has passed.
    m_host.Relabel(m_pole.hItem, m_pole.TreeLabel(NumberSeparators()));
    return FormOutcome::Done;
}

}  // namespace belvo
