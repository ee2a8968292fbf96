// The form of brick facing strips: the strip, the length and the height of the faced wall (offered
// as whole courses of the chosen strip when it is not), the faced area that follows them or
// stands alone, the corner pieces at either end, and the openings and slants taken away.
#pragma once

#include "foundation/decimal.h"
#include "materials/opening_lists.h"

namespace belvo {

class CPasky;
class FormHost;

class PaskyForm : public OpeningListsForm {
public:
    enum FieldId : int {
        kNazev = 1,
        kMaterial,
        kDelka,
        kVyska,
        kPlocha,
        kPrvniRoh,
        kDruhyRoh,
        kOtvory,
        kZkoseni,
    };

    PaskyForm(CPasky& pasky, FormHost& host);

private:
    void Load() override;
    bool CheckField(int id) override;
    FormOutcome Store() override;
    FormOutcome BeforeOpen() override;

    // Tells the user and sends the focus back into field `id`; false.
    bool Refuse(int id, const char* text);
    // After an accepted length or height: the area, and the corners can be chosen.
    void DeriveArea();
    void EnableCorners(bool enabled);

    CPasky& m_pasky;
    // The length and height accepted last: a field is checked only when its value differs.
    CCislo m_delka;
    CCislo m_vyska;
};

}  // namespace belvo
