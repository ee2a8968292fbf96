// The course composition of a wall: how its height (above and below the plinth sections) is
// built from whole courses of the base brick and, where whole courses do not reach it, from one
// or two courses of the brick of reduced height of the same family. The wall form shows it as
// "Skladba zdi" and the elevation sketch draws it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/decimal.h"

namespace belvo {

class CMaterial;
class CMaterialList;
class CZedSokl;

struct SkladbaVrstev {
    bool lzeSestavit = false;  // false: the height cannot be built from these courses
    std::int64_t zakladni = 0;  // whole courses of the base brick (when it can be built)
    int snizene = 0;            // courses of reduced height: 0, 1 or 2
};

// The composition of `height` (the wall's height less its plinth sections) from courses of the
// modular height `course` and, when `reduced` is not null, courses of the modular height
// `reduced`: n = the rounded height divided by the rounded course, truncated; n whole courses
// when they reach the height exactly, else n and one reduced course, else n - 1 and two. A
// course that is not positive builds nothing.
SkladbaVrstev SlozeniVysky(const CCislo& height, const CCislo& course, const CCislo& reduced);

// The brick of reduced height of `brick`'s family: the first wall brick of type 2 of the family
// with the brick's price variant; null when the price list has none.
const CMaterial* SnizenaCihla(const CMaterialList& materials, const CMaterial& brick);

// What the plinth sections of a wall take of its height: their summed height (modular height ×
// courses) and the courses of the bottom and of the top sections. A section without a modular
// height counts with the modular height of its brick, looked up in `materials`.
struct SoklyVeSkladbe {
    CCislo vyska = CCislo(0);
    std::int64_t dolni = 0;
    std::int64_t horni = 0;
};
SoklyVeSkladbe SoklyZdi(const std::vector<std::unique_ptr<CZedSokl>>& sokly, const CMaterialList& materials);

// The composition of a wall `height` high of `brick` on (or under) `sokly`, as the wall form
// works it out: the courses, the modular heights of the base and of the reduced brick (null when
// the family has none), and the plinth sections.
struct SkladbaZdi {
    SkladbaVrstev vrstvy;
    CCislo zakladniVyska;  // the base brick's modular height
    CCislo snizenaVyska;   // the reduced brick's modular height; null: none
    SoklyVeSkladbe sokly;
};
SkladbaZdi SlozeniZdi(const CCislo& height, const CMaterial& brick, const std::vector<std::unique_ptr<CZedSokl>>& sokly,
                      const CMaterialList& materials);

// The text "Skladba zdi" shows for a composition that can be built: "(10)", "(10+1n)",
// "(D2)+(8)", "(D2)+(8+2n)+(H1)".
std::string TextSkladby(const SkladbaZdi& skladba);

// The heights offered when the height cannot be built, highest first, as the lines of the
// height choice: for k from s + 3 down to s (s = n - 1 when n > 1, else 1) the height of k base
// courses and, with a reduced brick, of k - 1 base courses and one, then two reduced courses,
// each with its plinth sections and a note of what it is made of.
std::vector<std::string> NabidkaVysekZdi(const CCislo& height, const SkladbaZdi& skladba,
                                         const Separators& separators);

}  // namespace belvo
