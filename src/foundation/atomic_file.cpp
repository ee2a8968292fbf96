#include "foundation/atomic_file.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <streambuf>
#include <system_error>
#include <type_traits>
#include <vector>

#include "foundation/cp1250.h"
#include "foundation/errors.h"
#include "foundation/file_path.h"
#include "foundation/system_error_text.h"
#include "foundation/system_file.h"

namespace belvo {

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMaxLinks = 40;
// The part of the target's name that a temporary name keeps, so that "<name>.<random>.tmp"
// stays within the 255 bytes a file name may have even when the target's name is that long.
constexpr std::size_t kMaxTemporaryStem = 200;
// The longest file name where paths are UTF-16 (Windows), in UTF-16 units.
constexpr std::size_t kMaxWideName = 255;

std::string WithCause(const std::string& what, const std::error_code& error)
{
    return what + " (" + SystemErrorText(error) + ")";
}

// Where a save to `path` lands: the file itself or, when it is a symbolic link, the file the
// link leads to (through any chain of links), so that the link stays a link and the file it
// names receives the new contents.
fs::path SaveTarget(const std::string& path)
{
    fs::path target = PathFromUtf8(path);
    for (int links = 0;; ++links) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec))) return target;
        if (links == kMaxLinks)
            throw FileError(path, SystemErrorText(std::make_error_code(std::errc::too_many_symbolic_link_levels)));
        const fs::path pointed = fs::read_symlink(target, ec);
        if (ec) throw FileError(path, WithCause("symbolický odkaz nelze přečíst", ec));
        target = pointed.is_absolute() ? pointed : target.parent_path() / pointed;
    }
}

