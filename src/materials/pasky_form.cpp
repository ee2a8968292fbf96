/*
 * Edits a CPasky: its name, strip material, length, height and area, two hidden corner boxes, and
 * the lists of openings and slants from OpeningListsForm. The length and height define the area,
 * and typing an area that differs from their product makes the area stand alone, clearing both of
 * them and the corners. m_delka and m_vyska hold the last accepted length and height so that
 * CheckField reacts only to real changes. Store writes every value, then takes the material, and
 * asks to delete a facing whose area is too small.
 */
#include "materials/pasky_form.h"

#include "catalogue/material.h"
#include "catalogue/material_codes.h"
#include "materials/element_form_support.h"
#include "materials/material_choice.h"
#include "materials/pasky.h"
#include "model/form_host.h"

namespace belvo {

namespace {

OpeningListTexts TextyPasku()
{
    OpeningListTexts texts;
    texts.kratka = "Délka obkladu by měla být větší";
    texts.nizka = "Výška obkladu by měla být větší";
    texts.novyOtvor = "Okno";
    texts.plno = "víc zkosení mít obklad už nemůže";
    // Two ends: all slants together may take at most two.
    texts.konce = 2;
    return texts;
}

}  // namespace

PaskyForm::PaskyForm(CPasky& pasky, FormHost& host)
    : OpeningListsForm("Cihelný obklad", pasky, host, TextyPasku()), m_pasky(pasky)
{
    SetHelpTopic("prvky-pasky");
    SetItem(pasky.hItem);
    AddField(kNazev, FieldKind::Text, "&Název").section = "Cihelný obklad";
    AddField(kMaterial, FieldKind::Material, "&Materiál");
    AddField(kDelka, FieldKind::Number, "&Délka [mm]").grouping = true;
    AddField(kVyska, FieldKind::Number, "&Výška [mm]").grouping = true;
    AddField(kPlocha, FieldKind::Number, "( &Plocha [mm2] )").grouping = true;
    // The corner boxes are kept out of sight: they carry the element's corners through the form
    // without offering them.
    FormField& prvni = AddField(kPrvniRoh, FieldKind::CheckBox, "první &roh");
    prvni.section = "Rohy - výpočet doplňků";
    prvni.visible = false;
    AddField(kDruhyRoh, FieldKind::CheckBox, "dru&hý roh").visible = false;
    // Openings and slants are checked against the length and height fields.
    AddOpeningLists(kOtvory, kZkoseni, "Zkosení na kon&cích zdi", kDelka, kVyska);
}

FormOutcome PaskyForm::BeforeOpen()
{
    // The form does not open when the price list has no records in the facing strip group.
    if (RecordsOfGroup(Host().Materials(), kSkupinaObkladovePasky, true).empty()) return RefuseEmptyMaterialList();
    return FormOutcome::Done;
}

void PaskyForm::Load()
{
    Field(kNazev).text = m_pasky.Nazev;
    SetMaterials(kMaterial, RecordsOfGroup(Host().Materials(), kSkupinaObkladovePasky, true));
    UkazMaterialPrvku(*this, kMaterial, m_pasky.MaterialText, m_pasky.ObjCislo);
    SetNumber(kDelka, m_pasky.Delka);
    SetNumber(kVyska, m_pasky.Vyska);
    SetNumber(kPlocha, m_pasky.Plocha);
    // Read back from the fields, so the remembered values match what the fields hold and an
    // unchanged field compares equal.
    m_delka = Number(kDelka);
    m_vyska = Number(kVyska);
    Field(kPrvniRoh).checked = (m_pasky.Rohy & CPasky::kPrvniRoh) != 0;
    Field(kDruhyRoh).checked = (m_pasky.Rohy & CPasky::kDruhyRoh) != 0;
    // A facing given by its area alone has no ends to put corners at.
    EnableCorners(m_pasky.Delka > CCislo(0) || !(m_pasky.Plocha > CCislo(0)));
    FillOpeningLists();
}

bool PaskyForm::Refuse(int id, const char* text)
{
    RequestFocus(id);
    // Focus is requested first so that it lands on the refused field after the message; the answer
    // to Tell is the check's result.
    return Tell(text, MessageIcon::Question);
}

void PaskyForm::EnableCorners(bool enabled)
{
    Field(kPrvniRoh).enabled = enabled;
    Field(kDruhyRoh).enabled = enabled;
}

void PaskyForm::DeriveArea()
{
    SetNumber(kPlocha, Number(kDelka) * Number(kVyska));
    // A derived area always has ends, so the corners come back even after an area was typed on its
    // own.
    EnableCorners(true);
}

bool PaskyForm::CheckField(int id)
{
    switch (id) {
    case kDelka: {
        const CCislo delka = Number(kDelka);
        // An unchanged length leaves the area alone, so an area typed on its own is not
        // overwritten when the user leaves this field.
        if (!Differs(delka, m_delka)) return true;
        if (delka < CCislo(0)) return Refuse(kDelka, "Délka obkladu by měla být větší");
        DeriveArea();
        m_delka = delka;
        return true;
    }
    case kVyska: {
        // The height is a number of courses in whole millimetres, as the field shows it.
        CCislo vyska = AsShown(Number(kVyska), Field(kVyska).decimals);
        if (!Differs(vyska, m_vyska)) return true;
        if (vyska < CCislo(0)) return Refuse(kVyska, "Výška obkladu by měla být větší.");
        if (const CMaterial* strip = SelectedMaterial(kMaterial))
            vyska = ComposableHeight(GetUi(), vyska, CPasky::VyskaSaru(*strip), NumberSeparators());
        SetNumber(kVyska, vyska);
        DeriveArea();
        m_vyska = vyska;
        return true;
    }
    case kPlocha: {
        // Compared as the field shows the product: an untouched area is not one of its own.
        const CCislo soucin = AsShown(Number(kDelka) * Number(kVyska), Field(kPlocha).decimals);
        const CCislo plocha = Number(kPlocha);
        // Example: a length of 2000 and a height of 1000 show an area of 2000000, and that value
        // counts as untouched.
        if (plocha == soucin) return true;
        if (plocha < CCislo(0)) {
            // A negative area is replaced by the product before the refusal.
            SetNumber(kPlocha, soucin);
            return Refuse(kPlocha, "Plocha obkladu by měla být větší.");
        }
        // The typed area stands alone: no length and height, and no ends for corners.
        SetNumber(kDelka, CCislo(0));
        SetNumber(kVyska, CCislo(0));
        m_delka = CCislo(0);
        m_vyska = CCislo(0);
        Field(kPrvniRoh).checked = false;
        Field(kDruhyRoh).checked = false;
        EnableCorners(false);
        return true;
    }
    default: return true;
    }
}

FormOutcome PaskyForm::Store()
{
    m_pasky.Nazev = Field(kNazev).text;
    m_pasky.Delka = Number(kDelka);
    m_pasky.Vyska = Number(kVyska);
    m_pasky.Plocha = Number(kPlocha);
    m_pasky.Rohy = (Field(kPrvniRoh).checked ? CPasky::kPrvniRoh : 0) | (Field(kDruhyRoh).checked ? CPasky::kDruhyRoh : 0);
    // The values taken stay in the element even when the checks below fail.
    Host().SetModified();
    // TakeMaterial writes straight into the element's order number and material text.
    if (!TakeMaterial(kMaterial, m_pasky.ObjCislo, m_pasky.MaterialText)) return FormOutcome::Refused;
    // An area below kNejmensiPlocha hands the outcome to AskDelete, and the tree label is then not
    // refreshed.
    if (m_pasky.Plocha < CCislo(kNejmensiPlocha)) return AskDelete(AreaQuestion(m_pasky.Plocha, NumberSeparators()));
    Host().Relabel(m_pasky.hItem, m_pasky.TreeLabel(NumberSeparators()));
    return FormOutcome::Done;
}

}  // namespace belvo
