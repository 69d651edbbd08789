// The position page of the input settings window: zoom, pan, rotation, crop and (for layers) the
// border of the input's own picture or of one of its ten layer slots, plus the designer laid
// over the window's live preview. Every edit is "SetInputPosition" (or "PasteInputPosition") on
// the page's input. GUI thread.
#pragma once

#include "ui/inputsettings/videotab.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QPushButton;
class QSpinBox;

namespace kelm::ui {

class PositionDesigner;

// The copy of "복사", shared by every position page for the whole run.
struct PositionClipboard
{
    QUuid input;
    int slot = -1; // -1 while nothing was copied
};
PositionClipboard &positionClipboard();

class PositionTab : public VideoTab
{
    Q_OBJECT

public:
    // The designer is made only when preview is not null.
    PositionTab(Engine &engine, const QUuid &inputKey, QWidget *preview, QWidget *parent = nullptr);
    ~PositionTab() override;

    void refresh() override;
    // Shows layer slot `layer` (0 the input's own picture), clamped to 0..10.
    Q_INVOKABLE void selectLayer(int layer);
    // "SetInputPosition" with "<slot>,<name>,<value>", or "<slot>,<name>" for a null value.
    void sendPositionValue(const QString &name, const QString &value);
    // The slot the page edits: 0 the input's own picture, 1..10 a layer slot.
    int targetSlot() const;
    PositionDesigner *designer() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    friend class PositionDesigner;
    void addLeftRow(QGridLayout *grid, int row, const QString &label, const QString &name, double low, double high, int decimals,
                    double travel, double fallback);
    void resetRow(const QString &name, double fallback);
    void paste();
    void pickBorderColour();
    QString rotationName() const;
    const InputPosition *targetPosition() const;

    QPointer<PositionDesigner> m_designer;
    QComboBox *m_target = nullptr;
    QList<QPair<QString, ValueSlider *>> m_sliders; // the left grid, by name sent
    ValueSlider *m_rotation = nullptr;
    QList<ValueSlider *> m_crops; // X1, Y1, X2, Y2
    QPushButton *m_axis = nullptr;
    QPushButton *m_rotate90 = nullptr;
    QPushButton *m_borderColour = nullptr;
    QCheckBox *m_crop = nullptr;
    QCheckBox *m_border = nullptr;
    QSpinBox *m_thickness = nullptr;
    QSpinBox *m_radius = nullptr;
    QWidget *m_borderRow = nullptr;
    QSize m_output; // the output size when the page was built: the crop sliders' pixels
    int m_rotationAxis = 0; // 0 Z, 1 X, 2 Y
};

} // namespace kelm::ui
