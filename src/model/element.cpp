/*
 * Carries the behaviour shared by every project-tree element. It inserts an element and its
 * children into the project tree, stores and loads the children as an object list, runs the
 * calculation and the price-list check over the children, and records materials that the list
 * lacks. Children are reached only through Prvky, so each walk runs top-down from the element it
 * starts at. During a calculation, OnTheWalk keeps the walk's stack in step with the recursion.
 */
#include "model/element.h"

#include "model/form_model.h"
#include "model/najdi_material.h"

namespace belvo {

const CRuntimeClass CPrvek::classInfo{"CPrvek", 0, nullptr, nullptr};

namespace {

// Keeps an element on the calculation's walk while it computes, and takes it off again also when
// its calculation fails, so that whoever reports the failure is on top again.
class OnTheWalk {
public:
    // Pushes in the constructor and pops in the destructor, so the stack is restored even when a
    // calculation throws. A null walk makes both do nothing, and copying is deleted because a copy
    // would pop twice.
    OnTheWalk(CalcWalk* walk, const CPrvek& element) : m_walk(walk)
    {
        if (m_walk) m_walk->push_back(&element);
    }
    ~OnTheWalk()
    {
        if (m_walk) m_walk->pop_back();
    }
    OnTheWalk(const OnTheWalk&) = delete;
    OnTheWalk& operator=(const OnTheWalk&) = delete;

private:
    CalcWalk* m_walk;
};

}  // namespace

// A plain element has no form; classes with one override this.
std::unique_ptr<FormModel> CPrvek::VytvorDialog(FormHost&) { return nullptr; }

// hItem is set before the children are inserted because they use it as their parent. A failed
// child insertion ends the walk with kNoTreeItem and leaves the items inserted so far in the tree.
TreeItem CPrvek::VlozDoStromu(ProjectTree& tree, TreeItem parent)
{
    hItem = tree.Insert(parent, TreeLabel(tree.NumberSeparators()), TreePicture(), this);
    if (hItem == kNoTreeItem) return kNoTreeItem;
    for (const auto& child : Prvky)
        if (child->VlozDoStromu(tree, hItem) == kNoTreeItem) return kNoTreeItem;
    return hItem;
}

void CPrvek::SerializePrvky(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<std::uint32_t>(Prvky.size()));
        for (const auto& child : Prvky) ar.WriteObject(child.get());
        return;
    }
    const std::uint32_t count = ar.ReadCount(2);
    for (std::uint32_t i = 0; i < count; ++i) {
        // The unique_ptr owns the loaded object until the class check has run; only then is
        // ownership handed to Prvky.
        std::unique_ptr<CObject> object = ar.ReadOwnedObject();
        auto* element = dynamic_cast<CPrvek*>(object.get());
        if (element == nullptr) ar.Fail(ArchiveCause::BadClass);
        object.release();
        Prvky.emplace_back(element);
    }
}

void CPrvek::ChildrenVypocetPolozek(CNavrh& navrh, const CMaterialList& materials, const std::string& label,
                                    CalcContext& context)
{
    for (const auto& child : Prvky) {
        // Each child is on the walk only while its own calculation runs, so a message from it or
        // any descendant finds it last.
        const OnTheWalk step(context.walk, *child);
        child->VypocetPolozek(navrh, materials, label, context);
    }
}

void CPrvek::ChildrenKontrolaCeniku(std::vector<CChybiMaterial>& missing, const std::string& path,
                                    const CMaterialList& materials, const Separators& separators) const
{
    for (const auto& child : Prvky) child->KontrolaCeniku(missing, path, materials, separators);
}

void CPrvek::ZkontrolujMaterial(std::vector<CChybiMaterial>& missing, const std::string& ownPath,
                                const std::string& objCislo, const std::string& materialText,
                                const CMaterialList& materials) const
{
    // The record carries the element's name and its full path, so the report shows where the
    // missing material is used.
    if (NajdiMaterial(materials, objCislo) == nullptr) missing.push_back({Nazev, objCislo, materialText, ownPath});
}

void CPrvek::KontrolaMaterialu(std::vector<CChybiMaterial>& missing, const std::string& path,
                               const std::string& objCislo, const std::string& materialText,
                               const CMaterialList& materials, const Separators& separators) const
{
    // The children are given this element's own path, so each level adds "::" and one name: path
    // "A" and name "B" give "A::B".
    const std::string own = path + "::" + Nazev;
    ZkontrolujMaterial(missing, own, objCislo, materialText, materials);
    ChildrenKontrolaCeniku(missing, own, materials, separators);
}

}  // namespace belvo
