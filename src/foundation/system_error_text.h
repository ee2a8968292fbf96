// The cause of a failed system call as the program's messages name it.
#pragma once

#include <string>
#include <system_error>

namespace belvo {

// The causes a user meets when saving ("na disku není volné místo", "přístup odepřen", ...) in
// Czech; any other one as the system words it.
std::string SystemErrorText(const std::error_code& error);

}  // namespace belvo
