/*
 * Drives a TopBar directly and checks its texts, colours, tooltips, menu and button geometry. The
 * first test attaches an engine and lets a change travel from an input to the status text; the
 * others hand the bar its state through setSavedState, setBasicMode and similar setters. Each test
 * builds its own bar, so the order of the tests does not matter. Tests that send mouse clicks,
 * shortcuts or tooltip events show the bar first, while the layout tests read geometry from a bar
 * that is never shown.
 */
#include "common/enginerig.h"
#include "common/testmain.h"
#include "preset/presetmodule.h"
#include "ui/main/panelbutton.h"
#include "ui/main/topbar.h"
#include "ui/theme/fonts.h"

#include <QAction>
#include <QDir>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>
#include <QSignalSpy>
#include <QTest>

using namespace kelm;
using namespace kelm::ui;

// The production name and saved state, the file menu and the bar's layout.
class TopBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsUnsavedSoonAfterAChange()
    {
        testing::EngineRig rig;
        rig.defaultOrigin = OriginUser;
        rig.addInputs(2, QStringLiteral("Camera"));
        rig.addModule<preset::PresetModule>();
        TopBar bar;
        bar.resize(1200, 28);
        bar.setEngine(*rig.engine);
        QCOMPARE(bar.name(), QStringLiteral("새 프로젝트"));
        QVERIFY(bar.status().isEmpty()); // never saved and unchanged
        rig.input(1).title = QStringLiteral("Host");
        // Assigning the title is a plain write into the input, so the engine has to be told of it
        // separately. The status follows with a delay, which is why it is polled.
        rig.engine->markInputsChanged();
        QTRY_COMPARE_WITH_TIMEOUT(bar.status(), QStringLiteral("저장 안 됨"), 1500);
        QCOMPARE(bar.statusColour(), QColor(238, 136, 14));
        // Restoring the old title clears the status again, so "unsaved" comes from comparing
        // contents and is not a flag that any change sets for good.
        rig.input(1).title = QStringLiteral("Camera 1");
        rig.engine->markInputsChanged();
        QTRY_VERIFY_WITH_TIMEOUT(bar.status().isEmpty(), 1500); // back to what was saved
    }

    void namesTheFileAndItsPath()
    {
        TopBar bar;
        bar.resize(1200, 28);
        const QString path = QStringLiteral("/shows/morning.news.vask");
        bar.setSavedState(path, false, QDateTime::currentDateTime());
        // Just the last suffix is dropped: "morning.news.vask" gives "morning.news", not
        // "morning".
        QCOMPARE(bar.name(), QStringLiteral("morning.news"));
        QCOMPARE(bar.toolTip(), QDir::toNativeSeparators(path));
        QCOMPARE(bar.statusColour(), QColor(46, 196, 182));
    }

    // The rows sit on both sides of each change of unit: 59 s is still "just now", 60 s is one
    // minute, 3599 s rounds down to 59 minutes and 3600 s is one hour. The age -300 puts the save
    // five minutes ahead of the clock, which also reads as "just now" and not as a negative age.
    void savedAgo_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("status");
        QTest::addRow("59 s") << 59 << "저장됨 · 방금";
        QTest::addRow("60 s") << 60 << "저장됨 · 1분 전";
        QTest::addRow("3599 s") << 3599 << "저장됨 · 59분 전";
        QTest::addRow("3600 s") << 3600 << "저장됨 · 1시간 전";
        QTest::addRow("future") << -300 << "저장됨 · 방금";
    }

    void savedAgo()
    {
        QFETCH(int, seconds);
        QFETCH(QString, status);
        TopBar bar;
        bar.setSavedState(QStringLiteral("/shows/a.vask"), false, QDateTime::currentDateTime().addSecs(-seconds));
        QCOMPARE(bar.status(), status);
    }

    void basicModeDropsEntries()
    {
        TopBar bar;
        bar.resize(1200, 28);
        bar.setBasicMode(true);
        QVERIFY(!bar.newAction->isVisible() && !bar.openLastAutosaveAction->isVisible());
        // The bar is never shown, so isVisible() would be false for every child widget. isHidden()
        // tells whether the button itself was hidden. The actions above have a visible property of
        // their own and do not need this.
        QVERIFY(bar.displayButton->isHidden() && bar.pauseInputsButton->isHidden());
        // The button names the mode a click leads to, not the current one: "advanced" in basic
        // mode, "basic" otherwise.
        QCOMPARE(bar.modeButton->text(), QStringLiteral("고급"));
        bar.setBasicMode(false);
        QCOMPARE(bar.modeButton->text(), QStringLiteral("기본"));
        QVERIFY(bar.newAction->isVisible());
        QVERIFY(!bar.saveBundleAction->isEnabled());
    }

    void narrowBarKeepsTextsClearOfButtons()
    {
        TopBar bar;
        bar.resize(520, 28);
        bar.setDisplayCentre(260);
        bar.setUndoVisible(true);
        bar.setSavedState(QStringLiteral("/shows/a very long production name for the evening news.vask"), true,
                          QDateTime());
        const int displayLeft = bar.displayButton->x();
        QVERIFY(bar.nameRect().right() < displayLeft);
        // The status may be left out when there is no room for it, and its rectangle is then null.
        QVERIFY(bar.statusRect().isNull() || bar.statusRect().right() < displayLeft);
        // QRect::right() is the last pixel inside the rectangle, so + 11 leaves 10 free pixels. A
        // null status rectangle has right() == -1, and the name then decides the position.
        QCOMPARE(bar.undoButton->x(), std::max(bar.nameRect().right(), bar.statusRect().right()) + 11);
        // The button covers x 494 to 515, which leaves 4 pixels at the right edge, and 24 pixels
        // of height are centred in the bar's 28.
        QCOMPARE(bar.helpButton->geometry(), QRect(520 - 26, 2, 22, 24));
        // The last pixel is 489, so 490 to 493 stay free before the help button at 494.
        QCOMPARE(bar.settingsButton->geometry().right(), 520 - 26 - 4 - 1);
    }

    void fileMenuOpensUnderItsButton()
    {
        TopBar bar;
        bar.resize(1200, 28);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(bar.fileMenuButton->sizeHint(),
                 QSize(QFontMetrics(uiFont(12, true)).horizontalAdvance(QStringLiteral("VASK")) + 52, 24));
        QTest::mouseClick(bar.fileMenuButton, Qt::LeftButton);
        QTRY_VERIFY(bar.fileMenu->isVisible());
        // The menu's top left corner meets the button's bottom left corner in screen coordinates.
        QCOMPARE(bar.fileMenu->pos(), bar.fileMenuButton->mapToGlobal(QPoint(0, bar.fileMenuButton->height())));
        bar.fileMenu->hide();
    }

    void tooltipOnlyOverNameAndStatus()
    {
        TopBar bar;
        bar.resize(1200, 28);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        bar.setSavedState(QStringLiteral("/shows/late.vask"), true, QDateTime());
        // The help event is sent by hand, so the test does not depend on the cursor or on the
        // hover delay.
        QHelpEvent over(QEvent::ToolTip, bar.nameRect().center(), bar.mapToGlobal(bar.nameRect().center()));
        QVERIFY(QCoreApplication::sendEvent(&bar, &over));
        QTRY_COMPARE(QToolTip::text(), QDir::toNativeSeparators(QStringLiteral("/shows/late.vask")));
        const QPoint elsewhere(bar.width() / 2 + 200, 14);
        QHelpEvent away(QEvent::ToolTip, elsewhere, bar.mapToGlobal(elsewhere));
        QVERIFY(QCoreApplication::sendEvent(&bar, &away));
        // QToolTip hides its label after a short delay, so the empty text is polled for.
        QTRY_VERIFY(QToolTip::text().isEmpty());
    }

    void ctrlSSavesWhileTheMenuIsClosed()
    {
        TopBar bar;
        bar.resize(1200, 28);
        bar.show();
        bar.activateWindow();
        // A window shortcut reaches its action only while the window is active, so the key must
        // not be sent earlier.
        QVERIFY(QTest::qWaitForWindowActive(&bar));
        QSignalSpy saved(bar.saveAction, &QAction::triggered);
        QTest::keyClick(&bar, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saved.count(), 1);
    }
};

VASK_TEST_CLASS(TopBarTest)
#include "tst_topbar.moc"
