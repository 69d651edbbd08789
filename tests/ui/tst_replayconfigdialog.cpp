/*
 * Runs the replay configuration dialog against a live engine from the test rig. Each test adds a
 * session before building the dialog, because the widgets are filled from the engine's state.
 * Edits go in through widgets found by object name. Pressing OK carries them to the engine, and
 * the tests then read the engine's options, the warning box or the dialog result. The tag test
 * skips OK and calls the dialog's file import and export directly.
 */
#include "common/modalanswer.h"
#include "common/modulechangespy.h"
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "replay/replaymodule.h"
#include "replayuirig.h"
#include "ui/replay/replayconfigdialog.h"
#include "ui/replay/replaysessionform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace kelm;
using namespace kelm::replay;
using replayui::ReplayUiRig;
using replayui::child;
using replayui::makeEvent;

namespace {

// Clicks the real button, so the dialog's own OK handling runs. The click is synchronous: when
// this returns, the options have been sent and a warning box, if one came up, has been answered.
// The dialog must contain a button box with an OK button, since neither lookup is checked for
// null.
void pressOk(QDialog *dialog)
{
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

} // namespace

class ReplayConfigDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Untouched, OK sends nothing; a pre-roll set through the API is offered and not re-sent.
    void untouchedSendsNothing()
    {
        // Declared before the rig and so destroyed after it: the sandbox covers the rig's whole
        // lifetime.
        SettingsSandbox sandbox;
        ReplayUiRig r;
        r.addSession();
        QVERIFY(r.rig.call("SetReplayProperty", {}, "PreRoll,7").ok);
        QVERIFY(r.rig.call("SetReplayProperty", {}, "Tags,goal\nfoul").ok);
        ReplayConfigureDialog dialog(r.engine(), &r.manager, nullptr);
        QCOMPARE(dialog.tabTitles(), (QStringList{"세션", "이벤트", "음악", "태그", "옵션"}));
        auto *preRoll = child<QComboBox>(&dialog, "replayPreRoll");
        QCOMPARE(preRoll->currentText(), QStringLiteral("7"));
        // The exact count also fails if the 7 is added to the list a second time.
        QCOMPARE(preRoll->count(), 6);
        QCOMPARE(child<QPlainTextEdit>(&dialog, "replayTags")->toPlainText(), QStringLiteral("goal\nfoul"));
        // Created only after the two property calls above, so their change notices are not counted
        // and zero speaks for OK alone.
        testing::ModuleChangeSpy replayChanged(&r.engine(), replay::change::module, replay::change::changed);
        pressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(replayChanged.count(), 0);
    }

    // Every kind of control reaches the engine's options through SetReplayProperty.
    void changedOptionsReachTheEngine()
    {
        SettingsSandbox sandbox;
        ReplayUiRig r;
        r.addSession();
        // Gives list 3 a name before the dialog opens. Without it, clearing the field below would
        // change nothing and the empty-name check would pass by default.
        QVERIFY(r.rig.call("SetReplayProperty", {}, "EventName3,Old name").ok);
        ReplayConfigureDialog dialog(r.engine(), &r.manager, nullptr);
        auto *postRoll = child<QComboBox>(&dialog, "replayPostRoll");
        // A missing entry makes findText return -1, which deselects the box, so the comparison
        // with 5 below would fail.
        postRoll->setCurrentIndex(postRoll->findText("5"));
        child<QCheckBox>(&dialog, "AutoSort")->setChecked(false);
        child<QCheckBox>(&dialog, "DoubleClickPlay")->setChecked(true);
        child<QCheckBox>(&dialog, "OnlyVideoOnMultiView")->setChecked(true);
        auto *digits = child<QComboBox>(&dialog, "replayIdDigits");
        digits->setCurrentIndex(digits->findText("3"));
        // List names keep their leading blanks, while the music path below loses the blanks at
        // both ends.
        child<QLineEdit>(&dialog, "replayListName1")->setText("  Goals");
        child<QLineEdit>(&dialog, "replayListName3")->clear();
        child<QLineEdit>(&dialog, "replayListName20")->setText("Last");
        child<QLineEdit>(&dialog, "replayMusicFile")->setText("  /music/walk on.mp3 ");
        // Both "|" and line breaks separate tags. Each piece is trimmed and empty ones are
        // dropped, so this text gives goal, foul, save and corner.
        child<QPlainTextEdit>(&dialog, "replayTags")->setPlainText("goal| foul \n\n\r\n save |corner\n");
        pressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const ReplayOptions &options = r.replay().options;
        QCOMPARE(options.postRollSec, 5);
        // Pre-roll was not touched here, nor was audioBelow100 below: OK must leave such options
        // as they were.
        QCOMPARE(options.preRollSec, 0);
        QVERIFY(!options.autoSort);
        QVERIFY(options.doubleClickPlay);
        QVERIFY(options.onlyVideoOnMultiView);
        QVERIFY(options.audioBelow100);
        QCOMPARE(options.idDigits, 3);
        // Field names count from 1 and the array from 0, so fields 1, 3 and 20 land in entries 0,
        // 2 and 19.
        QCOMPARE(options.listNames[0], QStringLiteral("  Goals"));
        QCOMPARE(options.listNames[2], QString());
        QCOMPARE(options.listNames[19], QStringLiteral("Last"));
        QCOMPARE(options.musicFile, QStringLiteral("/music/walk on.mp3"));
        QCOMPARE(options.tags, (QStringList{"goal", "foul", "save", "corner"}));
    }

