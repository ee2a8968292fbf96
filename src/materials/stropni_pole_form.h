// The form shared by the ceilings laid in bays (inserts between beams, Hurdis planks): the
// description, the material, the length of one bay, the number of bays and the number of pieces.
// The pieces follow from the bay length and the number of bays as the user leaves either field;
// pieces typed that differ from them stand alone, and the length and bays are then cleared. The
// form remembers the bay length and number of bays it accepted last, so that only a changed value
// is checked and derives the pieces again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/decimal.h"
#include "model/form_model.h"

namespace belvo {

class CMaterial;
class CStropniPole;
class FormHost;

class StropniPoleForm : public FormModel {
public:
    enum FieldId : int {
        kPopis = 1,
        kMaterial,
        kDelka,
        kPocetPoli,
        kPocetKusu,
        kPatky,  // the Hurdis form only
    };

protected:
    // The material list offers the records of group `skupina`; with `jenKusy`, only the pieces
    // themselves (type 0), not their accessories.
    StropniPoleForm(std::string title, CStropniPole& pole, int skupina, bool jenKusy, FormHost& host);
    // Takes the fields into the element, the material and the final check aside.
    virtual void UlozPole();

    FormOutcome BeforeOpen() override;
    void Load() override;
    bool CheckField(int id) override;
    void OnActivate(int id) override;
    FormOutcome Store() override;

private:
    std::vector<const CMaterial*> Materialy() const;
    bool KontrolaDelky();
    bool KontrolaPoli();
    bool KontrolaKusu();
    // The pieces of all bays as the length and bays fields stand, for the selected material; none
    // without a material, or when the numbers are too large to be computed.
    std::optional<CCislo> Celkem() const;
    // Shows the pieces of all bays when the number of bays is positive and the length is not
    // negative (pieces that stand alone have neither).
    void OdvodKusy();

    CStropniPole& m_pole;
    int m_skupina;
    bool m_jenKusy;
    FormHost& m_host;
    CCislo m_delka;      // the bay length accepted last
    CCislo m_pocetPoli;  // the number of bays accepted last
};

}  // namespace belvo
