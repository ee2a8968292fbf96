#include "materials/hurdis_form.h"

#include "catalogue/material_codes.h"
#include "materials/strop.h"

namespace belvo {

HurdisForm::HurdisForm(CHurdis& hurdis, FormHost& host)
    : StropniPoleForm("Stropní systém Hurdis", hurdis, kSkupinaHurdis, true, host), m_hurdis(hurdis)
{
    SetHelpTopic("prvky-hurdis");
    AddField(kPatky, FieldKind::CheckBox, "P&atky");
}

void HurdisForm::Load()
{
    StropniPoleForm::Load();
    // The calculation adds the supports for 1 only, so only 1 shows a checked box.
    Field(kPatky).checked = m_hurdis.Patky == 1;
}

void HurdisForm::UlozPole()
{
    StropniPoleForm::UlozPole();
    m_hurdis.Patky = Field(kPatky).checked ? 1 : 0;
}

}  // namespace belvo
