// The makers of the add-input forms, one per form; createInputForm picks the form the UI registry
// holds for a type. Each returns a new form owned by parent. GUI thread.
#pragma once

#include "ui/addinput/addinputtypes.h"

class QWidget;

namespace kelm::ui {

class InputForm;
class UiRegistry;

// Registers this folder's forms, by add-input type.
void installAddInputForms(UiRegistry &registry);
// Gives the add-input pages the X server's windows, the programs playing sound and the page
// engine's version.
void installAddInputLists();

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
