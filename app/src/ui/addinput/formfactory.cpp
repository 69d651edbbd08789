#include "ui/addinput/addinputforms.h"
#include "ui/addinput/inputform.h"
#include "ui/uiregistry.h"

namespace kelm::ui {
namespace {

struct FormRow
{
    AddInputType type;
    InputForm *(*make)(AddInputType type, QWidget *parent);
};

// The forms of other areas (video sites, calls, remote devices, comments, quotes, news bars) are
// not part of this program: their types have no row. The telestrator's form comes from its folder.
constexpr FormRow kForms[] = {
    {2, [](AddInputType, QWidget *parent) { return createListForm(parent); }},
    {4, &createPathForm},
    {5, &createPathForm},
    {6, [](AddInputType, QWidget *parent) { return createNetworkSourceForm(parent); }},
    {7, [](AddInputType, QWidget *parent) { return createWebBrowserForm(parent); }},
    {9, [](AddInputType, QWidget *parent) { return createStreamForm(parent); }},
    {10, &createPathForm},
    {17, [](AddInputType, QWidget *parent) { return createVideoDelayForm(parent); }},
    {19, [](AddInputType, QWidget *parent) { return createTitleForm(parent); }},
    {24, [](AddInputType, QWidget *parent) { return createVirtualSetForm(parent); }},
    {25, [](AddInputType, QWidget *parent) { return createDisplayCaptureForm(parent); }},
};

} // namespace

void installAddInputForms(UiRegistry &registry)
{
    for (const FormRow &row : kForms)
        registry.addInputForm({row.type, row.make});
}

InputForm *createInputForm(AddInputType type, QWidget *parent)
{
    const AddInputFormEntry *form = uiRegistry().inputForm(type);
    return form && form->make ? form->make(type, parent) : nullptr;
}

bool hasInputForm(AddInputType type)
{
    return uiRegistry().inputForm(type) != nullptr;
}

} // namespace kelm::ui
