// The file operations of foundation/system_file.h on Windows. Paths go to the wide-character
// calls (the standard library keeps them as UTF-16), so names with Czech letters work whatever
// the system's code page. The system's error numbers become std::errc conditions where one
// fits, so that the messages name the same causes as on other systems.
#include "foundation/system_file.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace belvo::system_file {

namespace {

std::error_code FromSystem(DWORD code)
{
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return std::make_error_code(std::errc::file_exists);
    case ERROR_ACCESS_DENIED:
    case ERROR_INVALID_ACCESS:
    case ERROR_NETWORK_ACCESS_DENIED: return std::make_error_code(std::errc::permission_denied);
    case ERROR_WRITE_PROTECT: return std::make_error_code(std::errc::read_only_file_system);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_FILE_TOO_LARGE: return std::make_error_code(std::errc::file_too_large);
    case ERROR_FILENAME_EXCED_RANGE: return std::make_error_code(std::errc::filename_too_long);
    case ERROR_DIRECTORY: return std::make_error_code(std::errc::not_a_directory);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_BUSY: return std::make_error_code(std::errc::device_or_resource_busy);
    case ERROR_CRC:
    case ERROR_SEEK:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE: return std::make_error_code(std::errc::io_error);
    default: return {static_cast<int>(code), std::system_category()};
    }
}

std::error_code LastError() { return FromSystem(::GetLastError()); }

HANDLE Native(Handle handle) { return reinterpret_cast<HANDLE>(handle); }

// Whether a name in `path` is longer than file systems allow, or the whole path longer than
// the calls take without the "\\?\" prefix.
bool TooLong(const std::filesystem::path& path)
{
    if (path.native().size() >= MAX_PATH) return true;
    for (const std::filesystem::path& part : path)
        if (part.native().size() > 255) return true;
    return false;
}

// The cause of a failed call on `path`. Windows answers "not found" for a name or a path that
// is too long, and "path not found" where a part of the path is a file; the first part that
// exists tells which of the two it is.
std::error_code PathError(DWORD code, const std::filesystem::path& path)
{
    if (code != ERROR_PATH_NOT_FOUND && code != ERROR_FILE_NOT_FOUND && code != ERROR_INVALID_NAME)
        return FromSystem(code);
    if (TooLong(path)) return std::make_error_code(std::errc::filename_too_long);
    if (code == ERROR_PATH_NOT_FOUND) {
        for (std::filesystem::path part = path.parent_path(); !part.empty() && part != part.root_path();
             part = part.parent_path()) {
            const DWORD attributes = ::GetFileAttributesW(part.c_str());
            if (attributes == INVALID_FILE_ATTRIBUTES) continue;
            if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return std::make_error_code(std::errc::not_a_directory);
            break;
        }
    }
    return FromSystem(code);
}

}  // namespace

std::error_code CreateNew(const std::filesystem::path& path, Handle& handle)
{
    handle = kNoHandle;
    // Not inherited by child processes; others may read it but not write it while it is new.
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return PathError(::GetLastError(), path);
    handle = reinterpret_cast<Handle>(file);
    return {};
}

std::error_code Write(Handle handle, const char* data, std::size_t size)
{
    constexpr std::size_t kLargestWrite = 1u << 30;
    while (size > 0) {
        const DWORD chunk = static_cast<DWORD>(size < kLargestWrite ? size : kLargestWrite);
        DWORD written = 0;
        if (!::WriteFile(Native(handle), data, chunk, &written, nullptr)) return LastError();
        // A file on a disk writes all or fails; guard against a loop all the same.
        if (written == 0) return std::make_error_code(std::errc::io_error);
        data += written;
        size -= written;
    }
    return {};
}

std::error_code CopyAttributes(Handle handle, const std::filesystem::path& model)
{
    // Permissions on Windows are the folder's inherited access lists, which the new file has
    // already; what the user set on the old file are its attributes. It was not read-only
    // (CheckWritable came first).
    const DWORD attributes = ::GetFileAttributesW(model.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return LastError();
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    FILE_BASIC_INFO info{};
    info.FileAttributes = (attributes & kKept) != 0 ? (attributes & kKept) : FILE_ATTRIBUTE_NORMAL;
    if (!::SetFileInformationByHandle(Native(handle), FileBasicInfo, &info, sizeof info)) return LastError();
    return {};
}

std::error_code Sync(Handle handle)
{
    return ::FlushFileBuffers(Native(handle)) ? std::error_code{} : LastError();
}

std::error_code Close(Handle handle)
{
    return ::CloseHandle(Native(handle)) ? std::error_code{} : LastError();
}

std::error_code Replace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // Write-through: the call returns when the new name is on the disk.
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
    return PathError(::GetLastError(), to);
}

std::error_code CheckWritable(const std::filesystem::path& path)
{
    // The read-only attribute first: an administrator may open such a file for writing (and
    // Wine's super-user may), but replacing it would undo what the user set.
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return PathError(::GetLastError(), path);
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return std::make_error_code(std::errc::permission_denied);
    // Opening for writing (and closing again, untouched) asks the rest at once: the access
    // lists, a write-protected disk, another program holding the file locked.
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return PathError(::GetLastError(), path);
    ::CloseHandle(file);
    return {};
}

std::error_code SyncFolder(const std::filesystem::path&)
{
    // Replace writes through, and Windows has no call that flushes a folder's entries.
    return {};
}

}  // namespace belvo::system_file
