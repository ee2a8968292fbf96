/*
 * Runs the dialog for one opening: it loads a COkna into form fields, checks each field as the
 * user leaves it, and writes the fields back only on Store. Width and height are checked against
 * the wall's length and height, and an accepted change recomputes the area. For an opening of a
 * wall (when `m_wall` is set), it also shows the edge-brick and lintel controls. It keeps the
 * lintel kind, variant and overhang in step with the price list through LoadLintels, OnActivate,
 * UpdateEnabling and UpdateDelkaPrekladu. Load must run before the checks, because it resets the
 * accepted and seen widths and heights that they compare against.
 */
#include "walls/okno_form.h"

#include <string>
#include <utility>
#include <vector>

#include "catalogue/material.h"
#include "catalogue/material_codes.h"
#include "catalogue/material_list.h"
#include "foundation/utf8.h"
#include "model/form_host.h"
#include "settings/settings_keys.h"
#include "walls/lintels.h"
#include "walls/okna.h"

namespace belvo {

namespace {

const char kPrilisOtvoru[] = "Otvorů je víc než se do zdi vejde.";
const char kNevyplneno[] = "hodnota musí být vyplněna";

// The bits that choose the kind of lintels; without one of them the opening designs none.
constexpr std::int32_t kDruhPrekladu = kPrekladNosne | kPrekladPloche | kPrekladRoletove | kPrekladJinyPocet;
// The largest overhang of a roller-shutter lintel offered.
const CCislo kNejvetsiVylozeni(150);

// Whether a number field's value changed: a cleared field differs from a 0.
bool Differs(const CCislo& a, const CCislo& b) { return a.IsNull() != b.IsNull() || a != b; }

// `text` with `insert` put after its first `count` characters (not bytes).
std::string InsertAfterCharacters(const std::string& text, std::size_t count, const std::string& insert)
{
    std::size_t pos = 0;
    for (std::size_t i = 0; i < count && pos < text.size(); ++i) {
        const std::size_t length = Utf8SequenceLength(text, pos);
        // A sequence length of 0 still moves one byte on, so the loop always advances and ends at
        // the end of the text.
        pos += length == 0 ? 1 : length;
    }
    // Counting characters matters because letters such as "ý" and "š" take two bytes each. The
    // note text has 18 characters up to and including the space after ">", so the door height
    // lands between the two spaces there.
    return text.substr(0, pos) + insert + text.substr(pos);
}

// A number as its own decimals show it, without trailing zeros; a null number is 0.
std::string Plain(CCislo value, const Separators& separators)
{
    if (value.IsNull()) value = CCislo(0);
    value.Normalize(0);
    return value.Format(separators);
}

}  // namespace

OknoForm::OknoForm(COkna& okno, CCislo limitDelka, CCislo limitVyska, std::optional<OtvorVeZdi> wall, FormHost& host)
    : FormModel("Otvory", FormButtons::OkCancel, host.GetUi(), host.NumberSeparators()),
      m_okno(okno),
      m_limitDelka(std::move(limitDelka)),
      m_limitVyska(std::move(limitVyska)),
      m_wall(std::move(wall)),
      m_host(host)
{
    // Openings of a wall and openings of other elements get different help topics.
    SetHelpTopic(m_wall ? "zed-otvory" : "prvky-otvory");
    // Every number field of the dialog is added through this helper, so all of them show digit
    // grouping.
    const auto number = [this](int id, const char* label) -> FormField& {
        FormField& field = AddField(id, FieldKind::Number, label);
        field.grouping = true;
        return field;
    };
    AddField(kPopis, FieldKind::Text, "&Popis").section = "Otvor";
    number(kSirka, "Šíř&ka [mm]");
    // Under the width: the length of the lintel that the current choice takes.
    FormField& delkaPrekladu = AddField(kDelkaPrekladu, FieldKind::ReadOnly, "");
    delkaPrekladu.visible = m_wall.has_value();
    delkaPrekladu.accessibleName = "Délka překladu";
    number(kVyska, "&Výška [mm]");
    number(kPlocha, "( Plo&cha [mm2] )");
    number(kPocet, "Poče&t otvorů");
    AddField(kDvere, FieldKind::ReadOnly, "").text =
        InsertAfterCharacters("(otvor s výškou >  je považován za dveře)", 18, std::to_string(kVyskaDveri));
    // Openings of other elements stop here with only description, width, height, area, count and
    // the door note; every later method checks `m_wall` before touching the remaining fields.
    if (!m_wall) return;

    AddField(kStrany, FieldKind::CheckBox, "po st&ranách").section = "Krajové tvarovky";
    AddField(kDole, FieldKind::CheckBox, "&dole");
    FormField& doDveri = AddField(kPoznamkaDvere, FieldKind::ReadOnly, "");
    doDveri.text = "(u dveří do otvoru)";
    doDveri.besidePrevious = true;
    FormField& podOkna = AddField(kPoznamkaOkna, FieldKind::ReadOnly, "");
    podOkna.text = "(u oken pod otvor)";
    podOkna.besidePrevious = true;
    AddField(kTypDole, FieldKind::Choice, "typ dolních tv&arovek").entries = {"K", "K 1/2"};
    AddField(kPolystyrenKraj, FieldKind::CheckBox, "... s polystyrene&m");

    FormField& navrhnout = AddField(kNavrhnout, FieldKind::CheckBox, "&Navrhnout ");
    navrhnout.section = "Překlady";
    navrhnout.sectionBeside = true;
    // All four kind radios are put in group 1, so they form one set.
    const auto radio = [this](int id, const char* label) { AddField(id, FieldKind::Radio, label).group = 1; };
    radio(kPloche, "Ploc&hé");
    radio(kNosne, "Nosné var&ianty");
    AddField(kVarianty, FieldKind::List, "").accessibleName = "Varianty nosných překladů";
    AddField(kPolystyren, FieldKind::CheckBox, "Pol&ystyren");
    AddField(kDelsiUlozeni, FieldKind::CheckBox, "větší délka &uložení");
    radio(kRoletove, "Ro&letové");
    AddField(kVylozeni, FieldKind::Choice, "Vyl&ožení [mm]").besidePrevious = true;
    radio(kJinyPocet, "Nosné - &jiný počet nebo nic");
    number(kPocetPrekladu, "Poč&et").besidePrevious = true;
}

void OknoForm::Load()
{
    Field(kPopis).text = m_okno.Nazev;
    SetNumber(kSirka, m_okno.Sirka);
    SetNumber(kVyska, m_okno.Vyska);
    SetNumber(kPlocha, m_okno.Plocha);
    SetNumber(kPocet, m_okno.Pocet);
    // Clearing the accepted values makes the first check of each field run in full.
    m_acceptedSirka.reset();
    m_acceptedVyska.reset();
    // The seen values start at the stored ones, so leaving an unchanged width or height keeps a
    // stored area that was typed by hand.
    m_seenSirka = m_okno.Sirka;
    m_seenVyska = m_okno.Vyska;
    if (!m_wall) return;

    Field(kStrany).checked = m_okno.Strany != 0;
    Field(kDole).checked = m_okno.Dole != 0;
    // A stored 2 selects "K 1/2" (entry 1); any other value selects "K" (entry 0). Store maps
    // entry 1 back to 2 and entry 0 to 1.
    Field(kTypDole).selected = m_okno.TypDole == 2 ? 1 : 0;
    Field(kPolystyrenKraj).checked = m_okno.Polystyren != 0;

    m_preklady = m_okno.Preklady;
    if (m_preklady == kPrekladyNezvoleno) {
        // A new opening: its choice is made now and kept only when the dialog is confirmed.
        COkna choice;
        choice.Strany = m_okno.Strany;
        // The choice is made on a scratch COkna, so the opening itself keeps its unchosen value
        // until Store writes `PrekladyToStore`.
        ZvolPrekladyNovehoOtvoru(choice, m_wall->objCislo, m_wall->otoceni, m_host.Materials(), m_host.Settings());
        m_preklady = choice.Preklady;
    }
    // The lintels of an opening given by its area alone are not designed.
    m_lintelsLoaded = m_okno.MaRozmery();
    // Passing 0 leaves every lintel check box unchecked when the controls are not loaded.
    LoadLintels(m_lintelsLoaded ? m_preklady : 0);
    UpdateEnabling();
    UpdateDelkaPrekladu();
}

void OknoForm::LoadLintels(std::int32_t preklady)
{
    // Example: bits with both the load-bearing and the flat kind set check "Navrhnout " and only
    // "Nosné var", because the checks below give the other-count kind first priority, then
    // load-bearing, then flat, then roller-shutter.
    Field(kNavrhnout).checked = (preklady & kDruhPrekladu) != 0;
    Field(kJinyPocet).checked = (preklady & kPrekladJinyPocet) != 0;
    Field(kNosne).checked = !Field(kJinyPocet).checked && (preklady & kPrekladNosne) != 0;
    Field(kPloche).checked = (preklady & (kPrekladJinyPocet | kPrekladNosne)) == 0 && (preklady & kPrekladPloche) != 0;
    // The roller-shutter radio is checked only when no other kind bit is set.
    Field(kRoletove).checked = (preklady & (kDruhPrekladu & ~kPrekladRoletove)) == 0 && (preklady & kPrekladRoletove) != 0;
    Field(kPolystyren).checked = (preklady & kPrekladPolystyren) != 0;
    Field(kDelsiUlozeni).checked = (preklady & kPrekladDelsiUlozeni) != 0;

    FormField& varianty = Field(kVarianty);
    FormField& vylozeni = Field(kVylozeni);
    // Both lists are emptied and unselected on every call, so a later call with other bits does
    // not keep stale entries.
    varianty.entries.clear();
    varianty.selected = -1;
    vylozeni.entries.clear();
    vylozeni.selected = -1;
    if (!m_lintelsLoaded) {
        SetNumber(kPocetPrekladu, CCislo());
        return;
    }

    const CCislo& thickness = m_wall->sirka;
    // Each label carries the count of load-bearing lintels that the given variant bits take for
    // this wall thickness.
    const auto count = [&](std::int32_t bits) { return std::to_string(PocetNosnychPrekladu(thickness, bits)); };
    varianty.entries = {count(0) + " ks - Varianta A (výchozí)", count(kPrekladVariantaB) + " ks - Varianta B"};
    // Lintels without insulation are offered only to an opening that has them already.
    if (preklady & kPrekladBezIzolace) varianty.entries.push_back(count(kPrekladBezIzolace) + " ks - bez izolace");
    // The selected index follows the entries: 2 for "bez izolace" (present only with that bit), 1
    // for variant B, else 0 for variant A.
    varianty.selected = (preklady & kPrekladBezIzolace) ? 2 : (preklady & kPrekladVariantaB) ? 1 : 0;

    // The overhangs that the roller-shutter lintels of the price list allow in this wall.
    std::vector<CCislo> offered{CCislo(0)};
    for (const CMaterial& m : m_host.Materials().InGroup(kSkupinaRoletovePreklady)) {
        // Only lintels with a width at least the wall thickness are considered. Example: a wall
        // 300 thick and a lintel 400 wide give an overhang of 100, while a lintel 500 wide gives
        // 200, which is above 150 and skipped.
        if (m.Sirka.IsNull() || m.Sirka < thickness) continue;
        const CCislo overhang = m.Sirka - thickness;
        if (overhang > kNejvetsiVylozeni) continue;
        bool known = false;
        // Several lintels with the same overhang add it only once.
        for (const CCislo& value : offered) known = known || value == overhang;
        if (!known) offered.push_back(overhang);
    }
    // The opening's own overhang stays on offer when the price list no longer has it, so that
    // confirming the dialog does not change it.
    const CCislo current = m_okno.Vylozeni.IsNull() ? CCislo(0) : m_okno.Vylozeni;
    bool found = false;
    for (const CCislo& value : offered) found = found || value == current;
    if (!found) offered.push_back(current);
    for (const CCislo& value : offered) {
        // `selected` takes the first entry equal to the opening's overhang. Since the list holds
        // no duplicates and the current value was added if missing, exactly one entry matches.
        if (value == current && vylozeni.selected < 0) vylozeni.selected = static_cast<int>(vylozeni.entries.size());
        vylozeni.entries.push_back(Plain(value, NumberSeparators()));
    }
    SetNumber(kPocetPrekladu, m_okno.PocetPrekladu);
}

// Moves the focus back to the field before the message is shown. The result is whatever Tell
// returns, and that becomes the result of the check.
bool OknoForm::Refuse(int id, const char* text)
{
    RequestFocus(id);
    return Tell(text, MessageIcon::Question);
}

bool OknoForm::FillsTheWall(const CCislo& area) const
{
    // True when the openings, `Pocet` times, cover the wall's face exactly or more. Example: a
    // wall 5000 × 2500 has 12 500 000 mm²; ten openings of 1 250 000 mm² leave 0, so the check
    // refuses them.
    return !(m_limitDelka * m_limitVyska - area * Number(kPocet) > CCislo(0));
}

bool OknoForm::CheckSirka()
{
    const CCislo sirka = Number(kSirka);
    // A width equal to the last accepted one is not checked again, even when the height has
    // changed since.
    if (m_acceptedSirka && !Differs(sirka, *m_acceptedSirka)) return true;
    if (sirka < CCislo(0)) return Refuse(kSirka, "Šířka okna by měla být větší.");
    // A width equal to the wall's length is refused; only a smaller width passes.
    if (!(sirka < m_limitDelka)) return Refuse(kSirka, "Šířka okna by měla být menší než délka zdi.");
    // The area test uses the height currently in its field, even if that height has not been
    // checked yet.
    if (FillsTheWall(sirka * Number(kVyska))) return Refuse(kSirka, kPrilisOtvoru);
    m_acceptedSirka = sirka;
    // The area is rewritten only when the width differs from the value held before, loaded or last
    // accepted.
    DeriveArea(Differs(sirka, m_seenSirka));
    m_seenSirka = sirka;
    return true;
}

bool OknoForm::CheckVyska()
{
    const CCislo vyska = Number(kVyska);
    if (m_acceptedVyska && !Differs(vyska, *m_acceptedVyska)) return true;
    if (vyska < CCislo(0)) return Refuse(kVyska, "Výška okna by měla být větší.");
    // Unlike the width, a height equal to the wall's height is accepted.
    if (vyska > m_limitVyska) return Refuse(kVyska, "Výška okna nemůýe být větší než výška zdi.");
    if (FillsTheWall(Number(kSirka) * vyska)) return Refuse(kVyska, kPrilisOtvoru);
    m_acceptedVyska = vyska;
    DeriveArea(Differs(vyska, m_seenVyska));
    m_seenVyska = vyska;
    return true;
}

void OknoForm::DeriveArea(bool changed)
{
    // Width and height that have not changed leave an area typed for them as it is.
    const CCislo sirka = Number(kSirka);
    const CCislo vyska = Number(kVyska);
    // Example: a width of 1000 and a height of 1250 write an area of 1 250 000. A zero or null
    // side leaves the area field as it is.
    if (changed && sirka > CCislo(0) && vyska > CCislo(0)) SetNumber(kPlocha, sirka * vyska);
    // The lintel length depends on the width, so the line is refreshed after every accepted width
    // or height.
    UpdateDelkaPrekladu();
}

bool OknoForm::CheckField(int id)
{
    switch (id) {
    case kPopis:
        if (Field(kPopis).text.empty()) return Refuse(kPopis, kNevyplneno);
        return true;
    case kSirka: return CheckSirka();
    case kVyska: return CheckVyska();
    case kPlocha: {
        const CCislo plocha = Number(kPlocha);
        // An area equal to width × height is the derived one, and it has already been checked
        // through those fields.
        if (!Differs(plocha, Number(kSirka) * Number(kVyska))) return true;
        if (plocha < CCislo(0)) return Refuse(kPlocha, "Plocha okna by měla být větší.");
        if (FillsTheWall(plocha)) return Refuse(kPlocha, kPrilisOtvoru);
        return true;
    }
    case kPocet:
        if (Number(kPocet) < CCislo(1)) return Refuse(kPocet, "Počet oken nemůže být menší než 1");
        // The area field, not width × height, is used here, so an area typed by hand is the one
        // compared with the wall.
        if (FillsTheWall(Number(kPlocha))) return Refuse(kPocet, kPrilisOtvoru);
        return true;
    default: return true;
    }
}

void OknoForm::OnActivate(int id)
{
    // The lintel controls of an opening given by its area stay as they are.
    if (!m_wall || !m_lintelsLoaded) return;
    // This applies only when "Navrhnout " has just been checked with no kind chosen; one kind is
    // then picked so the design is never left without a kind.
    if (id == kNavrhnout && Field(kNavrhnout).checked && !Field(kPloche).checked && !Field(kNosne).checked &&
        !Field(kRoletove).checked && !Field(kJinyPocet).checked) {
        // As the settings prefer; a missing value reads as off, as for a new opening.
        const FlagReading offWhenMissing{"0", YesNoTest::OnlyYes};
        // The settings' flag decides between load-bearing and flat lintels.
        Field(ReadFlag(m_host.Settings(), keys::Nosne, offWhenMissing) ? kNosne : kPloche).checked = true;
    }
    UpdateEnabling();
    UpdateDelkaPrekladu();
}

void OknoForm::UpdateEnabling()
{
    if (!m_wall) return;
    Field(kNavrhnout).enabled = m_lintelsLoaded;
    const bool navrh = m_lintelsLoaded && Field(kNavrhnout).checked;
    const bool nosne = navrh && Field(kNosne).checked;
    const bool jinyPocet = navrh && Field(kJinyPocet).checked;
    // The kind radios are enabled only while lintels are to be designed.
    for (int radio : {kPloche, kNosne, kRoletove, kJinyPocet}) Field(radio).enabled = navrh;
    Field(kVarianty).enabled = nosne;
    Field(kPolystyren).enabled = nosne;
    // The longer bearing applies to both load-bearing choices, matching UpdateDelkaPrekladu, which
    // looks up the same lintel for them.
    Field(kDelsiUlozeni).enabled = nosne || jinyPocet;
    Field(kVylozeni).enabled = navrh && Field(kRoletove).checked;
    Field(kPocetPrekladu).enabled = jinyPocet;
}

void OknoForm::UpdateDelkaPrekladu()
{
    if (!m_wall) return;
    std::string& line = Field(kDelkaPrekladu).text;
    // The line is cleared first, so every early return leaves it empty.
    line.clear();
    const CCislo sirka = Number(kSirka);
    if (!m_lintelsLoaded || !Field(kNavrhnout).checked || !(sirka > CCislo(0))) return;

    std::optional<CCislo> delka;
    const CMaterialList& materials = m_host.Materials();
    if (Field(kNosne).checked || Field(kJinyPocet).checked) {
        // Both load-bearing choices look up the lintel by opening width and the longer-bearing
        // flag.
        if (const auto lintel = NajdiNosnyPreklad(materials, sirka, Field(kDelsiUlozeni).checked)) delka = lintel->delka;
    } else if (Field(kPloche).checked) {
        delka = NajdiDelkuPlochych(materials, sirka);
    } else if (Field(kRoletove).checked) {
        const FormField& vylozeni = Field(kVylozeni);
        CCislo overhang(0);
        // The index is checked against the entries, so an unselected or empty overhang list falls
        // back to an overhang of 0.
        if (vylozeni.selected >= 0 && static_cast<std::size_t>(vylozeni.selected) < vylozeni.entries.size())
            overhang = CCislo::Parse(vylozeni.entries[static_cast<std::size_t>(vylozeni.selected)], NumberSeparators());
        if (const CMaterial* lintel = NajdiRoletovyPreklad(materials, sirka, m_wall->sirka, overhang))
            delka = lintel->Delka;
    }
    // The label appears whenever a kind is chosen; the number follows only when a length was found
    // and is not null.
    line = "délka překladu ";
    if (delka && !delka->IsNull()) {
        // The length is shown at scale 0.
        delka->SetScale(0, true);
        line += delka->Format(NumberSeparators());
    }
}

std::int32_t OknoForm::PrekladyToStore() const
{
    // The controls of an opening given by its area were not loaded: its other choices stay.
    if (!m_lintelsLoaded) return m_preklady & ~kDruhPrekladu;
    std::int32_t bits = 0;
    if (Field(kNavrhnout).checked) {
        // The kind bits are tested in this order, and at most one of them is set.
        if (Field(kPloche).checked) bits |= kPrekladPloche;
        else if (Field(kNosne).checked) bits |= kPrekladNosne;
        else if (Field(kRoletove).checked) bits |= kPrekladRoletove;
        else if (Field(kJinyPocet).checked) bits |= kPrekladJinyPocet;
    }
    // The variant, polystyrene and longer-bearing bits are taken from their controls whether or
    // not "Navrhnout " is checked.
    const int variant = Field(kVarianty).selected;
    if (variant == 1) bits |= kPrekladVariantaB;
    else if (variant == 2) bits |= kPrekladBezIzolace;
    if (Field(kPolystyren).checked) bits |= kPrekladPolystyren;
    if (Field(kDelsiUlozeni).checked) bits |= kPrekladDelsiUlozeni;
    return bits;
}

FormOutcome OknoForm::Store()
{
    // Everything is read first, so that a failure leaves the opening as it was.
    const CCislo sirka = Number(kSirka);
    const CCislo vyska = Number(kVyska);
    const CCislo pocet = Number(kPocet);
    const CCislo plocha = Number(kPlocha);
    // The overhang and lintel count default to the stored ones, so openings of other elements and
    // openings without loaded controls keep them.
    CCislo vylozeni = m_okno.Vylozeni;
    CCislo pocetPrekladu = m_okno.PocetPrekladu;
    if (m_wall && m_lintelsLoaded) {
        const FormField& choice = Field(kVylozeni);
        // The overhang is parsed back from the selected entry's text with the dialog's own
        // separators, the same way LoadLintels formatted it.
        if (choice.selected >= 0 && static_cast<std::size_t>(choice.selected) < choice.entries.size())
            vylozeni = CCislo::Parse(choice.entries[static_cast<std::size_t>(choice.selected)], NumberSeparators());
        pocetPrekladu = Number(kPocetPrekladu);
    }
    // Openings of other elements keep their stored lintel bits unchanged.
    const std::int32_t preklady = m_wall ? PrekladyToStore() : m_okno.Preklady;

    m_okno.Nazev = Field(kPopis).text;
    m_okno.Sirka = sirka;
    m_okno.Vyska = vyska;
    m_okno.Pocet = pocet;
    m_okno.Plocha = plocha;
    if (m_wall) {
        m_okno.Strany = Field(kStrany).checked ? 1 : 0;
        m_okno.Dole = Field(kDole).checked ? 1 : 0;
        m_okno.TypDole = Field(kTypDole).selected == 1 ? 2 : 1;
        m_okno.Polystyren = Field(kPolystyrenKraj).checked ? 1 : 0;
        m_okno.Preklady = preklady;
        m_okno.Vylozeni = vylozeni;
        m_okno.PocetPrekladu = pocetPrekladu;
    }
    // The host is marked modified on every confirmed store, even when no value changed.
    m_host.SetModified();
    return FormOutcome::Done;
}

}  // namespace belvo