    // While recording the engine refuses a camera change: the warning names it, the dialog
    // stays open, and the options sent after it are applied all the same.
    void refusalWhileRecordingIsShown()
    {
        SettingsSandbox sandbox;
        ReplayUiRig r;
        r.addSession();
        QVERIFY(r.rig.call("ReplayStartRecording").ok);
        ReplayConfigureDialog dialog(r.engine(), &r.manager, nullptr);
        // Shown because the test later checks that the dialog is still visible, which would fail
        // for one that never appeared.
        dialog.show();
        auto *form = dialog.findChild<ReplaySessionForm *>();
        QVERIFY(!form->findChild<QPushButton *>("replayDeleteAll")->isEnabled());
        auto *camera2 = child<QComboBox>(form, "replayCamera2");
        camera2->setCurrentIndex(camera2->findText("3 Cam B"));
        child<QCheckBox>(&dialog, "PreviewAllAngles")->setChecked(true);
        QString warning;
        QString title;
        // Has to be set up before OK is pressed, because the box opens and is answered inside that
        // click. The texts are copied out here, while the box still exists.
        testing::answerNextModal<QMessageBox>([&](QMessageBox *box) {
            warning = box->text();
            title = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        pressOk(&dialog);
        QCOMPARE(warning, QStringLiteral("Stop the replay recording before changing cameras."));
        QCOMPARE(title, QStringLiteral("인스턴트 리플레이 구성"));
        QVERIFY(dialog.isVisible());
        // Rejected is also the result of a dialog that has not finished, so this shows only that
        // OK did not accept it. The visibility check above proves it stayed open.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(r.replay().session.cameras[1].input.isNull());
        QVERIFY(r.replay().options.previewAllAngles);
        QVERIFY(r.rig.call("ReplayStopRecording").ok);
    }

    // Tags written out and read back give the same text; an unreadable file changes nothing.
    void tagsRoundTripThroughAFile()
    {
        SettingsSandbox sandbox;
        ReplayUiRig r;
        r.addSession();
        ReplayConfigureDialog dialog(r.engine(), &r.manager, nullptr);
        auto *tags = child<QPlainTextEdit>(&dialog, "replayTags");
        // Mixes Korean text, a line break and a spaced "|", so the round trip fails if the file
        // loses characters or the tags are rewritten in a tidier form.
        const QString text = QStringLiteral("골\n파울 | 코너\nsave");
        tags->setPlainText(text);
        const QString path = r.dir.filePath("tags.txt");
        QVERIFY(dialog.exportTags(path));
        // Replaces the text so that the comparison after the import can pass only if the file's
        // content was really loaded.
        tags->setPlainText("other");
        QVERIFY(dialog.importTags(path));
        QCOMPARE(tags->toPlainText(), text);
        QVERIFY(!dialog.importTags(r.dir.filePath("missing.txt")));
        QCOMPARE(tags->toPlainText(), text);
        // Export does not create missing parent folders; it reports failure through its return
        // value.
        QVERIFY(!dialog.exportTags(r.dir.filePath("no/such/folder/tags.txt")));
    }
};

// The class uses Q_OBJECT in a source file, so its moc output must be included after the class
// definition.
VASK_TEST_CLASS(ReplayConfigDialogTest)
#include "tst_replayconfigdialog.moc"
