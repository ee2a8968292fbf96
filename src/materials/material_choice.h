// The element's own material in a form's material list, shared by the forms of the material
// elements.
#pragma once

#include <string>

namespace belvo {

class FormModel;

// Selects in material list `id` the entry showing `materialText`. When there is none, a material
// the element already has (an order number and a text) is shown as the one the price list lacks,
// so that the user sees it and may keep it or choose another; an element without a material yet
// (new, or given only a text to start with) starts on the first entry.
void UkazMaterialPrvku(FormModel& form, int id, const std::string& materialText, const std::string& objCislo);

}  // namespace belvo
