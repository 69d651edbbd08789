#include "common/testmain.h"
#include "newsfixture.h"

#include "media/inputsourcemanager.h"
#include "media/sourcekinds.h"
#include "news/newsbarpicture.h"
#include "news/newslayoutinput.h"
#include "news/quotecard.h"
#include "render/mediacache.h"
#include "titles/commentrender.h"
#include "titles/commentsmodule.h"

#include <QTest>

using namespace kelm;
using namespace kelm::media;
using namespace mediatest;
using kelm::news::createNewsGfxSource;
using kelm::news::NewsGfxSource;

namespace {

news::Headline headline(const QString &text)
{
    news::Headline h;
    h.id = QStringLiteral("h1");
    h.text = text;
    return h;
}

news::TickerItem tickerLine(const QString &text, int kind = 0, const QString &format = QString())
{
    news::TickerItem item;
    item.text = text;
    item.kind = kind;
    item.format = format;
    return item;
}

// A bar with a program bug, one headline page and a two-page ticker, not placed in any scene.
QUuid addBar(NewsRig &rig, const QString &clockFormat = QString(), bool clock = true)
{
    const QUuid key = rig.addInput(QStringLiteral("Bar"), InputKind::NewsBar);
    news::NewsBarSettings &bar = rig.item(key).newsBar;
    bar.programBug = QStringLiteral("LIVE");
    bar.items = {headline(QStringLiteral("속보"))};
    bar.tickerItems = {tickerLine(QStringLiteral("One")), tickerLine(QStringLiteral("Two"))};
    bar.tickerSeconds = 5;
    bar.clock = clock;
    bar.clockFormat = clockFormat;
    return key;
}

QUuid addQuote(NewsRig &rig)
{
    const QUuid key = rig.addInput(QStringLiteral("Quote"), InputKind::Quote);
    rig.item(key).quote.current.text = QStringLiteral("말씀");
    return key;
}

int renders(const MediaSource &source)
{
    return static_cast<const NewsGfxSource &>(source).renderCount();
}

} // namespace

class NewsSourcesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The bar's parts are drawn in their regions of a layout made for the bar alone: program bug
    // top left, headline standing 16 above the ticker strip, the strip at the safe bottom.
    void newsBarDrawsItsPartsInTheirRegions()
    {
        NewsRig rig;
        const QUuid key = addBar(rig);
        auto source = rig.make(&createNewsGfxSource, key);
        rig.cache->update();
        const news::NewsTheme theme = rig.news.newsTheme();

        QVERIFY(near(rig.pixelAt(key, 104, 60), theme.accent));      // program bug
        QVERIFY(near(rig.pixelAt(key, 1790, 940), theme.card));      // headline 850..954
        QVERIFY(near(rig.pixelAt(key, 20, 1000), theme.ticker));     // ticker strip 970..1026
        QCOMPARE(rig.pixelAt(key, 960, 500).alpha(), 0);             // the picture between them
        QCOMPARE(rig.pixelAt(key, 960, 1060).alpha(), 0);            // below the safe area
        QCOMPARE(renders(*source), 1);
    }

    // A bar shown as the program input takes the program-side layout; with the broadcast
    // profile everything stands 48 higher.
    void newsBarOnProgramUsesTheSafeProfile()
    {
        NewsRig rig;
        rig.engine->mutableState().newsGraphics.safeProfile = 1;
        const QUuid key = addBar(rig);
        rig.engine->mutableState().output = key;
        rig.engine->markChanged();
        QVERIFY(rig.news.inputPlacement(key).found);
        QCOMPARE(rig.news.inputPlacement(key).onProgram, true);
        auto source = rig.make(&createNewsGfxSource, key);
        rig.cache->update();
        const news::NewsTheme theme = rig.news.newsTheme();
        QVERIFY(near(rig.pixelAt(key, 20, 950), theme.ticker)); // strip 922..978
        QCOMPARE(rig.pixelAt(key, 20, 1000).alpha(), 0);
        QCOMPARE(rig.news.newsBarLayoutFor(key).bottomLine, 978.0 - 56 - 16);
    }

    void newsBarClockIsDrawnWhenItsValueChanges_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("fixedTime");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("expected");
        // Three minutes of one-second frames cross exactly three minute boundaries.
        QTest::addRow("minutes") << QString() << QString() << 180 << 3;
        QTest::addRow("seconds format") << QStringLiteral("HH:mm:ss") << QString() << 10 << 10;
        QTest::addRow("fixed time never advances") << QString() << QStringLiteral("9:05") << 180 << 0;
        QTest::addRow("unreadable fixed time") << QString() << QStringLiteral("25:99") << 180 << 0;
    }
    void newsBarClockIsDrawnWhenItsValueChanges()
    {
        QFETCH(QString, format);
        QFETCH(QString, fixedTime);
        QFETCH(int, seconds);
        QFETCH(int, expected);
        NewsRig rig;
        const QUuid key = addBar(rig, format);
        news::NewsBarSettings &bar = rig.item(key).newsBar;
        bar.tickerItems = {tickerLine(QStringLiteral("One"))}; // one page: no rotation
        bar.fixedClock = fixedTime;
        auto source = rig.make(&createNewsGfxSource, key);
        const int first = renders(*source);
        QCOMPARE(first, 1);
        for (int s = 1; s <= seconds; ++s)
            rig.frameAt(*source, s * 1000);
        QCOMPARE(renders(*source) - first, expected);
    }

    // A clock module of the ticker with seconds makes the bar draw every second too.
    void tickerClockWithSecondsDrawsEverySecond()
    {
        NewsRig rig;
        const QUuid key = addBar(rig);
        rig.item(key).newsBar.tickerItems = {tickerLine(QString(), 1, QStringLiteral("mm:ss"))};
        auto source = rig.make(&createNewsGfxSource, key);
        for (int s = 1; s <= 5; ++s)
            rig.frameAt(*source, s * 1000);
        QCOMPARE(renders(*source), 6);
    }

    void formatClockUsesTheDefaultFormatWhenEmpty()
    {
        QCOMPARE(news::formatClock(QTime(9, 5), QString()), QStringLiteral("09:05"));
        QCOMPARE(news::formatClock(QTime(21, 7, 3), QStringLiteral("H:mm:ss")), QStringLiteral("21:07:03"));
    }

    // Ticker pages turn every tickerSeconds: a change of page draws the bar again.
    void rotationDrawsOnEveryPageChange()
    {
        NewsRig rig;
        const QUuid key = addBar(rig, QString(), false);
        rig.item(key).newsBar.fixedClock = QStringLiteral("9:05"); // no minute turns over meanwhile
        auto source = rig.make(&createNewsGfxSource, key);
        for (int ms = 100; ms <= 20000; ms += 100)
            rig.frameAt(*source, ms);
        QCOMPARE(renders(*source), 1 + 4); // pages turn at 5, 10, 15 and 20 s
    }

    // A new engine revision draws the bar again only when something it shows changed: the steps
    // of a transition leave it alone, an edit of its headlines or of the people list does not.
    void newsBarRedrawsOnlyForChangesItShows()
    {
        NewsRig rig;
        const QUuid key = addBar(rig, QString(), false);
        rig.item(key).newsBar.fixedClock = QStringLiteral("9:05");
        auto source = rig.make(&createNewsGfxSource, key);
        QCOMPARE(renders(*source), 1);
        for (int frame = 1; frame <= 30; ++frame) {
            rig.engine->markChanged(false);
            rig.frameAt(*source, frame * 16);
        }
        QCOMPARE(renders(*source), 1);

        rig.item(key).newsBar.items = {headline(QStringLiteral("새 헤드라인"))};
        rig.engine->markChanged();
        rig.frameAt(*source, 600);
        QCOMPARE(renders(*source), 2);

        news::PersonEntry person;
        person.id = QStringLiteral("kim");
        person.name = QStringLiteral("김하늘");
        rig.engine->mutableState().newsGraphics.people.append(person);
        rig.engine->markChanged();
        rig.frameAt(*source, 700);
        QCOMPARE(renders(*source), 3);
        rig.engine->markChanged(false);
        rig.frameAt(*source, 716);
        QCOMPARE(renders(*source), 3);
    }

    // Pictures are drawn into a ring of reused frames, not allocated one per drawing.
    void drawingReusesFramePictures()
    {
        NewsRig rig;
        const QUuid key = addBar(rig, QStringLiteral("HH:mm:ss"));
        auto source = rig.make(&createNewsGfxSource, key);
        for (int s = 1; s <= 30; ++s)
            rig.frameAt(*source, s * 1000);
        const auto &news = static_cast<const NewsGfxSource &>(*source);
        QCOMPARE(news.renderCount(), 31);
        QVERIFY2(news.frameImageAllocations() <= 4, qPrintable(QString::number(news.frameImageAllocations())));
    }

    void rotationIndexes_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<int>("expected");
        QTest::addRow("no pages") << 0 << 5 << qint64(0) << qint64(9000) << -1;
        QTest::addRow("second page") << 3 << 5 << qint64(0) << qint64(5000) << 1;
        QTest::addRow("wraps") << 3 << 5 << qint64(0) << qint64(16000) << 0;
        QTest::addRow("below two seconds turns every second") << 3 << 1 << qint64(0) << qint64(2500) << 2;
        QTest::addRow("before the start counts as the start") << 3 << 5 << qint64(10000) << qint64(0) << 0;
    }
    void rotationIndexes()
    {
        QFETCH(int, pages);
        QFETCH(int, seconds);
        QFETCH(qint64, start);
        QFETCH(qint64, now);
        QFETCH(int, expected);
        news::NewsBarSettings bar;
        bar.autoAdvance = true;
        for (int i = 0; i < pages; ++i) {
            bar.tickerItems.append(tickerLine(QString::number(i)));
            bar.items.append(headline(QString::number(i)));
        }
        bar.tickerSeconds = bar.autoSeconds = seconds;
        bar.runtime.tickerChangedAt = bar.runtime.headlineChangedAt = start;
        QCOMPARE(news::tickerRotationIndex(bar, now), expected);
        QCOMPARE(news::headlineRotationIndex(bar, now), expected);
    }

    // The staged copy is published under its own key while something is staged, goes when the
    // staging is dropped, and goes with the source.
    void newsBarStagedCopyAppearsAndGoes()
    {
        NewsRig rig;
        const QUuid key = addBar(rig);
        const QUuid staged = news::stagedNewsBarId(key);
        QCOMPARE(staged, news::stagedNewsBarId(key));
        QVERIFY(staged != key && staged.version() == QUuid::Sha1);
        auto source = rig.make(&createNewsGfxSource, key);
        QVERIFY(rig.cache->image(staged).isNull());

        news::NewsBarSettings prepared = rig.item(key).newsBar;
        prepared.items = {headline(QStringLiteral("준비된 헤드라인"))};
        prepared.breaking = true;
        rig.news.stageNewsBar(key, prepared);
        rig.frameAt(*source, 40);
        QVERIFY(!rig.cache->image(staged).isNull());
        // The staged headline is drawn in breaking style.
        QVERIFY(near(rig.pixelAt(staged, 1790, 940), rig.news.newsTheme().live));
        QVERIFY(near(rig.pixelAt(key, 1790, 940), rig.news.newsTheme().card));

        rig.news.dropStagedNewsBar(key);
        rig.frameAt(*source, 80);
        QVERIFY(rig.cache->image(staged).isNull());

        rig.news.stageNewsBar(key, prepared);
        rig.frameAt(*source, 120);
        QVERIFY(!rig.cache->image(staged).isNull());
        source.reset();
        QVERIFY(rig.cache->image(staged).isNull());
    }

    void quoteDrawsItsCard()
    {
        NewsRig rig;
        const QUuid key = addQuote(rig);
        auto source = rig.make(&createNewsGfxSource, key);
        rig.cache->update();
        const news::NewsTheme theme = rig.news.newsTheme();
        // Laid out alone: a 1400x520 card centred in the quote area (x 260..1660, y 305..825).
        const auto layout = rig.news.quoteLayout(key);
        QVERIFY(layout);
        QCOMPARE(layout->card, QRectF(260, 305, 1400, 520));
        QVERIFY(near(rig.pixelAt(key, 1600, 790), theme.card));
        QVERIFY(near(rig.pixelAt(key, 264, 560), theme.accent));
        QCOMPARE(rig.pixelAt(key, 200, 560).alpha(), 0);
        QCOMPARE(renders(*source), 1);
        // Nothing changed: nothing drawn.
        rig.frameAt(*source, 1000);
        QCOMPARE(renders(*source), 1);
        // The layout is shared until its inputs change.
        QCOMPARE(rig.news.quoteLayout(key).get(), layout.get());
    }

    // Staged only while on program: a quote off program publishes nothing, and the copy goes
    // when the input leaves program.
    void quoteStagedCopyFollowsProgram()
    {
        NewsRig rig;
        const QUuid key = addQuote(rig);
        const QUuid other = rig.addInput(QStringLiteral("Other"));
        const QUuid staged = news::quoteStagedId(key);
        QVERIFY(staged != news::stagedNewsBarId(key));
        auto source = rig.make(&createNewsGfxSource, key);
        news::QuoteSettings prepared = rig.item(key).quote;
        prepared.current.text = QStringLiteral("다음 말씀");
        rig.news.stageQuote(key, prepared);
        rig.frameAt(*source, 40);
        QVERIFY(rig.cache->image(staged).isNull());

        rig.engine->mutableState().output = key;
        rig.engine->markChanged();
        rig.frameAt(*source, 80);
        QVERIFY(!rig.cache->image(staged).isNull());

        rig.engine->mutableState().output = other;
        rig.engine->markChanged();
        rig.frameAt(*source, 120);
        QVERIFY(rig.cache->image(staged).isNull());

        rig.engine->mutableState().output = key;
        rig.engine->markChanged();
        rig.frameAt(*source, 160);
        QVERIFY(!rig.cache->image(staged).isNull());
        source.reset();
        QVERIFY(rig.cache->image(staged).isNull());
    }

    void quoteContentChangeCrossFades_data()
    {
        QTest::addColumn<bool>("animations");
        QTest::addColumn<int>("expected");
        // Frames at 0, 120, 240 (blends) and 360 (the new card alone); none at 480.
        QTest::addRow("animated") << true << 4;
        QTest::addRow("animations off") << false << 1;
    }
    void quoteContentChangeCrossFades()
    {
        QFETCH(bool, animations);
        QFETCH(int, expected);
        NewsRig rig;
        const QUuid key = addQuote(rig);
        rig.item(key).quote.current.animations = animations;
        rig.engine->mutableState().output = key;
        rig.engine->markChanged();
        auto source = rig.make(&createNewsGfxSource, key);
        for (int ms = 40; ms <= 2000; ms += 40) // the entrance runs out
            rig.frameAt(*source, ms);
        const QImage before = rig.cache->image(key);
        const int start = renders(*source);

        news::QuoteSettings &quote = rig.item(key).quote;
        quote.current.text = QStringLiteral("새 말씀");
        ++quote.revision;
        rig.engine->markChanged();
        for (qint64 ms = 10000; ms <= 10480; ms += 120) {
            rig.frameAt(*source, ms);
            if (ms == 10240 && animations) {
                // Halfway the picture is neither the old card nor the new one.
                QVERIFY(rig.cache->image(key) != before);
            }
        }
        QCOMPARE(renders(*source) - start, expected);
        QVERIFY(rig.cache->image(key) != before);
    }

    void easeCurve()
    {
        QCOMPARE(news::ease(3, 0.0), 0.0);
        QCOMPARE(news::ease(3, 1.0), 1.0);
        QVERIFY(qAbs(news::ease(3, 0.5) - 0.5) < 1e-6);
        QVERIFY(news::ease(3, 0.2) < 0.2); // slow start
        QVERIFY(news::ease(3, 0.8) > 0.8); // slow end
    }

    // The input source manager makes the news, comment, live pen and virtual set sources by kind;
    // a comments input has one once the comment renderer is installed.
    void managerMakesTheGraphicSources()
    {
        comments::installCommentRenderer(comments::commentRendererServices());
        const auto uninstall = qScopeGuard([] { comments::installCommentRenderer({}); });
        NewsRig rig;
        // The comments input's source comes from its module, as in the program.
        rig.addModule<comments::CommentsModule>();
        const QUuid bar = addBar(rig);
        const QUuid quote = addQuote(rig);
        const QUuid set = rig.addInput(QStringLiteral("Set"), InputKind::VirtualSet);
        const QUuid pen = rig.addInput(QStringLiteral("Pen"), InputKind::LivePen);
        const QUuid chat = rig.addInput(QStringLiteral("Chat"), InputKind::Comments);
        rig.cache->syncInputs();
        InputSourceManager manager(*rig.engine, *rig.cache, nullptr, nullptr, rig.engine->settings(),
                                   inputSourceKinds(*rig.engine));
        QCOMPARE(manager.sources().count(), 5);
        QVERIFY(qobject_cast<NewsGfxSource *>(manager.sources().source(bar)));
        QVERIFY(qobject_cast<NewsGfxSource *>(manager.sources().source(quote)));
        for (const QUuid &key : {set, pen, chat})
            QVERIFY(manager.sources().source(key));
        // Made sources may change the engine (status texts) and so lay the bar out once more;
        // after that an unchanged frame draws nothing.
        rig.clock->setNowMs(40);
        manager.frameTick();
        const int drawn = renders(*manager.sources().source(bar));
        rig.clock->setNowMs(80);
        manager.frameTick();
        QCOMPARE(renders(*manager.sources().source(bar)), drawn);
    }

    void layoutRecordDefaultsAndCopies()
    {
        news::NewsBarLayout layout;
        QCOMPARE(layout.bottomLine, 1012.0);
        QVERIFY(layout.noPendingQuoteSteps);
        for (const news::NewsBarSlot &slot : news::newsBarSlots())
            QVERIFY(!(layout.*slot.region).on);
        QVERIFY(layout.boxes.isEmpty() && layout.occupied.isEmpty());

        layout.boxes.append(news::NewsBarRegion());
        news::NewsBarLayout copy = layout;
        copy.boxes.append(news::NewsBarRegion());
        QCOMPARE(layout.boxes.size(), 1);
        QCOMPARE(copy.boxes.size(), 2);
    }

    // Regions that are off still carry where they would be; the bugs frame the topic.
    void layoutOfTheFrame()
    {
        news::NewsLayoutInput input;
        input.programBug = true;
        input.programBugWidth = 1000; // limited to 240
        input.channelBug = true;
        input.topic = true;
        input.headlineLines = 2;
        const news::NewsBarLayout layout = news::layoutNewsBar(input);
        QCOMPARE(layout.programBug.rect, QRectF(96, 54, 240, 56));
        QCOMPARE(layout.channelBug.rect, QRectF(1824 - 160, 54, 160, 72));
        QCOMPARE(layout.topic.rect, QRectF(96 + 240 + 12, 58, 1824 - 160 - 24 - (96 + 240 + 12), 48));
        QCOMPARE(layout.bottomLine, 1026.0);
        QCOMPARE(layout.headline.rect, QRectF(96, 1026 - 160, 1728, 160));
        QCOMPARE(layout.contentArea, QRectF(96, 128, 1728, 1026 - 160 - 24 - 128));
        QVERIFY(!layout.tickerStrip.on);
        QCOMPARE(layout.tickerStrip.kind, 8);
        QCOMPARE(layout.tickerStrip.rect, QRectF(0, 1026 - 56, 1920, 56));
        QCOMPARE(layout.occupied.size(), 2);
        QCOMPARE(layout.occupied.at(0), QRectF(96, 54, 1728, 72));
    }

    void peopleHashFollowsTheNamedEntries()
    {
        news::QuoteContent content;
        content.speakers[0].person = QStringLiteral("kim");
        QList<news::PersonEntry> people(2);
        people[0].id = QStringLiteral("kim");
        people[0].name = QStringLiteral("김");
        people[1].id = QStringLiteral("lee");
        const quint64 hash = news::quotePeopleHash(content, people, {});
        people[1].name = QStringLiteral("이"); // not named by the quote
        QCOMPARE(news::quotePeopleHash(content, people, {}), hash);
        people[0].title = QStringLiteral("기자");
        QVERIFY(news::quotePeopleHash(content, people, {}) != hash);
    }
};

VASK_TEST_CLASS(NewsSourcesTest)

#include "tst_newssources.moc"
