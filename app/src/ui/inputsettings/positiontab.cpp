/*
 * Builds the position page and keeps it in step with the engine's record of one input. The target
 * box's index is the slot number, and nearly every read and send goes through it. Edits never
 * write to the record: handlers turn a widget's value into text and sendPositionValue() passes it
 * on as a function call, while refresh() goes the other way and fills the widgets from the record.
 * Check boxes, spin boxes and the target box also signal when code sets them, so their handlers do
 * nothing while loading is set. The designer on the preview is optional and can vanish before the
 * page, so it is tested before each use.
 */
#include "ui/inputsettings/positiontab.h"

#include "core/engine.h"
#include "ui/inputsettings/positiondesigner.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace kelm::ui {
namespace {

// The input's own picture at index 0 plus the layer slots, so a box index can be used as a slot
// number without conversion.
constexpr int kPositionTargetCount = kLayerSlotCount + 1;

QLabel *positionRowLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Sets a slider from the record unless the user holds it.
void positionShow(ValueSlider *slider, double value)
{
    if (!slider->isInteracting())
        slider->setValue(value);
}

// Maps a sent name to the field it shows. "Zoom" covers both axes but can show only one number, so
// it shows zoomX. A name not listed here falls through to rotateZ, so a new slider needs its own
// case.
double positionField(const InputPosition &p, const QString &name)
{
    if (name == QLatin1String("ZoomX") || name == QLatin1String("Zoom"))
        return p.zoomX;
    if (name == QLatin1String("ZoomY"))
        return p.zoomY;
    if (name == QLatin1String("PanX"))
        return p.panX;
    if (name == QLatin1String("PanY"))
        return p.panY;
    if (name == QLatin1String("RotateX"))
        return p.rotateX;
    if (name == QLatin1String("RotateY"))
        return p.rotateY;
    return p.rotateZ;
}

} // namespace

// Holds a reference to an input and slot, not the position values. The static is made on first use
// and is returned by reference, so a copy on one page can be pasted on another.
PositionClipboard &positionClipboard()
{
    static PositionClipboard clipboard;
    return clipboard;
}

