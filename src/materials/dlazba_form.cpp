/*
 * Edits a CDlazba. The length and width give the area, or a typed area stands alone and clears
 * them. The opening and slant lists come from OpeningListsForm, with the texts built here.
 * CheckField compares each size with the value accepted last, so only real changes are checked and
 * the area derived again. Store writes the sizes back before the material and area checks, and
 * relabels the tree item only when both pass.
 */
#include "materials/dlazba_form.h"

#include <string>

#include "catalogue/material_codes.h"
#include "materials/dlazba.h"
#include "materials/element_form_support.h"
#include "materials/material_choice.h"
#include "model/form_host.h"

namespace belvo {

namespace {

// A paved area is a rectangle: a slant may cut each of its four corners.
constexpr int kRohyPlochy = 4;

OpeningListTexts TextyDlazby()
{
    OpeningListTexts texts;
    texts.kratka = "Délka dlažby by měla být větší";
    texts.nizka = "Šířka dlažby by měla být větší";
    texts.novyOtvor = "Otvor";
    texts.plno = "víc zkosení mít dlažba už nemůže";
    texts.konce = kRohyPlochy;
    texts.sirkaMistoVysky = true;
    return texts;
}

std::string NazevFormulare(const CDlazba& dlazba)
{
    // Formwork boards use the same class, and only the group tells them apart, so the title and
    // the section heading follow it.
    return dlazba.Skupina == kSkupinaSalovaciDesky ? "Šalovací desky" : "Dlažba";
}

}  // namespace

DlazbaForm::DlazbaForm(CDlazba& dlazba, FormHost& host)
    : OpeningListsForm(NazevFormulare(dlazba), dlazba, host, TextyDlazby()), m_dlazba(dlazba)
{
    SetHelpTopic("prvky-dlazba");
    SetItem(dlazba.hItem);
    AddField(kNazev, FieldKind::Text, "&Název").section = NazevFormulare(dlazba);
    AddField(kMaterial, FieldKind::Material, "&Materiál");
    AddField(kDelka, FieldKind::Number, "&Délka [mm]").grouping = true;
    AddField(kSirka, FieldKind::Number, "Šíř&ka [mm]").grouping = true;
    AddField(kPlocha, FieldKind::Number, "( &Plocha [mm2] )").grouping = true;
    AddOpeningLists(kOtvory, kZkoseni, "Zk&osení", kDelka, kSirka);
}

FormOutcome DlazbaForm::BeforeOpen()
{
    // Only pieces (type 0) count, the same filter Load applies to the list.
    if (RecordsOfGroup(Host().Materials(), m_dlazba.Skupina, true).empty()) return RefuseEmptyMaterialList();
    return FormOutcome::Done;
}

void DlazbaForm::Load()
{
    Field(kNazev).text = m_dlazba.Nazev;
    SetMaterials(kMaterial, RecordsOfGroup(Host().Materials(), m_dlazba.Skupina, true));
    UkazMaterialPrvku(*this, kMaterial, m_dlazba.MaterialText, m_dlazba.ObjCislo);
    SetNumber(kDelka, m_dlazba.Delka);
    SetNumber(kSirka, m_dlazba.Sirka);
    SetNumber(kPlocha, m_dlazba.Plocha);
    // The baselines are read back from the fields, so they hold the values as shown, and leaving a
    // field untouched does not check it again.
    m_delka = Number(kDelka);
    m_sirka = Number(kSirka);
    FillOpeningLists();
}

bool DlazbaForm::Refuse(int id, const char* text)
{
    RequestFocus(id);
    return Tell(text, MessageIcon::Question);
}

void DlazbaForm::DeriveArea() { SetNumber(kPlocha, Number(kDelka) * Number(kSirka)); }

bool DlazbaForm::CheckField(int id)
{
    switch (id) {
    case kDelka: {
        const CCislo delka = Number(kDelka);
        // For example, leaving 2000 unchanged returns at once, while typing 2500 with a width of
        // 1500 derives an area of 3,750,000 mm².
        if (!Differs(delka, m_delka)) return true;
        // The baseline is not updated on refusal, so the same bad value is checked again when the
        // field is left next time.
        if (delka < CCislo(1)) return Refuse(kDelka, "Délka dlažby by měla být větší.");
        DeriveArea();
        m_delka = delka;
        return true;
    }
    case kSirka: {
        const CCislo sirka = Number(kSirka);
        if (!Differs(sirka, m_sirka)) return true;
        if (sirka < CCislo(1)) return Refuse(kSirka, "Šířka dlažby by měla být větší.");
        DeriveArea();
        m_sirka = sirka;
        return true;
    }
    case kPlocha: {
        // Compared as the field shows the product: an untouched area is not one of its own.
        const CCislo soucin = AsShown(Number(kDelka) * Number(kSirka), Field(kPlocha).decimals);
        const CCislo plocha = Number(kPlocha);
        // For example, with length 2000 and width 1500 the product is 3,000,000. Leaving that
        // value is accepted, while typing 3,500,000 clears both sizes to 0.
        if (plocha == soucin) return true;
        if (plocha < CCislo(1)) {
            // An area that is too small is put back to the product before the user is told.
            SetNumber(kPlocha, soucin);
            return Refuse(kPlocha, "Plocha dlažby by měla být větší.");
        }
        // The typed area stands alone: the length and width no longer apply.
        SetNumber(kDelka, CCislo(0));
        SetNumber(kSirka, CCislo(0));
        m_delka = CCislo(0);
        m_sirka = CCislo(0);
        return true;
    }
    default: return true;
    }
}

FormOutcome DlazbaForm::Store()
{
    m_dlazba.Nazev = Field(kNazev).text;
    m_dlazba.Delka = Number(kDelka);
    m_dlazba.Sirka = Number(kSirka);
    m_dlazba.Plocha = Number(kPlocha);
    // The values taken stay in the element even when the checks below fail.
    Host().SetModified();
    if (!TakeMaterial(kMaterial, m_dlazba.ObjCislo, m_dlazba.MaterialText)) return FormOutcome::Refused;
    // An area under 16000 mm² asks whether to delete the element, and the sizes already written
    // stay.
    if (m_dlazba.Plocha < CCislo(kNejmensiPlocha)) return AskDelete(AreaQuestion(m_dlazba.Plocha, NumberSeparators()));
    Host().Relabel(m_dlazba.hItem, m_dlazba.TreeLabel(NumberSeparators()));
    return FormOutcome::Done;
}

}  // namespace belvo
