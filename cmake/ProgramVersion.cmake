# The version of the build comes from project(... VERSION ...) alone: a generated header
# (app/program_version.h in the build tree) gives it to the programs' --version, and the package
# takes the same project version (cmake/Packaging.cmake).
configure_file(${CMAKE_CURRENT_LIST_DIR}/program_version.h.in
               ${CMAKE_BINARY_DIR}/generated/app/program_version.h @ONLY)
target_include_directories(belvo_core PUBLIC ${CMAKE_BINARY_DIR}/generated)
