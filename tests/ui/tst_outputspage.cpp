// The outputs settings page: sources, overlays and SRT switches sent once the settings dialog is
// accepted, nothing on Cancel, and the multiview layouts it sets drawn by the multiview renderer.
#include "common/testmain.h"
#include "core/mediafn/mediafunctionsmodule.h"
#include "outputcontrolsrig.h"
#include "outputpagesrig.h"
#include "render/cpucompositor.h"
#include "render/outputframes.h"
#include "render/renderengine.h"
#include "render/renderfixture.h"
#include "ui/output/outputssettingspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QTest>

// Stated here, not inherited from a neighbour in the compile batch.
using namespace kelm;
using outputcontrolstest::OutputEngineRig;

namespace outputpagestest {

// Selects an entry by its item data, not by its visible text, so the tests don't depend on how a
// source is labelled. Without the check a missing entry would give index -1, which clears the
// selection. A failed QVERIFY2 returns from this helper only, and the calling test runs on with
// the failure recorded.
void chooseData(QComboBox *box, const QString &data)
{
    const int index = box->findData(data);
    QVERIFY2(index >= 0, qPrintable(data));
    box->setCurrentIndex(index);
}

// Tells whether a single entry can be picked. This relies on the box keeping its items in a
// QStandardItemModel, which is QComboBox's default. The text must match an existing entry exactly,
// because there is no item to ask at index -1.
bool itemEnabled(QComboBox *box, const QString &text)
{
    const auto *model = qobject_cast<QStandardItemModel *>(box->model());
    return model->item(box->findText(text))->isEnabled();
}

// A settings dialog stand-in holding the page, and the engine with the output functions.
struct PageRig
{
    // Declared before the dialog and so destroyed after it: the engine outlives the page that
    // holds a pointer to it.
    OutputEngineRig rig;
    QDialog settingsDialog;
    // Null until build() runs. The dialog is handed over as the parent and deletes the page with
    // itself, so it must not be deleted here.
    ui::OutputsSettingsPage *page = nullptr;

    // The inputs are named "Cam 1", "Cam 2" and so on, and their keys are kept in the same order,
    // so keys.at(2) belongs to "Cam 3".
    explicit PageRig(int inputs = 0)
    {
        rig.engineRig.addModule<MediaFunctionsModule>();
        rig.engineRig.addInputs(inputs, QStringLiteral("Cam"));
    }
    // Kept apart from the constructor so that a test can first change settings or state that the
    // page reads when it is created.
    void build() { page = new ui::OutputsSettingsPage(&rig.engine(), &settingsDialog); }
    // OK of the settings dialog; the page applies once the event loop runs.
    void accept()
    {
        settingsDialog.accept();
        QCoreApplication::processEvents();
    }
    // Picks the calls that concern outputs and keeps their order. The prefix covers SetOutput2,
    // SetOutputFullscreen2 and SetOutputProperty, the second test covers StartSRTOutput. Comparing
    // the whole list also catches calls that should not have been sent.
    QStringList routeCalls() const
    {
        QStringList calls;
        for (const QString &text : rig.callTexts()) {
            if (text.startsWith(QLatin1String("SetOutput")) || text.contains(QLatin1String("SRTOutput")))
                calls << text;
        }
        return calls;
    }
};

} // namespace outputpagestest

using namespace outputpagestest;

using namespace kelm;
using outputcontrolstest::OutputEngineRig;
using outputpagestest::findNamed;

