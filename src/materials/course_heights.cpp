/*
 * Lists whole-course wall heights near a height that is not a whole number of courses: up to five,
 * from two courses more to two fewer.
 */
#include "materials/course_heights.h"

namespace belvo {

std::vector<CCislo> NabidkaVysek(const CCislo& height, const CCislo& course)
{
    std::vector<CCislo> heights;
    if (!(course > CCislo(0))) return heights;
    const CCislo whole = height / course;
    if (whole * course == height) return heights;
    for (int more = 2; more >= -2; --more) {
        const CCislo offered = (whole + CCislo(more)) * course;
        if (offered > CCislo(0)) heights.push_back(offered);
    }
    return heights;
}

}  // namespace belvo
