// Controls of the main window clicked as the operator clicks them: the monitors' settings icon,
// the footer's add-input button and its menu, and the menu of a virtual set tile. Each click
// must open its window or change the production.
#include "common/testmain.h"
#include "core/extras/extrasmodule.h"
#include "core/kinds/inputtypesmodule.h"
#include "tst_inputmenus_rig.h"
#include "ui/addinput/addinputproviders.h"
#include "ui/addinput/inputselectdialog.h"
#include "ui/inputbar/inputbar.h"
#include "ui/inputbar/inputtile.h"
#include "ui/inputsettings/inputsettingsdialog.h"
#include "ui/main/panelbutton.h"
#include "ui/monitor/monitorview.h"
#include "ui/notavailable.h"

#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace kelm;
using namespace commandstest;
using inputmenustest::menuEntries;
using inputmenustest::menuEntry;

namespace {

// The tests click at positions taken from the widgets' own rectangles, so the window gets a fixed,
// roomy size and must be on screen before those are asked for.
void showWindow(WindowRig &rig)
{
    rig.main().resize(1600, 900);
    rig.main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.main()));
}

// Runs after each test and each data row. Closing may only queue a dialog's deletion, and no event
// loop runs between tests, so the queued deletions are carried out here; otherwise the next test
// could count dialogs left from this one.
void closeSettingsWindows()
{
    for (ui::InputSettingsDialog *dialog : ui::openInputSettingsDialogs())
        dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Looked up by object name, so it does not depend on the language of the button's text.
ui::PanelButton *addButton(WindowRig &rig)
{
    return rig.main().findChild<ui::PanelButton *>(QStringLiteral("footerAddInput"));
}

// Left of the arrow: the button's own click.
QPoint bodyOf(ui::PanelButton *button)
{
    // Halfway between the left edge and the arrow, at half height: with the arrow starting at x =
    // 120 the click lands at x = 60. A click on the arrow would open the menu instead of the
    // dialog.
    return QPoint(button->arrowRect().left() / 2, button->height() / 2);
}

// Returns null while the bar has no tile for the key, which is the case until it has caught up
// with a newly added input. Callers that have just added one wait for it first.
ui::InputTile *tileOf(WindowRig &rig, const QUuid &key)
{
    auto *bar = rig.main().findChild<ui::InputBar *>(QStringLiteral("inputBar"));
    for (ui::InputTile *tile : bar->tiles()) {
        if (tile->key() == key)
            return tile;
    }
    return nullptr;
}

} // namespace