// The tests edit the page through its widgets, close the settings dialog and compare three things:
// the function calls sent, the settings in the engine and the stored ones. Two ways of counting
// meet here. The numbers in outputSource and outputOverlays are rows from 0: fullscreen 1,
// fullscreen 2, then outputs 1, 2 and 3. The number in outputSrt and outputNet is the output's
// own, so outputSrt3 belongs to net[2] and to "StartSRTOutput 2".
class OutputsSettingsPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // OK without changes: no route or overlay call, the stored switch starts its SRT output, and
    // "outputs/config" is written.
    void okWithoutChanges()
    {
        PageRig rig(2);
        Settings settings = rig.rig.engine().settings();
        settings.outputs.net[2].srt = true;
        rig.rig.engine().applySettings(settings);
        rig.build();
        QCOMPARE(findNamed<QPushButton>(rig.page, QStringLiteral("outputSrt3"))->text(), QStringLiteral("On"));
        // Neither applySettings() nor building the page writes the key, so finding it after
        // accept() shows that OK did.
        QVERIFY(!QSettings().contains(QStringLiteral("outputs/config")));
        rig.accept();
        QCOMPARE(rig.routeCalls(), QStringList({QStringLiteral("StartSRTOutput 2")}));
        QVERIFY(QSettings().contains(QStringLiteral("outputs/config")));
        QVERIFY(Settings::load().outputs.net[2].srt);
    }

    void cancelAppliesNothing()
    {
        PageRig rig(3);
        rig.build();
        chooseData(findNamed<QComboBox>(rig.page, QStringLiteral("outputSource3")),
                   QStringLiteral("Input:") + rig.rig.engineRig.keys.at(2).toString());
        // A source and a switch are both changed, so that a page which sent either of them despite
        // the Cancel would be caught.
        findNamed<QPushButton>(rig.page, QStringLiteral("outputSrt2"))->click();
        rig.settingsDialog.reject();
        // The page applies from the event loop, so the checks mean something only after pending
        // events have run.
        QCoreApplication::processEvents();
        QVERIFY(rig.rig.calls.isEmpty());
        QVERIFY(!rig.rig.engine().settings().outputs.net[1].srt);
        QVERIFY(!QSettings().contains(QStringLiteral("outputs/config")));
    }

    void sourcesSent()
    {
        PageRig rig(3);
        rig.build();
        const QUuid third = rig.rig.engineRig.keys.at(2);
        chooseData(findNamed<QComboBox>(rig.page, QStringLiteral("outputSource3")), QStringLiteral("Input:") + third.toString());
        chooseData(findNamed<QComboBox>(rig.page, QStringLiteral("outputSource1")), QStringLiteral("MultiView2"));
        chooseData(findNamed<QComboBox>(rig.page, QStringLiteral("outputSource4")), QStringLiteral("Mix1"));
        rig.accept();
        // The calls follow the order of the rows, not the order of the choices above: row 1 is
        // fullscreen 2, row 3 is output 2 and row 4 is output 3. An input or mix source travels in
        // its own field of the call, which is why the text ends at "Input" or "Mix".
        QCOMPARE(rig.routeCalls(), QStringList({QStringLiteral("SetOutputFullscreen2 MultiView2"),
                                                QStringLiteral("SetOutput2 Input"), QStringLiteral("SetOutput3 Mix")}));
        const FunctionCall &input = rig.rig.calls.at(1);
        // The call carries the key without braces, while the item data chosen above has them.
        QCOMPARE(input.input, third.toString(QUuid::WithoutBraces));
        QCOMPARE(rig.rig.calls.at(2).mix, QStringLiteral("1"));
        QCOMPARE(rig.rig.engine().state().outputRoutes[1].input, third);
        // Fullscreen 2 is kept at route index 5 and output 2 at index 1, so a route index is not a
        // page row.
        QCOMPARE(rig.rig.engine().state().outputRoutes[5].source, int(OutputTargetKind::MultiView2));
        // A page built now shows what the engine holds.
        ui::OutputsSettingsPage again(&rig.rig.engine(), nullptr);
        QCOMPARE(findNamed<QComboBox>(&again, QStringLiteral("outputSource3"))->currentText(), QStringLiteral("Input3  Cam 3"));
    }

    void choicesTheEngineRefuses()
    {
        PageRig rig;
        rig.build();
        auto *source = findNamed<QComboBox>(rig.page, QStringLiteral("outputSource3"));
        QVERIFY(!itemEnabled(source, QStringLiteral("Replay")));
        QVERIFY(itemEnabled(source, QStringLiteral("Mix1")));
        QVERIFY(!itemEnabled(source, QStringLiteral("Mix2")));
        QVERIFY(!itemEnabled(source, QStringLiteral("Mix16")));
        // Row 2 is output 1, whose source can't be chosen on this page. The tooltip must not be
        // empty, so that the operator is given a reason.
        auto *output1 = findNamed<QComboBox>(rig.page, QStringLiteral("outputSource2"));
        QVERIFY(!output1->isEnabled());
        QVERIFY(!output1->toolTip().isEmpty());
        rig.rig.engine().mutableState().replay.hasInput = true;
        // A second page is built because the state has changed since the first one was created.
        ui::OutputsSettingsPage withReplay(&rig.rig.engine(), nullptr);
        QVERIFY(itemEnabled(findNamed<QComboBox>(&withReplay, QStringLiteral("outputSource3")), QStringLiteral("Replay")));
    }

    // Overlay menus: one channel off from all on, and output 1's overlays, which are sent though
    // its source is not.
    void overlays_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("call");
        // The number is a mask with one bit per entry, and all 16 on is 65535. Overlay 2 is bit 1,
        // so switching it off leaves 65535 - 2 = 65533. Stinger 8 is the last bit, 15, which
        // leaves 65535 - 32768 = 32767.
        QTest::addRow("overlay 2 of output 2") << 3 << "오버레이 2" << "일부 켬 ▾" << "SetOutputProperty Output2,Overlays,65533";
        QTest::addRow("stinger 8 of output 1") << 2 << "스팅어 8" << "일부 켬 ▾" << "SetOutputProperty Output1,Overlays,32767";
        QTest::addRow("all off on fullscreen 1") << 0 << "모두 끄기" << "모두 끔 ▾" << "SetOutputProperty Fullscreen1,Overlays,0";
    }
    void overlays()
    {
        QFETCH(int, row);
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(QString, call);
        PageRig rig;
        rig.build();
        rig.settingsDialog.show();
        auto *button = findNamed<QPushButton>(rig.page, QStringLiteral("outputOverlays%1").arg(row));
        QCOMPARE(button->text(), QStringLiteral("모두 켬 ▾"));
        button->click();
        QMenu *menu = nullptr;
        // The extra parentheses keep the assignment a single condition, which is tried again until
        // the menu exists.
        QTRY_VERIFY((menu = rig.page->findChild<QMenu *>(QStringLiteral("outputOverlayMenu"))));
        QCOMPARE(menu->actions().size(), 19); // 16 entries, a separator and the two for all
        QAction *action = nullptr;
        for (QAction *a : menu->actions())
            action = a->text() == entry ? a : action;
        QVERIFY(action);
        // A checkable entry has to start on, or triggering it would switch the channel on instead
        // of off. The entry for all may be a plain command, so only checkable ones are tested.
        QVERIFY(!action->isCheckable() || action->isChecked());
        action->trigger();
        QCOMPARE(button->text(), text);
        menu->close();
        rig.accept();
        // Exactly one call is expected, so the rows that were not touched must send nothing.
        QCOMPARE(rig.routeCalls(), QStringList({call}));
    }

    // The SRT switch of output 3, and the network dialog of output 2 whose OK sets its switch.
    void srtSwitchAndNetworkDialog()
    {
        PageRig rig;
        rig.build();
        rig.settingsDialog.show();
        auto *srt3 = findNamed<QPushButton>(rig.page, QStringLiteral("outputSrt3"));
        QCOMPARE(srt3->text(), QStringLiteral("Off"));
        QVERIFY(!srt3->isChecked());
        srt3->click();
        QCOMPARE(srt3->text(), QStringLiteral("On"));

        // The handler is set before the click because the click returns only once the network
        // dialog has closed, as the check right after it relies on.
        commandstest::whenModalOpens([](QWidget *modal) {
            QCOMPARE(modal->windowTitle(), QStringLiteral("출력 설정 - Output 2"));
            modal->findChild<QCheckBox *>(QStringLiteral("netSrt"))->setChecked(true);
            modal->findChild<QLineEdit *>(QStringLiteral("netSrtHost"))->setText(QStringLiteral(" 127.0.0.1 "));
            modal->findChild<QComboBox *>(QStringLiteral("netSrtPreset"))->setCurrentText(QStringLiteral("HEVC 800kbps AAC 64kbps"));
            qobject_cast<QDialog *>(modal)->accept();
        });
        findNamed<QPushButton>(rig.page, QStringLiteral("outputNet2"))->click();
        QCOMPARE(findNamed<QPushButton>(rig.page, QStringLiteral("outputSrt2"))->text(), QStringLiteral("On"));

        // Cancel of the next network dialog returns nothing.
        commandstest::whenModalOpens([](QWidget *modal) {
            modal->findChild<QCheckBox *>(QStringLiteral("netSrt"))->setChecked(false);
            qobject_cast<QDialog *>(modal)->reject();
        });
        findNamed<QPushButton>(rig.page, QStringLiteral("outputNet2"))->click();
        QCOMPARE(findNamed<QPushButton>(rig.page, QStringLiteral("outputSrt2"))->text(), QStringLiteral("On"));

        rig.accept();
        // The first comes from the check box inside the network dialog, the second from the switch
        // on the page. Both count outputs from 0.
        QCOMPARE(rig.routeCalls(), QStringList({QStringLiteral("StartSRTOutput 1"), QStringLiteral("StartSRTOutput 2")}));
        const OutputsConfig &applied = rig.rig.engine().settings().outputs;
        QVERIFY(applied.net[1].srt && applied.net[2].srt);
        QCOMPARE(applied.net[1].srtHost, QStringLiteral("127.0.0.1"));
        QCOMPARE(applied.net[1].srtCodec, QStringLiteral("HEVC"));
        QCOMPARE(applied.net[1].srtVideoKbps, 800);
        QCOMPARE(Settings::load().outputs.net[1].srtVideoKbps, 800);
    }

    // The page and the external output page each replace only their own parts: another change
    // made meanwhile survives.
    void applyKeepsOtherParts()
    {
        PageRig rig;
        rig.build();
        // Here the number is that of the fullscreen output itself, so outputDisplay2 sets
        // fullscreen2. Entry 1 is stored as display 0.
        findNamed<QComboBox>(rig.page, QStringLiteral("outputDisplay2"))->setCurrentIndex(1); // "자동"
        Settings settings = rig.rig.engine().settings();
        settings.outputs.external[2].virtualDevice = true;
        settings.outputs.streaming.streamSlots[0].label = QStringLiteral("changed meanwhile");
        // Applied after the page was built, so the page may still hold older values. Writing back
        // its whole copy on OK would undo both changes.
        rig.rig.engine().applySettings(settings);
        rig.accept();
        const OutputsConfig &applied = rig.rig.engine().settings().outputs;
        QCOMPARE(applied.fullscreen2.display, 0);
        QVERIFY(applied.external[2].virtualDevice);
        QCOMPARE(applied.streaming.streamSlots[0].label, QStringLiteral("changed meanwhile"));
    }

    // Layouts chosen on the page reach the multiview picture: two cells of four showing the
    // inputs picked for them, and the second multiview as one program picture.
    void layoutsShowOnTheMultiview()
    {
        const QSize size(640, 360);
        // Three inputs in plain red, green and blue, so that the colour of a pixel tells which
        // input was drawn there. The first one is put on the output below, which makes red the
        // program.
        rendertest::Production production({QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200)}, size);
        production.addModule<MediaFunctionsModule>();
        Engine &engine = *production.engine;
        engine.mutableState().output = engine.state().inputs.at(0).key;
        CpuCompositor compositor(production.cache.get(), size);
        RenderEngine renderEngine(engine, *production.cache, &compositor, 25);
        OutputFrames frames(engine, *production.cache, renderEngine);
        // Set up before the page exists, because OK stores the settings and Settings::load() reads
        // them back further down.
        SettingsSandbox sandbox;
        startup::installSettingsStorage();

        QDialog settingsDialog;
        auto *page = new ui::OutputsSettingsPage(&engine, &settingsDialog);
        settingsDialog.show();
        page->findChild<QPushButton *>(QStringLiteral("multiViewLayout2"))->click();
        commandstest::whenModalOpens([](QWidget *modal) {
            modal->findChild<QComboBox *>(QStringLiteral("multiViewCell1"))->setCurrentText(QStringLiteral("3 In 3"));
            modal->findChild<QComboBox *>(QStringLiteral("multiViewCell2"))->setCurrentText(QStringLiteral("2 In 2"));
            modal->findChild<QComboBox *>(QStringLiteral("multiViewTitlePosition"))->setCurrentIndex(1);
            qobject_cast<QDialog *>(modal)->accept();
        });
        page->findChild<QPushButton *>(QStringLiteral("multiViewCustomise"))->click();
        // Switches the page to the second multiview, so the next layout click must leave the first
        // one's layout and cells alone.
        page->findChild<QPushButton *>(QStringLiteral("multiViewButton2"))->click();
        page->findChild<QPushButton *>(QStringLiteral("multiViewLayout3"))->click();
        QCOMPARE(engine.settings().outputs.multiView[0].layout, 0); // nothing before OK
        settingsDialog.accept();
        // Waits, since the page applies only once the event loop runs. The remaining checks can
        // then compare directly.
        QTRY_COMPARE(engine.settings().outputs.multiView[0].layout, 2);
        QCOMPARE(engine.settings().outputs.multiView[1].layout, 3);
        QCOMPARE(Settings::load().outputs.multiView[0].layout, 2);
        QVERIFY(!Settings::load().outputs.multiView[0].titlesBottom);

        QImage picture(size, QImage::Format_RGBA8888_Premultiplied);
        frames.paintMultiview(0, picture);
        // Lower half in two cells (the first layout has four there): cell 1 shows input 3
        // (blue), cell 2 input 2 (green).
        for (const int x : {40, 240})
            QVERIFY2(rendertest::pixelNear(picture, x, 300, QColor(0, 0, 200), 8), qPrintable(rendertest::describePixel(picture, x, 300)));
        // Cells are 320 wide in this layout and 160 wide with four in the row. The points at 40,
        // 240, 400 and 600 would fall into four different cells there, so equal colours in pairs
        // prove that there are two.
        for (const int x : {400, 600})
            QVERIFY2(rendertest::pixelNear(picture, x, 300, QColor(0, 200, 0), 8), qPrintable(rendertest::describePixel(picture, x, 300)));
        // Titles on top: the strip over cell 1 is dark, its foot is picture.
        QVERIFY(!rendertest::pixelNear(picture, 240, 186, QColor(0, 0, 200), 40));
        // Ten rows above the lower edge, where a title at the bottom would lie.
        QVERIFY(rendertest::pixelNear(picture, 240, 350, QColor(0, 0, 200), 8));
        // The same image is painted again. The point (100, 250) was blue in the first multiview,
        // so red there shows that the old cells are covered.
        frames.paintMultiview(1, picture);
        // The program over the whole frame, where the first layout has its preview cell.
        for (const QPoint p : {QPoint(320, 180), QPoint(160, 90), QPoint(100, 250)})
            QVERIFY2(rendertest::pixelNear(picture, p.x(), p.y(), QColor(200, 0, 0), 8),
                     qPrintable(rendertest::describePixel(picture, p.x(), p.y())));
    }
};

VASK_TEST_CLASS(OutputsSettingsPageTest)
#include "tst_outputspage.moc"
