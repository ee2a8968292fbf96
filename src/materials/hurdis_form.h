// The form of the Hurdis ceiling: the planks of the Hurdis group (not their accessories) laid in
// bays, and whether two support pieces go with every plank.
#pragma once

#include "materials/stropni_pole_form.h"

namespace belvo {

class CHurdis;
class FormHost;

class HurdisForm : public StropniPoleForm {
public:
    HurdisForm(CHurdis& hurdis, FormHost& host);

private:
    void Load() override;
    void UlozPole() override;

    CHurdis& m_hurdis;
};

}  // namespace belvo
