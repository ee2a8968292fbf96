// The plinth dialog ("Sokl"): a plinth section's description, courses, thickness filter, brick,
// bottom or top choice and options. The options that one section of a wall may hold at most
// (the lowest section, the bottom edge bricks of doors and of windows, the lintels' bricks) are
// offered only to the section that holds them or when no other section of the wall does.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/decimal.h"
#include "model/form_model.h"

namespace belvo {

class CMaterial;
class CZedSokl;
class FormHost;

class ZedSoklForm : public FormModel {
public:
    enum FieldId : int {
        kPopis = 1,
        kPocetSaru,
        kSirka,           // the thickness filter of the material list
        kMaterial,
        kDolni,           // radio: bottom section
        kHorni,           // radio: top section
        kDvere,           // doors pass through the section
        kOkna,            // windows pass through the section
        kNejspodnejsi,    // the lowest section (base-course mortar)
        kKrajovkyDveri,   // the bottom edge bricks of doors lie in it
        kKrajovkyOkna,    // the bottom edge bricks of windows lie in it
        kPreklady,        // the lintels take their replaced bricks from its brick
        kPerlit,          // its courses are filled with perlite
    };

    // `ostatniVolby`: the option bits of the wall's other sections, or-ed together.
    ZedSoklForm(CZedSokl& sokl, std::int32_t ostatniVolby, FormHost& host);

private:
    FormOutcome BeforeOpen() override;
    void Load() override;
    bool CheckField(int id) override;
    void OnActivate(int id) override;
    FormOutcome Store() override;

    // The bricks the list offers for the thickness filter `filtr` (all thicknesses when it is
    // not above 0).
    std::vector<const CMaterial*> Cihly(const CCislo& filtr) const;
    // Fills the material list for `filtr` and selects the entry showing `text`, else the first.
    void NaplnMaterialy(const CCislo& filtr, const std::string& text);
    // Enables the options as the bottom or top choice and the wall's other sections allow.
    void Povol();
    // Whether this section may hold the exclusive option `bit`.
    bool SmiMit(std::int32_t bit) const;
    // The option bits the fields say, as they are saved.
    std::int32_t ZvoleneVolby() const;

    CZedSokl& m_sokl;
    std::int32_t m_ostatniVolby;
    FormHost& m_host;
    CCislo m_filtr;  // the thickness filter the material list was filled with
};

}  // namespace belvo
