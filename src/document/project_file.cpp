/*
 * Reads and writes the project file: the price list, then the list of projects, then the list of
 * saved proposals. One SerializeProjectFile serves both reading and writing, and the CArchive's
 * mode decides which. ProjectFileParts bundles references to the four parts, so the same path
 * works for a ProjectFile or for lists held elsewhere.
 */
#include "document/project_file.h"

#include "catalogue/price_list_file.h"
#include "foundation/atomic_file.h"
#include "foundation/input_file.h"
#include "model/projekt.h"
#include "proposal/navrh.h"

namespace belvo {

// Defaulted here, where the included model headers make CProjekt and CNavrh complete types.
ProjectFile::ProjectFile() = default;
ProjectFile::~ProjectFile() = default;
ProjectFile::ProjectFile(ProjectFile&&) noexcept = default;
ProjectFile& ProjectFile::operator=(ProjectFile&&) noexcept = default;

void SerializeProjectFile(CArchive& ar, ProjectFile& file)
{
    SerializeProjectFile(ar, ProjectFileParts{file.CenikId, file.materials, file.projekty, file.navrhy});
}

void SerializeProjectFile(CArchive& ar, const ProjectFileParts& parts)
{
    SerializePriceList(ar, parts.CenikId, parts.materials);
    SerializeProjectContents(ar, parts.projekty, parts.navrhy);
}

void SerializeProjectContents(CArchive& ar, std::vector<std::unique_ptr<CProjekt>>& projekty,
                              std::vector<std::unique_ptr<CNavrh>>& navrhy)
{
    ar.SerializeList(projekty);
    // Older versions wrote no proposals: their files end right here.
    if (ar.IsLoading() && ar.Remaining() == 0) return;
    ar.SerializeList(navrhy);
}

void ReadProjectFile(const std::string& path, const ClassRegistry& classes, SettingsStore* settings,
                     ProjectFile& into)
{
    // Cleared first, so nothing from earlier contents survives a read, including one that fails.
    into = ProjectFile{};
    InputFile input = OpenInputFile(path);
    CArchive ar(input.stream, input.size, path, classes);
    ar.SetSettings(settings);
    SerializeProjectFile(ar, into);
}

void WriteProjectFile(const std::string& path, ProjectFile& file, const ClassRegistry& classes)
{
    WriteProjectFile(path, ProjectFileParts{file.CenikId, file.materials, file.projekty, file.navrhy}, classes);
}

void WriteProjectFile(const std::string& path, const ProjectFileParts& parts, const ClassRegistry& classes)
{
    WriteFileAtomically(path, [&](std::ostream& out) {
        CArchive ar(out, path, classes);
        SerializeProjectFile(ar, parts);
        // Flushed inside the callback, before WriteFileAtomically finishes the file.
        ar.Flush();
    });
}

}  // namespace belvo
