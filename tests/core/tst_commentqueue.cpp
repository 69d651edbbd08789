/*
 * Checks the queue of paid comments, the card that shows one of them, and the filters for kind and
 * banned words. Messages enter through merge(), which sorts them and drops repeats; showing and
 * skipping change their state, and old ones move to a table of retired ids or are pruned. Many
 * tests look at how these steps affect one another, for instance what a retired id brings back
 * when its message arrives again. Others write the queue to JSON and read it back, with damaged
 * and oversized documents among them. Times are plain numbers handed in by the tests, so no clock
 * is involved.
 */
#include "common/testmain.h"

#include "core/commentqueue.h"
#include "core/inputcommentsettings.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <functional>

using namespace kelm;

using QueueCase = std::function<void()>;
// Lets a std::function travel in a QVariant, which the data column of cases_data() needs. The
// macro specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QueueCase)

namespace {

// The defaults are Korean text, so the tests that store a queue also carry characters beyond ASCII
// through it.
CommentMessage queuedPaid(const QString &id, qint64 published, const QString &text = QStringLiteral("고마워요"))
{
    CommentMessage m;
    m.id = id;
    m.author = QStringLiteral("후원자");
    m.text = text;
    m.kind = 1;
    m.published = published;
    return m;
}

QStringList queueOrder(const CommentQueue &queue)
{
    QStringList ids;
    for (const CommentQueueItem &item : queue.items())
        ids << item.message.id;
    return ids;
}

// The 64-bit type matters for the products: 31 days are 2,678,400,000 ms, more than a 32-bit int
// can hold.
constexpr qint64 kDay = 24LL * 3600 * 1000;

// `count` pending super chats "p00000"... published 1, 2, ...
QList<CommentMessage> numbered(int count, const char *prefix = "p", qint64 first = 1)
{
    QList<CommentMessage> batch;
    // Five digits with leading zeros make the ids sort as text in the same order as their numbers,
    // "p00002" before "p00010". Id i gets the time first + i, so "p00000" is published at 1 by
    // default.
    for (int i = 0; i < count; ++i)
        batch << queuedPaid(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i, 5, 10, QLatin1Char('0')), first + i);
    return batch;
}

