// What the operator does with the audio mixer panel: buttons, fader, balance and knob drags,
// double clicks, the wheel, the context menus, collapsing rows and the tool tips. Every change
// goes out as a named engine function; the panel shows the result when the engine reports it.
#include "ui/audio/audiomixerpanel.h"

#include "core/busnames.h"
#include "core/engine.h"
#include "core/inputitem.h"
#include "ui/audio/audiosettingswindow.h"
#include "ui/audio/mixerservices.h"
#include "ui/callenginefunction.h"

#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSettings>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

namespace kelm::ui {
namespace {

// The fader's hit area: its track enlarged by 8 pixels left and right and 7 above and below.
QRect faderHitRect(const QRect &fader)
{
    // A track at 100 to 219 is hit from 92 to 227. An empty rectangle also grows into one with an
    // area near the panel's corner, so callers must test the track itself with isEmpty() before
    // trusting a hit.
    return fader.adjusted(-8, -7, 8, 7);
}

// The balance track's hit area, 6 pixels wider at each end and 3 higher above and below. As with
// the fader, test the track for emptiness as well.
QRect balanceHitRect(const QRect &balance)
{
    return balance.adjusted(-6, -3, 6, 3);
}

QString keyText(const QUuid &key)
{
    return key.toString(QUuid::WithoutBraces);
}

} // namespace

// The panel's own way to the engine: the function name, the input's key as text and a value.
// Functions that need no input or no value leave that argument out or pass an empty string.
void AudioMixerPanel::call(const QString &function, const QString &input, const QString &value)
{
    callEngineFunction(m_engine, function, input, value);
}

void AudioMixerPanel::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        leftPress(point);
    else if (event->button() == Qt::RightButton)
        rightPress(point);
}

