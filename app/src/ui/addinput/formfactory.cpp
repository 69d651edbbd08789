#include "ui/addinput/addinputforms.h"
#include "ui/addinput/inputform.h"

namespace kelm::ui {

// The forms of other areas (video sites, calls, remote devices, live pen, comments, quotes, news
// bars) are not part of this program yet: their types give null and the dialog shows its
// placeholder page.
InputForm *createInputForm(AddInputType type, QWidget *parent)
{
    switch (type) {
    case 2: return createListForm(parent);
    case 4: case 5: case 10: return createPathForm(type, parent);
    case 6: return createNetworkSourceForm(parent);
    case 7: return createWebBrowserForm(parent);
    case 9: return createStreamForm(parent);
    case 17: return createVideoDelayForm(parent);
    case 19: return createTitleForm(parent);
    case 24: return createVirtualSetForm(parent);
    case 25: return createDisplayCaptureForm(parent);
    default: return nullptr;
    }
}

} // namespace kelm::ui
