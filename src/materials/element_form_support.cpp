/*
 * Helpers shared by the material elements' forms. They filter a group's records, show an element's
 * material, compare number fields and round them the way the fields show them, word the question
 * for an area that is too small, and let the user pick a height made of whole courses.
 */
#include "materials/element_form_support.h"

#include "catalogue/material.h"
#include "catalogue/material_list.h"
#include "materials/course_heights.h"
#include "materials/material_choice.h"
#include "model/height_choice.h"
#include "walls/doplnek.h"

namespace belvo {

std::vector<const CMaterial*> RecordsOfGroup(const CMaterialList& materials, int skupina, bool onlyPieces)
{
    std::vector<const CMaterial*> records;
    for (const CMaterial& material : materials.InGroup(CCislo(skupina)))
        if (!onlyPieces || JeCislo(material.Typ, 0)) records.push_back(&material);
    return records;
}

void ShowElementMaterial(FormModel& form, int id, const std::string& materialText)
{
    // A text is a material the element has: without an entry it is shown as the one missing.
    UkazMaterialPrvku(form, id, materialText, materialText);
}

bool Differs(const CCislo& a, const CCislo& b) { return a.IsNull() != b.IsNull() || a != b; }

CCislo AsShown(CCislo value, int decimals)
{
    // A null value is returned unchanged, so a cleared field stays cleared.
    if (!value.IsNull()) value.SetScale(decimals, true);
    return value;
}

std::string AreaQuestion(const CCislo& plocha, const Separators& separators)
{
    return plocha.Format(separators) + "mm2 plochy být nemůže.\nZrušit položku ?";
}

CCislo ComposableHeight(Ui& ui, const CCislo& height, const CCislo& course, const Separators& separators)
{
    std::vector<std::string> offered;
    for (const CCislo& candidate : NabidkaVysek(height, course)) offered.push_back(TextVysky(candidate, separators));
    if (offered.empty()) return height;
    const CCislo chosen = ChooseHeight(ui, "zadanou výšku nelze z daného materiálu seskládat, vyber výšku",
                                       std::move(offered), height, separators);
    // A null choice keeps the height the user typed.
    return chosen.IsNull() ? height : chosen;
}

}  // namespace belvo
