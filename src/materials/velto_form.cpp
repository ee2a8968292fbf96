/*
 * Sets up the shared bay form for ceiling inserts, offering every record of the inserts group.
 */
#include "materials/velto_form.h"

#include "catalogue/material_codes.h"
#include "materials/strop.h"

namespace belvo {

VeltoForm::VeltoForm(CVelto& velto, FormHost& host)
    : StropniPoleForm("Stropní vložky", velto, kSkupinaStropniVlozky, false, host)
{
    SetHelpTopic("prvky-vlozky");
}

}  // namespace belvo
