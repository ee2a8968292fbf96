/*
 * Writes and reads the recovery file and keeps this run's copy in step with the document. Update
 * compares the state's serial with m_posted and posts a write of the shared snapshot archives to
 * the background tasks. Remove and Discard post removals on the same tasks. A failed write sets
 * the shared m_failed flag, so the next Update forgets m_posted and writes again. LeftBehind scans
 * the folder for copies of runs no longer alive and reads only their headers.
 */
#include "document/recovery_copy.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "document/belvo_doc.h"
#include "foundation/atomic_file.h"
#include "foundation/errors.h"
#include "foundation/file_path.h"
#include "platform/background_tasks.h"
#include "platform/recovery_place.h"
#include "platform/system_info.h"
#include "proposal/vytvor_navrh.h"
#include "settings/settings_keys.h"

namespace belvo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMagic = "BELVO-OBNOVA 1\n";
// The longest length line: 20 digits hold every 64-bit number.
constexpr std::size_t kMaxLengthDigits = 20;

// Length line, bytes, line feed; FieldReader::Field reads exactly this shape back.
void WriteField(std::ostream& out, const std::string& bytes)
{
    out << bytes.size() << '\n';
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out << '\n';
}

class FieldReader {
public:
    // m_left starts at the file's size and shrinks with every byte read, so no read and no length
    // can reach past the file's end.
    FieldReader(std::istream& in, std::uint64_t size, std::string file)
        : m_in(in), m_left(size), m_file(std::move(file))
    {
    }

    void Expect(std::string_view text)
    {
        std::string read(text.size(), '\0');
        Read(read.data(), read.size());
        if (read != text) Damaged();
    }

    std::string Field()
    {
        std::string digits;
        for (char c = Next(); c != '\n'; c = Next()) {
            // More than 20 digits is refused at once. Twenty nines still exceed 64 bits, which
            // from_chars reports as an error below.
            if (c < '0' || c > '9' || digits.size() == kMaxLengthDigits) Damaged();
            digits += c;
        }
        std::uint64_t length = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) Damaged();
        // The length is checked against what is left before anything is allocated for it.
        if (length >= m_left) Damaged();
        // A length equal to what is left already failed, since the line feed after the bytes needs
        // one more. With 10 bytes left, a length of 10 is refused.
        std::string bytes(static_cast<std::size_t>(length), '\0');
        Read(bytes.data(), bytes.size());
        if (Next() != '\n') Damaged();
        return bytes;
    }

private:
    char Next()
    {
        char c = 0;
        Read(&c, 1);
        return c;
    }
    void Read(char* into, std::size_t count)
    {
        // Checked before reading, so a short file fails as a damaged copy rather than leaving the
        // stream at its end.
        if (count > m_left) Damaged();
        m_in.read(into, static_cast<std::streamsize>(count));
        if (static_cast<std::size_t>(m_in.gcount()) != count) Damaged();
        m_left -= count;
    }
    [[noreturn]] void Damaged() const { throw FileError(m_file, "soubor není úplnou kopií projektu"); }

    std::istream& m_in;
    std::uint64_t m_left;
    std::string m_file;
};

void RemoveFile(const std::string& file)
{
    std::error_code ignored;
    fs::remove(PathFromUtf8(file), ignored);
}

}  // namespace

int RecoveryMinutes(const SettingsStore& settings)
{
    const int minutes = ReadInt(settings, keys::ObnovaMinuty);
    // Zero or a negative value gives the default; 5000 is cut to 1440.
    if (minutes < 1) return keys::ObnovaMinuty.defaultValue;
    return std::min(minutes, kMaxRecoveryMinutes);
}

void WriteRecoveryFile(std::ostream& out, const RecoveryHeader& header, const std::string& cenik,
                       const std::string& obsah)
{
    out.write(kMagic.data(), static_cast<std::streamsize>(kMagic.size()));
    // This order is the order in which ReadRecoveryFile reads the fields back.
    for (const std::string* field : {&header.path, &header.title, &header.time, &header.cenikSekce, &cenik, &obsah})
        WriteField(out, *field);
}

