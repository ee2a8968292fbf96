// The form of pieces (CKusy) and of lintel pieces (CKusyPreklady) in the main window: the
// description, the material of the element's group, the number of pieces, the "atyp" box of
// ceramic ceiling panels, the note lines of the thermal mortar and of the lintels' wall, and for
// lintels, roller-shutter lintels, ceiling beams and panels the lists that narrow the material
// list by type, width and length.
#pragma once

#include <vector>

#include "foundation/decimal.h"
#include "model/form_model.h"

namespace belvo {

class CKusy;
class CMaterial;
class FormHost;

class KusyForm : public FormModel {
public:
    enum FieldId : int {
        kPopis = 1,
        kMaterial,
        kPocet,
        kAtyp,              // an atypical ceiling panel; only for ceiling panels
        kPoznamka,          // the note of the thermal mortar
        kZakladniMaterial,  // the wall's brick of lintel pieces
        kTyp,               // the filter lists: several entries may be checked in each
        kSirka,
        kDelka,
    };

    KusyForm(CKusy& kusy, FormHost& host);

private:
    FormOutcome BeforeOpen() override;
    void Load() override;
    bool CheckField(int id) override;
    void OnActivate(int id) override;
    FormOutcome Store() override;

    // The price-list records the material list offers with the filters as they stand: every
    // record of the element's group (of every group that is not negative for group 0) that each
    // filter with a checked entry lets through, each text once.
    std::vector<const CMaterial*> Materialy() const;
    // Whether the price list has any record the element may offer.
    bool MaMaterial() const;
    // The entries of the filter lists, from the records of the element's group and the type
    // captions of its negated code.
    void NaplnFiltry();
    // The material list again after a filter changed: the chosen material stays chosen when it is
    // still listed, as does a material the price list lacks.
    void Prefiltruj();
    // The value each entry of filter list `id` stands for.
    const std::vector<CCislo>& Hodnoty(int id) const;

    CKusy& m_kusy;
    FormHost& m_host;
    std::vector<CCislo> m_typy;
    std::vector<CCislo> m_sirky;
    std::vector<CCislo> m_delky;
};

}  // namespace belvo
