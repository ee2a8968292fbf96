// The course composition of a wall: how its height (above and below the plinth sections) is
// built from whole courses of the base brick and, where whole courses do not reach it, from one
// or two courses of the brick of reduced height of the same family. The wall form shows it as
// "Skladba zdi" and the elevation sketch draws it.
#pragma once

#include <cstdint>

#include "foundation/decimal.h"

namespace belvo {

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

}  // namespace belvo
