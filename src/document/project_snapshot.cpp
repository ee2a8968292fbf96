/*
 * Turns the document's contents into the two in-memory archives of a snapshot and back, and maps
 * tree items to row paths and back. Each direction runs one CArchive over a string stream. Writing
 * names the archive kMemoryName, and reading uses the caller's name, so a failure message names
 * the archive. PathOf and ItemAt let a selection outlive a tree that is built again.
 */
#include "document/project_snapshot.h"

#include <sstream>

#include "document/project_file.h"
#include "model/projekt.h"
#include "proposal/navrh.h"

namespace belvo {

namespace {
constexpr const char* kMemoryName = "<memory>";
}  // namespace

RestoredContents::RestoredContents() = default;
RestoredContents::~RestoredContents() = default;
RestoredContents::RestoredContents(RestoredContents&&) noexcept = default;
RestoredContents& RestoredContents::operator=(RestoredContents&&) noexcept = default;

std::string PriceListBytes(const PriceList& cenik, const ClassRegistry& classes)
{
    std::ostringstream out;
    CArchive ar(out, kMemoryName, classes);
    StorePriceList(ar, cenik.CenikId, cenik.materials);
    // Flush before taking the string: bytes the archive still buffers would otherwise be missing
    // from the result.
    ar.Flush();
    return std::move(out).str();
}

std::string ContentsBytes(std::vector<std::unique_ptr<CProjekt>>& projekty, std::vector<std::unique_ptr<CNavrh>>& navrhy,
                          const ClassRegistry& classes)
{
    std::ostringstream out;
    CArchive ar(out, kMemoryName, classes);
    SerializeProjectContents(ar, projekty, navrhy);
    ar.Flush();
    return std::move(out).str();
}

PriceList ReadPriceListBytes(const std::string& bytes, const ClassRegistry& classes, const std::string& name)
{
    std::istringstream in(bytes);
    CArchive ar(in, bytes.size(), name, classes);
    PriceList cenik;
    SerializePriceList(ar, cenik.CenikId, cenik.materials);
    return cenik;
}

RestoredContents ReadContentsBytes(const std::string& bytes, const ClassRegistry& classes, SettingsStore* settings,
                                   const std::string& name)
{
    std::istringstream in(bytes);
    CArchive ar(in, bytes.size(), name, classes);
    ar.SetSettings(settings);
    RestoredContents contents;
    SerializeProjectContents(ar, contents.projekty, contents.navrhy);
    return contents;
}

TreePath PathOf(const ProjectTree& tree, TreeItem item)
{
    // Walks up from the item while it exists and puts each row in front. An item in the second row
    // under the first top-level item gives {0, 1}.
    TreePath path;
    for (TreeItem current = item; tree.Exists(current); current = tree.Parent(current))
        path.insert(path.begin(), tree.Row(current));
    return path;
}

TreeItem ItemAt(const ProjectTree& tree, const TreePath& path)
{
    TreeItem item = kNoTreeItem;
    for (const std::size_t row : path) {
        const std::vector<TreeItem>& children = tree.Children(item);
        // A row past the children ends the walk. With {0, 5} and three children under top-level
        // item 0, item 0 comes back.
        if (row >= children.size()) break;
        item = children[row];
    }
    return item;
}

}  // namespace belvo
