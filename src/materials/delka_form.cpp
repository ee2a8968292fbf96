/*
 * Edits a CDelka through a form whose length and piece fields follow each other through the chosen
 * material's catalogued length. BeforeOpen refuses to open when the element's group has no
 * materials. Load fills the group's material list and works out the piece count. CheckField keeps
 * the two numbers in step as the user edits them and snaps the length to whole pieces. Store
 * writes everything back and relabels the tree item.
 */
#include "materials/delka_form.h"

#include "catalogue/material.h"
#include "catalogue/material_list.h"
#include "materials/delka.h"
#include "materials/material_choice.h"
#include "model/form_host.h"
#include "model/najdi_material.h"

namespace belvo {

namespace {

// A record whose length the pieces can be counted by; a price list may lack the length.
const CMaterial* SDelkou(const CMaterial* material)
{
    // A null or non-positive length would break the division in KusyNaDelku, so such a record
    // counts as having no length.
    return material != nullptr && !material->Delka.IsNull() && material->Delka > CCislo(0) ? material : nullptr;
}

}  // namespace

DelkaForm::DelkaForm(CDelka& delka, FormHost& host)
    : FormModel(delka.Nazev, FormButtons::SaveBack, host.GetUi(), host.NumberSeparators()),
      m_delka(delka),
      m_host(host)
{
    SetHelpTopic("prvky-delka");
    SetItem(delka.hItem);
    AddField(kPopis, FieldKind::Text, "&Popis");
    AddField(kMaterial, FieldKind::Material, "&Materiál");
    AddField(kDelka, FieldKind::Number, "&Délka [mm]").grouping = true;
    AddField(kPocet, FieldKind::Number, "Poče&t").grouping = true;
}

std::vector<const CMaterial*> DelkaForm::Materialy() const
{
    const CMaterialList::Selection skupina = m_host.Materials().InGroup(CCislo(m_delka.Skupina));
    std::vector<const CMaterial*> records;
    records.reserve(skupina.size());
    for (const CMaterial& m : skupina) records.push_back(&m);
    return records;
}

FormOutcome DelkaForm::BeforeOpen()
{
    if (m_host.Materials().InGroup(CCislo(m_delka.Skupina)).empty()) return RefuseEmptyMaterialList();
    return FormOutcome::Done;
}

const CMaterial* DelkaForm::Kus() const
{
    const CMaterial* chosen = SelectedMaterial(kMaterial);
    if (chosen == nullptr) return nullptr;
    // The chosen entry is looked up again by its order number, so that the form divides by the
    // same record the calculation will find.
    return SDelkou(NajdiMaterial(m_host.Materials(), chosen->ObjCislo));
}

void DelkaForm::Load()
{
    SetMaterials(kMaterial, Materialy());
    Field(kPopis).text = m_delka.Nazev;
    SetNumber(kDelka, m_delka.Delka);
    // The pieces as the calculation counts them, unless the element holds only a count.
    CCislo pocet = m_delka.Pocet;
    const CCislo delka = m_delka.Delka.IsNull() ? CCislo(0) : m_delka.Delka;
    // For example, 3000 mm with a 250 mm piece shows 12 whatever Pocet holds, while a length of 0
    // with a stored Pocet of 7 keeps 7.
    if (delka > CCislo(0) || pocet == CCislo(0)) {
        if (const CMaterial* kus = SDelkou(NajdiMaterial(m_host.Materials(), m_delka.ObjCislo)))
            pocet = CDelka::KusyNaDelku(delka, *kus);
    }
    SetNumber(kPocet, pocet);
    UkazMaterialPrvku(*this, kMaterial, m_delka.MaterialText, m_delka.ObjCislo);
}

void DelkaForm::OdvodZDelky()
{
    const CCislo delka = Number(kDelka);
    const CMaterial* kus = Kus();
    // Without a usable piece, or with a cleared length, both fields stay as the user left them.
    if (kus == nullptr || delka.IsNull()) return;
    const CCislo pocet = CDelka::KusyNaDelku(delka, *kus);
    SetNumber(kPocet, pocet);
    // For example, 2100 mm of a 500 mm piece gives 4 pieces (4.2 rounded), and the length field
    // becomes 2000 mm.
    SetNumber(kDelka, CDelka::DelkaKusu(pocet, *kus));
}

bool DelkaForm::CheckField(int id)
{
    switch (id) {
    case kMaterial:
        // Another piece: the pieces of the run and its snapped length follow it.
        OdvodZDelky();
        return true;
    case kDelka:
        if (Number(kDelka) < CCislo(0)) return Tell("Délka snad musí být větší než 0 ?", MessageIcon::Question);
        OdvodZDelky();
        return true;
    case kPocet: {
        CCislo pocet = Number(kPocet);
        if (pocet < CCislo(0)) return Tell("Kusů musí být více !", MessageIcon::Question);
        // A cleared count leaves the length field untouched.
        if (pocet.IsNull()) return true;
        // Whole pieces, as the field shows them.
        pocet.SetScale(0, true);
        SetNumber(kPocet, pocet);
        // Without a usable piece the count is still rounded, but the length is left alone.
        if (const CMaterial* kus = Kus()) SetNumber(kDelka, CDelka::DelkaKusu(pocet, *kus));
        return true;
    }
    default: return true;
    }
}

FormOutcome DelkaForm::Store()
{
    std::string objCislo = m_delka.ObjCislo;
    std::string materialText = m_delka.MaterialText;
    // The material goes into copies first, so a refused choice leaves the element unchanged.
    if (!TakeMaterial(kMaterial, objCislo, materialText)) return FormOutcome::Refused;
    m_delka.Nazev = Field(kPopis).text;
    m_delka.Delka = Number(kDelka);
    m_delka.Pocet = Number(kPocet);
    m_delka.ObjCislo = std::move(objCislo);
    m_delka.MaterialText = std::move(materialText);
    m_host.SetModified();
    // The check is written as a negated >=, so any length for which the comparison with 1 does not
    // hold asks whether to delete the element.
    if (!(m_delka.Delka >= CCislo(1)))
        return AskDelete(m_delka.Delka.Format(NumberSeparators()) + "mm délka být nemůže.\nZrušit položku ?");
    m_host.Relabel(m_delka.hItem, m_delka.TreeLabel(NumberSeparators()));
    return FormOutcome::Done;
}

}  // namespace belvo
