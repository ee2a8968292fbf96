// The form of bricks given by an amount of masonry: the brick (rotated rows shown with their
// thickness), the length, height and thickness, the face area, the volume and the number of
// bricks, each derived from the others as they are typed (the pieces of a volume rounded up to
// whole bricks of the chosen brick's module), the length of the first course and the courses laid
// with perlite, and the foundation-mortar and mortar-or-glue switches.
#pragma once

#include "foundation/decimal.h"
#include "model/form_model.h"

namespace belvo {

class CCihly;
class FormHost;

class CihlyForm : public FormModel {
public:
    enum FieldId : int {
        kNazev = 1,
        kMaterial,
        kDelka,
        kVyska,
        kSirka,
        kPlocha,
        kObjem,
        kKusu,
        kDelkaPrvnihoSaru,
        kPocetSaruSPerlitem,
        kZakladaciMalta,
        kMaltaNeboLepidlo,
    };

    CihlyForm(CCihly& cihly, FormHost& host);

private:
    void Load() override;
    bool CheckField(int id) override;
    FormOutcome Store() override;
    FormOutcome BeforeOpen() override;

    // Tells the user and sends the focus back into field `id`; false.
    bool Refuse(int id, const char* text);
    // The volume of the selected brick's module; 0 without a brick.
    CCislo ModuleVolume() const;
    // After a length or height: the area when both are positive, then volume and pieces.
    void DeriveFromLengthAndHeight();
    // The volume of the area and thickness and its pieces, when both are positive.
    void DeriveFromAreaAndThickness();
    void SetPiecesOf(const CCislo& objem);

    CCihly& m_cihly;
    FormHost& m_host;
};

}  // namespace belvo