RecoveryFile ReadRecoveryFile(const std::string& file, bool headerOnly)
{
    std::error_code error;
    const fs::path path = PathFromUtf8(file);
    // The size is taken first, so FieldReader can check every length before anything is allocated
    // for it.
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) throw FileError(file, "soubor nelze otevřít");
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) throw FileError(file, "soubor nelze otevřít");

    FieldReader reader(in, size, file);
    reader.Expect(kMagic);
    RecoveryFile copy;
    copy.file = file;
    copy.session = PathToUtf8(path.stem());
    copy.header.path = reader.Field();
    copy.header.title = reader.Field();
    copy.header.time = reader.Field();
    copy.header.cenikSekce = reader.Field();
    // With headerOnly, cenik and obsah stay empty.
    if (headerOnly) return copy;
    copy.cenik = reader.Field();
    copy.obsah = reader.Field();
    return copy;
}

RecoveryCopy::RecoveryCopy(RecoveryPlace& place, BackgroundTasks& tasks) : m_place(place), m_tasks(tasks)
{
    m_folder = m_place.Folder();
    // Without a folder m_file stays empty, and Update and Remove then post nothing.
    if (!m_folder.empty())
        m_file = PathToUtf8(PathFromUtf8(m_folder) / FileNameFromText(m_place.Session(), kRecoveryExtension));
}

void RecoveryCopy::Update(const CBelvoDoc& doc)
{
    if (m_file.empty()) return;
    // A failed write clears m_posted, so the state below counts as unwritten even when its serial
    // is unchanged.
    if (m_failed->exchange(false)) m_posted = 0;
    const ProjectSnapshot& state = doc.State();
    if (!doc.HasUnsavedChanges() || state.Empty()) {
        // Nothing to keep: the copy goes, but only if one was posted since the last removal.
        if (m_posted != 0) Remove();
        return;
    }
    if (state.serial == m_posted) return;
    // Set before the write runs, so another Update with the same serial posts nothing while this
    // write is queued.
    m_posted = state.serial;

    RecoveryHeader header{doc.PathName(), doc.Title(), FormatDatumNavrhu(doc.System().Now()), state.cenikSekce};
    // The task keeps the archives alive: the document may drop them meanwhile.
    m_tasks.Post([file = m_file, header = std::move(header), cenik = state.cenik, obsah = state.obsah,
                  failed = m_failed] {
        try {
            WriteFileAtomically(file, [&](std::ostream& out) { WriteRecoveryFile(out, header, *cenik, *obsah); });
        } catch (...) {
            // A full disk or a folder gone: the copy is tried again at the next turn.
            failed->store(true);
        }
    });
}

void RecoveryCopy::Remove()
{
    m_posted = 0;
    if (m_file.empty()) return;
    // Posted on the same tasks as the writes, so it comes after any write already queued.
    m_tasks.Post([file = m_file] { RemoveFile(file); });
}

std::vector<RecoveryFile> RecoveryCopy::LeftBehind()
{
    std::vector<std::pair<fs::file_time_type, RecoveryFile>> found;
    if (m_folder.empty()) return {};
    const std::string own = m_place.Session();
    std::error_code error;
    for (fs::directory_iterator entry(PathFromUtf8(m_folder), error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& path = entry->path();
        const std::string name = PathToUtf8(path.filename());
        // "<session>.obnova", or "<session>.obnova.<number>.tmp" of a write that was cut off.
        const std::size_t dot = name.find(kRecoveryExtension);
        // dot 0 means no session before the extension; npos means no extension at all.
        if (dot == 0 || dot == std::string::npos) continue;
        const std::string session = name.substr(0, dot);
        if (session == own || m_place.IsAlive(session)) continue;
        const std::string file = PathToUtf8(path);
        // A name longer than "<session>.obnova" is the temporary file of a cut-off write, which
        // its ended run will never finish.
        if (name.size() != dot + std::string_view(kRecoveryExtension).size()) {
            RemoveFile(file);
            continue;
        }
        try {
            std::error_code timeError;
            const fs::file_time_type time = fs::last_write_time(path, timeError);
            // Only the header is read. A file that does not read as a copy is removed.
            found.emplace_back(time, ReadRecoveryFile(file, true));
        } catch (const std::exception&) {
            RemoveFile(file);
        }
    }
    // Newest first; stable_sort keeps the folder's order among equal times.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<RecoveryFile> copies;
    for (auto& [time, copy] : found) copies.push_back(std::move(copy));
    return copies;
}

void RecoveryCopy::Discard(const RecoveryFile& copy)
{
    // Posted like Remove, so it runs after this run's earlier writes.
    m_tasks.Post([file = copy.file] { RemoveFile(file); });
}

}  // namespace belvo