// Tests the hit areas from first to last and acts on the first match. Toggles are sent at once;
// fader, balance and knob only note the start of a drag here, and dragTo() carries on from there.
void AudioMixerPanel::leftPress(const QPoint &point)
{
    // The same rectangle in which paintHeader() draws the button, so the two must change together.
    // It is tested before the rows and works whatever lies under the header.
    if (QRect(5, 3, 20, 20).contains(point)) {
        Q_EMIT pinClicked();
        return;
    }
    // A collapsed row ignores left clicks; it opens again through rightPress().
    const MixerRow *found = rowAt(point);
    if (!found || found->collapsed)
        return;
    // The engine's answer rebuilds the rows under us: work on a copy.
    const MixerRow row = *found;
    // The layout is worked out from the copy, so both stay usable after a call has replaced the
    // rows.
    const MixerRowLayout layout = rowLayout(row);
    const QString letter = row.kind == MixerRowKind::Bus ? QString(audio::busLetter(row.bus)) : QString();
    switch (row.kind) {
    case MixerRowKind::Master: {
        if (layout.mute.contains(point))
            call(QStringLiteral("MasterAudio"));
        else if (layout.settings.contains(point))
            showMasterAudioSettings(m_engine, window());
        else if (layout.info.contains(point))
            Q_EMIT audioEngineRequested();
        else if (layout.headphones.contains(point))
            call(QStringLiteral("SetHeadphonesVolume"), QString(),
                 m_engine.state().headphonesVolume <= 0 ? QStringLiteral("100") : QStringLiteral("0"));
        else if (std::hypot(point.x() - layout.knobCentre.x(), point.y() - layout.knobCentre.y()) <= 11.0) {
            // The knob drag is relative: dragTo() needs the height of the press and the volume at
            // that moment. The hit radius of 11 is a little larger than the drawn radius of 8.
            m_dragMode = HeadphonesKnob;
            m_pressY = point.y();
            m_startValue = m_engine.state().headphonesVolume;
        } else
            startFaderDrag(row, layout, point, MasterFader);
        break;
    }
    case MixerRowKind::Bus:
        // Bus functions take the bus letter as the value and leave the input empty.
        if (layout.mute.contains(point))
            call(QStringLiteral("BusXAudio"), QString(), letter);
        else if (layout.solo.contains(point))
            call(QStringLiteral("BusXSolo"), QString(), letter);
        else if (layout.sendToMaster.contains(point))
            call(QStringLiteral("BusXSendToMaster"), QString(), letter);
        else if (layout.settings.contains(point))
            Q_EMIT notImplemented(tr("버스 오디오 플러그인"));
        else
            startFaderDrag(row, layout, point, BusFader);
        break;
    case MixerRowKind::Input: {
        const QString key = keyText(row.input);
        // May be null when the row's input is gone; the branches that read the input test for that
        // first.
        const InputItem *input = rowInput(row);
        if (layout.ai.contains(point)) {
            call(QStringLiteral("AudioAI"), key);
            return;
        }
        if (input) {
            for (const auto &[bus, rect] : busButtons(row)) {
                if (rect.contains(point)) {
                    call(QStringLiteral("AudioBus"), key, QString(audio::busLetter(bus)));
                    return;
                }
            }
        }
        if (layout.mute.contains(point)) {
            // While the engine holds this input's audio, the button explains why instead of
            // sending the toggle.
            if (input && isYouTubeAudioHeld(m_engine, *input))
                QToolTip::showText(QCursor::pos(), youTubeAudioNotice(), this, layout.mute);
            else
                call(QStringLiteral("Audio"), key);
        } else if (layout.autoMix.contains(point)) {
            call(QStringLiteral("AudioAuto"), key);
        } else if (layout.solo.contains(point)) {
            if (input)
                toggleSolo(row.input);
        } else if (layout.settings.contains(point)) {
            showAudioSettings(m_engine, row.input, window());
        } else if (balanceHitRect(layout.balance).contains(point) && !layout.balance.isEmpty()) {
            // dragTo() is called straight away, so a plain click already moves the balance to that
            // spot. Mode, key and track must be set before it, since it reads all three.
            m_dragMode = InputBalance;
            m_dragInput = row.input;
            m_dragTrack = layout.balance;
            dragTo(point);
        } else {
            // Reached by clicks that hit none of the controls above; startFaderDrag() does its own
            // hit test and ignores those beside the fader.
            startFaderDrag(row, layout, point, InputFader);
        }
        break;
    }
    default:
        break;
    }
}

// Left click on S. With A and B soloed, a click on C sends SoloOff for A and B, then Solo for C.
// If C is already soloed, the others stay as they are and only Solo is sent for C.
void AudioMixerPanel::toggleSolo(const QUuid &key)
{
    const InputItem *input = m_engine.findInput(key);
    if (!input)
        return;
    // A left click makes the solo exclusive: every other soloed input goes first.
    if (!input->solo) {
        // The keys are collected first because each SoloOff may change the input list that the
        // loop walks over.
        QList<QUuid> others;
        for (const InputItem &item : m_engine.state().inputs) {
            if (item.solo && item.key != key)
                others << item.key;
        }
        for (const QUuid &other : others)
            call(QStringLiteral("SoloOff"), keyText(other));
    }
    call(QStringLiteral("Solo"), keyText(key));
}

// Starts a drag on any row with a fader; mode tells dragTo() which volume to change. The input is
// remembered by key and the bus by number, so the drag does not depend on the row surviving a
// rebuild.
void AudioMixerPanel::startFaderDrag(const MixerRow &row, const MixerRowLayout &layout, const QPoint &point, int mode)
{
    if (layout.fader.isEmpty() || !faderHitRect(layout.fader).contains(point))
        return;
    m_dragMode = mode;
    m_dragInput = row.input;
    m_dragBus = row.bus;
    m_dragTrack = layout.fader;
    // A press on the handle keeps its distance from the centre, so the handle does not jump. With
    // the centre at 100 and a press at 103 the offset is 3, and moving to 113 puts the centre at
    // 110.
    const QRect handle = faderHandleRect(layout.fader, rowVolume(row));
    if (handle.adjusted(-1, -2, 1, 2).contains(point)) {
        m_grabOffset = point.x() - handle.center().x();
    } else {
        // A press beside the handle brings the fader to the pointer at once and continues the drag
        // from there without an offset.
        m_grabOffset = 0;
        setRowVolume(row, volumeAtX(layout.fader, point.x()));
    }
}

