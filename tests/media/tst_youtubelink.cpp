// The grammar of YouTube links and start times, on the forms people paste, and the consent
// store that every YouTube feature asks first.
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "media/youtubeconsent.h"
#include "media/youtubelink.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kelm;

class TestYouTubeLink : public QObject
{
    Q_OBJECT

private slots:
    void links_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error"); // empty: accepted
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("canonical");
        const QString watch = "https://www.youtube.com/watch?v=";
        QTest::addRow("bare id with blanks") << "  dQw4w9WgXcQ " << "" << "dQw4w9WgXcQ" << "" << 0 << watch + "dQw4w9WgXcQ";
        QTest::addRow("twelve characters") << "dQw4w9WgXcQx" << "Not a YouTube link: dqw4w9wgxcqx" << "" << "" << 0 << "";
        QTest::addRow("no scheme, m. label") << "m.youtube.com/watch?v=dQw4w9WgXcQ" << "" << "dQw4w9WgXcQ" << "" << 0
                                             << watch + "dQw4w9WgXcQ";
        QTest::addRow("short link with t") << "https://youtu.be/dQw4w9WgXcQ?t=90&si=x" << "" << "dQw4w9WgXcQ" << "" << 90
                                           << watch + "dQw4w9WgXcQ";
        QTest::addRow("watch with list") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PL12345&index=3" << ""
                                         << "dQw4w9WgXcQ" << "PL12345" << 0 << watch + "dQw4w9WgXcQ&list=PL12345";
        QTest::addRow("fragment start") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ#t=1m5s" << "" << "dQw4w9WgXcQ"
                                        << "" << 65 << watch + "dQw4w9WgXcQ";
        QTest::addRow("embed series") << "https://www.youtube-nocookie.com/embed/videoseries?list=PLabc" << "" << ""
                                      << "PLabc" << 0 << "https://www.youtube.com/playlist?list=PLabc";
        QTest::addRow("playlist without list") << "https://www.youtube.com/playlist" << "The link has no video: https://www.youtube.com/playlist"
                                               << "" << "" << 0 << "";
        QTest::addRow("bare origin with list") << "https://www.youtube.com/?list=PLabc"
                                               << "The link has no video: https://www.youtube.com/?list=PLabc" << "" << "" << 0 << "";
        QTest::addRow("handle page") << "https://www.youtube.com/@someone"
                                     << "Channel, search and feed pages are not videos: paste a video, live or playlist link."
                                     << "" << "" << 0 << "";
        QTest::addRow("about page") << "https://www.youtube.com/about"
                                    << "Not a YouTube video, live or playlist link: https://www.youtube.com/about" << "" << ""
                                    << 0 << "";
        QTest::addRow("other scheme") << "ftp://youtube.com/watch?v=dQw4w9WgXcQ"
                                      << "Not a web link: ftp://youtube.com/watch?v=dQw4w9WgXcQ" << "" << "" << 0 << "";
        QTest::addRow("javascript") << "javascript:alert(1)" << "Not a web link: javascript:alert(1)" << "" << "" << 0 << "";
        QTest::addRow("bad id") << "https://youtu.be/short" << "Not a valid YouTube video id: short" << "" << "" << 0 << "";
        QTest::addRow("empty") << "  " << "Paste a YouTube link." << "" << "" << 0 << "";
    }

    void links()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QFETCH(QString, video);
        QFETCH(QString, list);
        QFETCH(int, start);
        QFETCH(QString, canonical);
        const YouTubeLink link = parseYouTubeLink(text);
        QCOMPARE(link.error, error);
        QCOMPARE(link.ok, error.isEmpty());
        QCOMPARE(link.videoId, video);
        QCOMPARE(link.listId, list);
        QCOMPARE(link.startSeconds, start);
        QCOMPARE(link.canonicalUrl, canonical);
    }

    void times_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seconds"); // -1 rejected
        for (const auto &[text, seconds] : std::initializer_list<std::pair<const char *, int>>{
                 {"90", 90}, {"90s", 90}, {"90.9", 90}, {"1m30s", 90}, {"1:30", 90}, {"1:02:03", 3723},
                 {"60:00", 3600}, {"360000", 360000}, {"100h", 360000}, {"1H30M", 5400}, {"1:60", -1},
                 {"1:60:00", -1}, {"360001", -1}, {"100h1s", -1}, {"", -1}, {"h", -1},
                 {"99999999999999999999", -1}})
            QTest::addRow("%s", text) << QString::fromLatin1(text) << seconds;
    }

    void times()
    {
        QFETCH(QString, text);
        QFETCH(int, seconds);
        bool ok = true;
        QCOMPARE(parseYouTubeTime(text, &ok), seconds);
        QCOMPARE(ok, seconds >= 0);
    }

    // Only the current version counts; every change is announced.
    void consent()
    {
        SettingsSandbox sandbox;
        QSignalSpy changed(youtubeconsent::Notifier::instance(), &youtubeconsent::Notifier::changed);
        QVERIFY(!youtubeconsent::isAccepted());
        youtubeconsent::accept();
        QVERIFY(youtubeconsent::isAccepted());
        QVERIFY(!QSettings().value(youtubeconsent::consentAtKey).toString().isEmpty());
        QSettings().setValue(youtubeconsent::consentVersionKey, QString(" " + youtubeconsent::policyVersion));
        QVERIFY(!youtubeconsent::isAccepted());
        QSettings().setValue(youtubeconsent::consentVersionKey, "2020-01-01");
        QVERIFY(!youtubeconsent::isAccepted());
        youtubeconsent::withdraw();
        QVERIFY(!youtubeconsent::isAccepted());
        QVERIFY(!QSettings().contains(youtubeconsent::consentAtKey));
        QCOMPARE(changed.count(), 2);
    }
};

VASK_TEST_CLASS(TestYouTubeLink)
#include "tst_youtubelink.moc"
