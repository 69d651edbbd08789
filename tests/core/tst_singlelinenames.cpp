// Input names stay on one line: a name given with a line break or NUL is refused, one made from a
// file name is given blanks in their place.
#include "common/enginerig.h"
#include "common/testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

class SingleLineNamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The forbidden characters stand in the middle of the text, where trimming the ends would not
    // remove them.
    void givenNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ok");
        QTest::addRow("plain") << "Host camera" << true;
        QTest::addRow("line feed") << "Cam\nStopRecording" << false;
        QTest::addRow("carriage return") << "Cam\rx" << false;
        // The NUL is joined in as a QChar because a plain literal would end at it, and the row
        // would then hold the valid name "Cam".
        QTest::addRow("NUL") << QStringLiteral("Cam") + QChar(0) + QStringLiteral("x") << false;
        QTest::addRow("tab is kept") << "Cam\tA" << true;
    }
    void givenNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, ok);
        testing::EngineRig rig;
        rig.addInput(QStringLiteral("Cam"));
        const FunctionResult result = rig.call(QStringLiteral("SetInputName"), QStringLiteral("1"), name);
        QCOMPARE(result.ok, ok);
        // A refused name leaves the title the rig gave the input.
        QCOMPARE(rig.engine->state().inputs.first().title, ok ? name : QStringLiteral("Cam"));
        if (!ok)
            QCOMPARE(result.message, QStringLiteral("Value (new name) must not hold line breaks or NUL characters."));
    }

    // Each break character becomes one blank, so the "\r" before ".png" leaves a blank there. Only
    // the title is changed: the stored path must keep the breaks, or it would no longer name the
    // file on disk.
    void namesMadeFromFileNames()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("shot\nStopRecording\r.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        testing::EngineRig rig;
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Image|") + path).ok);
        QCOMPARE(rig.engine->state().inputs.first().title, QStringLiteral("shot StopRecording .png"));
        QCOMPARE(rig.engine->state().inputs.first().file, path);
    }
};

VASK_TEST_CLASS(SingleLineNamesTest)
#include "tst_singlelinenames.moc"
