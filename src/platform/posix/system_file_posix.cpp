// The file operations of foundation/system_file.h on POSIX systems (Linux, the BSDs, macOS).
#include "foundation/system_file.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace belvo::system_file {

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

int Descriptor(Handle handle) { return static_cast<int>(handle); }

}  // namespace

std::error_code CreateNew(const std::filesystem::path& path, Handle& handle)
{
    handle = kNoHandle;
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return LastError();
    handle = fd;
    return {};
}

std::error_code Write(Handle handle, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(Descriptor(handle), data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        // A regular file writes at least one byte or fails; guard against a loop all the same.
        if (written == 0) return std::make_error_code(std::errc::io_error);
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return {};
}

std::error_code CopyAttributes(Handle handle, const std::filesystem::path& model)
{
    struct stat status {};
    if (::stat(model.c_str(), &status) != 0) return LastError();
    // The owner first: changing it may clear the set-user-ID bits that the mode then restores.
    // Only the super-user may give a file to someone else; for others the owner stays theirs.
    if (::fchown(Descriptor(handle), status.st_uid, status.st_gid) != 0 && errno != EPERM) return LastError();
    if (::fchmod(Descriptor(handle), status.st_mode & 07777) != 0) return LastError();
    return {};
}

std::error_code Sync(Handle handle)
{
    int result = 0;
    do {
        result = ::fsync(Descriptor(handle));
    } while (result != 0 && errno == EINTR);
    return result == 0 ? std::error_code{} : LastError();
}

std::error_code Close(Handle handle)
{
    // After an interrupted close the descriptor is gone on Linux; closing it again could close
    // a descriptor another thread has just opened.
    if (::close(Descriptor(handle)) != 0 && errno != EINTR) return LastError();
    return {};
}

std::error_code Replace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{} : LastError();
}

std::error_code CheckWritable(const std::filesystem::path& path)
{
    return ::access(path.c_str(), W_OK) == 0 ? std::error_code{} : LastError();
}

std::error_code SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that may be written but not read cannot be opened to be flushed; the rename in it
    // reaches the disk with the next flush of the system.
    if (fd < 0) return errno == EACCES ? std::error_code{} : LastError();
    std::error_code error;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EBADF) error = LastError();
    ::close(fd);
    return error;
}

}  // namespace belvo::system_file
