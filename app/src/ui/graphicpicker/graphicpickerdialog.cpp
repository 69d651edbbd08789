/*
 * Lets the operator pick a graphic in a modal dialog and applies the result as the studio
 * background of a layout. The dialog only hands back a selection; chooseLayoutGraphicBackground
 * turns it into engine functions. It either restyles the graphic input already in use or adds a
 * new one and then links it to the layout.
 */
#include "ui/graphicpicker/graphicpickerdialog.h"

#include "core/engine.h"
#include "ui/callenginefunction.h"
#include "ui/graphicpicker/graphicpicker.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace kelm::ui {
namespace {

// The graphic input that a layout's studio background shows, or null.
const InputItem *studioGraphicOf(const Engine &engine, const InputItem &layoutInput)
{
    const news::Layout &layout = layoutInput.newsGraphics.layout;
    if (layout.backgroundType != 3)
        return nullptr;
    const InputItem *studio = engine.findInput(layout.backgroundInput);
    // A missing input, or one of another kind, counts as no studio graphic; the caller then adds a
    // new input rather than altering that one.
    return studio && studio->type == InputKind::Graphic ? studio : nullptr;
}

} // namespace

GraphicPickerDialog::GraphicPickerDialog(const graphics::Selection &initial, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("graphicPickerDialog"));
    setWindowTitle(tr("그래픽 고르기"));
    resize(760, 520);
    auto *layout = new QVBoxLayout(this);
    m_picker = new GraphicPicker(this, QSize(136, 76));
    m_picker->setSelection(initial);
    layout->addWidget(m_picker, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    // The initial selection has to be set before this line, since OK is enabled only while the
    // gallery has a selected item.
    ok->setEnabled(m_picker->hasSelection());
    connect(m_picker, &GraphicPicker::changed, this, [this, ok] { ok->setEnabled(m_picker->hasSelection()); });
    connect(m_picker, &GraphicPicker::activated, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

graphics::Selection GraphicPickerDialog::selection() const
{
    return m_picker->selection();
}

// The selection must not be null: it supplies the starting choice and receives the result. On
// cancel it is left unchanged.
bool GraphicPickerDialog::choose(QWidget *parent, graphics::Selection *selection)
{
    GraphicPickerDialog dialog(*selection, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *selection = dialog.selection();
    return true;
}

// Returns false on cancel as well as on failure, so a caller cannot tell the two apart. A layout
// without a preset is refused before any dialog opens.
bool chooseLayoutGraphicBackground(QWidget *parent, Engine &engine, const QUuid &layoutInput)
{
    const InputItem *input = engine.findInput(layoutInput);
    if (!input || input->newsGraphics.layout.preset.isEmpty())
        return false;
    graphics::Selection choice = graphics::defaultSettings();
    if (const InputItem *studio = studioGraphicOf(engine, *input))
        choice = {studio->graphicStyle, studio->graphicPalette, studio->graphicPrimary, studio->graphicSecondary};
    if (!GraphicPickerDialog::choose(parent, &choice))
        return false;
    // The modal loop may have changed the production: look everything up again.
    input = engine.findInput(layoutInput);
    if (!input)
        return false;
    // Decided again from the current state, so a background that was changed while the dialog was
    // open is respected.
    if (const InputItem *studio = studioGraphicOf(engine, *input)) {
        return callEngineFunction(engine, QStringLiteral("SetGraphic"), studio->key.toString(QUuid::WithoutBraces),
                                  graphicSelectionText(choice))
            .ok;
    }
    // The key of the new input is found by comparing the inputs before and after the call: with A
    // and B before and A, B and C after, C is the new one, provided it is a graphic.
    QSet<QUuid> before;
    for (const InputItem &existing : engine.state().inputs)
        before.insert(existing.key);
    if (!callEngineFunction(engine, QStringLiteral("AddInput"), QString(),
                            QStringLiteral("Graphic|") + graphicSelectionText(choice))
             .ok)
        return false;
    QUuid added;
    for (const InputItem &existing : engine.state().inputs) {
        if (!before.contains(existing.key) && existing.type == InputKind::Graphic)
            added = existing.key;
    }
    // No new graphic input turned up, so there is nothing to link and the layout keeps its
    // background.
    if (added.isNull())
        return false;
    return callEngineFunction(engine, QStringLiteral("LayoutBackground"), layoutInput.toString(QUuid::WithoutBraces),
                              QStringLiteral("studio,") + added.toString(QUuid::WithoutBraces))
        .ok;
}

} // namespace kelm::ui
