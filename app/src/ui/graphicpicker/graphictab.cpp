/*
 * Binds a graphic picker to one input in both directions. A click in the picker becomes an engine
 * function call that carries the input's key, and a change reported by the engine reads the stored
 * choice back into the picker. The engine's state is the reference: this page keeps only the key
 * and compares the picker with the input whenever it synchronises.
 */
#include "ui/graphicpicker/graphictab.h"

#include "core/engine.h"
#include "ui/callenginefunction.h"
#include "ui/enginewatch.h"
#include "ui/graphicpicker/graphicpicker.h"

#include <QVBoxLayout>

namespace kelm::ui {

GraphicTab::GraphicTab(Engine &engine, const QUuid &input, QWidget *parent)
    : QWidget(parent), m_engine(engine), m_input(input)
{
    setObjectName(QStringLiteral("graphicTab"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 10, 16, 10);
    m_picker = new GraphicPicker(this, QSize(128, 72));
    layout->addWidget(m_picker, 1);

    const QString key = input.toString(QUuid::WithoutBraces);
    connect(m_picker, &GraphicPicker::styleClicked, this,
            [this, key](const QString &style) { callEngineFunction(m_engine, QStringLiteral("SetGraphic"), key, style); });
    connect(m_picker, &GraphicPicker::paletteClicked, this, [this, key](const QString &palette) {
        callEngineFunction(m_engine, QStringLiteral("SetGraphicPalette"), key, palette);
    });
    // Calls the engine directly, as a colour needs more arguments than a style: the text Secondary
    // or Primary names which of the two colours the value is for.
    connect(m_picker, &GraphicPicker::colourPicked, this, [this, key](bool secondary, const QColor &colour) {
        m_engine.executeFunction(QStringLiteral("SetGraphicColour"), key, colour.name(), QString(),
                                 secondary ? QStringLiteral("Secondary") : QStringLiteral("Primary"), QString(),
                                 OriginUser);
    });
    (new EngineWatch(engine, this, EngineWatch::InputChanges, [this] { synchronise(); }))->followInput(m_input);
    synchronise();
}

// A choice the engine refused snaps back to the input's; one it applied leaves the picker as is.
void GraphicTab::synchronise()
{
    // Looked up afresh on each call, since the input may be gone or of another kind; the picker
    // then keeps what it shows.
    const InputItem *in = m_engine.findInput(m_input);
    if (!in || in->type != InputKind::Graphic)
        return;
    const graphics::Selection stored{in->graphicStyle, in->graphicPalette, in->graphicPrimary, in->graphicSecondary};
    // Both tests must hold to skip the update: a picker that reports no selection is filled even
    // when the values compare equal.
    if (m_picker->selection() == stored && m_picker->hasSelection())
        return;
    m_picker->setSelection(stored);
}

} // namespace kelm::ui
