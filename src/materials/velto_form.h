// The form of the ceiling inserts laid in the bays between ceiling beams: any insert of the price
// list's inserts group.
#pragma once

#include "materials/stropni_pole_form.h"

namespace belvo {

class CVelto;
class FormHost;

class VeltoForm : public StropniPoleForm {
public:
    VeltoForm(CVelto& velto, FormHost& host);
};

}  // namespace belvo
