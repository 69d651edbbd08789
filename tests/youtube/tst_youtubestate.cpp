// The player's attributes of a YouTube input in the state document, from its record and its
// last player report.
#include "youtube/youtubestatexml.h"
#include "common/testmain.h"
#include "core/inputitem.h"

#include <QtTest>
#include <functional>

using namespace kelm;

using StateChange = std::function<void(YouTubeInputSettings &)>;
// QFETCH and addColumn pass values through QVariant, so the std::function type has to be
// registered as a metatype before a row can carry a callable.
Q_DECLARE_METATYPE(StateChange)

class TestYouTubeState : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs attributes() once per row added here. A row pairs an edit to a fresh record
    // with the exact string expected afterwards.
    void attributes_data()
    {
        QTest::addColumn<StateChange>("change");
        QTest::addColumn<QString>("attributes");
        // The comparison is on the whole string, so attribute order and the leading space count
        // too. Later rows replace or append just the part their edit affects.
        const QString idle = QStringLiteral(" youtubeVideoId=\"\" youtubeState=\"unstarted\" youtubeLive=\"False\" "
                                            "youtubeBuffering=\"False\" youtubeCaptions=\"Off\"");
        QTest::addRow("defaults") << StateChange([](YouTubeInputSettings &) {}) << idle;
        // The link's hint and the player's report are set in separate rows, since either one alone
        // must give "True".
        QTest::addRow("live from the link") << StateChange([](YouTubeInputSettings &y) { y.liveHint = true; })
                                            << QString(idle).replace("youtubeLive=\"False\"", "youtubeLive=\"True\"");
        QTest::addRow("live from the player") << StateChange([](YouTubeInputSettings &y) { y.status.live = true; })
                                              << QString(idle).replace("youtubeLive=\"False\"", "youtubeLive=\"True\"");
        // State 4 has no name of its own and must read as "unstarted", the same text as the
        // defaults.
        QTest::addRow("unknown state number") << StateChange([](YouTubeInputSettings &y) { y.status.state = 4; }) << idle;
        // State 5 reads as "cued". The error attribute comes last and is absent from the default
        // row, where no code is set.
        QTest::addRow("cued, error") << StateChange([](YouTubeInputSettings &y) {
            y.status.state = 5;
            y.status.errorCode = 101;
        }) << QString(idle).replace("unstarted", "cued") + " youtubeError=\"101\"";
        // Written out in full because youtubeList goes between the id and the state. Its value
        // must be XML-escaped: PL<&> becomes PL&lt;&amp;&gt;.
        QTest::addRow("playlist, captions") << StateChange([](YouTubeInputSettings &y) {
            y.list = QStringLiteral("PL<&>");
            y.captionsOn = true;
        }) << QStringLiteral(" youtubeVideoId=\"\" youtubeList=\"PL&lt;&amp;&gt;\" youtubeState=\"unstarted\" "
                             "youtubeLive=\"False\" youtubeBuffering=\"False\" youtubeCaptions=\"On\"");
        // With one item, entry -3 must still select the first, written as 1 because selectedIndex
        // counts from one. The item's id does not fill youtubeVideoId, which stays empty.
        QTest::addRow("list, entry below") << StateChange([](YouTubeInputSettings &y) {
            y.items = {YouTubeListItem{QStringLiteral("u"), QStringLiteral("aaaaaaaaaaa"), 0, 0, false, QString(), QString()}};
            y.entry = -3;
        }) << idle + " youtubeListCount=\"1\" selectedIndex=\"1\" youtubeAutoNext=\"True\"";
    }

    void attributes()
    {
        QFETCH(StateChange, change);
        QFETCH(QString, attributes);
        InputItem input;
        input.type = InputKind::YouTube;
        change(input.media.youTube);
        QCOMPARE(youTubeStateAttributes(input), attributes);
    }

    // Other kinds carry none of it, whatever their record holds.
    void otherKinds()
    {
        // The list is filled on purpose: empty results then come from the input's kind, not from
        // an empty record.
        InputItem input;
        input.type = InputKind::Browser;
        input.media.youTube.items = {YouTubeListItem{QStringLiteral("u"), QStringLiteral("aaaaaaaaaaa"), 0, 0, false,
                                                     QString(), QString()}};
        QVERIFY(youTubeStateAttributes(input).isEmpty());
        QVERIFY(youTubeStateList(input).isEmpty());
    }
};

VASK_TEST_CLASS(TestYouTubeState)
#include "tst_youtubestate.moc"