// The new contents on their way: a file beside the target named "<name>.<random>.tmp", closed
// and removed again unless it has taken the target's place.
class TemporaryFile {
public:
    TemporaryFile(const fs::path& target, const std::string& path)
    {
        // One generator per thread: the desktop program writes recovery copies on a thread of
        // their own while the user saves.
        thread_local std::mt19937_64 generator{std::random_device{}() ^
                                         static_cast<std::uint64_t>(
                                             std::chrono::steady_clock::now().time_since_epoch().count())};
        const std::string stem(Utf8Prefix(PathToUtf8(target.filename()), kMaxTemporaryStem));
        std::error_code error;
        for (int attempt = 0; attempt < 100; ++attempt) {
            m_path = target.parent_path() /
                     PathFromUtf8(stem + "." + std::to_string(generator() % 1000000000u) + ".tmp");
            error = system_file::CreateNew(m_path, m_handle);
            if (error != std::errc::file_exists) break;
        }
        if (error) throw FileError(path, WithCause("nelze vytvořit dočasný soubor", error));
    }
    ~TemporaryFile()
    {
        if (m_handle != system_file::kNoHandle) system_file::Close(m_handle);
        if (!m_placed) {
            std::error_code ignored;
            fs::remove(m_path, ignored);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    system_file::Handle Handle() const { return m_handle; }
    const fs::path& Path() const { return m_path; }

    std::error_code Close()
    {
        const std::error_code error = system_file::Close(m_handle);
        m_handle = system_file::kNoHandle;
        return error;
    }
    void Placed() { m_placed = true; }

private:
    fs::path m_path;
    system_file::Handle m_handle = system_file::kNoHandle;
    bool m_placed = false;
};

// A stream buffer over a system file that keeps the system's cause of the first failed write;
// the stream sees only that writing failed.
class SystemFileBuffer : public std::streambuf {
public:
    explicit SystemFileBuffer(system_file::Handle handle) : m_handle(handle), m_buffer(64 * 1024)
    {
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    }

    const std::error_code& Error() const { return m_error; }

protected:
    int_type overflow(int_type c) override
    {
        if (!Drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char* data, std::streamsize count) override
    {
        if (count <= 0) return 0;
        const auto size = static_cast<std::size_t>(count);
        if (size > static_cast<std::size_t>(epptr() - pptr())) {
            if (!Drain()) return 0;
            // A block larger than the buffer goes to the file directly.
            if (size >= m_buffer.size()) {
                m_error = system_file::Write(m_handle, data, size);
                return m_error ? 0 : count;
            }
        }
        std::memcpy(pptr(), data, size);
        pbump(static_cast<int>(size));
        return count;
    }

    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain()
    {
        if (m_error) return false;
        const auto pending = static_cast<std::size_t>(pptr() - pbase());
        if (pending > 0) m_error = system_file::Write(m_handle, pbase(), pending);
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
        return !m_error;
    }

    system_file::Handle m_handle;
    std::vector<char> m_buffer;
    std::error_code m_error;
};

// A temporary file this program made for `target` ("<name>.<digits>.tmp").
bool IsTemporaryOf(const fs::path& candidate, const std::string& stem)
{
    const std::string name = PathToUtf8(candidate.filename());
    constexpr std::string_view suffix = ".tmp";
    if (name.size() <= stem.size() + 1 + suffix.size() || name.compare(0, stem.size(), stem) != 0 ||
        name[stem.size()] != '.' || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string_view digits(name.data() + stem.size() + 1, name.size() - stem.size() - 1 - suffix.size());
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Removes what saves of `target` that were killed half-way have left: temporary files of its
// name untouched for a while. A save running in another program now writes to its file, so a
// recent one stays. Failures change nothing for the save that has just succeeded.
void RemoveStaleTemporaries(const fs::path& target)
{
    constexpr auto kStale = std::chrono::hours(1);
    const std::string stem(Utf8Prefix(PathToUtf8(target.filename()), kMaxTemporaryStem));
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(target.parent_path().empty() ? fs::path(".") : target.parent_path(), ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        if (!IsTemporaryOf(it->path(), stem) || !it->is_regular_file(entryError)) continue;
        const auto written = fs::last_write_time(it->path(), entryError);
        if (!entryError && now - written > kStale) fs::remove(it->path(), entryError);
    }
}

}  // namespace

void WriteFileAtomically(const std::string& path, const std::function<void(std::ostream&)>& write)
{
    const fs::path target = SaveTarget(path);
    // Windows finds a name too long only when the new file is to take it; other systems refuse
    // it with the same cause when it is first looked at below.
    if constexpr (std::is_same_v<fs::path::value_type, wchar_t>) {
        if (target.filename().native().size() > kMaxWideName)
            throw FileError(path, SystemErrorText(std::make_error_code(std::errc::filename_too_long)));
    }

    // Only a plain file is replaced, and only one the user may change: the folder would let a new
    // file take the place of a write-protected one, or of a device.
    std::error_code ec;
    const fs::file_status old = fs::status(target, ec);
    if (ec && old.type() != fs::file_type::not_found) throw FileError(path, SystemErrorText(ec));
    const bool replacing = fs::exists(old);
    if (replacing) {
        if (fs::is_directory(old))
            throw FileError(path, SystemErrorText(std::make_error_code(std::errc::is_a_directory)));
        if (!fs::is_regular_file(old)) throw FileError(path, "není to obyčejný soubor");
        if (const std::error_code denied = system_file::CheckWritable(target))
            throw FileError(path, WithCause("soubor nelze přepsat", denied));
    }

    TemporaryFile temporary(target, path);
    if (replacing) {
        if (const std::error_code error = system_file::CopyAttributes(temporary.Handle(), target))
            throw FileError(path, WithCause("nelze převzít oprávnění původního souboru", error));
    }

    {
        SystemFileBuffer buffer(temporary.Handle());
        std::ostream out(&buffer);
        try {
            write(out);
        } catch (...) {
            // A writer that checks its stream fails for the write that failed first: its cause
            // is the one to report. Any other exception of the writer passes through.
            if (buffer.Error()) throw FileError(path, WithCause("zápis se nezdařil", buffer.Error()));
            throw;
        }
        out.flush();
        if (buffer.Error()) throw FileError(path, WithCause("zápis se nezdařil", buffer.Error()));
        if (!out) throw FileError(path, "zápis se nezdařil");
    }
    // The contents reach the disk before the new name does: after a power cut the name leads to
    // the old file or to the complete new one, never to a file that is still empty.
    if (const std::error_code error = system_file::Sync(temporary.Handle()))
        throw FileError(path, WithCause("zápis na disk se nezdařil", error));
    if (const std::error_code error = temporary.Close())
        throw FileError(path, WithCause("zápis se nezdařil", error));

    if (const std::error_code error = system_file::Replace(temporary.Path(), target))
        throw FileError(path, WithCause("nelze nahradit původní soubor", error));
    temporary.Placed();

    // The new name in the folder reaches the disk too. The file is in place already, so the
    // message says so; the caller still treats the save as failed (the project stays modified).
    if (const std::error_code error = system_file::SyncFolder(target.parent_path()))
        throw FileError(path, WithCause("soubor je nahrazen, ale složku nelze zapsat na disk", error));
    RemoveStaleTemporaries(target);
}

}  // namespace belvo
