// The opening dialog ("Otvory"): an opening's description, width, height, area and count, checked
// against the wall (or area) it is cut from. An opening of a wall also gets the shaped edge
// bricks and the lintel controls: the kind of lintels, the variants, polystyrene, the longer
// bearing, the overhang of a roller-shutter lintel, the count, and the line that shows the length
// of the lintel the current choice takes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/decimal.h"
#include "model/form_model.h"

namespace belvo {

class COkna;
class FormHost;

// The wall an opening belongs to, as the wall's form holds it now (its values need not be saved
// yet).
struct OtvorVeZdi {
    std::string nazev;    // the wall's name
    CCislo sirka;         // its thickness
    std::string objCislo;  // its base brick
    CCislo otoceni;
};

class OknoForm : public FormModel {
public:
    enum FieldId : int {
        kPopis = 1,
        kSirka,
        kDelkaPrekladu,   // "délka překladu" and the length of the lintel the choice takes
        kVyska,
        kPlocha,
        kPocet,
        kDvere,           // the note on the height from which an opening is a door
        // Shaped edge bricks (an opening of a wall only).
        kStrany,
        kDole,
        kPoznamkaDvere,
        kPoznamkaOkna,
        kTypDole,
        kPolystyrenKraj,
        // Lintels (an opening of a wall only).
        kNavrhnout,
        kPloche,
        kNosne,
        kVarianty,
        kPolystyren,
        kDelsiUlozeni,
        kRoletove,
        kVylozeni,
        kJinyPocet,
        kPocetPrekladu,
    };

    // `limitDelka` and `limitVyska`: the length and height of the wall or area the opening is cut
    // from. `wall`: for an opening of a wall, the edge-brick and lintel controls; none for the
    // openings of other elements (shaped bricks, paving, facing strips).
    OknoForm(COkna& okno, CCislo limitDelka, CCislo limitVyska, std::optional<OtvorVeZdi> wall, FormHost& host);

private:
    void Load() override;
    bool CheckField(int id) override;
    void OnActivate(int id) override;
    FormOutcome Store() override;

    void LoadLintels(std::int32_t preklady);
    // Tells the user and sends the focus back into field `id`; false.
    bool Refuse(int id, const char* text);
    // Whether the openings, `Pocet` times, leave nothing of the wall's face.
    bool FillsTheWall(const CCislo& area) const;
    bool CheckSirka();
    bool CheckVyska();
    // After an accepted width or height: the area when the value has changed and both are above
    // 0, and the lintel-length line.
    void DeriveArea(bool changed);
    // Enables the lintel controls as "Navrhnout " and the kind of lintels allow.
    void UpdateEnabling();
    void UpdateDelkaPrekladu();
    std::int32_t PrekladyToStore() const;

    COkna& m_okno;
    CCislo m_limitDelka;
    CCislo m_limitVyska;
    std::optional<OtvorVeZdi> m_wall;
    FormHost& m_host;
    // The width and height accepted last in this dialog (a field is checked only when its value
    // differs; none at first), and the values the fields held before (loaded or accepted): the
    // area follows a width or height only when it has changed.
    std::optional<CCislo> m_acceptedSirka;
    std::optional<CCislo> m_acceptedVyska;
    CCislo m_seenSirka;
    CCislo m_seenVyska;
    // The opening's lintel bits when the dialog opened (with the choice of a new opening), and
    // whether the lintel controls show them (not for an opening given by its area).
    std::int32_t m_preklady = 0;
    bool m_lintelsLoaded = false;
};

}  // namespace belvo
