/*
 * Builds the page and turns its widget signals into engine function calls addressed by m_keyText.
 * Setting edits go through setControlProperty(), camera buttons through runCameraFunction(), and
 * refresh() copies the stored input back into the widgets while m_loading keeps that copy from
 * being sent out again as edits. The held buttons share m_heldStop: startHeld() records which stop
 * call is owed, and release, focus loss, hiding, window deactivation and destruction all end in
 * stopHeld(), which sends it once.
 */
#include "ui/inputsettings/ptztab.h"

#include "control/controlhub.h"
#include "control/ptzdevicetypes.h"
#include "control/ptzmanager.h"
#include "core/engine.h"
#include "ui/callenginefunction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <cmath>

namespace kelm::ui {
namespace {

// One button of the pad and its cell in the pad's grid. When pressed is null, buildPad() never
// reads released or zoom.
struct PtzPadButton
{
    int row;
    int column;
    const char16_t *text;
    const char *pressed;  // null: a click button
    const char *released;
    bool zoom;            // takes the zoom speed
};

// Columns 0 to 2 hold the directions, column 3 stays empty as a gap and column 4 holds the zoom
// pair below its label in row 0. All directions share one stop name, which startHeld() relies on
// to tell a change of direction from a switch between moving and zooming.
constexpr PtzPadButton kPtzPadButtons[] = {
    {0, 0, u"↖", "PTZMoveUpLeft", "PTZMoveStop", false},
    {0, 1, u"↑", "PTZMoveUp", "PTZMoveStop", false},
    {0, 2, u"↗", "PTZMoveUpRight", "PTZMoveStop", false},
    {1, 0, u"←", "PTZMoveLeft", "PTZMoveStop", false},
    {1, 1, u"●", nullptr, nullptr, false},
    {1, 2, u"→", "PTZMoveRight", "PTZMoveStop", false},
    {2, 0, u"↙", "PTZMoveDownLeft", "PTZMoveStop", false},
    {2, 1, u"↓", "PTZMoveDown", "PTZMoveStop", false},
    {2, 2, u"↘", "PTZMoveDownRight", "PTZMoveStop", false},
    {1, 4, u"+", "PTZZoomIn", "PTZZoomStop", true},
    {2, 4, u"\u2212", "PTZZoomOut", "PTZZoomStop", true},
};

// Slider position 0..100 -> "0.35", "1", "0.07".
QString ptzSpeedText(int position)
{
    // Dividing by 100.0 keeps the fraction that an integer division would drop. QString::number
    // ignores the user's locale, so the decimal mark is a point and cannot be confused with the
    // comma that setControlProperty() puts before the value.
    return QString::number(position / 100.0, 'g', 6);
}

// The inverse of ptzSpeedText(), used when stored speeds are loaded into the sliders.
int ptzSliderPosition(double speed)
{
    // Rounds to the nearest step instead of truncating: 0.29 * 100.0 comes out just below 29,
    // which a plain cast would turn into 28, while adding 0.5 before the floor gives 29.
    return int(std::floor(speed * 100.0 + 0.5));
}

bool ptzAddressHidden(const QString &kind)
{
    return kind == QLatin1String("test");
}

} // namespace

// A null engine is accepted: the widgets are still built, but nothing is connected to it and
// refresh() and the senders return early.
PtzTab::PtzTab(Engine *engine, const QUuid &inputKey, QWidget *parent)
    : QWidget(parent), m_engine(engine), m_key(inputKey), m_keyText(inputKey.toString(QUuid::WithoutBraces))
{
    setFixedHeight(310);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(60, 10, 20, 6);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(7, 1);
    const auto label = [this](const QString &text) {
        auto *l = new QLabel(text, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };

    grid->addWidget(label(tr("장치 유형")), 0, 0, Qt::AlignRight);
    m_device = new QComboBox(this);
    m_device->setFixedWidth(240);
    // The name is stored as item data as well, because refresh() finds the entry by data and the
    // change handler sends the data, not the label.
    for (const QString &name : control::ptzDeviceTypes())
        m_device->addItem(name, name);
    grid->addWidget(m_device, 0, 1, 1, 3, Qt::AlignLeft);

    m_addressLabel = label(tr("IP 주소"));
    grid->addWidget(m_addressLabel, 1, 0, Qt::AlignRight);
    m_address = new QLineEdit(this);
    m_address->setFixedWidth(240);
    m_address->setPlaceholderText(QStringLiteral("192.168.0.10"));
    grid->addWidget(m_address, 1, 1, 1, 3, Qt::AlignLeft);

    m_connect = new QPushButton(tr("연결"), this);
    m_connect->setFixedSize(110, 26);
    grid->addWidget(m_connect, 2, 1, Qt::AlignLeft);
    m_status = new QLabel(this);
    m_status->setTextFormat(Qt::PlainText);
    grid->addWidget(m_status, 2, 2, 1, 2, Qt::AlignLeft);

    // buildPad() also creates m_zoomSpeed, so it has to run before the connection to that slider
    // below.
    grid->addWidget(buildPad(), 3, 1, 1, 3, Qt::AlignLeft);

    grid->addWidget(label(tr("속도")), 4, 0, Qt::AlignRight);
    m_speed = new QSlider(Qt::Horizontal, this);
    m_speed->setRange(0, 100);
    m_speed->setTickPosition(QSlider::TicksBelow);
    m_speed->setFixedWidth(150);
    grid->addWidget(m_speed, 4, 1, 1, 2, Qt::AlignLeft);

    m_createVirtual = new QPushButton(tr("이 위치에 입력 만들기"), this);
    grid->addWidget(m_createVirtual, 5, 1, 1, 2, Qt::AlignLeft);
    m_updateVirtual = new QPushButton(this);
    grid->addWidget(m_updateVirtual, 5, 3, Qt::AlignLeft);

    m_alwaysPreview = new QCheckBox(tr("입력 미리보기에 항상 미리보기 이미지 표시"), this);
    grid->addWidget(m_alwaysPreview, 6, 3, 1, 2, Qt::AlignRight);

    // This signal also fires when refresh() selects an entry from code; the m_loading check in
    // setControlProperty() stops that from being written back.
    connect(m_device, &QComboBox::currentIndexChanged, this, [this] {
        setControlProperty(QStringLiteral("PtzDevice"), m_device->currentData().toString());
    });
    // Sent on Return or when the field loses focus, not for every typed character.
    connect(m_address, &QLineEdit::editingFinished, this, [this] {
        setControlProperty(QStringLiteral("PtzAddress"), m_address->text().trimmed());
    });
    // The end of a drag sends one property change instead of one for each step passed. startHeld()
    // reads the slider directly and does not depend on this.
    connect(m_speed, &QSlider::sliderReleased, this, [this] {
        setControlProperty(QStringLiteral("PtzSpeed"), ptzSpeedText(m_speed->value()));
    });
    connect(m_zoomSpeed, &QSlider::sliderReleased, this, [this] {
        setControlProperty(QStringLiteral("PtzZoomSpeed"), ptzSpeedText(m_zoomSpeed->value()));
    });
    connect(m_alwaysPreview, &QCheckBox::toggled, this, [this](bool on) {
        setControlProperty(QStringLiteral("PtzAlwaysShowPreviewImage"),
                           on ? QStringLiteral("True") : QStringLiteral("False"));
    });
    connect(m_connect, &QPushButton::clicked, this, &PtzTab::connectDevice);
    connect(m_createVirtual, &QPushButton::clicked, this,
            [this] { runCameraFunction(QStringLiteral("PTZCreateVirtualInput"), QString()); });
    connect(m_updateVirtual, &QPushButton::clicked, this,
            [this] { runCameraFunction(QStringLiteral("PTZUpdateVirtualInput"), QString()); });

    if (m_engine)
        connect(m_engine, &Engine::inputsChanged, this, &PtzTab::refresh);
    refresh();
}

// The stop is sent while the members and child widgets still exist; a failure message can still be
// written to m_status, as the children are deleted later by the QWidget destructor.
PtzTab::~PtzTab()
{
    stopHeld();
}

QWidget *PtzTab::buildPad()
{
    m_pad = new QWidget(this);
    auto *grid = new QGridLayout(m_pad);
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnMinimumWidth(3, 24);
    for (const PtzPadButton &spec : kPtzPadButtons) {
        auto *button = new QPushButton(QString::fromUtf16(spec.text), m_pad);
        button->setFixedSize(32, 32);
        grid->addWidget(button, spec.row, spec.column);
        // The centre button acts on a click and has no motion to end, so it skips the event filter
        // and the press and release wiring.
        if (!spec.pressed) {
            connect(button, &QPushButton::clicked, this,
                    [this] { runCameraFunction(QStringLiteral("PTZHome"), QString()); });
            continue;
        }
        // Lets eventFilter() see this button lose focus or get hidden, cases in which the motion
        // must end without waiting for a release.
        button->installEventFilter(this);
        const QString pressed = QLatin1String(spec.pressed);
        const QString released = QLatin1String(spec.released);
        const bool zoom = spec.zoom;
        // The slider is picked at press time, not here: m_zoomSpeed is created only after this
        // loop and is still null when the connection is made.
        connect(button, &QPushButton::pressed, this, [this, pressed, released, zoom] {
            startHeld(pressed, released, zoom ? m_zoomSpeed : m_speed);
        });
        connect(button, &QPushButton::released, this, &PtzTab::stopHeld);
    }
    grid->addWidget(new QLabel(tr("줌:"), m_pad), 0, 4);
    m_zoomSpeed = new QSlider(Qt::Vertical, m_pad);
    m_zoomSpeed->setRange(0, 100);
    m_zoomSpeed->setTickPosition(QSlider::TicksRight);
    m_zoomSpeed->setToolTip(tr("줌 속도"));
    grid->addWidget(m_zoomSpeed, 0, 5, 3, 1);
    return m_pad;
}

// Without an engine or when the input no longer exists, the widgets keep what they last showed.
void PtzTab::refresh()
{
    if (!m_engine)
        return;
    const InputItem *input = m_engine->findInput(m_key);
    if (!input)
        return;
    // Stays set until the last widget is written, since selecting an entry or ticking the box
    // emits the same signals as a user's edit.
    m_loading = true;
    const bool isVirtual = !input->ptzVirtualOf.isNull();
    const bool deviceSet = input->ptzDevice != QLatin1String("None");
    const int index = m_device->findData(input->ptzDevice);
    // A stored type that is not in the list shows the first entry. Only the display falls back;
    // the stored value is left alone because m_loading is set.
    m_device->setCurrentIndex(index < 0 ? 0 : index);
    m_device->setEnabled(!isVirtual);
    m_address->setText(input->ptzAddress);

    const QString kind = control::ptzDeviceKind(input->ptzDevice);
    const bool web = kind == QLatin1String("panasonic") || kind == QLatin1String("sony-cgi");
    m_addressLabel->setText(web ? tr("웹 주소") : tr("IP 주소"));
    // A virtual input shows no address and cannot connect, yet its pad stays enabled as long as a
    // device type is set.
    const bool addressShown = deviceSet && !isVirtual && !ptzAddressHidden(kind);
    m_addressLabel->setVisible(addressShown);
    m_address->setVisible(addressShown);

    m_connect->setEnabled(deviceSet && !isVirtual);
    m_pad->setEnabled(deviceSet);
    m_createVirtual->setEnabled(deviceSet);
    m_speed->setValue(ptzSliderPosition(input->ptzSpeed));
    m_zoomSpeed->setValue(ptzSliderPosition(input->ptzZoomSpeed));
    m_alwaysPreview->setChecked(input->ptzAlwaysShowPreviewImage);

    m_updateVirtual->setVisible(isVirtual);
    m_updateVirtual->setText(tr("입력 %1 업데이트").arg(m_engine->inputNumber(m_key)));
    // Only a virtual input overwrites the status here, so for others the last connection or error
    // text survives a reload.
    if (isVirtual)
        m_status->setText(tr("PTZ 가상 입력 (카메라: 입력 %1)").arg(m_engine->inputNumber(input->ptzVirtualOf)));
    m_loading = false;
}

void PtzTab::connectDevice()
{
    // Goes straight to the hub's PTZ manager and not through an engine function, so it has to
    // handle a hub that does not exist.
    control::ControlHub *hub = control::ControlHub::instance();
    if (!hub) {
        m_status->setText(tr("PTZ 제어를 쓸 수 없습니다."));
        return;
    }
    const FunctionResult result = hub->ptz()->connectInput(m_key);
    m_status->setText(result.ok ? tr("연결됨") : result.message);
}

void PtzTab::setControlProperty(const QString &property, const QString &value)
{
    if (m_loading || !m_engine)
        return;
    // Name and value travel as one argument split by a comma, for example "PtzSpeed,0.35".
    callEngineFunction(*m_engine, QStringLiteral("SetInputControlProperty"), m_keyText, property + QLatin1Char(',') + value);
}

// A failure is shown in the status label; a success leaves the label as it was.
void PtzTab::runCameraFunction(const QString &function, const QString &value)
{
    if (!m_engine)
        return;
    const FunctionResult result = callEngineFunction(*m_engine, function, m_keyText, value);
    if (!result.ok)
        m_status->setText(result.message);
}

// Pressing another direction while one is held sends no stop in between, because both owe
// "PTZMoveStop". Going from a move to a zoom sends "PTZMoveStop" first and then owes
// "PTZZoomStop".
void PtzTab::startHeld(const QString &function, const QString &stopFunction, const QSlider *speed)
{
    // A second press before the first let go stops the first motion before starting the next.
    if (!m_heldStop.isEmpty() && m_heldStop != stopFunction)
        stopHeld();
    // Recorded before the start call and whatever its result, so a stop follows even when the
    // start reported a failure.
    m_heldStop = stopFunction;
    runCameraFunction(function, ptzSpeedText(speed->value()));
}

void PtzTab::stopHeld()
{
    if (m_heldStop.isEmpty())
        return;
    // The name is copied and the member cleared before the call, so a release followed by a focus
    // loss, or a call that leads back here, finds nothing owed and sends no second stop.
    const QString stop = m_heldStop;
    m_heldStop.clear();
    runCameraFunction(stop, QString());
}

// Installed on the held buttons only. The event is observed, not consumed, so the button still
// handles it.
bool PtzTab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide)
        stopHeld();
    return QWidget::eventFilter(watched, event);
}

// Covers switching to another window while a button is down.
bool PtzTab::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate)
        stopHeld();
    return QWidget::event(event);
}

// Covers the tab itself being hidden, such as by a change of page.
void PtzTab::hideEvent(QHideEvent *event)
{
    stopHeld();
    QWidget::hideEvent(event);
}

} // namespace kelm::ui