void AudioMixerPanel::setRowVolume(const MixerRow &row, int volume)
{
    // Callers may pass values outside the range: a wheel notch at 100 asks for 101 and sends 100.
    const QString value = QString::number(std::clamp(volume, 0, 100));
    switch (row.kind) {
    case MixerRowKind::Master:
        call(QStringLiteral("SetMasterVolume"), QString(), value);
        break;
    case MixerRowKind::Bus:
        // Here the bus letter is part of the function name, not the value as in the other bus
        // functions.
        call(QStringLiteral("SetBus%1Volume").arg(audio::busLetter(row.bus)), QString(), value);
        break;
    case MixerRowKind::Input:
        call(QStringLiteral("SetVolume"), keyText(row.input), value);
        break;
    default:
        break;
    }
}

void AudioMixerPanel::mouseMoveEvent(QMouseEvent *event)
{
    dragTo(event->position().toPoint());
}

// Turns a pointer position into a value for the running drag and sends it only if it differs from
// what the engine reports, so small movements within one step send nothing. With no drag running
// it does nothing.
void AudioMixerPanel::dragTo(const QPoint &point)
{
    const SwitcherState &state = m_engine.state();
    // Used by the three fader modes only; balance and knob work out their own value below.
    const int v = volumeAtX(m_dragTrack, point.x() - m_grabOffset);
    switch (m_dragMode) {
    case MasterFader:
        // The reported volume can have a fraction, so it is rounded before it is compared with the
        // whole number from the track.
        if (v != int(std::lround(state.masterVolume)))
            call(QStringLiteral("SetMasterVolume"), QString(), QString::number(v));
        break;
    case InputFader: {
        // Looked up again on every move, because the input can disappear in the middle of a drag.
        const InputItem *input = m_engine.findInput(m_dragInput);
        if (input && v != int(std::lround(input->volume)))
            call(QStringLiteral("SetVolume"), keyText(m_dragInput), QString::number(v));
        break;
    }
    case InputBalance: {
        const InputItem *input = m_engine.findInput(m_dragInput);
        // Maps the track to -1 at the left and 1 at the right, then rounds to steps of 0.05. On a
        // track 100 wide, 33 pixels in gives -0.34 and then -0.35. The lower bound of 1 prevents a
        // division by zero.
        const double raw = (point.x() - m_dragTrack.left()) * 2.0 / std::max(m_dragTrack.width(), 1) - 1.0;
        const double b = std::clamp(std::round(raw * 20.0) / 20.0, -1.0, 1.0);
        // Rounding a small negative value gives -0.0; replacing it with 0.0 keeps the text "-0"
        // from being sent.
        if (input && b != input->balance)
            call(QStringLiteral("SetBalance"), keyText(m_dragInput), QString::number(b == 0.0 ? 0.0 : b, 'g', 6));
        break;
    }
    case BusFader:
        // Buses are numbered from 1 and the array from 0, so bus 1 is entry 0.
        if (v != int(std::lround(state.mixer.buses[size_t(m_dragBus - 1)].volume)))
            call(QStringLiteral("SetBus%1Volume").arg(audio::busLetter(m_dragBus)), QString(), QString::number(v));
        break;
    case HeadphonesKnob: {
        // One pixel is one step and up is louder: pressed at y 200 with volume 40, moving to y 170
        // gives 70.
        const int knob = std::clamp(m_startValue + m_pressY - point.y(), 0, 100);
        if (knob != state.headphonesVolume)
            call(QStringLiteral("SetHeadphonesVolume"), QString(), QString::number(knob));
        break;
    }
    default:
        break;
    }
}

