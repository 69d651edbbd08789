// The footer's output buttons and the output controller without a peer: colours from the stream
// states, the lock and the question before every stop, the menus and the route entries.
#include "common/testmain.h"
#include "core/streamservices.h"
#include "outputcontrolsrig.h"
#include "ui/main/footerbar.h"
#include "ui/output/multicorderdialog.h"
#include "ui/output/outputui.h"
#include "ui/output/streamingsettingsdialog.h"
#include "ui/theme/theme.h"

#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace kelm;
using namespace kelm::ui;
using outputcontrolstest::answerNextQuestion;

namespace outputcontrolstest {

// The footer bar in a window, driven by the output controller; its status messages recorded.
struct ControllerRig : OutputEngineRig
{
    QWidget window;
    // Both objects are children of `window`, which deletes them. The window is a member, so it
    // goes before the engine in the base.
    kelm::ui::FooterBar *footer = nullptr;
    kelm::ui::OutputUi *controller = nullptr;
    QStringList messages;

    ControllerRig()
    {
        window.resize(1200, 200);
        footer = new kelm::ui::FooterBar(&window);
        footer->setGeometry(0, 170, 1200, 30);
        controller = new kelm::ui::OutputUi(engineRig.engine.get(), nullptr, footer, &window);
        QObject::connect(controller, &kelm::ui::OutputUi::statusMessage,
                         [this](const QString &text) { messages << text; });
    }
};

// Separators are left out, so a position in this list matches one in menu->actions() only as long
// as no separator comes before it.
QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

// The texts of the next menu that pops up; it is closed without choosing.
void collectNextMenu(QStringList *texts)
{
    // To be called before the menu is opened, as an open menu runs its own event loop. `texts` is
    // written from there, so it has to live until then.
    commandstest::whenModalOpens([texts](QWidget *popup) {
        if (auto *menu = qobject_cast<QMenu *>(popup))
            *texts = menuTexts(menu);
        popup->close();
    });
}

} // namespace outputcontrolstest

using outputcontrolstest::collectNextMenu;
using outputcontrolstest::ControllerRig;
using outputcontrolstest::menuTexts;

class FooterOutputButtonsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordingStatus_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("line");
        // The status is time, frame rate and dropped frames separated by blanks. The button shows
        // the time, and the detail line spells out all three.
        QTest::addRow("three parts") << "00:01:02 29.97 4" << "" << "00:01:02"
                                     << "녹화 중 00:01:02 · 29.97 fps · 드롭 프레임 4";
        // Two blanks in a row do not make an empty part, so this row reads like the one above.
        QTest::addRow("double blanks") << "00:01:02  29.97  4" << "" << "00:01:02"
                                       << "녹화 중 00:01:02 · 29.97 fps · 드롭 프레임 4";
        // Without the third part there is no detail line, but the time still shows.
        QTest::addRow("two parts") << "00:01:02 29.97" << "" << "00:01:02" << "";
        // A detail that comes ready-made is used as it is, and nothing is composed from the
        // status.
        QTest::addRow("ready detail") << "00:00:05" << "MP3 녹음 중 00:00:05 · 192 kb/s" << "00:00:05"
                                      << "MP3 녹음 중 00:00:05 · 192 kb/s";
    }
    void recordingStatus()
    {
        QFETCH(QString, status);
        QFETCH(QString, detail);
        QFETCH(QString, line);
        FooterBar footer;
        footer.setRecordingStatus(true, status, detail);
        // QTEST compares with the data column of that name, so "shown" needs no QFETCH.
        QTEST(footer.recordButton->statusText(), "shown");
        QCOMPARE(footer.recordButton->detail(), line);
        QCOMPARE(footer.recordButton->backgroundColour(), QColor(255, 45, 61));
        // The detail goes on a second line of the tooltip; without one there is no trailing line
        // break either.
        QCOMPARE(footer.recordButton->toolTip(),
                 line.isEmpty() ? QStringLiteral("녹화 시작/중지") : QStringLiteral("녹화 시작/중지\n") + line);
        // Stopped: the red and the detail line leave the button.
        footer.setRecordingStatus(false, QString(), QString());
        // An invalid colour means that the button has its normal face.
        QVERIFY(!footer.recordButton->backgroundColour().isValid());
        QCOMPARE(footer.recordButton->toolTip(), QStringLiteral("녹화 시작/중지"));
    }

    void streamingStatus_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("live");
        QTest::addColumn<QString>("text");
        QTest::addRow("live") << QColor(255, 45, 61) << 2 << "LIVE 2곳";
        // With a colour but nothing live yet, the text says that it is connecting instead of
        // counting to zero.
        QTest::addRow("connecting") << QColor(224, 138, 26) << 0 << "연결 중";
        // The colour decides whether anything is shown, so a count of 3 without one leaves the
        // text empty.
        QTest::addRow("no colour hides the count") << QColor() << 3 << "";
    }
    void streamingStatus()
    {
        QFETCH(QColor, colour);
        QFETCH(int, live);
        FooterBar footer;
        footer.setStreamingStatus(colour, live);
        QTEST(footer.streamButton->statusText(), "text");
        QCOMPARE(footer.streamButton->backgroundColour(), colour);
    }

    // The icon buttons have no face or frame; the hatch frames a held-back button in orange.
    void transparentAndHatchedLooks()
    {
        auto paint = [](PanelButton &button) {
            button.resize(40, 24);
            QImage image(button.size(), QImage::Format_ARGB32);
            // Blue is the ground that shows through wherever the button paints nothing.
            image.fill(QColor(0, 0, 255));
            // DrawChildren alone leaves out DrawWindowBackground, which would fill the image first
            // and hide whether the button is transparent.
            button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        PanelButton icon{QString()};
        icon.transparent = true;
        QCOMPARE(paint(icon).pixelColor(0, 0), QColor(0, 0, 255));
        PanelButton face(QStringLiteral("1"));
        // (5, 5) lies inside the face, clear of the frame; (1, 12) below is on the left edge,
        // halfway down the 24 pixels.
        QCOMPARE(paint(face).pixelColor(5, 5), themeColours()[theme::ButtonFace]);
        face.setWarning(true);
        QCOMPARE(paint(face).pixelColor(1, 12), QColor(238, 136, 14));
    }

    void basicModeKeepsAddAndLock()
    {
        QWidget window;
        auto *footer = new FooterBar(&window);
        footer->setGeometry(0, 0, 1400, 30);
        // Children of a hidden window do not count as visible, so the window has to be shown
        // before isVisible() can tell the buttons apart.
        window.show();
        footer->setBasicMode(true);
        QStringList visible;
        for (PanelButton *button : footer->findChildren<PanelButton *>()) {
            if (button->isVisible())
                visible << button->objectName();
        }
        // Sorted, so the comparison does not depend on the order in which the buttons were
        // created.
        visible.sort();
        QCOMPARE(visible, QStringList({"footerAddInput", "footerLock"}));
        footer->setBasicMode(false);
        QVERIFY(footer->streamButton->isVisible());
        // The output buttons sit side by side after the "출력" label, six pixels apart.
        QCOMPARE(footer->externalButton->x(), footer->recordButton->geometry().right() + 7);
        QVERIFY(footer->streamButton->width() >= 96);
        // The lock starts at 1368 and is 26 wide, which leaves 6 pixels to the bar's right edge.
        // Its height of 24 leaves 3 above and below in the 30 of the bar.
        QCOMPARE(footer->lockButton->geometry(), QRect(1400 - 32, 3, 26, 24));
    }
};

class OutputControllerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One state for each of the five slots: 0 is off, 1 connecting, 2 live, 3 reconnecting and 4
    // failed.
    void footerFollowsStreamStates_data()
    {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("text");
        QTest::addRow("all off") << QList<int>{0, 0, 0, 0, 0} << QColor() << "";
        // One slot still connecting is enough for orange, while the text goes on counting the two
        // that are live.
        QTest::addRow("one connecting, two live") << QList<int>{1, 2, 2, 0, 0} << QColor(224, 138, 26) << "LIVE 2곳";
        QTest::addRow("reconnecting") << QList<int>{0, 0, 3, 0, 0} << QColor(224, 138, 26) << "연결 중";
        // A failed slot changes neither the red of the live one nor the count.
        QTest::addRow("live") << QList<int>{0, 2, 0, 0, 4} << QColor(255, 45, 61) << "LIVE 1곳";
    }
    void footerFollowsStreamStates()
    {
        QFETCH(QList<int>, states);
        ControllerRig rig;
        for (int i = 0; i < 5; ++i)
            rig.engine().mutableState().streams.at(std::size_t(i)).state = states.at(i);
        // The states were written directly into the engine's state, so the change has to be
        // announced before the footer takes it up.
        rig.engine().markChanged();
        QTEST(rig.footer->streamButton->backgroundColour(), "colour");
        QTEST(rig.footer->streamButton->statusText(), "text");
        rig.engine().setMultiCorderActive(true);
        QCOMPARE(rig.footer->multiCorderButton->backgroundColour(), QColor(255, 45, 61));
        rig.engine().setExternalOutputActive(true);
        QCOMPARE(rig.footer->externalButton->backgroundColour(), QColor(255, 45, 61));
    }

    // The footer's stop: refused while locked, asked while confirmation is on, else at once.
    void streamingStopIsLockedAndAsked()
    {
        ControllerRig rig;
        // Slot 1 is live, so the footer's button now means stop.
        rig.setStream(1, 2);
        ui::operatorLocked = true;
        rig.footer->streamButton->click();
        QVERIFY(rig.calls.isEmpty());
        QCOMPARE(rig.messages.last(), QStringLiteral("잠금 상태에서는 송출을(를) 멈출 수 없습니다"));
        ui::operatorLocked = false;

        // The answer is armed before the click, because the click does not return while the
        // question is open.
        answerNextQuestion(QStringLiteral("아니요"));
        rig.footer->streamButton->click();
        QVERIFY(rig.calls.isEmpty());
        answerNextQuestion(QStringLiteral("예"));
        rig.footer->streamButton->click();
        // No slot number follows the name: the footer's button stops all streams at once.
        QCOMPARE(rig.callTexts(), QStringList{"StopStreaming "});

        Settings settings = rig.engine().settings();
        // This one option governs the question for the external output as well, not just for
        // recording.
        settings.optionsConfirmRecording = false;
        rig.engine().applySettings(settings);
        rig.footer->externalButton->click();
        // The test sets the output active itself, so that the next click is taken as a stop.
        rig.engine().setExternalOutputActive(true);
        rig.footer->externalButton->click();
        QCOMPARE(rig.callTexts(), QStringList({"StopStreaming ", "StartExternal ", "StopExternal "}));
        // The lock holds without the question too, and never blocks a start.
        ui::operatorLocked = true;
        rig.footer->externalButton->click();
        QCOMPARE(rig.calls.size(), 3);
        QCOMPARE(rig.messages.last(), QStringLiteral("잠금 상태에서는 외부 출력을(를) 멈출 수 없습니다"));
        rig.engine().setExternalOutputActive(false);
        rig.footer->externalButton->click();
        QCOMPARE(rig.callTexts().last(), QStringLiteral("StartExternal "));
    }

    void stopStreamOfOneSlot()
    {
        ControllerRig rig;
        rig.setStream(2, 4);
        rig.setStream(3, 2);
        ui::operatorLocked = true;
        // Four requests with the lock on, and just the failed stream's gets through, since
        // stopping it takes nothing off the air. Slot 5 is outside 0 to 4.
        rig.controller->stopStream(2); // a failed stream: no lock, no question
        rig.controller->stopStream(5);
        rig.controller->stopStream(0); // off
        rig.controller->stopStream(3); // locked
        QCOMPARE(rig.callTexts(), QStringList{"StopStreaming 2"});
        ui::operatorLocked = false;
        answerNextQuestion(QStringLiteral("예"));
        rig.controller->stopStream(3);
        QCOMPARE(rig.callTexts(), QStringList({"StopStreaming 2", "StopStreaming 3"}));
    }

    void streamingButtonWithoutDestinationOpensSettings()
    {
        ControllerRig rig;
        rig.footer->streamButton->click();
        QVERIFY(rig.calls.isEmpty());
        StreamingSettingsDialog *dialog = rig.controller->streamingSettingsDialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->shownSlot(), 0);
        // A slot number outside the range is brought to the nearest one, 9 to 4 and -3 to 0, and
        // the open window is reused.
        rig.controller->showStreamingSettings(9);
        QCOMPARE(rig.controller->streamingSettingsDialog(), dialog);
        QCOMPARE(dialog->shownSlot(), 4);
        rig.controller->showStreamingSettings(-3);
        QCOMPARE(dialog->shownSlot(), 0);
        dialog->close();
        // The closed window is deleted once the event loop runs, and the controller must then no
        // longer point to it.
        QTRY_VERIFY(!rig.controller->streamingSettingsDialog());

        OutputsConfig config = rig.engine().settings().outputs;
        // One slot with a destination is enough for the same click to start streaming instead of
        // opening the settings.
        config.streaming.streamSlots[0].destination = QStringLiteral("YouTube Live");
        rig.engine().setOutputsConfig(config);
        rig.footer->streamButton->click();
        QCOMPARE(rig.callTexts(), QStringList{"StartStreaming "});
    }

    // The settings window's stop buttons go through the controller: the lock's message reaches
    // the status bar, and "아니요" keeps the stream.
    void settingsWindowStopsThroughTheController()
    {
        ControllerRig rig;
        rig.controller->showStreamingSettings(1);
        StreamingSettingsDialog *dialog = rig.controller->streamingSettingsDialog();
        // The stream goes live while the window is open, so the button has to follow the state. It
        // reads "2" because slots are shown counted from 1, and the call below carries the index
        // 1.
        rig.setStream(1, 2);
        auto *stop = dialog->findChild<QPushButton *>(QStringLiteral("streamSlotButton"));
        QCOMPARE(stop->text(), QStringLiteral("2 정지"));
        ui::operatorLocked = true;
        stop->click();
        QCOMPARE(rig.messages.last(), QStringLiteral("잠금 상태에서는 송출을(를) 멈출 수 없습니다"));
        ui::operatorLocked = false;
        answerNextQuestion(QStringLiteral("아니요"));
        stop->click();
        QVERIFY(rig.calls.isEmpty());
        answerNextQuestion(QStringLiteral("예"));
        stop->click();
        QCOMPARE(rig.callTexts(), QStringList{"StopStreaming 1"});
    }

    void streamingMenuListsConfiguredSlots()
    {
        ControllerRig rig;
        OutputsConfig config = rig.engine().settings().outputs;
        config.streaming.streamSlots[1].destination = QStringLiteral("none"); // listed: not exactly "None"
        config.streaming.streamSlots[2].destination = QStringLiteral("Custom RTMP Server");
        rig.engine().setOutputsConfig(config);
        QStringList texts;
        collectNextMenu(&texts);
        rig.controller->showStreamingMenu();
        // While nothing is streaming, the menu offers settings and starting everything, without
        // entries for single slots.
        QCOMPARE(texts, QStringList({"송출 설정...", "모든 송출 시작"}));

        // With one stream running, the command for all turns to stop and the slots get entries of
        // their own, start or stop by their state.
        rig.setStream(2, 2);
        collectNextMenu(&texts);
        rig.controller->showStreamingMenu();
        QCOMPARE(texts, QStringList({"송출 설정...", "모든 송출 정지", "송출 1 시작", "송출 2 시작", "송출 3 정지"}));
    }

    void routeItemsFollowTheRoute()
    {
        ControllerRig rig;
        rig.engineRig.addInputs(2, QStringLiteral("Camera"));
        OutputRoute &route = rig.engine().mutableState().outputRoutes[1];
        // Points the second output at the second input. The source number alone does not say which
        // input, so the key goes with it.
        route.source = 6;
        route.input = rig.engineRig.keys.at(1);
        QMenu menu;
        addRouteActions(&menu, rig.engine(), QStringLiteral("SetOutput2"), 1);
        QCOMPARE(menuTexts(&menu), QStringList({"Output", "Preview", "MultiView", "MultiView2", "Replay", "Mix1",
                                                "Input1  Camera 1", "Input2  Camera 2"}));
        const QList<QAction *> actions = menu.actions();
        QVERIFY(!actions.at(4)->isEnabled()); // no replay input
        // Action 7 is the second input. The mark is on the input itself, and "Output" at the top
        // has none.
        QVERIFY(actions.at(7)->isChecked());
        QVERIFY(!actions.at(0)->isChecked());
        // An input is sent as the value "Input" with its number in the call's input field, while
        // Mix1 is sent as the value "Mix".
        actions.at(6)->trigger();
        actions.at(5)->trigger();
        QCOMPARE(rig.calls.size(), 2);
        QCOMPARE(rig.calls.at(0).function, QStringLiteral("SetOutput2"));
        QCOMPARE(rig.calls.at(0).input, QStringLiteral("1"));
        QCOMPARE(rig.calls.at(0).value, QStringLiteral("Input"));
        QCOMPARE(rig.calls.at(1).value, QStringLiteral("Mix"));
        QCOMPARE(rig.calls.at(1).origin, 0);
    }

    void fullscreenMenuHasTheSecondDisplayWhenUsed()
    {
        ControllerRig rig;
        QStringList texts;
        collectNextMenu(&texts);
        rig.controller->showFullscreenMenu(&rig.window, 2, [] {});
        // The second full screen has no entry while it is not in use, even though the menu was
        // asked for display 2.
        QCOMPARE(texts, QStringList({"디스플레이 2", "디스플레이 설정..."}));
        OutputsConfig config = rig.engine().settings().outputs;
        // 0 stands for an automatically chosen display, and setting it puts the second full screen
        // in use.
        config.fullscreen2.display = 0;
        rig.engine().setOutputsConfig(config);
        collectNextMenu(&texts);
        rig.controller->showFullscreenMenu(&rig.window, 2, [] {});
        QCOMPARE(texts, QStringList({"디스플레이 2", "디스플레이 자동 (전체 화면 2)", "디스플레이 설정..."}));
    }

    void multiCorderButton()
    {
        ControllerRig rig;
        rig.footer->multiCorderButton->click(); // no sources: the window opens to choose them
        QVERIFY(rig.calls.isEmpty());
        QCOMPARE(rig.window.findChildren<kelm::ui::MultiCorderDialog *>().size(), 1);
        rig.footer->multiCorderButton->click(); // the same window again, raised
        QCOMPARE(rig.window.findChildren<kelm::ui::MultiCorderDialog *>().size(), 1);
        QVERIFY(rig.window.findChild<kelm::ui::MultiCorderDialog *>()->isVisible());
        rig.window.findChild<kelm::ui::MultiCorderDialog *>()->close();
        OutputsConfig config = rig.engine().settings().outputs;
        // With a source chosen, the click starts recording at once and no longer opens the window.
        config.multiCorder.sources = QStringList{QStringLiteral("1")};
        rig.engine().setOutputsConfig(config);
        rig.footer->multiCorderButton->click();
        // Set by hand so that the next click is a stop, which is asked about first.
        rig.engine().setMultiCorderActive(true);
        answerNextQuestion(QStringLiteral("예"));
        rig.footer->multiCorderButton->click();
        QCOMPARE(rig.callTexts(), QStringList({"StartMultiCorder ", "StopMultiCorder "}));
    }
};

VASK_TEST_CLASS(FooterOutputButtonsTest)
VASK_TEST_CLASS(OutputControllerTest)
#include "tst_outputcontrols.moc"
