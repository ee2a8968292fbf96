// The elevation sketch of a wall as its form shows it: the wall's face to scale with the courses
// of its base brick (reduced courses marked), its plinth sections with their own courses, its
// openings and slants where they fall and the lintels over the openings, in wall millimetres.
// The form passes what its fields hold now, so the sketch follows every accepted value.
#pragma once

#include <memory>
#include <vector>

#include "foundation/decimal.h"
#include "model/drawing.h"

namespace belvo {

class CMaterial;
class CMaterialList;
class COkna;
class CZkoseni;
class CZedSokl;

struct WallSketchInput {
    CCislo delka;                     // length; null or not positive: nothing to draw
    CCislo vyska;                     // height, plinth sections included
    CCislo sirka;                     // thickness (for the lintels)
    const CMaterial* brick = nullptr;  // the base brick; null: no courses
    bool withPlinths = false;         // "Sokl" is checked: the plinth sections apply
    const std::vector<std::unique_ptr<COkna>>* okna = nullptr;
    const std::vector<std::unique_ptr<CZkoseni>>* zkoseni = nullptr;
    const std::vector<std::unique_ptr<CZedSokl>>* sokly = nullptr;
};

Drawing NakresZdi(const WallSketchInput& wall, const CMaterialList& materials, const Separators& separators);

}  // namespace belvo
