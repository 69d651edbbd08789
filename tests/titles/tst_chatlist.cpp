#include "common/testmain.h"
#include "drawnpixels.h"

#include "titles/chatlist.h"
#include "titles/commentcards.h"
#include "titles/commentrender.h"

#include <QTest>

using namespace kelm;
using namespace kelm::comments;
using titletest::inkBounds;

namespace {

// The list is drawn at the canvas size, so picture pixels are canvas pixels.
const QSize kCanvas(1920, 1080);

ChatEntry chatEntry(const QString &id, qint64 receivedAt, const QString &text = QStringLiteral("안녕하세요"))
{
    ChatEntry c;
    c.message.id = id;
    c.message.author = QStringLiteral("시청자");
    c.message.text = text;
    c.receivedAt = receivedAt;
    return c;
}

InputCommentSettings chatMode(QList<ChatEntry> comments, bool avatars = false)
{
    InputCommentSettings s;
    s.mode = 1;
    s.avatars = avatars;
    s.chat = std::move(comments);
    return s;
}

// The boxes as runs of drawn rows in one column, top to bottom: (top, bottom) inclusive.
QList<QPair<int, int>> boxRuns(const QImage &picture, int x)
{
    QList<QPair<int, int>> runs;
    int start = -1;
    for (int y = 0; y <= picture.height(); ++y) {
        const bool drawn = y < picture.height() && qAlpha(picture.pixel(x, y)) > 60;
        if (drawn && start < 0)
            start = y;
        if (!drawn && start >= 0) {
            runs.append({start, y - 1});
            start = -1;
        }
    }
    return runs;
}

// Pixels within `tolerance` of the colour inside the area.
int pixelsNear(const QImage &picture, const QRect &area, const QColor &colour, int tolerance = 12)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.alpha() > 200 && qAbs(c.red() - colour.red()) <= tolerance
                && qAbs(c.green() - colour.green()) <= tolerance && qAbs(c.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

QImage drawList(const InputCommentSettings &s, qint64 nowMs)
{
    return renderComments(s, kCanvas, nowMs);
}

} // namespace

class ChatListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The list keeps 48 px from the right edge whatever its width, which is held to 200-1920.
    void width_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("left");
        QTest::addRow("narrowest") << 100 << 1672;
        QTest::addRow("default") << 560 << 1312;
        QTest::addRow("wider than the picture") << 5000 << 0;
    }
    void width()
    {
        QFETCH(int, width);
        InputCommentSettings s = chatMode({chatEntry(QStringLiteral("a"), 0)});
        s.width = width;
        const QRect box = inkBounds(drawList(s, 10'000));
        QTEST(box.left(), "left");
        QCOMPARE(box.right(), 1920 - 48 - 1);
        QCOMPARE(box.bottom(), 1020 - 1);
    }

    // The newest messages, as many as the line count allows and as fit between 60 and 1020,
    // newest (here the one paid message) at the bottom.
    void latestMessages_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("messages");
        QTest::addColumn<bool>("fills");
        QTest::addRow("line count holds") << 3 << 5 << false;
        QTest::addRow("space holds") << 30 << 20 << true;
    }
    void latestMessages()
    {
        QFETCH(int, lines);
        QFETCH(int, messages);
        QFETCH(bool, fills);
        QList<ChatEntry> list;
        for (int i = 0; i < messages; ++i)
            list.append(chatEntry(QStringLiteral("m%1").arg(i), i));
        list.last().message.kind = KindSuperChat;
        list.last().message.tier = 1;
        InputCommentSettings s = chatMode(list);
        s.lines = lines;
        const QImage picture = drawList(s, 60'000);
        const int column = 1920 - 48 - 560 + 280; // the middle of the boxes, clear of their round corners
        const QList<QPair<int, int>> runs = boxRuns(picture, column);
        QVERIFY(!runs.isEmpty());
        const int height = runs.first().second - runs.first().first + 1;
        QCOMPARE(runs.last().second, 1019);
        QVERIFY(runs.first().first >= 60);
        for (qsizetype i = 1; i < runs.size(); ++i)
            QVERIFY(qAbs(runs.at(i).first - runs.at(i - 1).second - 1 - 10) <= 1); // the gap between boxes
        if (fills) {
            QVERIFY(runs.size() < messages);
            QVERIFY(runs.first().first - 10 - height < 61); // one more would not fit
        } else {
            QCOMPARE(runs.size(), lines);
        }
        // The paid box at the bottom in its tier colour; the others dark.
        const QColor bottom = picture.pixelColor(column, runs.last().second - 4);
        QVERIFY2(qAbs(bottom.blue() - 219) <= 4 && qAbs(bottom.red() - 42) <= 4, qPrintable(bottom.name()));
        const QColor above = picture.pixelColor(column, runs.first().second - 4);
        QCOMPARE(above.alpha(), 160);
    }

    // Long text is cut at four lines: six lines make the same box as four, three a smaller one.
    void fourLinesAtMost()
    {
        const QString word = QStringLiteral("가나다라마바사 ");
        const auto boxHeight = [&word](int words) {
            InputCommentSettings s = chatMode({chatEntry(QStringLiteral("a"), 0, word.repeated(words))});
            s.width = 400;
            return inkBounds(drawList(s, 10'000)).height();
        };
        // Two words a line at this width.
        const int four = boxHeight(8);
        QCOMPARE(boxHeight(12), four);
        QCOMPARE(boxHeight(40), four);
        QVERIFY(boxHeight(6) < four);
        QVERIFY(boxHeight(1) < boxHeight(6));
    }

    // A new box slides up 16 px and fades in over 260 ms, its hold-back delay counted first.
    void slideIn_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<qint64>("since");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("opacity");
        QTest::addRow("half way") << 0 << qint64(130) << 4.0 << 0.75;
        QTest::addRow("after a 5 s delay") << 5 << qint64(5100) << 6.05 << 0.622;
        QTest::addRow("in place") << 0 << qint64(400) << 0.0 << 1.0;
    }
    void slideIn()
    {
        QFETCH(int, delay);
        QFETCH(qint64, since);
        QFETCH(double, offset);
        QFETCH(double, opacity);
        InputCommentSettings s = chatMode({chatEntry(QStringLiteral("a"), 1000)});
        s.delay = delay;
        const QImage picture = drawList(s, 1000 + since);
        const QRect box = inkBounds(picture, QRect(), 20);
        QVERIFY2(qAbs(box.bottom() + 1 - (1020 + offset)) <= 1.0, qPrintable(QString::number(box.bottom())));
        const int alpha = picture.pixelColor(box.left() + 4, box.bottom() - 10).alpha();
        QVERIFY2(qAbs(alpha - 160 * opacity) <= 3, qPrintable(QString::number(alpha)));
        bool animating = false;
        renderCacheKey(s, 1000 + since, &animating);
        QCOMPARE(animating, offset > 0);
    }

    void notDueYet()
    {
        InputCommentSettings s = chatMode({chatEntry(QStringLiteral("a"), 1000)});
        s.delay = 5;
        QVERIFY(inkBounds(drawList(s, 5999), QRect(), 0).isNull());
        QCOMPARE(visibleComments(s, 6000).size(), 1);
        s.delay = 45; // held to 30 s
        QVERIFY(visibleComments(s, 30'999).isEmpty());
        QCOMPARE(visibleComments(s, 31'000).size(), 1);
        s.lines = 0; // at least one line
        s.chat.append(chatEntry(QStringLiteral("b"), 1000));
        QCOMPARE(visibleComments(s, 31'000).size(), 1);
        QCOMPARE(visibleComments(s, 31'000).first().message.id, QStringLiteral("b"));
    }

    // Text on a paid box is dark on light tier colours and white on dark ones.
    void paidBoxText_data()
    {
        QTest::addColumn<int>("tier");
        QTest::addColumn<QColor>("ink");
        QTest::addRow("yellow") << 4 << QColor(19, 23, 28);
        QTest::addRow("blue") << 1 << QColor(255, 255, 255);
    }
    void paidBoxText()
    {
        QFETCH(int, tier);
        QFETCH(QColor, ink);
        InputCommentSettings s = chatMode({chatEntry(QStringLiteral("a"), 0, QStringLiteral("WWWWWW MMMMMM"))});
        s.chat[0].message.kind = KindSuperChat;
        s.chat[0].message.tier = tier;
        s.chat[0].message.amount = QStringLiteral("$5");
        const QImage picture = drawList(s, 10'000);
        const QRect box = inkBounds(picture);
        const QRect textArea(box.left() + 14, box.top() + 50, 200, box.height() - 60);
        QVERIFY2(pixelsNear(picture, textArea, ink, 30) > 50, qPrintable(QString::number(pixelsNear(picture, textArea, ink, 30))));
    }

    // Owner over moderator over member over everyone else.
    void nameColours_data()
    {
        QTest::addColumn<bool>("owner");
        QTest::addColumn<bool>("moderator");
        QTest::addColumn<bool>("member");
        QTest::addColumn<QColor>("colour");
        QTest::addRow("viewer") << false << false << false << QColor(201, 206, 214);
        QTest::addRow("member") << false << false << true << QColor(74, 222, 128);
        QTest::addRow("member and moderator") << false << true << true << QColor(110, 168, 254);
        QTest::addRow("owner") << true << true << true << QColor(242, 201, 76);
    }
    void nameColours()
    {
        QFETCH(bool, owner);
        QFETCH(bool, moderator);
        QFETCH(bool, member);
        QFETCH(QColor, colour);
        InputCommentSettings s = chatMode({chatEntry(QStringLiteral("a"), 0)});
        CommentMessage &m = s.chat[0].message;
        m.author = QStringLiteral("WWWMMM");
        m.owner = owner;
        m.moderator = moderator;
        m.member = member;
        const QImage picture = drawList(s, 10'000);
        const QRect box = inkBounds(picture);
        const QRect nameLine(box.left() + 14, box.top() + 14, 200, 26);
        QVERIFY(pixelsNear(picture, nameLine, colour, 20) > 40);
        // Without avatars the name begins at the inner margin.
        QRect ink;
        for (int y = nameLine.top(); y <= nameLine.bottom(); ++y) {
            for (int x = box.left(); x < box.left() + 100; ++x) {
                if (pixelsNear(picture, QRect(x, y, 1, 1), colour, 20))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(ink.left() >= box.left() + 14 && ink.left() <= box.left() + 18, qPrintable(QString::number(ink.left() - box.left())));
    }

    // A membership without text or level shows its badge text as the body too.
    void membershipBody()
    {
        InputCommentSettings s = chatMode({chatEntry(QStringLiteral("a"), 0, QString())});
        const int bare = inkBounds(drawList(s, 10'000)).height();
        s.chat[0].message.kind = KindMembership;
        const QImage picture = drawList(s, 10'000);
        const QRect box = inkBounds(picture);
        QVERIFY(box.height() > bare + 20); // a body line below the name
        // The badge pill beside the name, in the colour of the message's tier over the box.
        QVERIFY(pixelsNear(picture, QRect(box.left(), box.top(), box.width(), 60), QColor(224, 176, 30), 25) > 100);
    }

    void avatarsMoveTheName()
    {
        InputCommentSettings s = chatMode({chatEntry(QStringLiteral("a"), 0)}, true);
        const QImage picture = drawList(s, 10'000);
        const QRect box = inkBounds(picture);
        // The avatar circle in the author's colour at the inner margin's corner, above its initial.
        QVERIFY(pixelsNear(picture, QRect(box.left() + 32, box.top() + 17, 8, 3), avatarColour(QStringLiteral("시청자")), 6) == 24);
        QVERIFY(box.height() >= 14 + 44 + 14);
        // The name begins after the avatar and its gap.
        const QColor viewer(201, 206, 214);
        QCOMPARE(pixelsNear(picture, QRect(box.left() + 14 + 44 + 1, box.top() + 14, 10, 26), viewer, 20), 0);
        QVERIFY(pixelsNear(picture, QRect(box.left() + 14 + 56, box.top() + 14, 120, 26), viewer, 20) > 20);
    }

    void cacheKeyFollowsShownMessages()
    {
        InputCommentSettings s = chatMode({chatEntry(QStringLiteral("a"), 0), chatEntry(QStringLiteral("b"), 0)});
        bool animating = true;
        const QString both = renderCacheKey(s, 10'000, &animating);
        QVERIFY(!animating);
        QVERIFY(both.endsWith(QStringLiteral(":a,b,")));
        s.chat[0].hidden = true;
        QVERIFY(renderCacheKey(s, 10'000, &animating).endsWith(QStringLiteral(":b,")));
    }
};

VASK_TEST_CLASS(ChatListTest)
#include "tst_chatlist.moc"
