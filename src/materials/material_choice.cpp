#include "materials/material_choice.h"

#include "model/form_model.h"

namespace belvo {

void UkazMaterialPrvku(FormModel& form, int id, const std::string& materialText, const std::string& objCislo)
{
    // An empty text matches no entry; it is not looked for, which would walk a long list for
    // nothing.
    if (!materialText.empty()) {
        if (form.ShowMaterial(id, materialText)) return;
        if (!objCislo.empty()) return;
    }
    FormField& field = form.Field(id);
    field.missing.clear();
    field.selected = field.materials.empty() ? -1 : 0;
}

}  // namespace belvo
