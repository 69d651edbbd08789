#include "common/testmain.h"

#include "core/commentqueue.h"
#include "core/inputcommentsettings.h"

#include <QTest>

using namespace kelm;

namespace {

CommentMessage queuedPaid(const QString &id, qint64 published, const QString &text = QStringLiteral("고마워요"))
{
    CommentMessage m;
    m.id = id;
    m.author = QStringLiteral("후원자");
    m.text = text;
    m.kind = 1;
    m.publishedMs = published;
    return m;
}

QStringList queueOrder(const CommentQueue &queue)
{
    QStringList ids;
    for (const CommentQueueItem &item : queue.items())
        ids << item.message.id;
    return ids;
}

} // namespace

class CommentQueueTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Ordered by publication, then id; equal keys keep arrival order; each id once.
    void mergeOrders()
    {
        CommentQueue queue;
        QCOMPARE(queue.merge({queuedPaid("c", 20), queuedPaid("b", 10), queuedPaid("a", 10), queuedPaid("b", 10), queuedPaid(QString(), 5)}, {}), 3);
        QCOMPARE(queueOrder(queue), (QStringList{"a", "b", "c"}));
        QCOMPARE(queue.merge({queuedPaid("c", 20), queuedPaid("d", 5)}, {}), 1);
        QCOMPARE(queueOrder(queue), (QStringList{"d", "a", "b", "c"}));
    }

    // Blocked and banned super chats wait out of turn but can still be shown by id.
    void blockedAndBanned()
    {
        CommentQueue queue;
        queue.merge({queuedPaid("a", 1, QStringLiteral("SPAM here")), queuedPaid("b", 2), queuedPaid("c", 3)}, {QStringLiteral("spam")});
        QVERIFY(queue.find("a")->banned);
        QVERIFY(queue.setBlocked("b", true));
        QVERIFY(!queue.setBlocked("zz", true));
        QCOMPARE(queue.pendingCount(), 1);
        QCOMPARE(queue.showNext(), QStringLiteral("c"));
        QCOMPARE(queue.showNext(), QString());
        QCOMPARE(queue.skip(QString()), QString());
        QCOMPARE(queue.showById("a"), QStringLiteral("a"));
        QCOMPARE(queue.skip("a"), QString()); // shown already
        queue.markBanned({});
        QVERIFY(!queue.find("b")->banned);
        QCOMPARE(queue.skipAll(), 1); // b, blocked as it is
        QCOMPARE(queue.shownCount(), 2);
    }

    // Stepping back walks the order of showing without reordering it.
    void previous()
    {
        CommentQueue queue;
        queue.merge({queuedPaid("a", 1), queuedPaid("b", 2), queuedPaid("c", 3)}, {});
        queue.showNext();
        QCOMPARE(queue.showPrevious(), QString());
        queue.showNext();
        queue.showNext();
        QCOMPARE(queue.showPrevious(), QStringLiteral("b"));
        QCOMPARE(queue.showPrevious(), QStringLiteral("a"));
        QCOMPARE(queue.showPrevious(), QString());
        QCOMPARE(queue.find("a")->shown, 2);
    }

    // Past the bound, shown and skipped super chats leave first; waiting ones always stay.
    void bounded()
    {
        CommentQueue queue;
        QList<CommentMessage> batch;
        for (int i = 0; i < CommentQueue::kMaxItems; ++i)
            batch << queuedPaid(QStringLiteral("m%1").arg(i, 5, 10, QLatin1Char('0')), i);
        queue.merge(batch, {});
        queue.showNext();
        queue.showNext();
        QCOMPARE(queue.merge({queuedPaid("late", 99'999)}, {}), 1);
        QCOMPARE(queue.items().size(), CommentQueue::kMaxItems);
        QVERIFY(!queue.find("m00000"));
        QCOMPARE(queue.current(), QStringLiteral("m00001"));
        QVERIFY(queue.find("m00001"));
        QCOMPARE(queue.merge({queuedPaid("later", 100'000)}, {}), 1);
        QCOMPARE(queue.items().size(), CommentQueue::kMaxItems + 1); // only pending and the current one left
    }

    // A card shown while none is on comes in; another replaces it; the same again stays.
    void showCard()
    {
        InputCommentSettings s;
        s.showCard(queuedPaid("a", 1), 100);
        QCOMPARE(s.cardPhase, 1);
        QCOMPARE(s.cardPhaseStart, 100);
        s.showCard(queuedPaid("b", 2), 200);
        QCOMPARE(s.cardPhase, 3);
        QCOMPARE(s.previous.id, QStringLiteral("a"));
        s.showCard(queuedPaid("b", 2), 300);
        QCOMPARE(s.cardPhase, 0);
        QCOMPARE(s.cardPhaseStart, 200);
        QVERIFY(s.previous.id.isEmpty());
        s.cardShown = false;
        s.showCard(queuedPaid("b", 2), 400);
        QCOMPARE(s.cardPhase, 1);
        QVERIFY(s.cardShown);
    }

    void filters_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("member");
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("passes");
        QTest::addRow("viewer text, Major") << 0 << false << 1 << false;
        QTest::addRow("member text, Major") << 0 << true << 1 << true;
        QTest::addRow("gift, Major") << 5 << false << 1 << true;
        QTest::addRow("gift, SuperChat") << 5 << false << 2 << false;
        QTest::addRow("sticker, SuperChat") << 2 << false << 2 << true;
        QTest::addRow("other, All") << 6 << false << 0 << true;
    }
    void filters()
    {
        QFETCH(int, kind);
        QFETCH(bool, member);
        QFETCH(int, filter);
        CommentMessage m = queuedPaid("a", 1);
        m.kind = kind;
        m.isMember = member;
        QTEST(comments::matchesFilter(m, filter), "passes");
    }

    void bannedWords()
    {
        CommentMessage m = queuedPaid("a", 1, QStringLiteral("hello"));
        m.author = QStringLiteral("SpamBot");
        QVERIFY(comments::matchesBannedWord(m, {QString(), QStringLiteral("spam")}));
        QVERIFY(!comments::matchesBannedWord(m, {QString(), QStringLiteral("eggs")}));
    }
};

VASK_TEST_CLASS(CommentQueueTest)
#include "tst_commentqueue.moc"
