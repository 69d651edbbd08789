/*
 * Turns clicks on the footer buttons and their menus into engine function calls and shows the
 * engine's state back on the footer. Start, stop and route requests leave through
 * callEngineFunction, mostly by way of run, and a stop first passes confirmStop, except for a
 * failed stream. Nothing is marked as running by the click itself: the engine's change signals
 * call refreshFooter, which reads the state anew. Menus are built from the current state each time
 * they open, while the streaming settings dialog is kept through a QPointer and reused as long as
 * it is open.
 */
#include "ui/output/outputui.h"

#include "core/engine.h"
#include "core/streamservices.h"
#include "media/outputs/outputmanager.h"
#include "ui/callenginefunction.h"
#include "ui/main/footerbar.h"
#include "ui/output/multicorderdialog.h"
#include "ui/output/outputdialogs.h"
#include "ui/output/streamingsettingsdialog.h"
#include "ui/settings/settingspages.h"
#include "ui/showonce.h"

#include <QAction>
#include <QMenu>

namespace kelm::ui {
namespace {

// Entries of outputRoutes: outputs 1-4, then fullscreen outputs 1 and 2.
constexpr int kFullscreenRoute = 4;
constexpr int kSecondFullscreenRoute = 5;

} // namespace

// Fills menu from the state at the time of the call, so the check marks are a snapshot and the
// menu has to be rebuilt for each opening. The actions keep a reference to engine, which must
// outlive the menu. routeIndex must be a valid index of outputRoutes and belong to the output that
// function sets, or the marks would show another output's source.
void addRouteActions(QMenu *menu, Engine &engine, const QString &function, int routeIndex)
{
    const OutputRoute &route = engine.state().outputRoutes.at(std::size_t(routeIndex));
    struct Fixed
    {
        const char *text;
        const char *value;
        int source;
    };
    // source is the number a route holds for this kind and only decides the check mark; value is
    // what the function receives. The entry labelled Mix1 sends plain "Mix".
    static const Fixed kFixed[] = {
        {"Output", "Output", 0},         {"Preview", "Preview", 1}, {"MultiView", "MultiView", 2},
        {"MultiView2", "MultiView2", 3}, {"Replay", "Replay", 4},   {"Mix1", "Mix", 5},
    };
    for (const Fixed &item : kFixed) {
        QAction *action = menu->addAction(QLatin1String(item.text));
        action->setCheckable(true);
        action->setChecked(route.source == item.source);
        // Replay can only be picked while the replay has an input.
        if (item.source == 4)
            action->setEnabled(engine.state().replay.hasInput);
        const QString value = QLatin1String(item.value);
        QObject::connect(action, &QAction::triggered, menu,
                         [&engine, function, value] { callEngineFunction(engine, function, QString(), value); });
    }
    const QList<InputItem> &inputs = engine.state().inputs;
    for (int n = 1; n <= inputs.size(); ++n) {
        const InputItem &input = inputs.at(n - 1);
        QAction *action = menu->addAction(QStringLiteral("Input%1  %2").arg(n).arg(input.title));
        action->setCheckable(true);
        // The mark compares the input's key, so it stays on the right input after reordering. The
        // call below sends the one-based number instead, fixed when the menu was built.
        action->setChecked(route.source == 6 && route.input == input.key);
        QObject::connect(action, &QAction::triggered, menu, [&engine, function, n] {
            callEngineFunction(engine, function, QString::number(n), QStringLiteral("Input"));
        });
    }
}

// Connects the footer and the engine to this controller. outputManager may be null and be supplied
// later; setOutputManager makes the message connection in both cases.
OutputUi::OutputUi(Engine *engine, media::OutputManager *outputManager, FooterBar *footer, QWidget *parent)
    : QObject(parent), m_engine(engine), m_outputManager(outputManager), m_footer(footer), m_parentWidget(parent)
{
    connect(footer->streamButton, &PanelButton::clicked, this, &OutputUi::toggleStreaming);
    connect(footer->streamButton, &PanelButton::arrowClicked, this, &OutputUi::showStreamingMenu);
    connect(footer->multiCorderButton, &PanelButton::clicked, this, &OutputUi::toggleMultiCorder);
    connect(footer->multiCorderButton, &PanelButton::arrowClicked, this, &OutputUi::showMultiCorderDialog);
    connect(footer->externalButton, &PanelButton::clicked, this, &OutputUi::toggleExternal);
    connect(footer->externalButton, &PanelButton::arrowClicked, this, &OutputUi::showExternalMenu);
    connect(engine, &Engine::outputsChanged, this, &OutputUi::refreshFooter);
    connect(engine, &Engine::stateChanged, this, &OutputUi::refreshFooter);
    setOutputManager(outputManager);
    // Shows the state that exists already, since the signals above only report later changes.
    refreshFooter();
}

// Replaces the source of status messages. The old manager is disconnected first, so its messages
// no longer arrive and setting the same one twice does not double them. The QPointer is null if
// the old one was destroyed meanwhile.
void OutputUi::setOutputManager(media::OutputManager *outputManager)
{
    if (m_outputManager)
        disconnect(m_outputManager, nullptr, this, nullptr);
    m_outputManager = outputManager;
    if (outputManager)
        connect(outputManager, &media::OutputManager::message, this, &OutputUi::statusMessage);
}

void OutputUi::run(const QString &function, const QString &input, const QString &value)
{
    callEngineFunction(*m_engine, function, input, value);
}

void OutputUi::refreshFooter()
{
    bool connecting = false;
    int live = 0;
    for (const StreamChannelState &stream : m_engine->state().streams) {
        // States 1 and 3 count as connecting and 2 as live; 0 and the failed state 4 add to
        // neither.
        connecting = connecting || stream.state == 1 || stream.state == 3;
        live += stream.state == 2 ? 1 : 0;
    }
    // Connecting wins over live for the colour, while the count still tells how many are live.
    // States 2, 2, 3, 0, 0 give the connecting colour with 2; 2, 4, 0, 0, 0 give the running
    // colour with 1. With neither, an invalid QColor is passed.
    m_footer->setStreamingStatus(connecting ? streamConnectingColour() : live > 0 ? outputRunningColour() : QColor(),
                                 live);
    m_footer->setMultiCorderActive(m_engine->state().multiCorder);
    m_footer->setExternalActive(m_engine->state().external);
}

// Returns true only if the stop may go ahead. A refusal that comes with a text is passed on as a
// status message; without a text it ends silently.
bool OutputUi::confirmStop(const QString &title, const QString &question)
{
    QString refusal;
    if (confirmOutputStop(*m_engine, m_parentWidget, title, question, &refusal))
        return true;
    if (!refusal.isEmpty())
        Q_EMIT statusMessage(refusal);
    return false;
}

void OutputUi::toggleStreaming()
{
    // With a stream active the button can only stop, and a declined question ends here instead of
    // falling through to a start.
    if (anyStreamActive(*m_engine)) {
        if (confirmStop(tr("송출"), tr("송출을 중지할까요?")))
            run(QStringLiteral("StopStreaming"));
        return;
    }
    const OutputsConfig::StreamSlot &first = m_engine->settings().outputs.streaming.streamSlots[0];
    // Only the first slot is looked at: with neither its own URL nor a known ingest URL for its
    // destination there is nowhere to send, so its settings open instead of a start.
    if (first.url.isEmpty() && streamServiceIngestUrl(first.destination).isEmpty()) {
        showStreamingSettings(0);
        return;
    }
    run(QStringLiteral("StartStreaming"));
}

// Tests the streams when the action is triggered, not when the menu was built. If they ended while
// the menu was open, the entry starts them.
void OutputUi::startStopAllStreams()
{
    if (!anyStreamActive(*m_engine)) {
        run(QStringLiteral("StartStreaming"));
        return;
    }
    if (confirmStop(tr("송출"), tr("모든 송출을 중지할까요?")))
        run(QStringLiteral("StopStreaming"));
}

// wasActive is the state the menu entry was labelled with, so the click does what the label said
// even if the stream has changed since. Slots count from 0 for the engine and from 1 for the user:
// slot 2 asks about stream 3 and sends "2".
void OutputUi::startStopStream(int slot, bool wasActive)
{
    if (!wasActive) {
        run(QStringLiteral("StartStreaming"), QString(), QString::number(slot));
        return;
    }
    if (confirmStop(tr("송출"), tr("송출 %1을(를) 중지할까요?").arg(slot + 1)))
        run(QStringLiteral("StopStreaming"), QString(), QString::number(slot));
}

void OutputUi::stopStream(int index)
{
    // Must come before the at() call, which throws on an index outside the array.
    if (index < 0 || index > 4)
        return;
    const int state = m_engine->state().streams.at(std::size_t(index)).state;
    if (state == 0)
        return;
    // A failed stream holds nothing on air: clearing it needs neither the lock nor a question.
    if (state != 4 && !confirmStop(tr("송출"), tr("송출 %1을(를) 중지할까요?").arg(index + 1)))
        return;
    run(QStringLiteral("StopStreaming"), QString(), QString::number(index));
}

void OutputUi::toggleMultiCorder()
{
    if (m_engine->state().multiCorder) {
        if (confirmStop(tr("멀티코더"), tr("멀티코더를 중지할까요?")))
            run(QStringLiteral("StopMultiCorder"));
        return;
    }
    // A start needs at least one configured source; with none, the dialog opens so that one can be
    // chosen.
    if (!m_engine->settings().outputs.multiCorder.sources.isEmpty()) {
        run(QStringLiteral("StartMultiCorder"));
        return;
    }
    showMultiCorderDialog();
}

void OutputUi::toggleExternal()
{
    if (m_engine->state().external) {
        if (confirmStop(tr("외부 출력"), tr("외부 출력을 중지할까요?")))
            run(QStringLiteral("StopExternal"));
        return;
    }
    run(QStringLiteral("StartExternal"));
}

// Places the menu's bottom edge on the button's top edge by moving it up by its expected height: a
// button top at y = 1000 and a menu 180 high give y = 820. The menu must be filled before the
// call, as sizeHint depends on its entries. exec returns after the menu closes, which lets the
// callers keep it on the stack.
void OutputUi::popUpAbove(QMenu &menu, QWidget *button)
{
    menu.exec(button->mapToGlobal(QPoint(button->width() - 14, 0)) - QPoint(0, menu.sizeHint().height()));
}

void OutputUi::showStreamingMenu()
{
    QMenu menu(m_parentWidget);
    menu.setObjectName(QStringLiteral("streamingMenu"));
    connect(menu.addAction(tr("송출 설정...")), &QAction::triggered, this, [this] { showStreamingSettings(0); });
    menu.addSeparator();
    const bool any = anyStreamActive(*m_engine);
    connect(menu.addAction(any ? tr("모든 송출 정지") : tr("모든 송출 시작")), &QAction::triggered, this,
            &OutputUi::startStopAllStreams);
    // Single streams are offered only while at least one is active; otherwise the entry above
    // starts them together.
    if (any) {
        menu.addSeparator();
        const auto &streamSlots = m_engine->settings().outputs.streaming.streamSlots;
        for (int i = 0; i < 5; ++i) {
            // A slot without a destination gets no entry, so the numbers may have gaps: with slot
            // 1 set to None, stream 1 is followed by stream 3.
            if (streamSlots[std::size_t(i)].destination == QLatin1String("None"))
                continue;
            const bool active = streamActive(*m_engine, i);
            QAction *action = menu.addAction((active ? tr("송출 %1 정지") : tr("송출 %1 시작")).arg(i + 1));
            connect(action, &QAction::triggered, this, [this, i, active] { startStopStream(i, active); });
        }
    }
    popUpAbove(menu, m_footer->streamButton);
}

void OutputUi::showExternalMenu()
{
    QMenu menu(m_parentWidget);
    menu.setObjectName(QStringLiteral("externalMenu"));
    connect(menu.addAction(tr("외부 출력 설정")), &QAction::triggered, this,
            [this] { Q_EMIT openSettingsTab(ExternalOutputPage); });
    menu.addSeparator();
    // Outputs 2 to 4 are routes 1 to 3, hence k - 1. Output 1 has no submenu.
    for (int k = 2; k <= 4; ++k)
        addRouteActions(menu.addMenu(QStringLiteral("Output %1").arg(k)), *m_engine,
                        QStringLiteral("SetOutput%1").arg(k), k - 1);
    QMenu *srt = menu.addMenu(QStringLiteral("SRT"));
    for (int j = 0; j < 4; ++j) {
        const SrtOutputState &output = m_engine->state().srtOutputs.at(std::size_t(j));
        QAction *entry = srt->addAction(output.running ? tr("%1 (사용 중) %2").arg(j + 1).arg(output.text)
                                                       : tr("%1 (사용 안 함)").arg(j + 1));
        // These entries only report the state; switching SRT is done on the settings page opened
        // below.
        entry->setEnabled(false);
    }
    connect(menu.addAction(tr("출력 / NDI / OMT / SRT 설정")), &QAction::triggered, this,
            [this] { Q_EMIT openSettingsTab(OutputsPage); });
    popUpAbove(menu, m_footer->externalButton);
}

void OutputUi::showFullscreenMenu(QWidget *anchor, int display, const std::function<void()> &openDisplaySettings)
{
    QMenu menu(m_parentWidget);
    menu.setObjectName(QStringLiteral("fullscreenMenu"));
    addRouteActions(menu.addMenu(tr("디스플레이 %1").arg(display)), *m_engine, QStringLiteral("SetOutputFullscreen"),
                    kFullscreenRoute);
    const int second = m_engine->settings().outputs.fullscreen2.display;
    // A negative display means that the second fullscreen is not used, so it gets no submenu. 0 is
    // shown as automatic, any other value as the display number.
    if (second >= 0)
        addRouteActions(menu.addMenu(tr("디스플레이 %1 (전체 화면 2)")
                                         .arg(second == 0 ? tr("자동") : QString::number(second))),
                        *m_engine, QStringLiteral("SetOutputFullscreen2"), kSecondFullscreenRoute);
    menu.addSeparator();
    connect(menu.addAction(tr("디스플레이 설정...")), &QAction::triggered, this, [openDisplaySettings] {
        // Calling an empty std::function throws, so a caller may pass none and the entry then does
        // nothing.
        if (openDisplaySettings)
            openDisplaySettings();
    });
    menu.exec(anchor->mapToGlobal(QPoint(0, anchor->height())));
}

void OutputUi::showStreamingSettings(int slot)
{
    // The dialog deletes itself on closing, which sets the QPointer to null, so the next call
    // builds a new one. While it is open, the same dialog is reused.
    if (!m_streamingDialog) {
        m_streamingDialog = new StreamingSettingsDialog(m_engine, m_outputManager.data(), m_parentWidget);
        m_streamingDialog->setAttribute(Qt::WA_DeleteOnClose);
        m_streamingDialog->healthWindowOpener = m_healthWindowOpener;
        // Sends the dialog's stop questions through confirmStop, so they follow the same rules and
        // report refusals in the same place.
        m_streamingDialog->stopConfirmation = [this](const QString &title, const QString &question) {
            return confirmStop(title, question);
        };
    }
    // Keeps the edits of the slot on view before another one replaces it, since the dialog may
    // already be open. The slot number is then limited to 0 to 4.
    m_streamingDialog->storeSlot();
    m_streamingDialog->showSlot(std::clamp(slot, 0, 4));
    m_streamingDialog->show();
    m_streamingDialog->raise();
}

StreamingSettingsDialog *OutputUi::streamingSettingsDialog() const
{
    return m_streamingDialog;
}

// The opener is kept for dialogs built later and also handed to one that is open now, whose
// buttons are refreshed after the change.
void OutputUi::setHealthWindowOpener(std::function<void(int)> opener)
{
    m_healthWindowOpener = std::move(opener);
    if (m_streamingDialog) {
        m_streamingDialog->healthWindowOpener = m_healthWindowOpener;
        m_streamingDialog->refreshButtons();
    }
}

// One multi-corder window: opening it again raises it.
void OutputUi::showMultiCorderDialog()
{
    showOnce<MultiCorderDialog>(QUuid(), [this] {
        return new MultiCorderDialog(m_engine, m_outputManager.data(), m_parentWidget);
    });
}

} // namespace kelm::ui