// Sends a queue through its stored form and back, so a test can compare what survives. Time and
// keepPending go to toJson(), which decides what is stored whole and what by id.
CommentQueue written(const CommentQueue &queue, qint64 now, bool keepPending)
{
    return CommentQueue::fromJson(queue.toJson(now, keepPending));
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
        // Of five messages three are taken: the second "b" is a repeat and the one without an id
        // is ignored. "a" and "b" share the time 10, so the id decides between them.
        QCOMPARE(queue.merge({queuedPaid("c", 20), queuedPaid("b", 10), queuedPaid("a", 10), queuedPaid("b", 10), queuedPaid(QString(), 5)}, {}), 3);
        QCOMPARE(queueOrder(queue), (QStringList{"a", "b", "c"}));
        // The return value counts new messages, and "c" is already known. "d" arrives last but was
        // published at 5, so it goes to the front.
        QCOMPARE(queue.merge({queuedPaid("c", 20), queuedPaid("d", 5)}, {}), 1);
        QCOMPARE(queueOrder(queue), (QStringList{"d", "a", "b", "c"}));
    }

    // Blocked and banned super chats wait out of turn but can still be shown by id.
    void blockedAndBanned()
    {
        CommentQueue queue;
        // "SPAM here" is caught by the word "spam", so the comparison ignores case. The message is
        // still taken into the queue, just marked as banned.
        queue.merge({queuedPaid("a", 1, QStringLiteral("SPAM here")), queuedPaid("b", 2), queuedPaid("c", 3)}, {QStringLiteral("spam")});
        QVERIFY(queue.find("a")->banned);
        QVERIFY(queue.setBlocked("b", true));
        QVERIFY(!queue.setBlocked("zz", true));
        // Three are queued, but banned "a" and blocked "b" do not count as waiting. That leaves
        // "c" for showNext() and nothing for the call after it.
        QCOMPARE(queue.pendingCount(), 1);
        QCOMPARE(queue.showNext(), QStringLiteral("c"));
        QCOMPARE(queue.showNext(), QString());
        // An empty id means the next one in turn. None is waiting, so nothing is skipped and the
        // answer is empty.
        QCOMPARE(queue.skip(QString()), QString());
        QCOMPARE(queue.showById("a"), QStringLiteral("a"));
        QCOMPARE(queue.skip("a"), QString()); // shown already
        queue.markBanned({});
        QVERIFY(!queue.find("b")->banned);
        // showNext() and skipAll() differ here: a blocked message is passed over when showing but
        // is still skipped with the rest. "a" and "c" have been shown already, which leaves just
        // "b".
        QCOMPARE(queue.skipAll(), 1); // b, blocked as it is
        QCOMPARE(queue.shownCount(), 2);
    }

    // Stepping back walks the order of showing without reordering it.
    void previous()
    {
        CommentQueue queue;
        queue.merge({queuedPaid("a", 1), queuedPaid("b", 2), queuedPaid("c", 3)}, {});
        queue.showNext();
        // The first one shown has nothing before it. An empty answer marks the end of the way
        // back, here and after "a" further down.
        QCOMPARE(queue.showPrevious(), QString());
        queue.showNext();
        queue.showNext();
        QCOMPARE(queue.showPrevious(), QStringLiteral("b"));
        QCOMPARE(queue.showPrevious(), QStringLiteral("a"));
        QCOMPARE(queue.showPrevious(), QString());
        // Once by showNext() and once by showPrevious(): stepping back counts as another showing.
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
        // Two are shown so that one can go: "m00000" becomes a finished message, while "m00001" is
        // the current one and is protected.
        queue.showNext();
        queue.showNext();
        QCOMPARE(queue.merge({queuedPaid("late", 99'999)}, {}), 1);
        QCOMPARE(queue.items().size(), CommentQueue::kMaxItems);
        QVERIFY(!queue.find("m00000"));
        QCOMPARE(queue.current(), QStringLiteral("m00001"));
        QVERIFY(queue.find("m00001"));
        // Nothing can make room this time, as "m00001" is current and the others are waiting. The
        // queue grows past its bound rather than lose a message nobody has seen.
        QCOMPARE(queue.merge({queuedPaid("later", 100'000)}, {}), 1);
        QCOMPARE(queue.items().size(), CommentQueue::kMaxItems + 1); // only pending and the current one left
    }

    // A card shown while none is on comes in; another replaces it; the same again stays.
    void showCard()
    {
        InputCommentSettings s;
        s.showCard(queuedPaid("a", 1), 100);
        // The phases seen here are 1 for coming in, 3 for replacing another card and 0 for
        // standing still. cardPhaseSince takes the time passed to the call that began the
        // movement.
        QCOMPARE(s.cardPhase, 1);
        QCOMPARE(s.cardPhaseSince, 100);
        s.showCard(queuedPaid("b", 2), 200);
        QCOMPARE(s.cardPhase, 3);
        QCOMPARE(s.outgoingCard.id, QStringLiteral("a"));
        s.showCard(queuedPaid("b", 2), 300);
        // Showing the same card again ends the replacement: the phase drops to 0 and the outgoing
        // card is cleared. The start time stays 200, not 300, because no new movement begins.
        QCOMPARE(s.cardPhase, 0);
        QCOMPARE(s.cardPhaseSince, 200);
        QVERIFY(s.outgoingCard.id.isEmpty());
        // Once the card is hidden, the same message counts as a new entrance and starts phase 1
        // again.
        s.cardVisible = false;
        s.showCard(queuedPaid("b", 2), 400);
        QCOMPARE(s.cardPhase, 1);
        QVERIFY(s.cardVisible);
    }

    void filters_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("member");
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("passes");
        // Filter 0 lets everything through, 1 also takes members' plain text and gifts, and 2 is
        // narrower: a sticker passes but a gift does not.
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
        m.member = member;
        // QTEST fetches the expected value from the column "passes" itself, which is why there is
        // no QFETCH for it.
        QTEST(comments::matchesFilter(m, filter), "passes");
    }

    // The queue's rules one case a row: ordering, the retired table, pruning and the stored form.
    void cases_data()
    {
        // Each row carries its whole check as a function, so short cases with different steps can
        // share one test slot and are still reported by name.
        QTest::addColumn<QueueCase>("check");
        QTest::addRow("equal times by id, then arrival") << QueueCase([] {
            CommentQueue q;
            q.merge({queuedPaid("b", 5), queuedPaid("a", 5)}, {});
            q.merge({queuedPaid("c", 5)}, {});
            QCOMPARE(queueOrder(q), (QStringList{"a", "b", "c"}));
        });
        QTest::addRow("retired comes back with its state") << QueueCase([] {
            CommentQueue q;
            q.merge({queuedPaid("old", 10), queuedPaid("new", 50 * kDay)}, {});
            q.showById("old");
            q.showById("old");
            // Showing "new" makes it the current one. Otherwise "old" would be current and
            // retireOlderThan() would have to keep it.
            q.showById("new");
            QCOMPARE(q.retireOlderThan(20), 1);
            QVERIFY(!q.find("old"));
            QCOMPARE(q.retired().value("old").shown, 2);
            QCOMPARE(q.shownCount(), 2); // retired shown ones count
            // Both messages enter the queue, but just "x" counts as new. "old" is recognised from
            // the retired table, gets back its state and its count of 2, and leaves the table.
            QCOMPARE(q.merge({queuedPaid("old", 10), queuedPaid("x", 60 * kDay)}, {}), 1);
            QCOMPARE(q.find("old")->state, int(CommentShown));
            QCOMPARE(q.find("old")->shown, 2);
            QVERIFY(q.retired().isEmpty());
        });
        QTest::addRow("retiring keeps the current one") << QueueCase([] {
            CommentQueue q;
            q.merge({queuedPaid("a", 1), queuedPaid("b", 2)}, {});
            q.showById("a");
            // Both were published before 100, but "a" is on show and stays, so one is retired. Its
            // place in the history stays too.
            QCOMPARE(q.retireOlderThan(100), 1);
            QCOMPARE(queueOrder(q), QStringList{"a"});
            QCOMPARE(q.history(), QStringList{"a"});
        });
        QTest::addRow("pruned before T ignores T, takes T+1") << QueueCase([] {
            CommentQueue q;
            q.merge(numbered(CommentQueue::kMaxItems), {});
            // The skipped "p00000" and the shown "p00001" could both leave, while "p00002" is
            // current. One message too many costs just the oldest, published at 1, and that time
            // becomes prunedBefore().
            q.skip("p00000");
            q.showById("p00001");
            q.showById("p00002");
            q.merge({queuedPaid("late", 1'000'000)}, {});
            QCOMPARE(q.prunedBefore(), 1);
            QVERIFY(!q.find("p00000"));
            // A pruned id is no longer remembered, so the time must keep it from returning. "t" at
            // 1 is not later than the mark and is ignored; "t1" at 2 is taken.
            QCOMPARE(q.merge({queuedPaid("t", 1), queuedPaid("t1", 2)}, {}), 1);
            QVERIFY(!q.find("t"));
            QVERIFY(q.find("t1"));
        });
        QTest::addRow("3001 with only the current not pending drops nothing") << QueueCase([] {
            CommentQueue q;
            q.merge(numbered(CommentQueue::kMaxItems), {});
            q.showNext();
            q.merge({queuedPaid("late", 1'000'000)}, {});
            QCOMPARE(q.items().size(), CommentQueue::kMaxItems + 1);
            // The mark moves only when something is dropped. Raising it here would shut out late
            // arrivals although nothing had been lost.
            QCOMPARE(q.prunedBefore(), 0);
        });
        QTest::addRow("pruned ids leave the history") << QueueCase([] {
            CommentQueue q;
            q.merge(numbered(CommentQueue::kMaxItems), {});
            q.showNext();
            q.showNext();
            q.merge({queuedPaid("late", 1'000'000)}, {});
            // "p00000" was shown first and is pruned, so its id must leave the history as well.
            // Otherwise showPrevious() would step back to a message that is gone.
            QCOMPARE(q.history(), QStringList{"p00001"});
            QCOMPARE(q.showPrevious(), QString());
        });
        QTest::addRow("retired table forgets its oldest") << QueueCase([] {
            CommentQueue q;
            q.merge(numbered(CommentQueue::kMaxRetired + 10, "r", 100), {});
            // This one is published after the limit of 999,999 and stays in the queue when the
            // numbered ones retire.
            q.merge({queuedPaid("keep", 1'000'000)}, {});
            QCOMPARE(q.retireOlderThan(999'999), CommentQueue::kMaxRetired + 10);
            q.merge({queuedPaid("trigger", 1'000'001)}, {});
            QCOMPARE(q.retired().size(), CommentQueue::kMaxRetired);
            QVERIFY(!q.retired().contains("r00009"));
            QVERIFY(q.retired().contains("r00010"));
            // Ten ids too many are forgotten, "r00000" to "r00009". They were published from 100
            // on, so the last of them at 109, and the mark rises to that time as it does for
            // pruned messages.
            QCOMPARE(q.prunedBefore(), 109);
        });
        QTest::addRow("skip when nothing waits, skip a shown one") << QueueCase([] {
            CommentQueue q;
            QCOMPARE(q.skip(QString()), QString());
            q.merge({queuedPaid("a", 1)}, {});
            q.showNext();
            QCOMPARE(q.skip("a"), QString());
            QCOMPARE(q.find("a")->state, int(CommentShown));
        });
        QTest::addRow("document round trip") << QueueCase([] {
            CommentQueue q;
            CommentMessage full = queuedPaid("full", 1000, QStringLiteral("줄\n바꿈 \"인용\""));
            full.channel = QStringLiteral("UC1");
            full.avatar = QStringLiteral("https://yt3.ggpht.com/a");
            full.amount = QStringLiteral("₩1,000");
            // This is 2 to the power of 53 plus 1, the first whole number a double cannot
            // represent. Stored as a plain JSON number it would come back changed by one.
            full.micros = 9'007'199'254'740'993; // past what a JSON number keeps exactly
            full.currency = QStringLiteral("KRW");
            full.tier = 3;
            full.owner = full.verified = true;
            CommentMessage sticker = queuedPaid("st", 1001);
            sticker.kind = 2;
            q.merge({full, sticker, queuedPaid("shown", 999), queuedPaid("skipped", 998)}, {QStringLiteral("never")});
            q.setBlocked("st", true);
            q.showById("shown");
            q.skip("skipped");
            // Pending messages, blocked ones included, are stored whole. Shown and skipped ones
            // shrink to id and state, so after reading they are found in retired() and no longer
            // by find().
            const CommentQueue back = written(q, 2000, true);
            QCOMPARE(back.find("full")->message, full);
            QVERIFY(back.find("st")->blocked);
            QCOMPARE(back.find("st")->message.kind, 2);
            QVERIFY(!back.find("shown")); // by id only
            QCOMPARE(back.retired().value("shown").state, int(CommentShown));
            QCOMPARE(back.retired().value("skipped").state, int(CommentSkipped));
            QCOMPARE(back.history(), QStringList{"shown"});
            QVERIFY(back.current().isEmpty()); // names a retired id
            // Writing twice has to give the same document, so the result may not depend on
            // anything but the queue and the arguments.
            QCOMPARE(back.toJson(2000, true), back.toJson(2000, true));
        });
        QTest::addRow("ended chat keeps ids only") << QueueCase([] {
            CommentQueue q;
            q.merge({queuedPaid("a", 1), queuedPaid("b", 2)}, {});
            q.showById("b");
            // With keepPending false even waiting messages lose their content. Their ids are kept
            // with the state pending, so "a" is still told apart from "b", which was shown.
            const QJsonObject doc = q.toJson(3, false);
            QCOMPARE(doc.value("items").toArray().size(), 0);
            QCOMPARE(doc.value("ids").toArray().size(), 2);
            const CommentQueue back = CommentQueue::fromJson(doc);
            QVERIFY(back.items().isEmpty());
            QCOMPARE(back.retired().value("a").state, int(CommentPending));
            QCOMPARE(back.retired().value("b").state, int(CommentShown));
            QCOMPARE(back.retired().value("b").shown, 1);
        });
        QTest::addRow("pending older than 30 days by id") << QueueCase([] {
            CommentQueue q;
            const qint64 now = 100 * kDay;
            // The two messages lie one day on either side of the 30-day limit. The older is stored
            // by id although it is still waiting, the younger with its content.
            q.merge({queuedPaid("old", now - 31 * kDay), queuedPaid("young", now - 29 * kDay)}, {});
            const QJsonObject doc = q.toJson(now, true);
            QCOMPARE(doc.value("items").toArray().size(), 1);
            QCOMPARE(doc.value("items").toArray().first().toObject().value("id").toString(), QStringLiteral("young"));
            QCOMPARE(doc.value("ids").toArray().first().toObject().value("id").toString(), QStringLiteral("old"));
        });
        QTest::addRow("bad values read as empty or 0") << QueueCase([] {
            const QJsonObject doc{
                {"items", QJsonArray{QJsonObject{{"id", "a"}, {"published", 12345}, {"micros", "12x"}, {"kind", "SuperChat"},
                                                 {"tier", "3"}, {"flags", 1e300}, {"state", "Shown"}},
                                     QJsonObject{{"id", ""}, {"text", "dropped"}}, QJsonObject{{"id", "a"}, {"text", "twice"}},
                                     "not an object"}},
                {"ids", QJsonArray{QJsonObject{{"id", "r"}, {"state", "shown"}, {"published", "77"}, {"shown", -4}}}},
                {"history", QJsonArray{"r", "ghost", "a", "r"}},
                {"current", "r"},
                {"prunedBefore", 5}};
            const CommentQueue q = CommentQueue::fromJson(doc);
            QCOMPARE(queueOrder(q), QStringList{"a"});
            const CommentMessage &a = q.find("a")->message;
            QCOMPARE(a.published, 0);
            QCOMPARE(a.micros, 0);
            QCOMPARE(a.kind, int(comments::KindOther)); // names match exactly
            QCOMPARE(a.tier, 0);
            QVERIFY(!a.owner);
            QCOMPARE(q.find("a")->state, int(CommentPending));
            QCOMPARE(q.retired().value("r").published, 77);
            QCOMPARE(q.retired().value("r").shown, 0);
            // The history keeps ids known from the queue or the retired table, each once. "ghost"
            // and the second "r" fall out. The current id must be in the queue itself, so the
            // retired "r" is not accepted.
            QCOMPARE(q.history(), (QStringList{"r", "a"}));
            QVERIFY(q.current().isEmpty());
            QCOMPARE(q.prunedBefore(), 0);
        });
        QTest::addRow("huge document read bounded") << QueueCase([] {
            QJsonArray items;
            QJsonArray ids;
            // 500 entries more than the queue may hold go into each list. The check on retired()
            // also needs this number to be at least kMaxRetired, which matters if either constant
            // changes.
            for (int i = 0; i < CommentQueue::kMaxItems + 500; ++i) {
                items.append(QJsonObject{{"id", QStringLiteral("i%1").arg(i)}, {"published", QString::number(i)}});
                ids.append(QJsonObject{{"id", QStringLiteral("d%1").arg(i)}, {"state", "shown"}});
            }
            const CommentQueue q = CommentQueue::fromJson(QJsonObject{{"items", items}, {"ids", ids}});
            QCOMPARE(q.items().size(), CommentQueue::kMaxItems);
            QCOMPARE(q.retired().size(), CommentQueue::kMaxRetired);
            // The reader keeps the head of the list and ignores the rest. The two ids are written
            // out for a bound of 3000 and have to follow if kMaxItems changes.
            QVERIFY(q.find("i2999"));
            QVERIFY(!q.find("i3000"));
        });
    }
    void cases()
    {
        QFETCH(QueueCase, check);
        // A failed QCOMPARE leaves the lambda, not this slot. Code placed after the call would
        // therefore still run following a failure.
        check();
    }

    void bannedWords()
    {
        CommentMessage m = queuedPaid("a", 1, QStringLiteral("hello"));
        m.author = QStringLiteral("SpamBot");
        // The word is found in the author's name, not the text, and case is ignored. The empty
        // word comes first in the list because every text contains the empty string: taken
        // literally it would ban everything, and the next check shows that it does not.
        QVERIFY(comments::matchesBannedWord(m, {QString(), QStringLiteral("spam")}));
        QVERIFY(!comments::matchesBannedWord(m, {QString(), QStringLiteral("eggs")}));
    }
};

VASK_TEST_CLASS(CommentQueueTest)
#include "tst_commentqueue.moc"
