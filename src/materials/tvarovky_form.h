// The form of ornamental shaped bricks laid as a wall: the shaped brick, the length and the height
// (offered as whole courses of the chosen piece when it is not), the face area that follows them
// or stands alone, and the wall's openings and slanted ends.
#pragma once

#include "foundation/decimal.h"
#include "materials/opening_lists.h"

namespace belvo {

class CTvarovky;
class FormHost;

class TvarovkyForm : public OpeningListsForm {
public:
    enum FieldId : int {
        kNazev = 1,
        kMaterial,
        kDelka,
        kVyska,
        kPlocha,
        kOtvory,
        kZkoseni,
    };

    TvarovkyForm(CTvarovky& tvarovky, FormHost& host);

private:
    void Load() override;
    bool CheckField(int id) override;
    FormOutcome Store() override;
    FormOutcome BeforeOpen() override;

    // Tells the user and sends the focus back into field `id`; false.
    bool Refuse(int id, const char* text);
    void DeriveArea();

    CTvarovky& m_tvarovky;
    // The length and height accepted last: a field is checked only when its value differs.
    CCislo m_delka;
    CCislo m_vyska;
};

}  // namespace belvo
