// The form of a length (CDelka) in the main window: the description, the material of the
// element's group, the run length and the pieces it takes. Either of the two numbers gives the
// other through the material's length, and the run length snaps to whole pieces.
#pragma once

#include <vector>

#include "model/form_model.h"

namespace belvo {

class CDelka;
class CMaterial;
class FormHost;

class DelkaForm : public FormModel {
public:
    enum FieldId : int { kPopis = 1, kMaterial, kDelka, kPocet };

    DelkaForm(CDelka& delka, FormHost& host);

private:
    FormOutcome BeforeOpen() override;
    void Load() override;
    bool CheckField(int id) override;
    FormOutcome Store() override;

    std::vector<const CMaterial*> Materialy() const;
    // The piece the numbers follow: the record of the chosen entry's order number, as the
    // calculation finds it; null when nothing is chosen or the record has no length to divide
    // by.
    const CMaterial* Kus() const;
    // The pieces of the length in the field and the length snapped to them.
    void OdvodZDelky();

    CDelka& m_delka;
    FormHost& m_host;
};

}  // namespace belvo
