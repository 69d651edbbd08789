// Floating windows: the input preview toggle, the mixer window's close and the placement memory.
#include "common/testmain.h"
#include "mainwindowrig.h"
#include "ui/inputbar/inputbar.h"
#include "ui/inputsettings/inputsettingsdialog.h"
#include "ui/inputsettings/ptztab.h"
#include "ui/inputsettings/tallytab.h"
#include "ui/inputsettings/triggersmanager.h"
#include "ui/output/displays.h"
#include "ui/window/inputpreviewwindow.h"
#include "ui/window/mixerwindow.h"
#include "ui/window/windowmemory.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace kelm::ui {
// A dialog of the program's own namespace, as the placement key reads class names.
class ProbeDialog : public QDialog
{
    Q_OBJECT
};
} // namespace kelm::ui

using mainwindowtest::MainWindowRig;
namespace windowmemory = kelm::ui::windowmemory;

namespace {

// Carries out the deletions that deleteLater() has queued. The test bodies call straight into the
// code without going back to an event loop, so a window that closed with deferred deletion would
// still be alive when its QPointer is checked. Naming the DeferredDelete type is what makes Qt
// deliver these events here, and a null receiver means those of every object in this thread.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class FloatingWindowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void previewToggleOpensClosesAndReopens()
    {
        // Declared before the rig so that it outlives it, since locals are destroyed in reverse
        // order.
        SettingsSandbox sandbox;
        monitortest::MonitorRig rig;
        const QUuid key = rig.keys.at(1);
        // The toggle returns the window when it opens one and null when it closes one. The number
        // in the title is the input's place counted from 1, so the key at index 1 reads "2 Camera
        // 2".
        QPointer<kelm::ui::InputPreviewWindow> first = kelm::ui::toggleInputPreview(*rig.engine, *rig.cache, key, nullptr);
        QVERIFY(first);
        QCOMPARE(first->windowTitle(), QStringLiteral("입력 미리보기: 2 Camera 2"));
        // The same key finds the window that is already open and closes it. The object itself goes
        // only with the deferred delete, hence the flush before the pointer is checked.
        QVERIFY(!kelm::ui::toggleInputPreview(*rig.engine, *rig.cache, key, nullptr));
        flushDeletes();
        QVERIFY(!first);
        // A third toggle has to open again; if the closed window were still remembered for this
        // key, it would return null.
        QPointer<kelm::ui::InputPreviewWindow> third = kelm::ui::toggleInputPreview(*rig.engine, *rig.cache, key, nullptr);
        QVERIFY(third && third->isVisible());
        // Nothing in the test closes this window, so it is deleted here before the engine and
        // cache it was given go away.
        delete third.data();
    }

    void previewClosesWithItsInput()
    {
        SettingsSandbox sandbox;
        monitortest::MonitorRig rig;
        QPointer<kelm::ui::InputPreviewWindow> window =
            kelm::ui::toggleInputPreview(*rig.engine, *rig.cache, rig.keys.at(2), nullptr);
        // RemoveInput takes the input's current number. With the first input gone, the watched one
        // moves from place 3 to place 2 but keeps its name, so the title becomes "2 Camera 3".
        QVERIFY(rig.call(QStringLiteral("RemoveInput"), QStringLiteral("1")).ok);
        flushDeletes();
        QVERIFY(window); // another input went: the title follows the new number
        QCOMPARE(window->windowTitle(), QStringLiteral("입력 미리보기: 2 Camera 3"));
        // Number 2 is now the watched input itself, and the window has to go with it.
        QVERIFY(rig.call(QStringLiteral("RemoveInput"), QStringLiteral("2")).ok);
        flushDeletes();
        QVERIFY(!window);
    }

