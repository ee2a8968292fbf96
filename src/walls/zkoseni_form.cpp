/*
 * Edits one CZkoseni record through a five-field form. The constructor declares the fields, and
 * Load copies the record into them and remembers the loaded length and height. CheckField refuses
 * a bad value as a field is left and refills the area whenever the length or height changed since
 * it was last seen. Store copies every field back and marks the host's document modified. The area
 * is derived but stays editable, and Store saves whatever the area field shows.
 */
#include "walls/zkoseni_form.h"

#include <utility>

#include "model/form_host.h"
#include "walls/zkoseni.h"

namespace belvo {

namespace {

// Whether a number field's value changed: a cleared field differs from a 0.
bool Differs(const CCislo& a, const CCislo& b) { return a.IsNull() != b.IsNull() || a != b; }

}  // namespace

ZkoseniForm::ZkoseniForm(CZkoseni& zkoseni, CCislo limitDelka, CCislo limitVyska, CCislo maxPocet, FormHost& host,
                         bool sirkaMistoVysky)
    : FormModel("Zkosení", FormButtons::OkCancel, host.GetUi(), host.NumberSeparators()),
      m_zkoseni(zkoseni),
      m_limitDelka(std::move(limitDelka)),
      m_limitVyska(std::move(limitVyska)),
      m_maxPocet(std::move(maxPocet)),
      m_host(host)
{
    SetHelpTopic("zed-zkoseni");
    AddField(kPopis, FieldKind::Text, "&Popis");
    AddField(kDelka, FieldKind::Number, "&Délka [mm]").grouping = true;
    AddField(kVyska, FieldKind::Number, sirkaMistoVysky ? "Šíř&ka [mm]" : "&Výška [mm]").grouping = true;
    AddField(kPocet, FieldKind::Number, "Počet &zkosení");
    AddField(kPlocha, FieldKind::Number, "( Pl&ocha [mm2]").grouping = true;
}

void ZkoseniForm::Load()
{
    Field(kPopis).text = m_zkoseni.Nazev;
    SetNumber(kDelka, m_zkoseni.Delka);
    SetNumber(kVyska, m_zkoseni.Vyska);
    SetNumber(kPocet, m_zkoseni.Pocet);
    SetNumber(kPlocha, m_zkoseni.Plocha);
    // Seeding the seen values with the loaded ones keeps DeriveArea from overwriting a stored area
    // when a field is only entered and left unchanged.
    m_seenDelka = m_zkoseni.Delka;
    m_seenVyska = m_zkoseni.Vyska;
}

bool ZkoseniForm::Refuse(int id, const char* text)
{
    RequestFocus(id);
    return Tell(text, MessageIcon::Question);
}

void ZkoseniForm::DeriveArea()
{
    const CCislo delka = Number(kDelka);
    const CCislo vyska = Number(kVyska);
    if (!Differs(delka, m_seenDelka) && !Differs(vyska, m_seenVyska)) return;
    m_seenDelka = delka;
    m_seenVyska = vyska;
    // The half is kept exactly; the field rounds it to its whole millimetres.
    CCislo plocha = delka * vyska;
    plocha.SetScale(plocha.Scale() + 1, false);
    // Example: a length of 3 and a height of 5 give 15; one more decimal makes it 15.0, and
    // halving gives 7.5 rather than a quotient kept at the product's scale.
    SetNumber(kPlocha, plocha / CCislo(2));
}

bool ZkoseniForm::CheckField(int id)
{
    switch (id) {
    case kPopis:
        if (Field(kPopis).text.empty()) return Refuse(kPopis, "hodnota musí být vyplněna");
        return true;
    case kDelka: {
        const CCislo delka = Number(kDelka);
        // Unlike the height, the length is refused when empty.
        if (delka.IsNull()) return Refuse(kDelka, "hodnota délky musí být vyplněna");
        // A negative length would add to the wall the area it is to take away.
        if (delka < CCislo(0)) return Refuse(kDelka, "hodnota délky nemůže být záporná");
        if (delka > m_limitDelka) return Refuse(kDelka, "hodnota délky nemůže být větší,\n než délka zdi");
        DeriveArea();
        return true;
    }
    case kVyska: {
        const CCislo vyska = Number(kVyska);
        if (vyska < CCislo(0)) return Refuse(kVyska, "hodnota výšky nemůže být záporná");
        if (vyska > m_limitVyska) return Refuse(kVyska, "hodnota výšky nemůže být větší,\n než výška zdi");
        DeriveArea();
        return true;
    }
    case kPocet: {
        const CCislo pocet = Number(kPocet);
        // The count must lie from 1 to the free ends given. With maxPocet 2, a typed 0 or 3 is
        // reset to 1 before the refusal, so the focus returns to a valid count.
        if (pocet < CCislo(1) || pocet > m_maxPocet) {
            SetNumber(kPocet, CCislo(1));
            return Refuse(kPocet, "Tolik zkosení na konci zdi nemůže být");
        }
        return true;
    }
    // The area field gets no check of its own.
    default: return true;
    }
}

FormOutcome ZkoseniForm::Store()
{
    m_zkoseni.Nazev = Field(kPopis).text;
    m_zkoseni.Delka = Number(kDelka);
    m_zkoseni.Vyska = Number(kVyska);
    m_zkoseni.Pocet = Number(kPocet);
    m_zkoseni.Plocha = Number(kPlocha);
    m_host.SetModified();
    return FormOutcome::Done;
}

}  // namespace belvo
