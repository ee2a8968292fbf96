// The slant dialog ("Zkosení"): the length, height (or, for paving, width), count and area of the
// triangle cut off the end of a wall or the corner of an area.
#pragma once

#include "foundation/decimal.h"
#include "model/form_model.h"

namespace belvo {

class CZkoseni;
class FormHost;

class ZkoseniForm : public FormModel {
public:
    enum FieldId : int {
        kPopis = 1,
        kDelka,
        kVyska,  // "Výška [mm]", or "Šířka [mm]" for the corner of an area
        kPocet,
        kPlocha,
    };

    // `limitDelka`, `limitVyska`: the wall's (area's) length and height; `maxPocet`: the free
    // ends, the most slants of this kind the count may say. `sirkaMistoVysky`: the second
    // dimension is a width (paving) and is labelled so.
    ZkoseniForm(CZkoseni& zkoseni, CCislo limitDelka, CCislo limitVyska, CCislo maxPocet, FormHost& host,
                bool sirkaMistoVysky = false);

private:
    void Load() override;
    bool CheckField(int id) override;
    FormOutcome Store() override;

    // Tells the user and sends the focus back into field `id`; false.
    bool Refuse(int id, const char* text);
    // The area of the triangle when the length or height differs from the value seen last.
    void DeriveArea();

    CZkoseni& m_zkoseni;
    CCislo m_limitDelka;
    CCislo m_limitVyska;
    CCislo m_maxPocet;
    FormHost& m_host;
    // The length and height the area was last taken from (those loaded at first).
    CCislo m_seenDelka;
    CCislo m_seenVyska;
};

}  // namespace belvo
