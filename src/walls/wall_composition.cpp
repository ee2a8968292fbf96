#include "walls/wall_composition.h"

namespace belvo {

SkladbaVrstev SlozeniVysky(const CCislo& height, const CCislo& course, const CCislo& reduced)
{
    SkladbaVrstev skladba;
    const std::int64_t whole = course.IsNull() ? 0 : course.RoundToInteger();
    if (whole <= 0 || height.IsNull()) return skladba;
    const std::int64_t n = height.RoundToInteger() / whole;
    const CCislo n1(n);
    if (height == n1 * course) return {true, n, 0};
    if (reduced.IsNull()) return skladba;
    if (height == n1 * course + reduced) return {true, n, 1};
    if (height == (n1 - CCislo(1)) * course + CCislo(2) * reduced) return {true, n - 1, 2};
    return skladba;
}

}  // namespace belvo
