// The few file operations that the standard library lacks: writing with the system's reason for a
// failure, and making what was written durable (flushed to the disk, not only to the system's
// cache). They are declared here, where the atomic save needs them, and defined once per
// operating system outside the engine (platform/posix/, platform/windows/), so that no engine
// file includes a system header. Paths are the standard library's (UTF-16 on Windows, so Czech
// names reach the system whole). Failures come back as error codes, as std::errc conditions
// wherever the system's cause has one; the caller names the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace belvo::system_file {

// An open file; -1 is none.
using Handle = std::intptr_t;
inline constexpr Handle kNoHandle = -1;

// Creates `path`, which must not exist yet, for writing, with the permissions new files get.
std::error_code CreateNew(const std::filesystem::path& path, Handle& handle);

// Writes all `size` bytes (short writes and interrupted calls are continued).
std::error_code Write(Handle handle, const char* data, std::size_t size);

// Gives the open file the permissions and, where the system allows it, the owner of `model`.
std::error_code CopyAttributes(Handle handle, const std::filesystem::path& model);

// Flushes the file's contents and size to the disk.
std::error_code Sync(Handle handle);

// Closes the file; a delayed write error (a network file system) is reported here.
std::error_code Close(Handle handle);

// Gives the closed file `from` the name `to`, replacing a file of that name, in one step that
// other programs never see half done; the new name is on the disk when this returns where the
// system can promise that (on Windows; on POSIX systems SyncFolder does it afterwards).
std::error_code Replace(const std::filesystem::path& from, const std::filesystem::path& to);

// Whether the current user may write to the existing file `path` (its permissions, its owner,
// a read-only file system).
std::error_code CheckWritable(const std::filesystem::path& path);

// Flushes the entries of `folder` (a file renamed into it) to the disk. A file system that
// cannot do this for folders counts as done, and so does a system whose Replace writes through.
std::error_code SyncFolder(const std::filesystem::path& folder);

}  // namespace belvo::system_file
