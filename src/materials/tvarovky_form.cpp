/*
 * Runs the shaped-brick wall form. The length and height derive the face area as the user leaves
 * either field, and a height is offered as whole courses of the chosen piece. An area typed on its
 * own clears both the length and the height. m_delka and m_vyska are set in Load and on each
 * accepted value, and they decide whether a field has changed. OpeningListsForm handles the
 * opening and slant lists, tied to the length and height fields.
 */
#include "materials/tvarovky_form.h"

#include "catalogue/material.h"
#include "catalogue/material_codes.h"
#include "materials/element_form_support.h"
#include "materials/material_choice.h"
#include "materials/tvarovky.h"
#include "model/form_host.h"

namespace belvo {

namespace {

// The messages and the new-item name that the opening lists use for this wall.
OpeningListTexts TextyTvarovek()
{
    OpeningListTexts texts;
    texts.kratka = "Délka zdi by měla být větší";
    texts.nizka = "Výška zdi by měla být větší";
    texts.novyOtvor = "Otvor";
    texts.plno = "víc konců mít zeď už nemůže";
    texts.konce = 2;
    return texts;
}

}  // namespace

TvarovkyForm::TvarovkyForm(CTvarovky& tvarovky, FormHost& host)
    : OpeningListsForm("Tvarovky", tvarovky, host, TextyTvarovek()), m_tvarovky(tvarovky)
{
    SetHelpTopic("prvky-tvarovky");
    SetItem(tvarovky.hItem);
    AddField(kNazev, FieldKind::Text, "&Název").section = "Tvarovky";
    AddField(kMaterial, FieldKind::Material, "&Materiál");
    AddField(kDelka, FieldKind::Number, "&Délka [mm]").grouping = true;
    AddField(kVyska, FieldKind::Number, "&Výška [mm]").grouping = true;
    AddField(kPlocha, FieldKind::Number, "( &Plocha [mm2] )").grouping = true;
    // Ties the opening and slant lists to the length and height fields.
    AddOpeningLists(kOtvory, kZkoseni, "Zk&osení", kDelka, kVyska);
}

FormOutcome TvarovkyForm::BeforeOpen()
{
    // With no shaped brick in the price list there is nothing to choose, so the form does not
    // open.
    if (RecordsOfGroup(Host().Materials(), kSkupinaTvarovky, true).empty()) return RefuseEmptyMaterialList();
    return FormOutcome::Done;
}

void TvarovkyForm::Load()
{
    Field(kNazev).text = m_tvarovky.Nazev;
    SetMaterials(kMaterial, RecordsOfGroup(Host().Materials(), kSkupinaTvarovky, true));
    UkazMaterialPrvku(*this, kMaterial, m_tvarovky.MaterialText, m_tvarovky.ObjCislo);
    SetNumber(kDelka, m_tvarovky.Delka);
    SetNumber(kVyska, m_tvarovky.Vyska);
    SetNumber(kPlocha, m_tvarovky.Plocha);
    m_delka = Number(kDelka);
    m_vyska = Number(kVyska);
    FillOpeningLists();
}

bool TvarovkyForm::Refuse(int id, const char* text)
{
    RequestFocus(id);
    return Tell(text, MessageIcon::Question);
}

void TvarovkyForm::DeriveArea() { SetNumber(kPlocha, Number(kDelka) * Number(kVyska)); }

bool TvarovkyForm::CheckField(int id)
{
    switch (id) {
    case kDelka: {
        const CCislo delka = Number(kDelka);
        if (!Differs(delka, m_delka)) return true;
        // A length below 1 is refused and not remembered, so it is checked again when the field is
        // left.
        if (delka < CCislo(1)) return Refuse(kDelka, "Délka by měla být větší.");
        DeriveArea();
        m_delka = delka;
        return true;
    }
    case kVyska: {
        // The height is a number of courses in whole millimetres, as the field shows it.
        CCislo vyska = AsShown(Number(kVyska), Field(kVyska).decimals);
        if (!Differs(vyska, m_vyska)) return true;
        if (vyska < CCislo(1)) return Refuse(kVyska, "Výška by měla být větší.");
        if (const CMaterial* piece = SelectedMaterial(kMaterial))
            vyska = ComposableHeight(GetUi(), vyska, CTvarovky::VyskaSaru(*piece), NumberSeparators());
        // Writing the height back makes the field show the height actually accepted after
        // ComposableHeight.
        SetNumber(kVyska, vyska);
        DeriveArea();
        m_vyska = vyska;
        return true;
    }
    case kPlocha: {
        // Compared as the field shows the product: an untouched area is not one of its own.
        const CCislo soucin = AsShown(Number(kDelka) * Number(kVyska), Field(kPlocha).decimals);
        const CCislo plocha = Number(kPlocha);
        // A length of 3000 and a height of 1000 give 3000000 mm². An area field still showing that
        // product counts as untouched.
        if (plocha == soucin) return true;
        if (plocha < CCislo(1)) {
            // An area below 1 is put back to the product before the refusal.
            SetNumber(kPlocha, soucin);
            return Refuse(kPlocha, "Plocha by měla být větší.");
        }
        // An area of its own: the length and height no longer apply.
        SetNumber(kDelka, CCislo(0));
        SetNumber(kVyska, CCislo(0));
        m_delka = CCislo(0);
        m_vyska = CCislo(0);
        return true;
    }
    default: return true;
    }
}

FormOutcome TvarovkyForm::Store()
{
    m_tvarovky.Nazev = Field(kNazev).text;
    m_tvarovky.Delka = Number(kDelka);
    m_tvarovky.Vyska = Number(kVyska);
    m_tvarovky.Plocha = Number(kPlocha);
    // The values taken stay in the element even when the checks below fail.
    Host().SetModified();
    // A refused material returns without relabelling the tree.
    if (!TakeMaterial(kMaterial, m_tvarovky.ObjCislo, m_tvarovky.MaterialText)) return FormOutcome::Refused;
    // An area below kNejmensiPlocha offers to delete the element instead of saving it.
    if (m_tvarovky.Plocha < CCislo(kNejmensiPlocha))
        return AskDelete(AreaQuestion(m_tvarovky.Plocha, NumberSeparators()));
    Host().Relabel(m_tvarovky.hItem, m_tvarovky.TreeLabel(NumberSeparators()));
    return FormOutcome::Done;
}

}  // namespace belvo
