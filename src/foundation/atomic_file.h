// Writing a file so that a failed or interrupted save never damages the file it replaces.
#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace belvo {

// Calls `write` with a binary stream over a new temporary file in the folder of `path`, then
// flushes it to the disk, closes it, renames it over `path` and flushes the folder. When
// anything fails (the temporary file cannot be made, `write` throws, a write fails, the disk is
// full, the rename fails) the temporary file is removed and the file at `path` stays as it
// was; a process killed half-way leaves the old file too (and at worst a stray temporary file,
// which the next successful save of the same file removes once it is an hour old).
//
// A symbolic link at `path` stays: the file it leads to is replaced. A replaced file keeps its
// permissions (and its owner, where the system lets the user keep it). Only a regular file that
// the user may write is replaced. File failures raise FileError naming `path` and the cause;
// an exception thrown by `write` passes through unchanged, unless a write to the file had
// failed before it (a writer that checks its stream): then the FileError names that cause.
void WriteFileAtomically(const std::string& path, const std::function<void(std::ostream&)>& write);

}  // namespace belvo
