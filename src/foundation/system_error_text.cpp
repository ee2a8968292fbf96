/*
 * Turns a system error code into the cause the program's messages name: a fixed table maps the
 * failures a save most often meets to Czech texts, and any other code keeps the message the system
 * gives for it.
 */
#include "foundation/system_error_text.h"

namespace belvo {

std::string SystemErrorText(const std::error_code& error)
{
    struct Cause {
        std::errc condition;
        const char* text;
    };
    static constexpr Cause kCauses[] = {
        {std::errc::no_space_on_device, "na disku není volné místo"},
        {std::errc::file_too_large, "soubor je příliš velký"},
        {std::errc::permission_denied, "přístup odepřen"},
        {std::errc::operation_not_permitted, "přístup odepřen"},
        {std::errc::read_only_file_system, "disk je jen pro čtení"},
        {std::errc::no_such_file_or_directory, "soubor nebo složka neexistuje"},
        {std::errc::not_a_directory, "část cesty není složka"},
        {std::errc::is_a_directory, "na místě souboru je složka"},
        {std::errc::filename_too_long, "jméno souboru je příliš dlouhé"},
        {std::errc::too_many_symbolic_link_levels, "příliš mnoho symbolických odkazů"},
        {std::errc::io_error, "chyba čtení nebo zápisu na disku"},
        {std::errc::device_or_resource_busy, "soubor je používán"},
        {std::errc::text_file_busy, "soubor je používán"},
    };
    // Comparing an error_code with a std::errc condition goes through the code's category, so a
    // POSIX errno and a Windows error meaning the same failure match one entry; the first match in
    // table order wins.
    for (const Cause& cause : kCauses)
        if (error == cause.condition) return cause.text;
    return error.message();
}

}  // namespace belvo
