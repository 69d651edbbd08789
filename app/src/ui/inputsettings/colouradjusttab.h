// The colour adjust page of the input settings window: channel offsets, saturation, black and
// white stretch, alpha, the premultiplied and BT.601 to BT.709 switches, and the engine's
// picture analyses (automatic stretch and white balance). GUI thread.
#pragma once

#include "ui/inputsettings/videotab.h"

#include <array>

class QCheckBox;

namespace kelm::ui {

class ColourAdjustTab : public VideoTab
{
    Q_OBJECT

public:
    ColourAdjustTab(Engine *engine, const QUuid &inputKey, QWidget *parent = nullptr);
    ~ColourAdjustTab() override;
    void refresh() override;

private:
    std::array<ValueSlider *, 7> m_sliders{}; // in the order of the property table
    QCheckBox *m_premultiplied = nullptr;
    QCheckBox *m_rec601To709 = nullptr;
};

// A right-aligned row label in a colour of its own.
QLabel *colouredLabel(const QString &text, const QColor &colour, QWidget *parent);

} // namespace kelm::ui
