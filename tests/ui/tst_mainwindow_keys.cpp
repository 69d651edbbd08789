// Shortcuts through the application-wide filter of the main window: they run from the window,
// never while a text or key editor has the focus, once per press, every binding of the key.
#include "common/testmain.h"
#include "mainwindowrig.h"
#include "ui/statusbar/statusbarview.h"

#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

using kelm::ui::MainWindow;
using mainwindowtest::MainWindowRig;

namespace {

// Fills in only the key, function and input, so all other fields keep their defaults. The input is
// a number written as text and counts from one: "3" means the rig's keys.at(2), because that list
// counts from zero.
kelm::Shortcut binding(const QString &key, const QString &function, const QString &input)
{
    kelm::Shortcut shortcut;
    shortcut.key = key;
    shortcut.function = function;
    shortcut.input = input;
    return shortcut;
}

} // namespace

// Each test loads its bindings into the engine first, then brings up the window and sends it
// events. Results are read from the engine's state or signals, so a pass shows that the key got
// through the window and ran the function.
class MainWindowKeysTest : public QObject
{
    Q_OBJECT

private:
    // Key tests need an active window, because focus only exists inside one. A failed activation
    // warns instead of ending the test, so the warning is the first thing to look for when a later
    // check fails. The reference points into the rig, which must outlive it.
    static MainWindow &activeWindow(MainWindowRig &rig)
    {
        MainWindow &window = rig.makeSized(QSize(1600, 900));
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the main window did not become active");
        return window;
    }

private Q_SLOTS:
    void boundKeyRunsItsShortcut()
    {
        MainWindowRig rig;
        rig.rig.engine->setShortcuts({binding(QStringLiteral("F2"), QStringLiteral("PreviewInput"), QStringLiteral("3"))});
        MainWindow &window = activeWindow(rig);
        QTest::keyClick(window.centralWidget(), Qt::Key_F2);
        QCOMPARE(rig.rig.engine->state().preview, rig.rig.keys.at(2));
    }

    // The row name selects the editor class in the test. A name without its own branch there ends
    // up as a key sequence edit, so a new row needs a new branch as well.
    void typingIntoAnEditorRunsNothing_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"line edit", "text edit", "plain text edit", "spin box", "key sequence edit"})
            QTest::addRow("%s", kind) << QString::fromLatin1(kind);
    }

    void typingIntoAnEditorRunsNothing()
    {
        QFETCH(QString, kind);
        MainWindowRig rig;
        rig.rig.engine->setShortcuts({binding(QStringLiteral("A"), QStringLiteral("PreviewInput"), QStringLiteral("3"))});
        MainWindow &window = activeWindow(rig);
        // The central widget becomes the parent and owner of the editor, so nothing here deletes
        // it.
        QWidget *editor = nullptr;
        if (kind == QLatin1String("line edit"))
            editor = new QLineEdit(window.centralWidget());
        else if (kind == QLatin1String("text edit"))
            editor = new QTextEdit(window.centralWidget());
        else if (kind == QLatin1String("plain text edit"))
            editor = new QPlainTextEdit(window.centralWidget());
        else if (kind == QLatin1String("spin box"))
            editor = new QSpinBox(window.centralWidget());
        else
            editor = new QKeySequenceEdit(window.centralWidget());
        editor->show();
        editor->setFocus();
        // The key goes to the widget that the application reports as focused, not blindly to the
        // editor. Without this check a missing focus would hand a null pointer to keyClick.
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
        // This proves something only because the rig does not start with its third input on
        // preview.
        QVERIFY(rig.rig.engine->state().preview != rig.rig.keys.at(2));
    }

    void autoRepeatRunsNothing()
    {
        MainWindowRig rig;
        rig.rig.engine->setShortcuts({binding(QStringLiteral("F2"), QStringLiteral("PreviewInput"), QStringLiteral("3"))});
        MainWindow &window = activeWindow(rig);
        // The last argument marks the press as auto-repeat. keyClick sends an ordinary press, so
        // this event has to be built by hand.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(window.centralWidget(), &repeat);
        QVERIFY(rig.rig.engine->state().preview != rig.rig.keys.at(2));
    }

    void boundKeyOverridesMenuShortcuts()
    {
        MainWindowRig rig;
        rig.rig.engine->setShortcuts({binding(QStringLiteral("Ctrl+S"), QStringLiteral("PreviewInput"), QStringLiteral("3"))});
        MainWindow &window = activeWindow(rig);
        // Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it makes Qt
        // deliver the key as a normal press, which keeps a menu entry on Ctrl+S from taking it.
        QKeyEvent bound(QEvent::ShortcutOverride, Qt::Key_S, Qt::ControlModifier);
        // Starting from ignored means that a later accepted state can only come from the handling
        // under test.
        bound.ignore();
        QVERIFY(QApplication::sendEvent(window.centralWidget(), &bound));
        QVERIFY(bound.isAccepted());
        QKeyEvent unbound(QEvent::ShortcutOverride, Qt::Key_D, Qt::ControlModifier);
        unbound.ignore();
        QApplication::sendEvent(window.centralWidget(), &unbound);
        QVERIFY(!unbound.isAccepted());
        // Matching is no run.
        QVERIFY(rig.rig.engine->state().preview != rig.rig.keys.at(2));
    }

    void everyBindingOfTheKeyRuns()
    {
        MainWindowRig rig;
        rig.rig.engine->setShortcuts({binding(QStringLiteral("F3"), QStringLiteral("PreviewInput"), QStringLiteral("2")),
                                      binding(QStringLiteral("F3"), QStringLiteral("PreviewInput"), QStringLiteral("3"))});
        MainWindow &window = activeWindow(rig);
        // Counting executions is what separates the two bindings. The preview state alone would
        // show input 3 whether or not the binding for input 2 had run before it.
        QSignalSpy ran(rig.rig.engine.get(), &kelm::Engine::functionExecuted);
        QTest::keyClick(window.centralWidget(), Qt::Key_F3);
        QCOMPARE(ran.count(), 2);
    }

    void failedFunctionsOfAnyOriginAreReported()
    {
        MainWindowRig rig;
        rig.makeSized(QSize(1600, 900));
        // The rig has no input 99, so the call fails. OriginApi marks it as coming from outside
        // the window, yet the window still has to report it.
        rig.rig.call(QStringLiteral("PreviewInput"), QStringLiteral("99"), {}, {}, {}, {}, kelm::OriginApi);
        const QString message = rig.child<kelm::ui::StatusBarView>(QStringLiteral("statusBar"))->message();
        // Only the prefix is fixed here; the text after it may change freely.
        QVERIFY2(message.startsWith(QStringLiteral("PreviewInput 실패: ")), qPrintable(message));
    }

    void droppedInputMovesToTheCategory()
    {
        MainWindowRig rig;
        MainWindow &window = rig.makeSized(QSize(1600, 900));
        // The input is named by its key, not by its number, and the result is then read from the
        // engine's own record.
        window.moveInputToCategory(rig.rig.keys.at(1), 3);
        QCOMPARE(rig.rig.engine->findInput(rig.rig.keys.at(1))->category, 3);
    }
};

VASK_TEST_CLASS(MainWindowKeysTest)
#include "tst_mainwindow_keys.moc"
