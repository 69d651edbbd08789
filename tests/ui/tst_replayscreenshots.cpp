/*
 * Runs grabReplayScreenshots() on an engine and reads back the PNG files it leaves under the rig's
 * directory. The first test lets it add a replay input of its own and compares the names, sizes
 * and contents of the pictures. The second gives it an existing session, which must stay as it
 * was, and then a target in which no session can be made. The settings sandbox is created before
 * the rigs, so it outlives them.
 */
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "replayuirig.h"
#include "ui/replay/replayscreenshots.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

using namespace kelm;
using replayui::ReplayUiRig;

class ReplayScreenshotsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Without a replay input one is added inside the folder; every image is a real picture of
    // its window.
    void writesEveryImage()
    {
        SettingsSandbox sandbox;
        ReplayUiRig r;
        const QString folder = r.dir.filePath("shots");
        QDir().mkpath(folder);
        replay::grabReplayScreenshots(r.engine(), &r.manager, folder, nullptr);
        QVERIFY(r.replay().hasInput);
        QCOMPARE(r.replay().session.folder, QDir(folder).filePath("replay_session"));
        // Cameras count from 0 here, so index 1 is camera 2, which must record output 2.
        QCOMPARE(r.replay().session.cameras[1].kind, ReplayCameraSource::Output);
        QCOMPARE(r.replay().session.cameras[1].output, 2);
        // Only the two panel pictures have a fixed size. QSize() is invalid, which sends the
        // others to the minimum of 200 by 80 pixels below.
        const QList<std::pair<QString, QSize>> images{
            {"replay_panel.png", QSize(1000, 340)},  {"replay_panel_narrow.png", QSize(300, 340)},
            {"replay_configure_1.png", QSize()},     {"replay_configure_2.png", QSize()},
            {"replay_configure_3.png", QSize()},     {"replay_configure_4.png", QSize()},
            {"replay_configure_5.png", QSize()},     {"replay_export.png", QSize()},
            {"replay_play_by_id.png", QSize()}};
        QList<QImage> configure;
        for (const auto &[name, size] : images) {
            QImage image(QDir(folder).filePath(name), "PNG");
            QVERIFY2(!image.isNull(), qPrintable(name));
            if (size.isValid())
                QCOMPARE(image.size() / image.devicePixelRatio(), size);
            else
                QVERIFY2(image.width() >= 200 && image.height() >= 80, qPrintable(name));
            if (name.startsWith("replay_configure_"))
                configure << image;
        }
        // There are exactly five configure pictures, so a sixth tab needs a new entry in the list
        // above.
        QVERIFY(!QFile::exists(QDir(folder).filePath("replay_configure_6.png")));
        // Each tab is its own picture.
        for (int i = 1; i < configure.size(); ++i)
            QVERIFY2(configure.at(i) != configure.at(i - 1), qPrintable(QString::number(i)));
    }

    // A replay input already there is pictured as it is; one that cannot be made leaves no image.
    void usesTheSessionThereAndWritesNothingWithout()
    {
        SettingsSandbox sandbox;
        {
            ReplayUiRig r;
            r.addSession();
            // Counted after addSession(), so an input added by the grab itself would show as a
            // difference.
            const qsizetype inputs = r.rig.state().inputs.size();
            const QString session = r.replay().session.folder;
            const QString folder = r.dir.filePath("shots");
            QDir().mkpath(folder);
            replay::grabReplayScreenshots(r.engine(), &r.manager, folder, nullptr);
            QCOMPARE(r.rig.state().inputs.size(), inputs);
            QCOMPARE(r.replay().session.folder, session);
            QVERIFY(QFile::exists(QDir(folder).filePath("replay_export.png")));
            // This subfolder is where a session made by the grab would go; its absence shows that
            // none was made.
            QVERIFY(!QDir(folder).exists("replay_session"));
        }
        {
            ReplayUiRig r;
            // A plain file stands where the folder should be, so nothing can be created below it.
            const QString blocked = r.dir.filePath("file");
            QFile file(blocked);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            replay::grabReplayScreenshots(r.engine(), nullptr, blocked, nullptr);
            QVERIFY(!r.replay().hasInput);
            QCOMPARE(QDir(r.dir.path()).entryList({"*.png"}, QDir::Files), QStringList());
        }
    }
};

VASK_TEST_CLASS(ReplayScreenshotsTest)
#include "tst_replayscreenshots.moc"