// Each test builds its own WindowRig. The add-input providers and the open settings windows are
// shared by the process, so they are handled by the setup and cleanup functions here.
class MainWindowControlsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The dialogs' device lists stay empty: no test here asks Qt Multimedia, whose sound
    // service would stay unconnected for the later tests that start a sound server.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        ui::AddInputProviders quiet;
        quiet.audioInputs = [] { return QList<ui::AudioInputDevice>(); };
        quiet.cameras = [] { return QList<ui::CameraDevice>(); };
        // Setting providers returns the ones in force before; they are kept so that the last
        // cleanup can put them back.
        m_previous = ui::setAddInputProviders(quiet);
    }
    void cleanupTestCase() { ui::setAddInputProviders(std::move(m_previous)); }
    void cleanup() { closeSettingsWindows(); }

    // Each monitor's gear opens the settings of the input it shows, the program's even when the
    // same input is on preview too.
    void monitorSettingsIconOpensItsInputsSettings_data()
    {
        // The numbers are the rig's input numbers: what is on preview, what is on program, and
        // whose settings must open. With 2 on preview and 1 on program, the preview gear opens 2
        // and the program gear 1.
        QTest::addColumn<QString>("monitor");
        QTest::addColumn<int>("preview");
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("opened");
        QTest::addRow("preview") << "previewMonitor" << 2 << 1 << 2;
        QTest::addRow("program") << "programMonitor" << 2 << 1 << 1;
        // With input 3 in both places the gear must still open one dialog, for input 3.
        QTest::addRow("program, also on preview") << "programMonitor" << 3 << 3 << 3;
    }
    void monitorSettingsIconOpensItsInputsSettings()
    {
        QFETCH(QString, monitor);
        QFETCH(int, preview);
        QFETCH(int, program);
        QFETCH(int, opened);
        WindowRig rig;
        showWindow(rig);
        // Written straight into the state without a change notice, so the click has to work from
        // the engine's state as it stands.
        rig.engine().mutableState().preview = rig.engineRig.key(preview);
        rig.engine().mutableState().output = rig.engineRig.key(program);
        auto *view = rig.main().findChild<ui::MonitorView *>(monitor);
        QVERIFY(view);
        // The rectangle is in the view's own coordinates, which is what mouseClick expects. An
        // empty one would mean that there is no icon to hit.
        const QRect icon = view->headerIconRect(QStringLiteral("settings"));
        QVERIFY(!icon.isEmpty());
        QTest::mouseClick(view, Qt::LeftButton, {}, icon.center());
        const QList<ui::InputSettingsDialog *> dialogs = ui::openInputSettingsDialogs();
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first()->inputKey(), rig.engineRig.key(opened));
        QVERIFY(dialogs.first()->isVisible());
        // An empty status bar shows that the click was not answered with a message instead.
        QVERIFY(rig.statusMessage().isEmpty());
    }

    void monitorSettingsIconWithoutAnInputOpensNothing()
    {
        WindowRig rig;
        showWindow(rig);
        // A null key stands for an empty preview: there is no input whose settings could open, so
        // the click must leave the list of dialogs empty.
        rig.engine().mutableState().preview = QUuid();
        auto *view = rig.main().findChild<ui::MonitorView *>(QStringLiteral("previewMonitor"));
        QTest::mouseClick(view, Qt::LeftButton, {}, view->headerIconRect(QStringLiteral("settings")).center());
        QVERIFY(ui::openInputSettingsDialogs().isEmpty());
    }

    // A click on the button itself opens the full add-input dialog; what it describes is added.
    void addButtonOpensTheAddInputDialog()
    {
        WindowRig rig;
        showWindow(rig);
        const int before = int(rig.engineRig.state().inputs.size());
        // Stays at -1 if the dialog never appears, so the later comparison fails instead of
        // passing by chance.
        int shownType = -1;
        // The step may hold a reference to a local variable because the click below returns only
        // after the dialog has been closed.
        whenModalOpens([&shownType](QWidget *modal) {
            auto *dialog = qobject_cast<ui::InputSelectDialog *>(modal);
            // Whatever else might have opened is closed, so that the blocked click returns and the
            // test can fail instead of hanging.
            if (!dialog) {
                modal->close();
                return;
            }
            shownType = dialog->currentType();
            dialog->selectType(23);
            dialog->setColourMode(1); // colour bars
            // Clicks the real button instead of calling accept(), so the button's connection is
            // covered as well.
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
        });
        ui::PanelButton *button = addButton(rig);
        QTest::mouseClick(button, Qt::LeftButton, {}, bodyOf(button));
        QCOMPARE(shownType, 1); // the dialog's own first page
        // Exactly one call is expected. The engine's own AddInput runs here, so the production
        // also has to grow by one input.
        QCOMPARE(rig.callNames(), QStringList{"AddInput"});
        QCOMPARE(rig.calls.first().value, QStringLiteral("ColourBars"));
        QCOMPARE(int(rig.engineRig.state().inputs.size()), before + 1);
    }

    void addDialogReportsAFailedAdd()
    {
        WindowRig rig;
        inputmenustest::standIn(rig.engine(), QStringLiteral("AddInput"),
                                [](const FunctionCall &) { return functionFailed(QStringLiteral("Too many inputs.")); });
        whenModalOpens([](QWidget *modal) {
            auto *dialog = qobject_cast<ui::InputSelectDialog *>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            dialog->selectType(23);
            dialog->setColourMode(2); // blank
            dialog->accept();
        });
        rig.main().showAddInputDialog();
        // The window puts its own words in front of the engine's error text, which has to arrive
        // unshortened.
        QCOMPARE(rig.statusMessage(), QStringLiteral("입력을 추가하지 못했습니다: Too many inputs."));
    }

    // The arrow opens the add menu with the kinds the dialog offers; what this version lacks is
    // disabled and says so.
    void addArrowOpensTheAddMenu()
    {
        WindowRig rig;
        showWindow(rig);
        QStringList entries;
        QStringList tips;
        bool tipsShown = false;
        // A menu is a popup and not a modal dialog, so the poll finds it through its second
        // lookup. Everything is read while the menu is open, and it is closed last to let the
        // click return.
        whenModalOpens([&](QWidget *popup) {
            auto *menu = qobject_cast<QMenu *>(popup);
            entries = menuEntries(menu);
            tipsShown = menu && menu->toolTipsVisible();
            for (QAction *action : menu ? menu->actions() : QList<QAction *>()) {
                // Separators are left out, as they carry no text for the operator; only real
                // entries that cannot be chosen are asked for their tip.
                if (!action->isSeparator() && !action->isEnabled())
                    tips << action->toolTip();
            }
            popup->close();
        });
        ui::PanelButton *button = addButton(rig);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->arrowRect().center());
        // In this notation "(off)" marks a disabled entry, ">" a submenu and "-" a separator. The
        // order is part of the check.
        QCOMPARE(entries, (QStringList{"카메라...", "비디오...", "목록...", "이미지...", "사진...", "파워포인트...",
                                       "Zoom (off)", "-", "오디오 파일...", "오디오 장치...", "-", "타이틀 >",
                                       "댓글... (off)", "-", "단색...", "그래픽 >", "컬러 바", "빈 입력", "-", "믹스",
                                       "출력 (off)", "미리보기 (off)", "-", "더 보기..."}));
        // QMenu does not show the tips of its actions unless told to, so without this setting the
        // explanation would never be seen.
        QVERIFY(tipsShown);
        // Four entries above are marked off, and all four must give the same explanation.
        QCOMPARE(tips, QStringList(4, ui::notAvailableText()));
        QVERIFY(rig.calls.isEmpty());
    }

    // Entries that open the dialog open it on their page; a graphic entry adds at once.
    void addMenuEntriesOpenTheirPage_data()
    {
        // A slash in the entry separates a submenu from the entry inside it. The type is the page
        // the dialog must show, and an empty description start means that the description is not
        // checked.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("descriptionStart");
        QTest::addRow("more") << "더 보기..." << 1 << "";
        QTest::addRow("list") << "목록..." << 2 << "";
        QTest::addRow("photos") << "사진..." << 4 << "";
        QTest::addRow("presentation") << "파워포인트..." << 10 << "";
        QTest::addRow("title templates' more") << "타이틀/더 보기..." << 19 << "";
        QTest::addRow("graphic picker") << "그래픽/그래픽 고르기..." << 23 << "Graphic|";
    }
    void addMenuEntriesOpenTheirPage()
    {
        QFETCH(QString, entry);
        QFETCH(int, type);
        QFETCH(QString, descriptionStart);
        WindowRig rig;
        showWindow(rig);
        int shownType = -1;
        QString description;
        whenModalOpens([&](QWidget *popup) {
            auto *menu = qobject_cast<QMenu *>(popup);
            QMenu *holder = menu;
            const QStringList path = entry.split(QLatin1Char('/'));
            // Walks through all parts of the path but the last. A plain entry skips the loop and
            // stays in the top menu; "타이틀/더 보기..." takes one step, into the 타이틀 submenu. A part
            // that is not found leaves holder null and ends the walk.
            for (qsizetype i = 0; holder && i + 1 < path.size(); ++i) {
                QMenu *sub = nullptr;
                for (QAction *action : holder->actions()) {
                    if (action->menu() && action->text() == path.at(i))
                        sub = action->menu();
                }
                holder = sub;
            }
            QAction *action = nullptr;
            for (QAction *candidate : holder ? holder->actions() : QList<QAction *>()) {
                // Entries that open a submenu are passed over, so only something that can be
                // triggered matches.
                if (!candidate->menu() && candidate->text() == path.last())
                    action = candidate;
            }
            popup->close();
            if (!action)
                return;
            // The second step has to be armed before the trigger, which may block in the dialog it
            // opens. The first one has stopped its timer by now, so the two do not get in each
            // other's way.
            whenModalOpens([&](QWidget *modal) {
                if (auto *dialog = qobject_cast<ui::InputSelectDialog *>(modal)) {
                    shownType = dialog->currentType();
                    description = dialog->inputDescription();
                }
                modal->close();
            });
            action->trigger();
        });
        ui::PanelButton *button = addButton(rig);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->arrowRect().center());
        // Polls for the result, because the dialog may open only after the click on the arrow has
        // returned. An entry that was not found leaves -1 here and fails.
        QTRY_COMPARE(shownType, type);
        if (!descriptionStart.isEmpty())
            QVERIFY2(description.startsWith(descriptionStart), qPrintable(description));
        // Closing the dialog without accepting it must add nothing.
        QVERIFY(rig.calls.isEmpty());
    }

    void graphicEntryAddsTheGraphic()
    {
        WindowRig rig;
        showWindow(rig);
        const int before = int(rig.engineRig.state().inputs.size());
        whenModalOpens([](QWidget *popup) {
            // The first graphic of the first category that has one.
            QAction *first = nullptr;
            for (QAction *category : popup->findChild<QMenu *>(QStringLiteral("addInputGraphicMenu"))->actions()) {
                const QList<QAction *> entries = category->menu() ? category->menu()->actions() : QList<QAction *>();
                // The loop runs on over the later categories, but the first hit is kept.
                if (!first && !entries.isEmpty())
                    first = entries.first();
            }
            popup->close();
            first->trigger();
        });
        ui::PanelButton *button = addButton(rig);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->arrowRect().center());
        QCOMPARE(rig.callNames(), QStringList{"AddInput"});
        // The kind, the graphic and its variant are joined by bars. The value is tied to what
        // comes first in the menu, so reordering the graphics changes it.
        QCOMPARE(rig.calls.first().value, QStringLiteral("Graphic|studio.beams|navy"));
        QCOMPARE(int(rig.engineRig.state().inputs.size()), before + 1);
        // A new input goes to the end of the list.
        QCOMPARE(rig.engineRig.state().inputs.last().type, int(InputKind::Graphic));
    }

    // A right press on a virtual set's picture opens its cameras, move speed and layer sources;
    // the choices move the camera and fill the set's screen.
    void virtualSetTileHasItsMenu()
    {
        WindowRig rig;
        rig.engineRig.addModule<InputTypeFunctionsModule>();
        rig.engineRig.addModule<ExtrasModule>();
        showWindow(rig);
        QVERIFY(rig.engine().executeFunction(QStringLiteral("AddInput"), {}, QStringLiteral("VirtualSet|vask.studio"),
                                             {}, {}, {}, OriginUser).ok);
        const QUuid set = rig.engine().lastAddedInput;
        // The tile is made after the input, so this waits for it before anything on it is
        // measured.
        QTRY_VERIFY(tileOf(rig, set));
        ui::InputTile *tile = tileOf(rig, set);
        const QPoint picture = tile->areaRect(ui::TileArea::Picture).center();

        QStringList entries;
        QStringList speeds;
        QStringList screenSources;
        // The menu, the speed submenu and the sources of the set's screen layer are all read in
        // this one opening. The camera action is also found now, but triggered only after the menu
        // has been closed.
        whenModalOpens([&](QWidget *popup) {
            auto *menu = qobject_cast<QMenu *>(popup);
            entries = menuEntries(menu);
            for (QAction *action : menu->actions()) {
                if (action->menu() && action->text() == QStringLiteral("이동 속도"))
                    speeds = menuEntries(action->menu());
                if (action->menu() && action->text() == QStringLiteral("설정")) {
                    for (QAction *layer : action->menu()->actions()) {
                        if (layer->text() == QStringLiteral("screen"))
                            screenSources = menuEntries(layer->menu());
                    }
                }
            }
            QAction *third = menuEntry(menu, QStringLiteral("카메라 3 - Left"));
            popup->close();
            if (third)
                third->trigger();
        });
        QTest::mouseClick(tile, Qt::RightButton, {}, picture);
        // "[x]" marks the current choice: a new set starts on camera 1, at speed S, with no source
        // on its screen.
        QCOMPARE(entries, (QStringList{"[x] 카메라 1 - Wide", "[ ] 카메라 2 - Screen", "[ ] 카메라 3 - Left",
                                       "[ ] 카메라 4 - Right", "이동 속도 >", "-", "설정 >"}));
        QCOMPARE(speeds, (QStringList{"[ ] F (빠르게, 1초)", "[ ] M (보통, 2초)", "[x] S (느리게, 4초)",
                                      "[ ] C (바로 바꾸기)"}));
        QCOMPARE(screenSources, (QStringList{"[x] 없음", "[ ] 1 Camera 1", "[ ] 2 Camera 2", "[ ] 3 Camera 3", "-",
                                             "[x] 보이기"}));
        // Shots count from 1, so choosing camera 3 stores 3.
        QCOMPARE(rig.engine().findInput(set)->media.shot, 3);

        // The set's screen shows input 2.
        tile = tileOf(rig, set);
        whenModalOpens([](QWidget *popup) {
            QAction *camera = menuEntry(qobject_cast<QMenu *>(popup), QStringLiteral("2 Camera 2"));
            popup->close();
            if (camera)
                camera->trigger();
        });
        QTest::mouseClick(tile, Qt::RightButton, {}, picture);
        // The screen is the set's first layer. The choice must reach the state as input 2's key,
        // and the recorded call must carry the layer's name and the same key without braces.
        QCOMPARE(rig.engine().findInput(set)->video.layers[0].input, rig.engineRig.key(2));
        QCOMPARE(rig.calls.last().value, QStringLiteral("Input,screen,%1").arg(rig.engineRig.key(2).toString(QUuid::WithoutBraces)));
    }

private:
    // Held from initTestCase to cleanupTestCase, which moves it back.
    ui::AddInputProviders m_previous;
};

VASK_TEST_CLASS(MainWindowControlsTest)
#include "tst_mainwindow_controls.moc"
