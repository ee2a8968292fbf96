// An element kept inside a wall that refers to the wall's brick (the lintel pieces over the
// wall's openings): when the wall's form saves another brick, the element follows it.
#pragma once

#include <string>

namespace belvo {

class NaCihleZdi {
public:
    virtual ~NaCihleZdi() = default;
    // The wall is now built of the brick `nove` (shown as `text`) instead of `stare`.
    virtual void ZmenaCihlyZdi(const std::string& stare, const std::string& nove, const std::string& text) = 0;
};

}  // namespace belvo