void AudioMixerPanel::mouseReleaseEvent(QMouseEvent *)
{
    m_dragMode = NoDrag;
}

// Right click: a menu or an additive solo on the controls of an open input row, otherwise
// collapsing or opening the row.
void AudioMixerPanel::rightPress(const QPoint &point)
{
    const MixerRow *found = rowAt(point);
    if (!found)
        return;
    const MixerRow row = *found;
    const MixerRowLayout layout = rowLayout(row);
    const bool onLabel = layout.badge.contains(point) || layout.name.contains(point);
    // An open row collapses only from its badge or name, while a collapsed row opens from anywhere
    // on it.
    if (!row.collapsed && !onLabel) {
        if (row.kind == MixerRowKind::Input && layout.ai.contains(point)) {
            QMenu menu;
            fillAiAudioMenu(&menu, m_engine, row.input);
            menu.exec(QCursor::pos());
            return;
        }
        if (row.kind == MixerRowKind::Input && m_engine.findInput(row.input)) {
            if (layout.solo.contains(point)) {
                // Sent without SoloOff for the others, so several inputs can be soloed together,
                // unlike toggleSolo().
                call(QStringLiteral("Solo"), keyText(row.input));
                return;
            }
            for (const auto &[bus, rect] : busButtons(row)) {
                if (rect.contains(point)) {
                    // busMenu() hands over a menu without a parent, so it has to be deleted here
                    // once exec() returns.
                    QMenu *menu = busMenu(row.input, bus);
                    menu->exec(QCursor::pos());
                    delete menu;
                    return;
                }
            }
        }
        return;
    }
    // remove() reports whether the key was in the set: if it was, the row is now open, if not, it
    // is added and the row collapses. The rows are then rebuilt.
    const QString key = rowKey(row);
    if (!m_collapsed.remove(key))
        m_collapsed.insert(key);
    rebuildRows();
}

// Builds the context menu of a bus button; the caller owns the result. When not all bus buttons
// are shown, buttons 1 and 2 also offer the buses from 3 up that have a device, as these may have
// no button of their own.
QMenu *AudioMixerPanel::busMenu(const QUuid &key, int bus)
{
    auto *menu = new QMenu;
    const InputItem *input = m_engine.findInput(key);
    const bool showAll = showAllBusButtons();
    if (input && !showAll && (bus == 1 || bus == 2)) {
        for (int n : busesWithDevice()) {
            if (n < 3)
                continue;
            QAction *entry = menu->addAction(tr("버스 %1").arg(audio::busLetter(n)));
            entry->setCheckable(true);
            // Bus n is bit n of the mask, so bus 3 is the value 8.
            entry->setChecked((input->busMask & (1 << n)) != 0);
            // Captures the key and number by value, not the input pointer, which may no longer be
            // valid when the entry is chosen.
            connect(entry, &QAction::triggered, this,
                    [this, key, n] { call(QStringLiteral("AudioBus"), keyText(key), QString(audio::busLetter(n))); });
        }
        if (!menu->isEmpty())
            menu->addSeparator();
    }
    QAction *all = menu->addAction(tr("모든 버스 버튼 표시"));
    all->setCheckable(true);
    all->setChecked(showAll);
    // The new setting is applied to the engine for immediate use and written to QSettings so that
    // it is kept.
    connect(all, &QAction::triggered, this, [this](bool on) {
        Settings settings = m_engine.settings();
        settings.audioShowAllBusButtons = on;
        m_engine.applySettings(settings);
        QSettings().setValue(QStringLiteral("audio/showAllBusButtons"), on);
    });
    return menu;
}

