/*
 * Checks the inspection a preset file goes through before it is opened, and the message boxes
 * built from the result. Small files are written to a temporary folder and inspected against a
 * fresh engine whose state the test sets by hand, so the answer depends on the file, on what the
 * engine is doing and on the start-up flag. The box tests skip the inspection and fill in its
 * result themselves. Texts, object names, default buttons and escape buttons are all compared, so
 * a change to any of them in the dialogs has to be made here too.
 */
#include "common/testmain.h"

#include "core/engine.h"
#include "ui/fileopen/presetcheck.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm::ui::fileopen;

namespace {

// The path is returned even when the file cannot be opened, and the inspection then sees a missing
// file. The QFile closes when the function returns, so the bytes are on disk before anyone reads
// them; reusing a name truncates the earlier content.
QString writePresetFixture(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// Puts an input on programme: the output field holds the key of the appended item, not its index.
// The default QColor is invalid, for types where colour plays no part.
QUuid addProgramInput(kelm::Engine &engine, int type, const QColor &colour = QColor())
{
    kelm::InputItem item;
    item.key = QUuid::createUuid();
    item.type = type;
    item.colour = colour;
    engine.mutableState().inputs.append(item);
    engine.mutableState().output = item.key;
    return item.key;
}

// The smallest document these tests expect to be answered with Ready. Tests about the engine's
// state use it so that the file itself gives no reason for refusal.
const QByteArray kValidPreset = "<?xml version=\"1.0\"?><vaskPreset version=\"1\"><inputs/></vaskPreset>";

} // namespace

// What a preset from outside is checked for before it may replace the production.
class PresetCheckTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private Q_SLOTS:
    // An empty detail leaves the message unchecked, since every string starts with the empty
    // string. The enum values are cast to int because the column is declared as int.
    void kinds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("detail"); // start of the detail
        QTest::addRow("empty path") << QString() << int(NotFound) << QString();
        QTest::addRow("missing") << dir.filePath("none.vask") << int(NotFound) << QString();
        QTest::addRow("folder") << dir.path() << int(NotPreset) << "Not a file: " + QDir::toNativeSeparators(dir.path());
        QTest::addRow("plain text") << writePresetFixture(dir, "text.vask", "hello") << int(NotPreset) << QString();
        QTest::addRow("other root") << writePresetFixture(dir, "other.vask", "<show version=\"3\"/>") << int(NotPreset)
                                    << "Not an VASK preset file.";
        QTest::addRow("newer version") << writePresetFixture(dir, "v3.vask", "<vaskPreset version=\"3\"></vaskPreset>")
                                       << int(NewerFormat) << "Unsupported preset version 3.";
        // The older root name is still recognised: version 2 under it is answered as a newer
        // format, not as a foreign file.
        QTest::addRow("older root, newer") << writePresetFixture(dir, "k2.vask", "<kelmPreset version=\"2\"/>")
                                           << int(NewerFormat) << QString();
        // A version that cannot be read as a number makes the file no preset at all, instead of
        // counting as old or new.
        QTest::addRow("version not a number") << writePresetFixture(dir, "vx.vask", "<vaskPreset version=\"x\"/>")
                                              << int(NotPreset) << QString();
        QTest::addRow("damaged") << writePresetFixture(dir, "bad.vask", "<vaskPreset version=\"1\"><inputs>")
                                 << int(NotPreset) << "Preset file is damaged";
        QTest::addRow("valid") << writePresetFixture(dir, "ok.vask", kValidPreset) << int(Ready) << QString();
    }

    void kinds()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        QFETCH(QString, detail);
        kelm::Engine engine;
        const PresetInspection inspection = inspectPreset(engine, path, false);
        QCOMPARE(inspection.kind, kind);
        QVERIFY2(inspection.detail.startsWith(detail), qPrintable(inspection.detail));
    }

    // A file past 64 MiB is answered as not a preset without being read.
    void hugeFileIsNotAPreset()
    {
        const QString path = writePresetFixture(dir, "huge.vask", kValidPreset);
        QFile file(path);
        QVERIFY(file.resize(kMaxPresetBytes + 1)); // sparse: costs no disk
        kelm::Engine engine;
        const PresetInspection inspection = inspectPreset(engine, path, false);
        QCOMPARE(inspection.kind, int(NotPreset));
        // Both halves of this test end in NotPreset, so only the message shows that the size limit
        // was the reason here.
        QVERIFY2(inspection.detail.contains("too large"), qPrintable(inspection.detail));
        // The limit is inclusive: a file of exactly kMaxPresetBytes passes the size check. The
        // bytes added by resize() are zeros after the closing tag, which is why the reader then
        // refuses it.
        QVERIFY(file.resize(kMaxPresetBytes));
        QCOMPARE(inspectPreset(engine, path, false).kind, int(NotPreset)); // read, refused as damaged
    }

    void recordingRefusesEvenAtStartup()
    {
        kelm::Engine engine;
        engine.mutableState().recording = true;
        const QString path = writePresetFixture(dir, "rec.vask", kValidPreset);
        // The true is the start-up flag. It waives the confirmation in confirmation() but not the
        // refusal during a recording.
        QCOMPARE(inspectPreset(engine, path, true).kind, int(Recording));
        // A missing file is reported ahead of the running recording, so the order of those two
        // checks is part of the contract.
        QCOMPARE(inspectPreset(engine, dir.filePath("gone.vask"), true).kind, int(NotFound));
    }

    void confirmation_data()
    {
        QTest::addColumn<bool>("startup");
        QTest::addColumn<bool>("confirm");
        QTest::addRow("at start-up") << true << false;
        QTest::addRow("later") << false << true;
    }

    void confirmation()
    {
        QFETCH(bool, startup);
        QFETCH(bool, confirm);
        kelm::Engine engine;
        // State 2 counts as a running stream, while runningOutputs() shows that state 4 does not.
        engine.mutableState().streams[2].state = 2;
        const PresetInspection inspection = inspectPreset(engine, writePresetFixture(dir, "s.vask", kValidPreset), startup);
        QCOMPARE(inspection.kind, int(Ready));
        // The running output is reported in both rows; start-up only drops the question, not the
        // information.
        QCOMPARE(inspection.runningOutputs, QStringList{"streaming"});
        QCOMPARE(inspection.needsConfirmation, confirm);
    }

    void programVisible_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<double>("fadeToBlack");
        QTest::addColumn<bool>("visible");
        QTest::addRow("blank") << 0 << QColor() << 0.0 << false;
        // The threshold applies to the brightest channel, not to the sum: 4,4,4 adds up to 12 and
        // still counts as black, while 5,0,0 adds up to 5 and is visible.
        QTest::addRow("colour 4,4,4") << 1 << QColor(4, 4, 4) << 0.0 << false;
        QTest::addRow("colour 5,0,0") << 1 << QColor(5, 0, 0) << 0.0 << true;
        QTest::addRow("colour alpha 0") << 1 << QColor(255, 255, 255, 0) << 0.0 << false;
        QTest::addRow("image") << 2 << QColor() << 0.0 << true;
        // The fade counts as fully black from 0.999, so a level that stops just short of 1.0 is
        // still treated as black; at 0.998 the image is visible.
        QTest::addRow("image, black at 0.999") << 2 << QColor() << 0.999 << false;
        QTest::addRow("image, black at 0.998") << 2 << QColor() << 0.998 << true;
    }

    void programVisible()
    {
        QFETCH(int, type);
        QFETCH(QColor, colour);
        QFETCH(double, fadeToBlack);
        QFETCH(bool, visible);
        kelm::Engine engine;
        addProgramInput(engine, type, colour);
        engine.mutableState().fadeToBlackLevel = fadeToBlack;
        const PresetInspection inspection = inspectPreset(engine, writePresetFixture(dir, "p.vask", kValidPreset), false);
        QCOMPARE(inspection.programVisible, visible);
        // The engine is fresh and nothing is sending or recording, so the need to confirm follows
        // from the visible picture alone.
        QCOMPARE(inspection.needsConfirmation, visible); // no output runs
    }

    void runningOutputs()
    {
        kelm::SwitcherState state;
        QVERIFY(kelm::runningOutputKeys(state).isEmpty());
        // Left out of the expected list on purpose: a stream in state 4 is not running.
        state.streams[0].state = 4;
        state.srtOutputs[0].running = true;
        state.srtOutputs[3].running = true;
        state.secondRecording = true;
        state.replay.recording = true;
        // Two running SRT outputs give one key, and the second recording alone is enough for
        // "recording". The order is fixed by the function and not by the order in which the state
        // was set.
        QCOMPARE(kelm::runningOutputKeys(state), (QStringList{"recording", "srt", "replay"}));
        // A key without a name is dropped, with no stray separator left behind.
        QCOMPARE(kelm::runningOutputNames({"recording", "srt", "nothing"}), QStringLiteral("녹화, SRT 출력"));
    }

    void problemBoxes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::addRow("not found") << int(NotFound) << "프리셋 파일을 찾을 수 없습니다." << int(QMessageBox::Warning);
        // A kind without a text of its own falls back to the not-found wording and icon.
        QTest::addRow("unlisted kind") << 5 << "프리셋 파일을 찾을 수 없습니다." << int(QMessageBox::Warning);
        QTest::addRow("newer") << int(NewerFormat) << "더 새로운 VASK에서 저장한 프리셋입니다." << int(QMessageBox::Warning);
        QTest::addRow("recording") << int(Recording) << "녹화 중에는 프리셋을 열 수 없습니다." << int(QMessageBox::Information);
    }

    void problemBoxes()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(int, icon);
        PresetInspection inspection;
        inspection.kind = kind;
        inspection.detail = "reader says no";
        ShellRequest request;
        request.path = "/shows/a.vask";
        // The box has no parent, so the unique_ptr is its only owner.
        std::unique_ptr<QMessageBox> box(problemBox(nullptr, inspection, request));
        QCOMPARE(box->windowTitle(), QStringLiteral("프리셋 열기"));
        QCOMPARE(box->objectName(), QStringLiteral("shellOpenBox"));
        QCOMPARE(box->text(), text);
        QCOMPARE(int(box->icon()), icon);
        QVERIFY(box->informativeText().startsWith("/shows/a.vask\n\n"));
        QCOMPARE(box->detailedText(), QStringLiteral("reader says no"));
        int acceptButtons = 0; // the detailed text adds its own show-details button
        for (QAbstractButton *button : box->buttons())
            acceptButtons += box->buttonRole(button) == QMessageBox::AcceptRole;
        QCOMPARE(acceptButtons, 1);
        QCOMPARE(box->defaultButton()->objectName(), QStringLiteral("accept"));
        // Enter and Escape lead to the same single button, as there is nothing to choose.
        QCOMPARE(box->escapeButton(), box->defaultButton());
    }

    void onAirBoxKeepsProductionByDefault()
    {
        PresetInspection inspection;
        inspection.runningOutputs = {"recording", "srt"};
        inspection.programVisible = true;
        ShellRequest request;
        request.path = "/shows/next.vask";
        std::unique_ptr<QMessageBox> box(onAirBox(nullptr, inspection, request));
        QCOMPARE(box->objectName(), QStringLiteral("shellOpenOnAirBox"));
        QCOMPARE(box->text(), QStringLiteral("방송 중입니다. 이 프리셋을 열까요?"));
        const QStringList lines = box->informativeText().split('\n');
        QCOMPARE(lines.size(), 4);
        // The keys set above appear here as translated names, joined in the same order.
        QCOMPARE(lines.at(0), QStringLiteral("켜져 있는 출력: 녹화, SRT 출력"));
        QCOMPARE(lines.at(1), QStringLiteral("PGM에 화면이 나가고 있습니다."));
        // Only the file name is shown in this line, whereas problemBox() starts its text with the
        // full path.
        QVERIFY(lines.at(3).startsWith("next.vask 파일을 열면"));
        QCOMPARE(box->defaultButton()->objectName(), QStringLiteral("cancel"));
        // Both Enter and Escape keep the current production, so opening the preset takes a
        // deliberate click.
        QCOMPARE(box->escapeButton(), box->defaultButton());
        // Before any click the answer must be no, so a box closed without a choice never replaces
        // the production.
        QVERIFY(!acceptClicked(box.get()));
        box->show();
        // Clicking a shown box directly avoids exec(), whose nested event loop would block the
        // test.
        box->findChild<QPushButton *>("accept")->click();
        QVERIFY(acceptClicked(box.get()));
    }
};

VASK_TEST_CLASS(PresetCheckTest)
#include "tst_presetcheck.moc"
