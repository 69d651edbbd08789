#include "ui/addinput/addinputforms.h"
#include "ui/addinput/inputform.h"
#include "ui/livepen/livepenform.h"

namespace kelm::ui {
namespace {

struct FormRow
{
    AddInputType type;
    InputForm *(*make)(AddInputType type, QWidget *parent);
};

// The forms of other areas (video sites, calls, remote devices, comments, quotes, news bars) are
// not part of this program: their types have no row.
constexpr FormRow kForms[] = {
    {2, [](AddInputType, QWidget *parent) { return createListForm(parent); }},
    {4, &createPathForm},
    {5, &createPathForm},
    {6, [](AddInputType, QWidget *parent) { return createNetworkSourceForm(parent); }},
    {7, [](AddInputType, QWidget *parent) { return createWebBrowserForm(parent); }},
    {9, [](AddInputType, QWidget *parent) { return createStreamForm(parent); }},
    {10, &createPathForm},
    {17, [](AddInputType, QWidget *parent) { return createVideoDelayForm(parent); }},
    {18, [](AddInputType, QWidget *parent) { return livepenui::createLivePenForm(parent); }},
    {19, [](AddInputType, QWidget *parent) { return createTitleForm(parent); }},
    {24, [](AddInputType, QWidget *parent) { return createVirtualSetForm(parent); }},
    {25, [](AddInputType, QWidget *parent) { return createDisplayCaptureForm(parent); }},
};

const FormRow *formRow(AddInputType type)
{
    for (const FormRow &row : kForms) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

} // namespace

InputForm *createInputForm(AddInputType type, QWidget *parent)
{
    const FormRow *row = formRow(type);
    return row ? row->make(type, parent) : nullptr;
}

bool hasInputForm(AddInputType type)
{
    return formRow(type) != nullptr;
}

} // namespace kelm::ui
