// A state of the document's contents in archive form: what an undo step brings back and what the
// recovery copy holds. The price list and the rest are two archives of their own, because the
// price list is by far the larger part and changes seldom: the snapshots between two price-list
// changes share one archive of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/price_list_file.h"
#include "foundation/archive.h"
#include "model/tree_model.h"

namespace belvo {

class CNavrh;
class CProjekt;
class SettingsStore;

struct ProjectSnapshot {
    // The label and the material list as a price-list archive.
    std::shared_ptr<const std::string> cenik;
    // The projects and the saved proposals as the project file holds them after its price list.
    std::shared_ptr<const std::string> obsah;
    // The settings section of the price list, which a new project reads its defaults from.
    std::string cenikSekce;
    // Tells the states of one document apart: the same number is the same state (0: none).
    std::uint64_t serial = 0;

    bool Empty() const { return !obsah; }
};

// What a snapshot turns back into.
struct RestoredContents {
    RestoredContents();
    ~RestoredContents();
    RestoredContents(RestoredContents&&) noexcept;
    RestoredContents& operator=(RestoredContents&&) noexcept;

    std::vector<std::unique_ptr<CProjekt>> projekty;
    std::vector<std::unique_ptr<CNavrh>> navrhy;
};

// The archives of a snapshot. The objects are written as they are (Serialize needs them
// writable; nothing in them changes).
std::string PriceListBytes(const PriceList& cenik, const ClassRegistry& classes);
std::string ContentsBytes(std::vector<std::unique_ptr<CProjekt>>& projekty, std::vector<std::unique_ptr<CNavrh>>& navrhy,
                          const ClassRegistry& classes);

// Reading them back. `name` names the archive in the message of a failure (ArchiveError).
PriceList ReadPriceListBytes(const std::string& bytes, const ClassRegistry& classes, const std::string& name);
RestoredContents ReadContentsBytes(const std::string& bytes, const ClassRegistry& classes, SettingsStore* settings,
                                   const std::string& name);

// An item's place in the tree: its row, its parent's row, … up to the root, root first. Paths
// outlive the items: a tree built again from a snapshot has new items at the same places.
using TreePath = std::vector<std::size_t>;
TreePath PathOf(const ProjectTree& tree, TreeItem item);
// The item at `path`, or the deepest item on the way there that exists (kNoTreeItem for none).
TreeItem ItemAt(const ProjectTree& tree, const TreePath& path);

}  // namespace belvo
