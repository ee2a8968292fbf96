// The form of paving and of formwork boards: the piece (of the element's group), the length and
// width of the area, the area that follows them or stands alone, and the openings and slanted
// corners taken away from it.
#pragma once

#include "foundation/decimal.h"
#include "materials/opening_lists.h"

namespace belvo {

class CDlazba;
class FormHost;

class DlazbaForm : public OpeningListsForm {
public:
    enum FieldId : int {
        kNazev = 1,
        kMaterial,
        kDelka,
        kSirka,
        kPlocha,
        kOtvory,
        kZkoseni,
    };

    DlazbaForm(CDlazba& dlazba, FormHost& host);

private:
    void Load() override;
    bool CheckField(int id) override;
    FormOutcome Store() override;
    FormOutcome BeforeOpen() override;

    // Tells the user and sends the focus back into field `id`; false.
    bool Refuse(int id, const char* text);
    void DeriveArea();

    CDlazba& m_dlazba;
    // The length and width accepted last: a field is checked only when its value differs.
    CCislo m_delka;
    CCislo m_sirka;
};

}  // namespace belvo
