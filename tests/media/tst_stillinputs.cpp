/*
 * Adds still-picture inputs through the engine's AddInput function and checks which source class
 * is made and which picture is shown. The fixture files are written once and shared by the rows,
 * while each row builds its own rig and manager. A picture's colour encodes its number, so the
 * cached image tells which file it came from. Paths are written as placeholders and resolved for
 * both the description and the expected message.
 */
#include "common/testmain.h"
#include "stillfixtures.h"

#include "media/inputsourcemanager.h"
#include "media/sourcekinds.h"

#include <QTest>

using namespace kelm;
using namespace kelm::media;
using namespace mediatest;

// AddInput of the still kinds makes the input and its source, and the input's picture reaches
// the media cache; a description that names nothing usable is refused with the kind's message
// and adds nothing.
class StillInputsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_photos;
    QString m_empty;
    QStringList m_sequence;

    // The text is taken by value because replace edits in place, so the caller's string stays as
    // it was. An empty sequence list gives an empty path through value(0) instead of an
    // out-of-range access.
    QString resolve(QString text) const
    {
        return text.replace(QLatin1String("<dir>"), m_dir.path())
            .replace(QLatin1String("<seq>"), m_sequence.value(0))
            .replace(QLatin1String("<photos>"), m_photos)
            .replace(QLatin1String("<empty>"), m_empty);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_sequence = writeNumberedPictures(m_dir, 5);
        m_photos = m_dir.filePath(QStringLiteral("photos"));
        m_empty = m_dir.filePath(QStringLiteral("empty"));
        // The empty folder really exists, so its row tests a folder without pictures and not a
        // missing one.
        QVERIFY(QDir().mkpath(m_photos) && QDir().mkpath(m_empty));
        // Numbers 30 and 31 differ from those the other rows expect, so a picture taken from the
        // wrong folder is noticed.
        for (int n : {30, 31})
            QVERIFY(!writePicture(QStringLiteral("%1/img%2.png").arg(m_photos).arg(n), QSize(64, 36), numberedColour(n))
                         .isEmpty());
    }

    void addInputShowsItsPicture_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("message"); // empty: success
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("shown");
        QTest::addRow("image sequence") << "ImageSequence|<seq>" << QString() << QByteArray("kelm::media::ImageSequenceSource") << 0;
        QTest::addRow("photo folder") << "Photos|<photos>" << QString() << QByteArray("kelm::media::PhotosSource") << 30;
        // The doubled bar must not be reported as a missing file; the first picture named, number
        // 3, is the one shown.
        QTest::addRow("list of pictures") << "List|<dir>/shot0003.png||<dir>/shot0004.png" << QString()
                                          << QByteArray("kelm::media::ListSource") << 3;
        // The -1 is never compared, since rows with a message return before the picture is looked
        // at.
        QTest::addRow("folder without pictures") << "Photos|<empty>" << "No pictures in folder: <empty>" << QByteArray() << -1;
        // The first file exists, so the refusal proves that entries after it are checked too.
        QTest::addRow("list with a missing file") << "List|<dir>/shot0000.png|<dir>/gone.mp4"
                                                  << "List file not found: <dir>/gone.mp4" << QByteArray() << -1;
        QTest::addRow("sequence without its file") << "ImageSequence|<dir>/none0001.png"
                                                   << "Image file not found: <dir>/none0001.png" << QByteArray() << -1;
        QTest::addRow("presentation without its file") << "PowerPoint|<dir>/none.pptx"
                                                       << "PowerPoint file not found: <dir>/none.pptx" << QByteArray() << -1;
    }
    void addInputShowsItsPicture()
    {
        QFETCH(QString, description);
        QFETCH(QString, message);
        QFETCH(QByteArray, source);
        QFETCH(int, shown);
        MediaRig rig;
        // Has to exist before AddInput is called, because the source is looked up in it
        // afterwards.
        InputSourceManager manager(*rig.engine, *rig.cache, rig.audio.get(), nullptr, rig.engine->settings(),
                                   extraSourceKinds());
        const FunctionResult result = rig.call(QStringLiteral("AddInput"), {}, resolve(description));
        if (!message.isEmpty()) {
            QVERIFY(!result.ok);
            QCOMPARE(result.message, resolve(message));
            // A refusal must leave neither half behind: no input in the engine and no source in
            // the manager.
            QVERIFY(rig.state().inputs.isEmpty());
            QCOMPARE(manager.sources().count(), 0);
            return;
        }
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(rig.state().inputs.size(), 1);
        // The same key finds the input in the engine, its source in the manager and its picture in
        // the cache.
        const QUuid key = rig.state().inputs.constFirst().key;
        MediaSource *made = manager.sources().source(key);
        QVERIFY(made);
        // The meta object gives the run-time class with its namespace, hence the full names in the
        // table.
        QCOMPARE(QByteArray(made->metaObject()->className()), source);
        // Needed once after the input is added. The check that follows then settles decodes, ticks
        // and compares, in that order, on each try for up to 5 seconds.
        rig.cache->syncInputs();
        // The sequence shows its first picture at the first render tick once it is decoded.
        QTRY_VERIFY_WITH_TIMEOUT((settleDecodes(), manager.frameTick(), shownNumber(*rig.cache, key) == shown), 5000);
    }
};

VASK_TEST_CLASS(StillInputsTest)
#include "tst_stillinputs.moc"
