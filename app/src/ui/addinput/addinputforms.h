// The makers of the add-input forms, one per form; createInputForm picks the form of a type.
// Each returns a new form owned by parent. GUI thread.
#pragma once

#include "ui/addinput/addinputtypes.h"

class QWidget;

namespace kelm::ui {

class InputForm;

// Null for the types whose page the dialog builds itself, and for forms not built into this program.
InputForm *createInputForm(AddInputType type, QWidget *parent);
// True when createInputForm makes a form for the type.
bool hasInputForm(AddInputType type);

// kind 4 photos, 5 image sequence, 10 presentation; null for any other kind.
InputForm *createPathForm(AddInputType kind, QWidget *parent);
InputForm *createListForm(QWidget *parent);
InputForm *createTitleForm(QWidget *parent);
InputForm *createStreamForm(QWidget *parent);
InputForm *createDisplayCaptureForm(QWidget *parent);
InputForm *createNetworkSourceForm(QWidget *parent);
InputForm *createVideoDelayForm(QWidget *parent);
InputForm *createWebBrowserForm(QWidget *parent);
InputForm *createVirtualSetForm(QWidget *parent);

} // namespace kelm::ui
