// A production with two camera inputs, a real Instant Replay input recording them through the
// replay manager, and the replay panel shown on it. The engine runs on a manual clock, so the
// replay clock moves only when the test records frame slots. Test thread only.
#pragma once

#include "replayuirig.h"
#include "ui/replay/replaypanel.h"

#include <QPushButton>

namespace replaypaneltest {

using namespace kelm;

struct ReplayPanelRig : replayui::ReplayUiRig
{
    std::unique_ptr<replay::ReplayPanel> panel;
    QStringList messages; // what the panel raised
    QStringList calls;    // "<function>|<value>" of every call the engine ran

    // extra: further "<Property>=<value>" fields of the replay input's description.
    explicit ReplayPanelRig(const QString &extra = QString())
    {
        rig.clock->setNowMs(1000);
        const QString description =
            QStringLiteral("Replay|%1|Resolution=720x480|FrameRate=50p|Camera1=%2|Camera2=%3%4")
                .arg(dir.filePath(QStringLiteral("Match")), camera1.toString(QUuid::WithoutBraces),
                     camera2.toString(QUuid::WithoutBraces), extra);
        const FunctionResult added = rig.call(QStringLiteral("AddInput"), {}, description);
        if (!added.ok)
            qFatal("replay input: %s", qPrintable(added.message));
        QObject::connect(rig.engine.get(), &Engine::functionExecuted,
                         [this](const FunctionCall &call, const FunctionResult &) {
                             calls << call.function + QLatin1Char('|') + call.value;
                         });
        panel = std::make_unique<replay::ReplayPanel>(*rig.engine);
        panel->setManager(&manager);
        QObject::connect(panel.get(), &replay::ReplayPanel::message, [this](const QString &text) { messages << text; });
        panel->resize(1100, 420);
        panel->show();
    }
    ~ReplayPanelRig()
    {
        panel.reset();
        if (rig.state().replay.recording)
            manager.stopRecording();
    }

    ReplayState &replay() { return rig.engine->mutableState().replay; }
    ReplayChannel &channel(int n = 0) { return replay().channels[size_t(n)]; }
    ReplayEventList &list(int n = 0) { return replay().lists[size_t(n)]; }

    // Recorded frame slots, then the engine's and the manager's frame steps once.
    void recordSlots(int count)
    {
        ReplayUiRig::recordSlots(count);
        rig.engine->tick();
        manager.onFrameTick();
    }
    // Moves the clock on and runs the engine's frame step (channel playback) once.
    void tickAfter(qint64 ms)
    {
        rig.clock->advanceMs(ms);
        rig.engine->tick();
    }

    // The panel's button with this text; fails the test when there is none or more than one.
    QPushButton *button(const QString &text) const
    {
        QPushButton *found = nullptr;
        for (QPushButton *candidate : panel->findChildren<QPushButton *>()) {
            if (candidate->text() != text)
                continue;
            if (found)
                qFatal("two buttons read %s", qPrintable(text));
            found = candidate;
        }
        if (!found)
            qFatal("no button reads %s", qPrintable(text));
        return found;
    }
    QPushButton *named(const char *name) const
    {
        auto *found = panel->findChild<QPushButton *>(QLatin1String(name));
        if (!found)
            qFatal("no button %s", name);
        return found;
    }
    void click(const QString &text) { button(text)->click(); }
    // Recording through the panel's record button, with some pictures recorded.
    void startRecording(int frameSlots = 50)
    {
        click(QStringLiteral("\u25CF"));
        QVERIFY2(rig.state().replay.recording, qPrintable(messages.join(QLatin1Char('\n'))));
        recordSlots(frameSlots);
    }
    // Calls of one function, by value, in order.
    QStringList valuesOf(const QString &function) const
    {
        QStringList values;
        for (const QString &call : calls) {
            if (call.startsWith(function + QLatin1Char('|')))
                values << call.mid(function.size() + 1);
        }
        return values;
    }
};

} // namespace replaypaneltest
