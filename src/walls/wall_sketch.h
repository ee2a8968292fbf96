// The elevation sketch of a wall as its form shows it: the wall's face to scale with the courses
// of its base brick (reduced courses marked), its plinth sections with their own courses, its
// openings, slants and the lintels over the openings, in wall millimetres.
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

// The sketch of `wall`: its outline, the joints between the courses of the base brick (the one
// or two reduced courses at the top of the main section as rectangles), the plinth bands (bottom
// ones from the foot up, top ones from the top down) with their joints, the openings laid out
// evenly along the wall (their places are not stored: windows with the sill at 900 mm where they
// fit, doors from the top of the bottom plinths or from the foot of the plinths they pass) with
// the lintels their options design, the slants at the ends, the length and height, and a legend
// of what it shows and leaves out. Openings given by their area alone are left out and counted
// in the legend; at most 100 openings and 400 joints are drawn. Nothing for a length or height
// that is not positive; only a legend line for a wall larger than 1 000 km.
Drawing NakresZdi(const WallSketchInput& wall, const CMaterialList& materials, const Separators& separators);

}  // namespace belvo