    void previewClosesOnLeftClickAndEscapeOnly_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("closes");
        QTest::addRow("left click") << 0 << true;
        QTest::addRow("right click") << 1 << false;
        QTest::addRow("escape") << 2 << true;
        QTest::addRow("other key") << 3 << false;
    }

    void previewClosesOnLeftClickAndEscapeOnly()
    {
        QFETCH(int, action);
        QFETCH(bool, closes);
        SettingsSandbox sandbox;
        monitortest::MonitorRig rig;
        QPointer<kelm::ui::InputPreviewWindow> window =
            kelm::ui::toggleInputPreview(*rig.engine, *rig.cache, rig.keys.at(0), nullptr);
        // The action codes are those of the data rows: 0 left click, 1 right click, 2 Escape and 3
        // the X key, which stands for a key with no meaning to the window.
        if (action == 0)
            QTest::mouseClick(window, Qt::LeftButton);
        else if (action == 1)
            QTest::mouseClick(window, Qt::RightButton);
        else
            QTest::keyClick(window, action == 2 ? Qt::Key_Escape : Qt::Key_X);
        flushDeletes();
        QCOMPARE(window.isNull(), closes);
        // Removes the window that stayed open after a right click or the X key. In the closing
        // rows the pointer is already null, and deleting null does nothing.
        delete window.data();
    }

    // A tile's settings button opens the input's settings window with the tally and PTZ tabs in
    // it; a triggers manager row leads to the same window on its triggers page.
    void inputSettingsOpenFromTheMainWindow()
    {
        MainWindowRig main;
        kelm::ui::MainWindow &window = main.make();
        auto *bar = window.findChild<kelm::ui::InputBar *>();
        QVERIFY(bar);
        const QUuid key = main.rig.keys.at(1);
        // Emits the bar's signal rather than clicking a tile, so what is checked is the main
        // window's connection from that signal to the settings window.
        emit bar->inputSettingsRequested(key);
        QList<kelm::ui::InputSettingsDialog *> open = kelm::ui::openInputSettingsDialogs();
        QCOMPARE(open.size(), 1);
        QPointer<kelm::ui::InputSettingsDialog> dialog = open.first();
        QCOMPARE(dialog->inputKey(), key);
        QVERIFY(dialog->findChild<kelm::ui::TallyTab *>());
        QVERIFY(dialog->findChild<kelm::ui::PtzTab *>());

        // The handler is called as the triggers manager would call it, with the input whose window
        // is already open. The count must stay at 1: the open window is reused and only its page
        // changes.
        kelm::ui::TriggersManagerDialog::openInputHandler()(key);
        QCOMPARE(kelm::ui::openInputSettingsDialogs().size(), 1);
        QCOMPARE(kelm::ui::InputSettingsDialog::lastPage, QString(kelm::ui::inputpage::triggers));
        // Deleted by hand so that the dialog goes before the main window and the engine, which are
        // destroyed at the end of the scope.
        delete dialog.data();
    }

    void mixerWindowCloseAsksToDock()
    {
        kelm::ui::MixerWindow window;
        auto *panel = new QWidget;
        // Adopting a panel makes it a child of the window, gives the window the requested size and
        // shows it; the test never calls show() itself, yet expects the window to be visible
        // below.
        window.adoptPanel(panel, QSize(300, 400));
        QCOMPARE(window.size(), QSize(300, 400));
        QCOMPARE(panel->parentWidget(), &window);
        QSignalSpy dock(&window, &kelm::ui::MixerWindow::dockRequested);
        // close() returns false because the window refuses the close event. It only emits
        // dockRequested once and stays on screen with its panel until someone answers by calling
        // releasePanel().
        QVERIFY(!window.close());
        QCOMPARE(dock.count(), 1);
        QVERIFY(window.isVisible());
        window.releasePanel();
        QVERIFY(!window.isVisible());
        // Safe whichever parent the panel has by now: a child widget takes itself off its parent
        // when it is destroyed, so the window cannot delete it a second time.
        delete panel;
    }

    void placementKeys()
    {
        kelm::ui::ProbeDialog modeless;
        // The key is the class name without its namespace, kelm::ui::ProbeDialog giving
        // "ProbeDialog". An empty key stands for a window with no remembered placement.
        QCOMPARE(windowmemory::windowKey(&modeless), QStringLiteral("ProbeDialog"));
        kelm::ui::ProbeDialog modal;
        // A modal dialog gets no key from its class, but one set explicitly wins over that rule.
        modal.setModal(true);
        QVERIFY(windowmemory::windowKey(&modal).isEmpty());
        windowmemory::setWindowKey(&modal, QStringLiteral("Chosen"));
        QCOMPARE(windowmemory::windowKey(&modal), QStringLiteral("Chosen"));
        // Classes outside the program's namespace, such as a bare QDialog or QWidget, get no key
        // of their own, and a null window gives an empty one as well.
        QDialog foreign;
        QVERIFY(windowmemory::windowKey(&foreign).isEmpty());
        QWidget plain;
        QVERIFY(windowmemory::windowKey(&plain).isEmpty());
        QVERIFY(windowmemory::windowKey(nullptr).isEmpty());
    }

    void displayNumbersArePositionsInTheScreenList()
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        // The checks below expect screens.at(1) to be the first screen that is not primary, which
        // holds only when the first screen is the primary one.
        if (screens.size() < 2 || QGuiApplication::primaryScreen() != screens.first())
            QSKIP("needs two screens with the first one primary (tests/ui/screens.json)");
        // Display numbers count from 1, and 0 is kept for a screen that is not in the list.
        QCOMPARE(kelm::ui::displayNumberOf(screens.at(0)), 1);
        QCOMPARE(kelm::ui::displayNumberOf(screens.at(1)), 2);
        QCOMPARE(kelm::ui::displayNumberOf(nullptr), 0);
        QCOMPARE(kelm::ui::screenForDisplay(1), screens.at(0));
        QCOMPARE(kelm::ui::screenForDisplay(2), screens.at(1));
        // No such display: the first screen that is not the primary one.
        QCOMPARE(kelm::ui::screenForDisplay(0), screens.at(1));
        QCOMPARE(kelm::ui::screenForDisplay(7), screens.at(1));
    }

    void displayNumbersFromScreenNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("numbers");
        // The number is read from the digits after "display", whatever the case and the text
        // before it, so the second name gives 5 although it is at place 2.
        QTest::addRow("all named") << QStringList{"DISPLAY1", "screen display5"} << QList<int>{1, 5};
        QTest::addRow("one named otherwise") << QStringList{"DISPLAY1", "HDMI-1"} << QList<int>{1, 2};
        // Names without "display" are numbered by their place and not by their own digits:
        // "HDMI-1" is third and gets 3.
        QTest::addRow("xcb outputs") << QStringList{"DP-1", "DP-2", "HDMI-1"} << QList<int>{1, 2, 3};
        QTest::addRow("none") << QStringList{} << QList<int>{};
    }
    void displayNumbersFromScreenNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, numbers);
        QCOMPARE(kelm::ui::displayNumbersForNames(names), numbers);
    }

    void displayLabelsMarkThePrimaryScreen()
    {
        const QList<kelm::ui::DisplayEntry> displays = kelm::ui::listDisplays();
        QCOMPARE(displays.size(), QGuiApplication::screens().size());
        for (const kelm::ui::DisplayEntry &entry : displays) {
            const QString label = kelm::ui::displayLabel(entry);
            // Builds the expected label from the entry, for example "1 — 1920x1080"; the suffix is
            // added for the primary screen alone, so the test works with any set of screens.
            const QString size = QStringLiteral("%1 — %2x%3").arg(entry.number).arg(entry.screen->size().width()).arg(entry.screen->size().height());
            QCOMPARE(label, entry.screen == QGuiApplication::primaryScreen() ? size + QStringLiteral(" (주 모니터)") : size);
        }
    }

    void windowReopensWhereItWas()
    {
        SettingsSandbox sandbox;
        // Has to come before the first show, as the placement is recorded and restored without any
        // further call from the windows themselves.
        windowmemory::install();
        {
            // The scope destroys the first window before the second appears, so the size can reach
            // the second one only through the stored settings.
            QWidget first;
            windowmemory::setWindowKey(&first, QStringLiteral("ProbeWindow"));
            first.show();
            first.setGeometry(100, 120, 420, 260);
            first.hide();
        }
        QVERIFY(!QSettings().value(QStringLiteral("windows/ProbeWindow")).toByteArray().isEmpty());
        QWidget second;
        windowmemory::setWindowKey(&second, QStringLiteral("ProbeWindow"));
        // A size unlike the stored one, so that 420x260 after show() can only come from the
        // restore, which overrides a size set beforehand.
        second.resize(200, 100);
        second.show();
        QCOMPARE(second.size(), QSize(420, 260));
        // Only the first show restores.
        second.resize(300, 150);
        second.hide();
        second.show();
        QCOMPARE(second.size(), QSize(300, 150));
    }
};

// The moc include stays below the classes: Q_OBJECT classes defined in a .cpp file get their
// meta-object code from it, and that code needs their full definitions.
VASK_TEST_CLASS(FloatingWindowsTest)
#include "tst_mainwindow_windows.moc"
