/*
 * Edits overlay channels through one set of widgets that shows a single channel at a time.
 * loadChannel() fills the widgets from m_copy, storeChannel() writes them back to the channel at
 * m_index, and apply() compares the whole copy with the engine and sends the differences.
 * m_loading is raised while code fills widgets, so that their change signals do not store a
 * half-loaded channel. The preview takes its values from m_copy and reports drags as signals,
 * which go through the spin boxes and so reach the copy by the same path as typed values.
 */
#include "ui/overlaysettings/overlaysettingsdialog.h"

#include "core/engine.h"
#include "core/vocabulary.h"
#include "ui/main/transitionlabel.h"
#include "ui/overlaysettings/colourbutton.h"
#include "ui/overlaysettings/pippreview.h"
#include "ui/theme/lightpane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <cmath>

namespace kelm::ui {
namespace {

// Pairs a property name, as sent to the engine, with the member that holds its value, so that
// apply() can compare and send a whole table in one loop.
struct OverlayDoubleProperty
{
    const char *name;
    double OverlaySettings::*field;
};

// Sent in this order, after the zoom and before the border colour.
constexpr OverlayDoubleProperty kOverlayPlaceProperties[] = {
    {"PanX", &OverlaySettings::panX},         {"PanY", &OverlaySettings::panY},
    {"CropLeft", &OverlaySettings::cropLeft}, {"CropTop", &OverlaySettings::cropTop},
    {"CropRight", &OverlaySettings::cropRight}, {"CropBottom", &OverlaySettings::cropBottom}};
// Sent after the border colour.
constexpr OverlayDoubleProperty kOverlayLookProperties[] = {{"BorderThickness", &OverlaySettings::borderThickness},
                                                            {"BorderRadius", &OverlaySettings::borderRadius},
                                                            {"RotateX", &OverlaySettings::rotateX},
                                                            {"RotateY", &OverlaySettings::rotateY},
                                                            {"RotateZ", &OverlaySettings::rotateZ}};

// Exact comparison without a tolerance: any change in the stored double counts. A NaN on either
// side counts as different, even against another NaN.
bool overlayValueDiffers(double a, double b)
{
    return std::isnan(a) || std::isnan(b) || a != b;
}

// Created without a parent; the layout it is added to gives it one.
QDoubleSpinBox *overlayDoubleBox(double min, double max, double step)
{
    auto *box = new QDoubleSpinBox;
    box->setRange(min, max);
    box->setSingleStep(step);
    // A value read back from the box is rounded to thousandths: 0.33333 comes back as 0.333.
    box->setDecimals(3);
    return box;
}

// Index 0 is milliseconds and index 1 is frames; storeChannel() relies on that order. A free
// function has no tr(), so the dialog's translation context is named by hand.
QComboBox *overlayUnitBox()
{
    auto *box = new QComboBox;
    box->addItems({QStringLiteral("ms"), QCoreApplication::translate("kelm::ui::OverlaySettingsDialog", "프레임")});
    return box;
}

// Returns a reference so that the same choice serves reading and writing. Any axis other than 1 or
// 2 means Z.
double &rotationOfAxis(OverlaySettings &s, int axis)
{
    return axis == 1 ? s.rotateX : axis == 2 ? s.rotateY : s.rotateZ;
}

} // namespace

OverlaySettingsDialog::OverlaySettingsDialog(Engine *engine, QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_copy(engine->state().overlaySettings)
{
    setObjectName(QStringLiteral("overlaySettings"));
    setWindowTitle(tr("오버레이 설정"));
    applyLightPane(this);
    // setStyleSheet() replaces the whole sheet, so the rules are appended to what is already set.
    setStyleSheet(styleSheet()
                  + QStringLiteral("QDialog#overlaySettings { background: %1; } QGroupBox { color: %2; }")
                        .arg(QColor(29, 33, 38).name(), QColor(243, 244, 246).name()));

    // All widgets are built before the first connect() below, so filling the combo boxes triggers
    // none of the handlers, which use widgets from both builders.
    auto *formHost = new QWidget;
    buildMainForm(formHost);
    m_pipGroup = buildPipGroup();
    m_preview = new PipPreview;
    auto *buttons = new QDialogButtonBox;
    buttons->addButton(tr("확인"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("취소"), QDialogButtonBox::RejectRole);

    auto *grid = new QGridLayout(this);
    grid->addWidget(formHost, 0, 0);
    grid->addWidget(m_pipGroup, 1, 0);
    grid->addWidget(m_preview, 0, 1, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->addWidget(buttons, 2, 0, 1, 2);

    // The order matters: m_index still names the old channel when storeChannel() runs, and only
    // loadChannel() moves it to the new one. Swapped, the edits that are still only in the widgets
    // would be lost.
    connect(m_number, &QComboBox::currentIndexChanged, this, [this] {
        storeChannel();
        loadChannel();
    });
    connect(m_type, &QComboBox::currentIndexChanged, this, [this] {
        updateEnabled();
        storeChannel();
    });
    // The common zoom drives both axes, and their own signals then store the channel. Without the
    // check, loading a channel with different X and Y zooms would overwrite both with the common
    // one.
    connect(m_zoom, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (m_loading)
            return;
        m_zoomX->setValue(value);
        m_zoomY->setValue(value);
    });
    // These boxes store at once because the preview or the axis button needs their values. Fields
    // without a handler, such as the crop, reach the copy at the next storeChannel(), at the
    // latest when the channel is switched or the dialog accepted.
    for (QDoubleSpinBox *box : {m_zoomX, m_zoomY, m_panX, m_panY, m_rotation}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            if (!m_loading)
                storeChannel();
        });
    }
    // Steps through Z, X and Y, the letters indexed by m_axis. The old axis needs no saving, since
    // each edit of the angle was stored at once; m_loading keeps the newly shown angle from being
    // stored again.
    connect(m_axisButton, &QPushButton::clicked, this, [this] {
        m_axis = (m_axis + 1) % 3;
        m_axisButton->setText(QString(QStringLiteral("ZXY").at(m_axis)));
        m_loading = true;
        m_rotation->setValue(rotationOfAxis(m_copy[size_t(m_index)], m_axis));
        m_loading = false;
    });
    // The first setValue() stores and feeds the preview while the Y box still holds its old value.
    // The drag is not disturbed, because the preview measures from the values it kept at the
    // press.
    connect(m_preview, &PipPreview::moved, this, [this](double panX, double panY) {
        m_panX->setValue(panX);
        m_panY->setValue(panY);
    });
    connect(m_preview, &PipPreview::resized, this, [this](double zoomX, double zoomY) {
        m_zoomX->setValue(zoomX);
        m_zoomY->setValue(zoomY);
    });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Picks up the fields that have no change handler before the copy is compared with the
        // engine.
        storeChannel();
        apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Last, since it sets nearly every widget and the m_index that goes with them.
    loadChannel();
}

// Fills the left column. The combo boxes carry the stored value as item data next to the visible
// text, and loadChannel() and storeChannel() go by that data for the channel, the effect and the
// stinger input.
void OverlaySettingsDialog::buildMainForm(QWidget *host)
{
    auto *form = new QFormLayout(host);
    m_number = new QComboBox;
    for (int n = 1; n <= 8; ++n)
        m_number->addItem(QString::number(n), n);
    // Item data continues the channel count: stinger 1 carries 9 and stinger 8 carries 16, which
    // loadChannel() turns into indexes 8 to 15.
    for (int n = 1; n <= 8; ++n)
        m_number->addItem(tr("스팅어 %1").arg(n), n + 8);
    form->addRow(tr("번호"), m_number);

    m_type = new QComboBox;
    for (const QString &type : {QStringLiteral("Fullscreen"), QStringLiteral("PictureInPicture")})
        m_type->addItem(type, type);
    form->addRow(tr("유형"), m_type);

    m_effect = new QComboBox;
    for (const QString &name : transitionEffectNames())
        m_effect->addItem(effectLabel(name), name);
    form->addRow(tr("효과"), m_effect);

    m_duration = new QSpinBox;
    m_duration->setRange(0, 60000);
    m_duration->setSingleStep(100);
    m_duration->setSuffix(QStringLiteral(" ms"));
    form->addRow(tr("효과 시간"), m_duration);

    auto *autoOffRow = new QHBoxLayout;
    m_autoOff = new QSpinBox;
    m_autoOff->setRange(0, 3600000);
    m_autoOffUnit = overlayUnitBox();
    autoOffRow->addWidget(m_autoOff);
    autoOffRow->addWidget(m_autoOffUnit);
    autoOffRow->addWidget(new QLabel(tr("(0 = 사용 안 함)")));
    form->addRow(tr("자동 종료 시간"), autoOffRow);

    // One container for all stinger rows, so that updateEnabled() can show or hide them together.
    m_stingerBlock = new QWidget;
    auto *stingerForm = new QFormLayout(m_stingerBlock);
    stingerForm->setContentsMargins(0, 0, 0, 0);
    m_stingerInput = new QComboBox;
    m_stingerInput->addItem(tr("없음"), QString());
    // The input list is read once, when the dialog is built. Keys are written without braces here
    // and in loadChannel(), which must match or findData() would not find them.
    const QList<InputItem> &inputs = m_engine->state().inputs;
    for (int i = 0; i < inputs.size(); ++i)
        m_stingerInput->addItem(QStringLiteral("%1 %2").arg(i + 1).arg(inputs.at(i).title),
                                inputs.at(i).key.toString(QUuid::WithoutBraces));
    m_underOverlays = new QCheckBox(tr("오버레이 아래에 표시"));
    auto *inputRow = new QHBoxLayout;
    inputRow->addWidget(m_stingerInput, 1);
    inputRow->addWidget(m_underOverlays);
    stingerForm->addRow(tr("스팅어 입력"), inputRow);
    auto *cutRow = new QHBoxLayout;
    m_cutPoint = new QSpinBox;
    m_cutPoint->setRange(0, 600000);
    m_cutPointUnit = overlayUnitBox();
    cutRow->addWidget(m_cutPoint);
    cutRow->addWidget(m_cutPointUnit);
    stingerForm->addRow(tr("스팅어 컷 지점"), cutRow);
    auto *note = new QLabel(tr("스팅어 입력은 이 슬롯에서 처음부터 재생되고, 컷 지점에서 Preview와 Output이 바뀝니다. "
                               "소요 시간(0이면 클립 길이) 뒤에 내려갑니다."));
    note->setWordWrap(true);
    stingerForm->addRow(note);
    form->addRow(m_stingerBlock);

    m_alpha = new QSlider(Qt::Horizontal);
    m_alpha->setRange(0, 255);
    // Display only: loadChannel() sets the slider and storeChannel() does not read it.
    m_alpha->setEnabled(false);
    form->addRow(tr("알파"), m_alpha);
}

QGroupBox *OverlaySettingsDialog::buildPipGroup()
{
    auto *group = new QGroupBox(tr("화면 속 화면 위치"));
    auto *grid = new QGridLayout(group);
    // The reset goes through setValue(), so it takes the same path as typing. The box is the
    // context object of the connection, which therefore ends when the box is destroyed.
    auto addReset = [this, grid](int row, QDoubleSpinBox *box, double value) {
        auto *reset = new QPushButton(tr("초기화"));
        connect(reset, &QPushButton::clicked, box, [box, value] { box->setValue(value); });
        grid->addWidget(reset, row, 2);
    };
    m_zoom = overlayDoubleBox(0, 4, 0.05);
    m_zoomX = overlayDoubleBox(0, 4, 0.05);
    m_zoomY = overlayDoubleBox(0, 4, 0.05);
    m_panX = overlayDoubleBox(-2, 2, 0.05);
    m_panY = overlayDoubleBox(-2, 2, 0.05);
    // The labels are only marked for translation here; tr() looks them up in the loop below. The
    // loop fills grid rows 0 to 4, and the rotation, crop and border rows below use fixed numbers
    // 5 to 7, so a new entry means moving those as well.
    const struct
    {
        const char *label;
        QDoubleSpinBox *box;
        double reset;
    } rows[] = {{QT_TR_NOOP("줌"), m_zoom, 0.5}, {QT_TR_NOOP("줌 X"), m_zoomX, 0.5}, {QT_TR_NOOP("줌 Y"), m_zoomY, 0.5}, {QT_TR_NOOP("팬 X"), m_panX, 0.4},
                {QT_TR_NOOP("팬 Y"), m_panY, 0.4}};
    int row = 0;
    for (const auto &r : rows) {
        grid->addWidget(new QLabel(tr(r.label)), row, 0);
        grid->addWidget(r.box, row, 1);
        addReset(row, r.box, r.reset);
        ++row;
    }

    // The first letter has to match the initial m_axis of 0.
    m_axisButton = new QPushButton(QStringLiteral("Z"));
    m_axisButton->setFixedWidth(30);
    m_axisButton->setToolTip(tr("회전 축 (Z → X → Y)"));
    m_rotation = overlayDoubleBox(-360, 360, 1);
    auto *rotationRow = new QHBoxLayout;
    rotationRow->addWidget(m_axisButton);
    rotationRow->addWidget(m_rotation, 1);
    grid->addWidget(new QLabel(tr("회전")), 5, 0);
    grid->addLayout(rotationRow, 5, 1);
    addReset(5, m_rotation, 0.0);

    auto *cropRow = new QHBoxLayout;
    // Same order as m_crop: left, top, right, bottom. loadChannel() and storeChannel() index the
    // boxes by it.
    const char *cropLabels[] = {QT_TR_NOOP("왼쪽"), QT_TR_NOOP("위"), QT_TR_NOOP("오른쪽"), QT_TR_NOOP("아래")};
    for (size_t i = 0; i < m_crop.size(); ++i) {
        m_crop[i] = overlayDoubleBox(0, 1, 0.01);
        cropRow->addWidget(new QLabel(tr(cropLabels[i])));
        cropRow->addWidget(m_crop[i]);
    }
    grid->addWidget(new QLabel(tr("자르기")), 6, 0);
    grid->addLayout(cropRow, 6, 1, 1, 2);

    auto *borderRow = new QHBoxLayout;
    m_borderColour = new ColourButton;
    m_borderThickness = new QSpinBox;
    m_borderThickness->setRange(0, 500);
    m_borderRadius = new QSpinBox;
    m_borderRadius->setRange(0, 500);
    m_borderRadius->setToolTip(tr("둥근 모서리 (픽셀)"));
    borderRow->addWidget(new QLabel(tr("색상")));
    borderRow->addWidget(m_borderColour);
    borderRow->addWidget(new QLabel(tr("두께")));
    borderRow->addWidget(m_borderThickness);
    borderRow->addWidget(new QLabel(tr("반지름")));
    borderRow->addWidget(m_borderRadius);
    grid->addWidget(new QLabel(tr("테두리")), 7, 0);
    grid->addLayout(borderRow, 7, 1, 1, 2);
    return group;
}

// Copies the channel chosen in m_number from m_copy into the widgets. Their signals still fire,
// but the handlers that would store return early while m_loading is set.
void OverlaySettingsDialog::loadChannel()
{
    m_loading = true;
    // Item data counts from 1 and the array from 0. Without a current item the data reads as 0,
    // which the clamp turns into the first channel.
    m_index = std::clamp(m_number->currentData().toInt() - 1, 0, overlayChannelCount - 1);
    const OverlaySettings &r = m_copy[size_t(m_index)];
    m_type->setCurrentIndex(r.type == 1 ? 1 : 0);
    // findData() gives -1 for an effect that is not in the list; the first entry is then shown.
    m_effect->setCurrentIndex(std::max(m_effect->findData(r.effect, Qt::UserRole, Qt::MatchExactly), 0));
    m_duration->setValue(r.effectDuration);
    // The copy holds milliseconds, so the unit goes back to ms together with the value. The cut
    // point below does the same.
    m_autoOffUnit->setCurrentIndex(0);
    m_autoOff->setValue(r.autoOff);
    // A null key selects the first entry, "없음". So does a key whose input is not in the list,
    // through the max() below.
    const int stinger = r.stingerInput.isNull()
                            ? 0
                            : m_stingerInput->findData(r.stingerInput.toString(QUuid::WithoutBraces));
    m_stingerInput->setCurrentIndex(std::max(stinger, 0));
    m_underOverlays->setChecked(r.stingerUnderOverlays);
    m_cutPointUnit->setCurrentIndex(0);
    m_cutPoint->setValue(r.stingerCutPoint);
    // Stored as a fraction and shown in 255 steps: 0.5 gives 127.5, rounded to 128.
    m_alpha->setValue(int(std::lround(r.alpha * 255)));
    m_zoom->setValue(r.zoom);
    m_zoomX->setValue(r.zoomX);
    m_zoomY->setValue(r.zoomY);
    m_panX->setValue(r.panX);
    m_panY->setValue(r.panY);
    const double crops[] = {r.cropLeft, r.cropTop, r.cropRight, r.cropBottom};
    for (size_t i = 0; i < m_crop.size(); ++i)
        m_crop[i]->setValue(crops[i]);
    m_borderColour->setColour(r.borderColour);
    m_borderThickness->setValue(int(std::lround(r.borderThickness)));
    m_borderRadius->setValue(int(std::lround(r.borderRadius)));
    // Reads through m_copy because r is const and rotationOfAxis() takes a reference that can be
    // written.
    m_rotation->setValue(rotationOfAxis(m_copy[size_t(m_index)], m_axis));
    m_loading = false;
    // Called directly because setting the type to the index it already has fires no signal, and
    // the channel may have changed between overlay and stinger.
    updateEnabled();
}

// Writes the widgets into the channel at m_index, which is the one they were loaded from. Does
// nothing during a load, when they still mix two channels.
void OverlaySettingsDialog::storeChannel()
{
    if (m_loading)
        return;
    OverlaySettings &r = m_copy[size_t(m_index)];
    // Length of a frame at the display rate: at 25 frames per second it is 40 ms, so 12 frames are
    // stored as 480. The lower bound of 1 keeps a zero rate from dividing by zero.
    const double msPerFrame = 1000.0 / std::max(m_engine->settings().displayFrameRate, 1.0);
    auto inMs = [msPerFrame](const QSpinBox *box, const QComboBox *unit) {
        return unit->currentIndex() == 1 ? int(std::lround(box->value() * msPerFrame)) : box->value();
    };
    r.type = m_type->currentIndex() == 1 ? 1 : 0;
    r.effect = m_effect->currentData().toString();
    r.effectDuration = m_duration->value();
    r.autoOff = inMs(m_autoOff, m_autoOffUnit);
    r.stingerInput = QUuid::fromString(m_stingerInput->currentData().toString());
    r.stingerUnderOverlays = m_underOverlays->isChecked();
    r.stingerCutPoint = inMs(m_cutPoint, m_cutPointUnit);
    r.zoom = m_zoom->value();
    r.zoomX = m_zoomX->value();
    r.zoomY = m_zoomY->value();
    r.panX = m_panX->value();
    r.panY = m_panY->value();
    r.cropLeft = m_crop[0]->value();
    r.cropTop = m_crop[1]->value();
    r.cropRight = m_crop[2]->value();
    r.cropBottom = m_crop[3]->value();
    r.borderColour = m_borderColour->colour();
    r.borderThickness = m_borderThickness->value();
    r.borderRadius = m_borderRadius->value();
    // Only the axis on show is written; the other two angles keep what the copy holds.
    rotationOfAxis(r, m_axis) = m_rotation->value();
    feedPreview();
}

// Stinger slots show their own block, while the type and the picture-in-picture group are
// disabled. The preview is fed last because it takes its active state from m_pipGroup.
void OverlaySettingsDialog::updateEnabled()
{
    const bool stinger = m_number->currentData().toInt() >= 9;
    m_stingerBlock->setVisible(stinger);
    m_type->setEnabled(!stinger);
    m_pipGroup->setEnabled(!stinger && m_type->currentIndex() == 1);
    feedPreview();
}

// The preview's setters only store values, so the repaint is requested here.
void OverlaySettingsDialog::feedPreview()
{
    const OverlaySettings &r = m_copy[size_t(m_index)];
    m_preview->setGeometryValues(r.zoomX, r.zoomY, r.panX, r.panY);
    m_preview->setActive(m_pipGroup->isEnabled());
    m_preview->update();
}

// Builds "channel,property,value", for example "3,PanX,0.4". The value is appended after the arg()
// calls, so a percent sign in it is never read as a marker.
void OverlaySettingsDialog::sendProperty(int channel, const QString &property, const QString &value)
{
    m_engine->executeFunction(QStringLiteral("SetOverlayProperty"), QString(),
                              QStringLiteral("%1,%2,").arg(channel).arg(property) + value, QString(), QString(),
                              QString(), OriginUser);
}

// Goes through the channels in order and sends only what differs, so a channel that equals the
// engine's sends nothing.
void OverlaySettingsDialog::apply()
{
    // Up to ten significant digits, with a point as the decimal sign in any locale; a decimal
    // comma would clash with the commas between the fields.
    auto number = [](double v) { return QString::number(v, 'g', 10); };
    for (int n = 1; n <= overlayChannelCount; ++n) {
        const OverlaySettings &w = m_copy[size_t(n - 1)];
        // A copy, not a reference, so all comparisons for this channel use the values from before
        // its first send, even if a call changes the engine's state.
        const OverlaySettings e = m_engine->state().overlaySettings[size_t(n - 1)];
        const bool stinger = n > 8;
        if (!stinger && w.type != e.type)
            m_engine->executeFunction(QStringLiteral("SetOverlayType"), QString(),
                                      QStringLiteral("%1,%2").arg(n).arg(w.type == 1 ? QStringLiteral("PictureInPicture")
                                                                                     : QStringLiteral("Fullscreen")),
                                      QString(), QString(), QString(), OriginUser);
        // Effect and duration travel in one call, so a change in either sends both.
        if (w.effect != e.effect || w.effectDuration != e.effectDuration)
            m_engine->executeFunction(QStringLiteral("SetOverlayEffect"), QString(),
                                      QStringLiteral("%1,").arg(n) + w.effect, QString::number(w.effectDuration),
                                      QString(), QString(), OriginUser);
        if (w.autoOff != e.autoOff)
            sendProperty(n, QStringLiteral("AutoOff"), QString::number(w.autoOff));
        // One differing zoom sends all three. The axis values follow the common zoom, so they are
        // the last the engine receives.
        if (overlayValueDiffers(w.zoomX, e.zoomX) || overlayValueDiffers(w.zoomY, e.zoomY)
            || overlayValueDiffers(w.zoom, e.zoom)) {
            sendProperty(n, QStringLiteral("Zoom"), number(w.zoom));
            sendProperty(n, QStringLiteral("ZoomX"), number(w.zoomX));
            sendProperty(n, QStringLiteral("ZoomY"), number(w.zoomY));
        }
        for (const OverlayDoubleProperty &d : kOverlayPlaceProperties) {
            if (overlayValueDiffers(w.*(d.field), e.*(d.field)))
                sendProperty(n, QLatin1String(d.name), number(w.*(d.field)));
        }
        if (w.borderColour != e.borderColour)
            sendProperty(n, QStringLiteral("BorderColour"), w.borderColour.name(QColor::HexRgb));
        for (const OverlayDoubleProperty &d : kOverlayLookProperties) {
            if (overlayValueDiffers(w.*(d.field), e.*(d.field)))
                sendProperty(n, QLatin1String(d.name), number(w.*(d.field)));
        }
        // The properties below belong to channels 9 to 16 only.
        if (!stinger)
            continue;
        if (w.stingerInput != e.stingerInput)
            sendProperty(n, QStringLiteral("StingerInput"),
                         w.stingerInput.isNull() ? QString() : w.stingerInput.toString(QUuid::WithoutBraces));
        if (w.stingerCutPoint != e.stingerCutPoint)
            sendProperty(n, QStringLiteral("StingerCutPoint"), QString::number(w.stingerCutPoint));
        if (w.stingerUnderOverlays != e.stingerUnderOverlays)
            sendProperty(n, QStringLiteral("StingerUnderOverlays"),
                         w.stingerUnderOverlays ? QStringLiteral("True") : QStringLiteral("False"));
    }
}

} // namespace kelm::ui