// Resets a fader to 100 or a balance to the middle. Other double clicks go to QWidget, whose
// default handler calls mousePressEvent(); without that, the second of two quick clicks on a
// toggle would be lost.
void AudioMixerPanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    const MixerRow *found = event->button() == Qt::LeftButton ? rowAt(point) : nullptr;
    if (!found || found->collapsed) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    const MixerRow row = *found;
    const MixerRowLayout layout = rowLayout(row);
    if (!layout.fader.isEmpty() && faderHitRect(layout.fader).contains(point)) {
        // Ends any drag, so that a small movement before the button is released cannot change the
        // reset value.
        m_dragMode = NoDrag;
        setRowVolume(row, 100);
    } else if (row.kind == MixerRowKind::Input && !layout.balance.isEmpty() && balanceHitRect(layout.balance).contains(point)) {
        m_dragMode = NoDrag;
        call(QStringLiteral("SetBalance"), keyText(row.input), QStringLiteral("0"));
    } else {
        QWidget::mouseDoubleClickEvent(event);
    }
}

// Over a fader the wheel changes the volume by one per notch; anywhere else, or with that disabled
// in the settings, it scrolls the rows.
void AudioMixerPanel::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    // A notch is 120 units. Finer devices can send less, for example 40, which divides to 0 and
    // scrolls even over a fader.
    const int notches = delta / 120;
    const QPoint point = event->position().toPoint();
    if (!m_engine.settings().audioDisableMixerScrollWheel && notches != 0) {
        const MixerRow *found = rowAt(point);
        if (found && !found->collapsed && found->kind != MixerRowKind::Recording) {
            const MixerRow row = *found;
            const MixerRowLayout layout = rowLayout(row);
            if (!layout.fader.isEmpty() && faderHitRect(layout.fader).contains(point)) {
                setRowVolume(row, int(std::lround(rowVolume(row))) + notches);
                return;
            }
        }
    }
    // Minus, because turning the wheel up gives a positive delta and must lower the scroll value.
    // One notch moves it by 40.
    if (m_scrollBar->isVisible())
        m_scrollBar->setValue(m_scrollBar->value() - delta / 3);
}

bool AudioMixerPanel::event(QEvent *event)
{
    // Everything but tool tips must go on to QWidget, which distributes events to the mouse, wheel
    // and paint handlers.
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    const QString text = tooltipAt(help->pos());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, this);
    return true;
}

// Finds the text for a point, or an empty string, which makes event() hide the tip.
QString AudioMixerPanel::tooltipAt(const QPoint &point) const
{
    const MixerRow *row = rowAt(point);
    if (!row)
        return QString();
    const MixerRowLayout layout = rowLayout(*row);
    // Tested before the collapsed check, so a collapsed row still shows its full title and how to
    // open it.
    if (layout.badge.contains(point) || layout.name.contains(point))
        return rowTitle(*row) + QLatin1Char('\n') + tr("오른쪽 클릭: 이 줄 접기/펴기");
    if (row->collapsed)
        return QString();
    // The fader tip applies to any open row that has a fader; what follows is for inputs only.
    if (!layout.fader.isEmpty() && faderHitRect(layout.fader).contains(point))
        return tr("볼륨 %1 dB · 끌기 또는 마우스 휠, 두 번 클릭: 0 dB").arg(levelText(rowVolume(*row), false));
    if (row->kind != MixerRowKind::Input)
        return QString();
    const InputItem *input = rowInput(*row);
    if (!input)
        return QString();
    if (layout.mute.contains(point))
        return isYouTubeAudioHeld(m_engine, *input) ? youTubeAudioNotice() : tr("이 입력 소리 켜기/끄기");
    if (layout.autoMix.contains(point))
        return tr("오디오 자동 믹스: 켜면 송출될 때 소리가 켜지고, 송출에서 빠지면 꺼집니다");
    if (layout.solo.contains(point))
        return tr("솔로: 이 입력만 헤드폰으로 듣기 (오른쪽 클릭: 여러 입력 함께)");
    if (!layout.balance.isEmpty() && balanceHitRect(layout.balance).contains(point))
        return tr("밸런스 (두 번 클릭: 가운데)");
    return QString();
}

} // namespace kelm::ui
