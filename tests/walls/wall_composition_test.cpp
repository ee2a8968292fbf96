// How a height is built from courses of the base brick and of the brick of reduced height.
#include <gtest/gtest.h>

#include "walls/wall_composition.h"

namespace belvo {
namespace {

TEST(WallComposition, HeightsFromBaseAndReducedCourses)
{
    struct Case {
        CCislo height;
        CCislo course;
        CCislo reduced;  // null: the family has no reduced brick
        bool built;
        std::int64_t base;
        int reducedCourses;
    };
    const Case cases[] = {
        {CCislo(2500), CCislo(250), CCislo(), true, 10, 0},
        {CCislo(2670), CCislo(250), CCislo(170), true, 10, 1},
        {CCislo(2840), CCislo(250), CCislo(170), true, 10, 2},
        {CCislo(340), CCislo(250), CCislo(170), true, 0, 2},
        // Below one base course two reduced courses have no course to stand in for.
        {CCislo(90), CCislo(250), CCislo(170), false, 0, 0},
        {CCislo(2510), CCislo(250), CCislo(), false, 0, 0},
        {CCislo(2510), CCislo(250), CCislo(170), false, 0, 0},
        {CCislo(2500), CCislo(0), CCislo(170), false, 0, 0},
        {CCislo(), CCislo(250), CCislo(170), false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height.IsNull() ? std::string("null") : c.height.Format(Separators{".", ""}));
        const SkladbaVrstev skladba = SlozeniVysky(c.height, c.course, c.reduced);
        EXPECT_EQ(skladba.lzeSestavit, c.built);
        if (!c.built) continue;
        EXPECT_EQ(skladba.zakladni, c.base);
        EXPECT_EQ(skladba.snizene, c.reducedCourses);
    }
}

}  // namespace
}  // namespace belvo