PositionTab::PositionTab(Engine &engine, const QUuid &inputKey, QWidget *preview, QWidget *parent)
    : VideoTab(&engine, inputKey, parent), m_output(engine.settings().displayOutputSize)
{
    setObjectName(QStringLiteral("positionTab"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 16, 8);
    layout->setSpacing(2);

    auto *top = new QHBoxLayout;
    m_target = new QComboBox(this);
    m_target->setObjectName(QStringLiteral("positionTarget"));
    m_target->setMinimumWidth(256);
    auto *copy = new QPushButton(tr("복사"), this);
    copy->setObjectName(QStringLiteral("positionCopy"));
    copy->setToolTip(tr("위치·자르기·테두리를 복사합니다 (다른 레이어·입력에 붙여넣기)"));
    auto *pasteButton = new QPushButton(tr("붙여넣기"), this);
    pasteButton->setObjectName(QStringLiteral("positionPaste"));
    top->addWidget(m_target);
    top->addWidget(copy);
    top->addWidget(pasteButton);
    top->addStretch();
    layout->addLayout(top);

    auto *grids = new QHBoxLayout;
    grids->setSpacing(40);
    auto *left = new QGridLayout;
    left->setVerticalSpacing(3);
    left->setColumnStretch(1, 1);
    auto *right = new QGridLayout;
    right->setVerticalSpacing(3);
    right->setColumnStretch(1, 1);
    grids->addLayout(left, 1);
    grids->addLayout(right, 1);
    layout->addLayout(grids);
    layout->addStretch();

    addLeftRow(left, 0, tr("줌"), QStringLiteral("Zoom"), 0, 5, 2, 2, 1);
    addLeftRow(left, 1, tr("줌 X"), QStringLiteral("ZoomX"), 0, 5, 2, 2, 1);
    addLeftRow(left, 2, tr("줌 Y"), QStringLiteral("ZoomY"), 0, 5, 2, 2, 1);
    left->setRowMinimumHeight(3, 8);
    addLeftRow(left, 4, tr("팬 X"), QStringLiteral("PanX"), -2, 2, 3, 2, 0);
    addLeftRow(left, 5, tr("팬 Y"), QStringLiteral("PanY"), -2, 2, 3, 2, 0);
    addLeftRow(left, 6, tr("회전"), QStringLiteral("Rotate"), -360, 360, 1, 180, 0);
    // Takes the row that addLeftRow() has just appended, so this must directly follow the "Rotate"
    // call. Left in the list, the slider would be wired to send the bare name "Rotate" and would
    // always show the Z angle.
    m_rotation = m_sliders.last().second;
    m_sliders.removeLast(); // its name follows the axis button

    auto *axisRow = new QHBoxLayout;
    m_axis = new QPushButton(QStringLiteral("Z"), this);
    m_axis->setObjectName(QStringLiteral("positionAxis"));
    m_axis->setFixedWidth(30);
    m_axis->setToolTip(tr("회전 축 (Z → X → Y)"));
    m_rotate90 = new QPushButton(QStringLiteral("90°"), this);
    m_rotate90->setObjectName(QStringLiteral("positionRotate90"));
    m_rotate90->setFixedWidth(40);
    m_rotate90->setToolTip(tr("소스 회전: 누를 때마다 시계 방향 90°, 화면에 맞게 줌 (세로 영상)"));
    axisRow->addWidget(m_axis);
    axisRow->addWidget(m_rotate90);
    axisRow->addStretch();
    left->addLayout(axisRow, 7, 1);

    m_crop = new QCheckBox(tr("자르기"), this);
    m_crop->setObjectName(QStringLiteral("positionCrop"));
    right->addWidget(m_crop, 0, 1);
    // Labels, names and the m_crops entries share one order, X1, Y1, X2, Y2, which refresh()
    // relies on when it fills the sliders by index.
    const QString cropLabels[] = {tr("자르기 X1"), tr("자르기 Y1"), tr("자르기 X2"), tr("자르기 Y2")};
    const char *cropNames[] = {"CropX1", "CropY1", "CropX2", "CropY2"};
    for (int i = 0; i < 4; ++i) {
        const bool across = i % 2 == 0;
        // Even indexes run across and use the width, odd ones run down and use the height. The
        // minimum of 1 keeps the division in the handler valid for an empty output size.
        const int pixels = std::max(across ? m_output.width() : m_output.height(), 1);
        auto *slider = new ValueSlider(0, pixels, 0, this);
        slider->setObjectName(QStringLiteral("position") + QLatin1String(cropNames[i]));
        right->addWidget(positionRowLabel(cropLabels[i], this), i + 1, 0);
        right->addWidget(slider, i + 1, 1);
        m_crops << slider;
        const QString name = QLatin1String(cropNames[i]);
        // The slider counts pixels but a fraction is sent: 480 of 1920 goes out as 0.25. Eight
        // digits keep the rounding far below a pixel: 640 of 1920 goes out as 0.33333333, which is
        // 639.99999 pixels.
        connect(slider, &ValueSlider::valueEdited, this, [this, name, pixels](double v) {
            sendPositionValue(name, QString::number(v / pixels, 'g', 8));
        });
    }

    // The border controls share one parent widget so that refresh() can hide the whole row for the
    // input's own picture.
    m_borderRow = new QWidget(this);
    auto *borderLayout = new QHBoxLayout(m_borderRow);
    borderLayout->setContentsMargins(0, 4, 0, 0);
    m_border = new QCheckBox(tr("테두리"), m_borderRow);
    m_border->setObjectName(QStringLiteral("positionBorder"));
    m_borderColour = new QPushButton(m_borderRow);
    m_borderColour->setObjectName(QStringLiteral("positionBorderColour"));
    m_borderColour->setFixedSize(26, 22);
    m_borderColour->setToolTip(tr("테두리 색"));
    m_thickness = new QSpinBox(m_borderRow);
    m_thickness->setObjectName(QStringLiteral("positionBorderThickness"));
    m_radius = new QSpinBox(m_borderRow);
    m_radius->setObjectName(QStringLiteral("positionBorderRadius"));
    borderLayout->addWidget(m_border);
    borderLayout->addWidget(new QLabel(tr("색"), m_borderRow));
    borderLayout->addWidget(m_borderColour);
    borderLayout->addWidget(new QLabel(tr("두께"), m_borderRow));
    borderLayout->addWidget(m_thickness);
    borderLayout->addWidget(new QLabel(tr("반지름"), m_borderRow));
    borderLayout->addWidget(m_radius);
    borderLayout->addStretch();
    right->addWidget(m_borderRow, 5, 0, 1, 2);

    auto *resetAll = new QPushButton(tr("모두 재설정"), this);
    resetAll->setObjectName(QStringLiteral("positionResetAll"));
    resetAll->setMinimumSize(158, 30);
    right->addWidget(resetAll, 6, 1);

    // Runs after the rotation slider has left the list, so each name here is fixed and can be
    // copied into its handler.
    for (const auto &[name, slider] : std::as_const(m_sliders)) {
        connect(slider, &ValueSlider::valueEdited, this,
                [this, name = name](double v) { sendPositionValue(name, QString::number(v, 'g', 6)); });
    }
    // The name is looked up at the time of the edit, so the one slider drives whichever axis the
    // button shows.
    connect(m_rotation, &ValueSlider::valueEdited, this,
            [this](double v) { sendPositionValue(rotationName(), QString::number(v, 'g', 6)); });
    // Steps 0, 1, 2 and back to 0, that is Z, X, Y, Z. The button text is the last letter of the
    // sent name, and the reload makes the slider show the new axis's angle instead of the old
    // one's.
    connect(m_axis, &QPushButton::clicked, this, [this] {
        m_rotationAxis = (m_rotationAxis + 1) % 3;
        m_axis->setText(rotationName().right(1));
        reload();
    });
    // The null string means that no value is sent, only the slot and the name.
    connect(m_rotate90, &QPushButton::clicked, this, [this] { sendPositionValue(QStringLiteral("Rotate90"), QString()); });
    for (const auto &[box, name] : {std::pair{m_crop, "Crop"}, std::pair{m_border, "Border"}}) {
        connect(box, &QCheckBox::toggled, this, [this, name = QLatin1String(name)](bool on) {
            if (!loading)
                sendPositionValue(name, trueFalse(on));
        });
    }
    for (const auto &[box, name] : {std::pair{m_thickness, "BorderThickness"}, std::pair{m_radius, "BorderRadius"}}) {
        // A spin box stops at 99 by default, which would cut larger stored values when refresh()
        // sets them.
        box->setRange(0, 1000);
        connect(box, &QSpinBox::valueChanged, this, [this, name = QLatin1String(name)](int n) {
            if (!loading)
                sendPositionValue(name, QString::number(n));
        });
    }
    connect(m_borderColour, &QPushButton::clicked, this, &PositionTab::pickBorderColour);
    connect(resetAll, &QPushButton::clicked, this, [this] { sendPositionValue(QStringLiteral("Reset"), QString()); });
    // Choosing another target only changes what the page shows; nothing is sent to the engine.
    connect(m_target, &QComboBox::currentIndexChanged, this, [this] {
        if (!loading)
            reload();
    });
    // Only notes the source. The explicit this-> is needed because the constructor's parameter of
    // the same name hides the member.
    connect(copy, &QPushButton::clicked, this, [this] { positionClipboard() = {this->inputKey, targetSlot()}; });
    connect(pasteButton, &QPushButton::clicked, this, &PositionTab::paste);

    if (preview)
        m_designer = new PositionDesigner(this, preview);
}

// If the preview went first it took the designer, its child, along. The guarded pointer is then
// null and the delete does nothing.
PositionTab::~PositionTab()
{
    silenceEditBoxes();
    // The designer lives on the preview, which may outlive the page.
    delete m_designer.data();
}

// Builds label, slider and reset button, and appends the slider to m_sliders under the name it
// sends. low and high bound the value, travel bounds the slider's own range, and fallback is what
// the reset button sends when no template applies.
void PositionTab::addLeftRow(QGridLayout *grid, int row, const QString &label, const QString &name, double low, double high,
                             int decimals, double travel, double fallback)
{
    auto *slider = new ValueSlider(low, high, decimals, this);
    slider->setObjectName(QStringLiteral("position") + name);
    // A row that allows negative values gets a range centred on zero: rotation accepts -360 to 360
    // with a slider range of -180 to 180, while zoom accepts 0 to 5 with 0 to 2.
    slider->setSliderRange(low < 0 ? -travel : 0, travel);
    auto *reset = new QPushButton(tr("초기화"), this);
    reset->setFixedWidth(52);
    grid->addWidget(positionRowLabel(label, this), row, 0);
    grid->addWidget(slider, row, 1);
    grid->addWidget(reset, row, 2);
    m_sliders.append({name, slider});
    // "Rotate" is only the row's name, so the real axis is resolved at the click, not when the row
    // is built.
    connect(reset, &QPushButton::clicked, this, [this, name, fallback] {
        resetRow(name == QLatin1String("Rotate") ? rotationName() : name, fallback);
    });
}

PositionDesigner *PositionTab::designer() const
{
    return m_designer.data();
}

// An empty box has index -1, as before the first refresh; that counts as slot 0.
int PositionTab::targetSlot() const
{
    return std::max(m_target->currentIndex(), 0);
}

// The order must match m_rotationAxis: 0 is Z, 1 is X, 2 is Y.
QString PositionTab::rotationName() const
{
    static const char *const names[] = {"RotateZ", "RotateX", "RotateY"};
    return QLatin1String(names[m_rotationAxis]);
}

// Points into the engine's own record and is null once the input is gone. Look it up afresh for
// each use instead of storing it. Slot 0 has its own field, so slot 3 is layers[2].
const InputPosition *PositionTab::targetPosition() const
{
    const InputItem *input = engine->findInput(inputKey);
    if (!input)
        return nullptr;
    const int slot = targetSlot();
    return slot == 0 ? &input->video.position : &input->video.layers[size_t(slot - 1)].position;
}

// Tests for null, not empty: PanX on slot 3 gives "3,PanX,0.25", a null value gives "0,Reset", and
// an empty but non-null string would leave a trailing comma. All parts are filled in by one arg()
// call, so a percent sign in the value is not taken for a placeholder.
void PositionTab::sendPositionValue(const QString &name, const QString &value)
{
    const QString slot = QString::number(targetSlot());
    runFunction(QStringLiteral("SetInputPosition"),
                value.isNull() ? QStringLiteral("%1,%2").arg(slot, name) : QStringLiteral("%1,%2,%3").arg(slot, name, value));
}

// Copies the record into the widgets. If the input no longer exists, the page keeps what it last
// showed.
void PositionTab::refresh()
{
    const InputItem *input = engine->findInput(inputKey);
    if (!input)
        return;
    // Saved before the box may be cleared, because clearing drops the current index.
    const int index = targetSlot();
    // Filling the box and restoring its index would otherwise fire the change handler in the
    // middle of this refresh.
    const bool blocked = m_target->blockSignals(true);
    // Items are created once; later refreshes only change their texts, so the selection is not
    // disturbed.
    if (m_target->count() != kPositionTargetCount) {
        m_target->clear();
        for (int n = 0; n < kPositionTargetCount; ++n)
            m_target->addItem(QString());
    }
    m_target->setItemText(0, tr("메인"));
    for (int n = 1; n < kPositionTargetCount; ++n) {
        // A slot whose input can't be found shows just its number. The title is filled in last, so
        // a percent sign in it stays as typed.
        const InputItem *shown = engine->findInput(input->video.layers[size_t(n - 1)].input);
        m_target->setItemText(n, shown ? QStringLiteral("%1 - %2").arg(n).arg(shown->title) : QString::number(n));
    }
    m_target->setCurrentIndex(index);
    m_target->blockSignals(blocked);

    const int slot = targetSlot();
    // Can be dereferenced untested because the same input was found at the top of this function.
    const InputPosition &p = *targetPosition();
    for (const auto &[name, slider] : std::as_const(m_sliders))
        positionShow(slider, positionField(p, name));
    positionShow(m_rotation, positionField(p, rotationName()));
    const QSize output = engine->settings().displayOutputSize;
    const double crops[] = {p.cropX1 * output.width(), p.cropY1 * output.height(), p.cropX2 * output.width(),
                            p.cropY2 * output.height()};
    for (int i = 0; i < 4; ++i) {
        positionShow(m_crops[i], crops[i]);
        // The input's own picture has no crop switch on this page, so its sliders stay enabled; a
        // layer's follow its crop flag.
        m_crops[i]->setEnabled(slot == 0 || p.crop);
    }
    m_crop->setVisible(slot > 0);
    m_crop->setChecked(p.crop);
    m_borderRow->setVisible(slot > 0);
    m_border->setChecked(p.border);
    m_borderColour->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: 1px solid #6b737c; }").arg(p.borderColour.name()));
    // A box with the keyboard focus is left alone so that a refresh does not overwrite a number
    // being typed. The record holds fractions, so 2.5 shows as 3.
    if (!m_thickness->hasFocus())
        m_thickness->setValue(int(std::lround(p.borderThickness)));
    if (!m_radius->hasFocus())
        m_radius->setValue(int(std::lround(p.borderRadius)));
    m_rotate90->setEnabled(slot == 0);
    if (m_designer)
        m_designer->update();
}

// Asks for a reload first if the box is still empty, since an empty box would ignore the index.
// With ten layers, 14 selects 10 and -1 selects 0. A changed index then reloads the page through
// the box's own handler.
void PositionTab::selectLayer(int layer)
{
    if (m_target->count() == 0)
        reload();
    m_target->setCurrentIndex(std::clamp(layer, 0, kLayerSlotCount));
}

// A layer that has a template returns to the template's stored value; other targets get the row's
// fallback, such as 1 for zoom.
void PositionTab::resetRow(const QString &name, double fallback)
{
    const int slot = targetSlot();
    const InputItem *input = engine->findInput(inputKey);
    if (slot > 0 && input && input->video.layers[size_t(slot - 1)].hasTemplate) {
        const InputPosition &stored = input->video.layers[size_t(slot - 1)].templatePosition;
        // A template may hold different zooms, say 1.5 across and 0.75 down. Each axis is sent on
        // its own, because positionField() would give only the X value for "Zoom".
        if (name == QLatin1String("Zoom")) {
            sendPositionValue(QStringLiteral("ZoomX"), QString::number(stored.zoomX, 'g', 10));
            sendPositionValue(QStringLiteral("ZoomY"), QString::number(stored.zoomY, 'g', 10));
        } else {
            sendPositionValue(name, QString::number(positionField(stored, name), 'g', 10));
        }
        return;
    }
    sendPositionValue(name, QString::number(fallback, 'g', 6));
}

// Does nothing if no copy was made or the copied input has since been removed. The arguments are
// the target slot, the source input's key and the source slot, in that order.
void PositionTab::paste()
{
    const PositionClipboard clip = positionClipboard();
    if (clip.slot < 0 || !engine->findInput(clip.input))
        return;
    runFunction(QStringLiteral("PasteInputPosition"), QStringLiteral("%1,%2,%3")
                                                          .arg(targetSlot())
                                                          .arg(clip.input.toString(QUuid::WithoutBraces))
                                                          .arg(clip.slot));
}

// Leaves at once for slot 0, whose border row is hidden. A cancelled dialog returns an invalid
// colour and sends nothing; otherwise the colour goes out as #rrggbb, without alpha.
void PositionTab::pickBorderColour()
{
    const int slot = targetSlot();
    const InputPosition *p = targetPosition();
    if (slot == 0 || !p)
        return;
    const QColor colour = QColorDialog::getColor(p->borderColour, this, tr("테두리 색"));
    if (colour.isValid())
        sendPositionValue(QStringLiteral("BorderColour"), colour.name());
}

// The designer is a child of the preview, not of this page, so it does not follow the page's
// visibility by itself. Raising it puts it above the preview's other children, where it can be
// seen and can take the mouse.
void PositionTab::showEvent(QShowEvent *event)
{
    VideoTab::showEvent(event);
    if (m_designer) {
        m_designer->show();
        m_designer->raise();
    }
}

// Without this the overlay would stay on the preview and keep taking mouse input after the page is
// hidden.
void PositionTab::hideEvent(QHideEvent *event)
{
    VideoTab::hideEvent(event);
    if (m_designer)
        m_designer->hide();
}

} // namespace kelm::ui
