// The play-by-ID dialog, opened from the replay panel's play menu, on events marked from the panel.
#include "common/modalanswer.h"
#include "common/testmain.h"
#include "replaypanelrig.h"
#include "ui/replay/replayplaybyiddialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>

using namespace kelm;
using namespace replaypaneltest;
using kelm::replay::ReplayPlayByIdDialog;

namespace {

// Eight events 0 to 7, each the last five seconds of a six-second recording, marked with "-5".
void markEightEvents(ReplayPanelRig &r)
{
    // In the rig's recordings 100 slots last 2000 ms, so 300 slots give six seconds, enough for
    // the five that "-5" reaches back.
    r.startRecording(300);
    for (int i = 0; i < 8; ++i)
        r.click(QStringLiteral("-5"));
    // The record button toggles, so this click ends the recording before any test plays an event.
    r.click(QStringLiteral("\u25CF"));
    // A failed comparison returns from this helper only; the calling test is marked as failed but
    // runs on.
    QCOMPARE(r.list().events.size(), 8);
}

// Collects the event ids of a channel's clips in play order, so that one comparison checks both
// which events were queued and in what order.
QList<int> queuedIds(const ReplayChannel &channel)
{
    QList<int> ids;
    for (const ReplayClip &clip : channel.clips)
        ids << clip.eventId;
    return ids;
}

// Finds the entry by its exact visible text and returns null when none matches, so a change to the
// menu label has to be made here as well.
QAction *playByIdEntry(replay::ReplayPanel &panel)
{
    for (QAction *action : panel.playMenu()->actions()) {
        if (action->text() == QStringLiteral("ID로 재생..."))
            return action;
    }
    return nullptr;
}

} // namespace

class ReplayPlayByIdTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // However the ids are written, the same events play in the order given; "출력으로 재생"
    // also puts the replay on the output.
    void playsTheNamedEvents_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("toOutput");
        QTest::addRow("placeholder form") << QStringLiteral("0001, 0004, 0007") << false;
        QTest::addRow("plain numbers") << QStringLiteral("1 4 7") << false;
        QTest::addRow("semicolon and bar") << QStringLiteral("1;4|7") << true;
        QTest::addRow("to the output") << QStringLiteral("0001, 0004, 0007") << true;
    }
    void playsTheNamedEvents()
    {
        QFETCH(QString, text);
        QFETCH(bool, toOutput);
        ReplayPanelRig r;
        markEightEvents(r);
        bool accepted = false;
        // The handler has to be set before trigger(), which returns only once the modal dialog has
        // closed.
        testing::answerNextModal<ReplayPlayByIdDialog>([&](ReplayPlayByIdDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("ID로 재생"));
            QCOMPARE(dialog->idEdit()->placeholderText(), QStringLiteral("예: 0001, 0004, 0007"));
            dialog->idEdit()->setText(text);
            (toOutput ? dialog->playToOutputButton() : dialog->playButton())->click();
            accepted = dialog->result() == QDialog::Accepted && !dialog->isVisible();
            // A refused play leaves the dialog open. Rejecting it lets trigger() return, so the
            // test fails on accepted instead of hanging.
            if (!accepted)
                dialog->reject();
        });
        playByIdEntry(*r.panel)->trigger();
        QVERIFY(accepted);
        // The typed text reaches the call unchanged: "1;4|7" is split into ids behind the call,
        // not by the dialog.
        QCOMPARE(r.valuesOf(toOutput ? QStringLiteral("ReplayPlayEventsByIDToOutput") : QStringLiteral("ReplayPlayEventsByID")),
                 QStringList{text});
        QCOMPARE(queuedIds(r.channel()), (QList<int>{1, 4, 7}));
        QVERIFY(r.channel().playing);
        QCOMPARE(r.channel().toOutput, toOutput);
        // Ids count from 0 in list order, so event 1 is at index 1; the channel stands at the
        // start of the first event named.
        QCOMPARE(r.channel().positionMs, r.list().events.at(1).inMs);
        if (toOutput)
            QCOMPARE(r.rig.state().output, r.replay().inputAKey);
    }

    // A refusal stays in the dialog with the typed text, for the operator to mend.
    void refusalKeepsTheDialogOpen()
    {
        ReplayPanelRig r;
        markEightEvents(r);
        ReplayPlayByIdDialog dialog(*r.rig.engine, r.panel.get());
        // show() does not block as a modal run would, so the test can click and read the dialog
        // several times in a row.
        dialog.show();
        dialog.playButton()->click();
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.statusLabel()->text().isEmpty());
        // Nothing has been typed yet, and still the call goes out once, with an empty value.
        QCOMPARE(r.valuesOf(QStringLiteral("ReplayPlayEventsByID")), QStringList{QString()});

        dialog.idEdit()->setText(QStringLiteral("2, x"));
        dialog.playButton()->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.statusLabel()->text(), QStringLiteral("Value must be event IDs (e.g. 0001,0003)."));
        QCOMPARE(dialog.idEdit()->text(), QStringLiteral("2, x"));
        // One bad id refuses the whole text: the valid 2 is not queued either.
        QVERIFY(r.channel().clips.isEmpty());

        dialog.idEdit()->setText(QStringLiteral("2, 3"));
        dialog.playButton()->click();
        QVERIFY(!dialog.isVisible());
        // A play that succeeds also clears the message left by the refusal before it.
        QVERIFY(dialog.statusLabel()->text().isEmpty());
        QCOMPARE(queuedIds(r.channel()), (QList<int>{2, 3}));
    }
};

VASK_TEST_CLASS(ReplayPlayByIdTest)
#include "tst_replayplaybyid.moc"
