/*
 * Checks comment cards from their texts to their pictures: badge texts, initials, the template
 * catalogue, the fields that show, and the card at rest, entering, leaving and being replaced. The
 * tests of a card on air build a settings record with cardOnAir or showCard, pass it with a time
 * to renderComments, and read back single points or the box of the ink. Time is a plain argument,
 * so a moment 100 ms into a phase that began at 1000 is seen by asking for 1100, without waiting.
 * cacheKey checks when such a picture has to be drawn again.
 */
#include "common/testmain.h"
#include "drawnpixels.h"

#include "titles/commentcards.h"
#include "titles/commentrender.h"

#include <QTest>

using namespace kelm;
using namespace kelm::comments;
using titletest::inkBounds;

namespace {

// Cards are drawn at half the canvas; points and boxes below are in canvas pixels.
const QSize kOutput(960, 540);

// Scales by the picture's own size, so the same canvas point works for cards at half the canvas
// and previews at a quarter. At 960 x 540, canvas (850, 965) reads pixel (425, 482); fractions are
// cut off.
QColor canvasPixel(const QImage &picture, double x, double y)
{
    return picture.pixelColor(int(x * picture.width() / 1920), int(y * picture.height() / 1080));
}

// The box of what is drawn at least this opaque, in canvas pixels.
QRect solidCanvasBounds(const QImage &picture, int threshold = 200)
{
    // The factor 2 is right for pictures of kOutput's size only. A box over the columns 60 to 449
    // becomes 120 to 899, so a right or bottom edge comes out one less than the doubled end.
    const QRect ink = inkBounds(picture, QRect(), threshold);
    return ink.isNull() ? ink : QRect(ink.x() * 2, ink.y() * 2, ink.width() * 2, ink.height() * 2);
}

// Alpha is compared as well, so a transparent pixel does not pass for an opaque colour. The
// tolerance takes up rounding and the smoothing of edges.
bool nearColour(const QColor &a, const QColor &b, int tolerance = 8)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

// The author is made from the id, so messages with different ids also have different authors. The
// avatar address stays unset; the test that needs one sets it.
CommentMessage cardMessage(const QString &id, int kind, int tier, const QString &amount = QString())
{
    CommentMessage m;
    m.id = id;
    m.author = QStringLiteral("시청자 %1").arg(id);
    m.text = QStringLiteral("반가워요");
    m.kind = kind;
    m.tier = tier;
    m.amount = amount;
    return m;
}

// The phases used here are 0 at rest, 1 entering and 2 leaving. A leaving card already counts as
// not visible, though it is still drawn until its exit ends. Phase 3, one card replacing another,
// needs an outgoing card too and is reached through showCard.
InputCommentSettings cardOnAir(const CommentMessage &m, int phase, qint64 start)
{
    InputCommentSettings s;
    s.card = m;
    s.cardVisible = phase != 2;
    s.cardPhase = phase;
    s.cardPhaseSince = start;
    return s;
}

// On the white card, clear of every text: the accent bar, the badge's left end, the plate's
// lower right corner and the top of the avatar circle.
constexpr QPointF kAccent(150, 870);
// Without a badge this point shows the white plate beneath, so one point tells whether the badge
// is there and which colour it has.
constexpr QPointF kBadge(700, 809);
constexpr QPointF kPlate(850, 965);
constexpr QPointF kAvatarTop(218, 792);

} // namespace

class CommentCardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The amount means something else for each kind: a sum of money, a level name, a number of
    // months or a number of gifts. When it is missing, a new member gets a fixed text, a milestone
    // shows a question mark for the months, and a gift counts as one.
    void texts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("badge");
        QTest::addRow("super chat") << int(KindSuperChat) << QStringLiteral("₩10,000") << QStringLiteral("₩10,000");
        QTest::addRow("plain text") << int(KindText) << QString() << QString();
        QTest::addRow("member, no level") << int(KindMembership) << QString() << QStringLiteral("새 멤버");
        QTest::addRow("member level") << int(KindMembership) << QStringLiteral("골드") << QStringLiteral("골드");
        QTest::addRow("milestone, no months") << int(KindMilestone) << QString() << QStringLiteral("멤버 ?개월");
        QTest::addRow("milestone") << int(KindMilestone) << QStringLiteral("12") << QStringLiteral("멤버 12개월");
        QTest::addRow("gift, no count") << int(KindGift) << QString() << QStringLiteral("멤버십 선물 1개");
        QTest::addRow("gift") << int(KindGift) << QStringLiteral("5") << QStringLiteral("멤버십 선물 5개");
    }
    void texts()
    {
        QFETCH(int, kind);
        QFETCH(QString, amount);
        QTEST(cardAmountText(cardMessage(QStringLiteral("m"), kind, 0, amount)), "badge");
    }

    void initialsAndLabels()
    {
        // A name of nothing but blanks still needs something in the avatar circle, hence the
        // question mark.
        QCOMPARE(initials(QStringLiteral("  \t ")), QStringLiteral("?"));
        QCOMPARE(initials(QStringLiteral(" kim")), QStringLiteral("K"));
        QCOMPARE(initials(QStringLiteral("😀 fan")), QStringLiteral("😀"));
        // The emoji is one character to the reader but two UTF-16 units. Taking just the first
        // unit of the name would leave half a surrogate pair, which cannot be drawn.
        QCOMPARE(initials(QStringLiteral("😀")).size(), 2);
        QCOMPARE(cardTemplateLabel(QStringLiteral("vask.comment.bar")), QStringLiteral("띠"));
        QCOMPARE(cardTemplateLabel(QStringLiteral("vask.comment.bubble")), QStringLiteral("말풍선"));
        QCOMPARE(cardTemplateLabel(QStringLiteral("anything")), QStringLiteral("카드"));
        // Two separate calls with one name must agree, or an author's circle would change colour
        // from one drawing to the next.
        QCOMPARE(avatarColour(QStringLiteral("같은 이름")), avatarColour(QStringLiteral("같은 이름")));
        QCOMPARE(tierColour(0, true), QColor(0xEC, 0x7C, 0x1A));
        // Tier 9 lies beyond the tiers used for the cards in these tests and must still give a
        // defined colour.
        QCOMPARE(tierColour(9, false), QColor(0xC8, 0x22, 0x2B));
    }

    void catalogue()
    {
        const QList<TitleTemplate> cards = loadCardTemplates();
        QCOMPARE(cards.size(), 3);
        QStringList ids;
        for (const TitleTemplate &card : cards) {
            ids << card.id;
            QCOMPARE(card.category, QStringLiteral("comment"));
        }
        // The order matters: the first entry is the card that stands in for an unknown id.
        QCOMPARE(ids, (QStringList{"vask.comment.card", "vask.comment.bar", "vask.comment.bubble"}));
        QCOMPARE(findCardTemplate(QStringLiteral("no.such.card"))->id, QStringLiteral("vask.comment.card"));
        // Ids are compared with case, so capitals count as unknown and give the first card instead
        // of the bar.
        QCOMPARE(findCardTemplate(QStringLiteral("VASK.COMMENT.BAR"))->id, QStringLiteral("vask.comment.card"));
        QCOMPARE(findCardTemplate(QStringLiteral("vask.comment.bubble"))->id, QStringLiteral("vask.comment.bubble"));
        // Exit and entrance in milliseconds. The drawing tests below choose their times around
        // these two lengths, so a change here moves them as well.
        QCOMPARE(findCardTemplate(QStringLiteral("vask.comment.card"))->outAnimationLength(), 240);
        QCOMPARE(findCardTemplate(QStringLiteral("vask.comment.card"))->inAnimationLength(), 560);
    }

    // Which parts of the card show: the badge only with a badge text, the avatar's parts only
    // with avatars on, its picture only with an address.
    void fieldsShown_data()
    {
        QTest::addColumn<CommentMessage>("m");
        QTest::addColumn<bool>("avatars");
        QTest::addColumn<QStringList>("hidden");
        CommentMessage plain = cardMessage(QStringLiteral("a"), KindText, 0);
        QTest::addRow("plain text") << plain << true << QStringList{"Amount.Text", "Badge.Fill", "Avatar.Source"};
        QTest::addRow("avatars off") << cardMessage(QStringLiteral("b"), KindSuperChat, 2, QStringLiteral("$5")) << false
                                     << QStringList{"Initial.Text", "Avatar.Source", "AvatarBg.Fill"};
        // The first row keeps its message without a picture, because the table stored a copy when
        // the row was added.
        plain.avatar = QStringLiteral("https://pictures.invalid/a.png");
        QTest::addRow("picture") << plain << true << QStringList{"Amount.Text", "Badge.Fill"};
    }
    void fieldsShown()
    {
        QFETCH(CommentMessage, m);
        QFETCH(bool, avatars);
        QFETCH(QStringList, hidden);
        const titles::TitleDocument document = cardDocument(*findCardTemplate(QString()), m, avatars);
        QStringList off;
        for (const TitleField &field : document.fields) {
            if (!field.visible)
                off << field.name;
        }
        // The order of the fields in the document is not under test, so both lists are sorted
        // before they are compared.
        off.sort();
        hidden.sort();
        QCOMPARE(off, hidden);
    }

    // The card at rest: the accent bar and the badge in the message's colour, the badge gone
    // without a badge text, the avatar circle in the author's colour.
    void cardAtRest_data()
    {
        QTest::addColumn<CommentMessage>("m");
        QTest::addColumn<QColor>("accent");
        QTest::addColumn<QColor>("badge");
        const QColor white(255, 255, 255);
        QTest::addRow("yellow super chat") << cardMessage(QStringLiteral("y"), KindSuperChat, 4, QStringLiteral("10,000"))
                                           << QColor(224, 176, 30) << QColor(224, 176, 30);
        QTest::addRow("blue super chat") << cardMessage(QStringLiteral("b"), KindSuperChat, 1, QStringLiteral("1,000"))
                                         << QColor(42, 111, 219) << QColor(42, 111, 219);
        QTest::addRow("new member") << cardMessage(QStringLiteral("n"), KindMembership, 0) << QColor(30, 181, 122)
                                    << QColor(30, 181, 122);
        QTest::addRow("plain text") << cardMessage(QStringLiteral("p"), KindText, 0) << QColor(224, 176, 30) << white;
    }
    void cardAtRest()
    {
        QFETCH(CommentMessage, m);
        QFETCH(QColor, accent);
        QFETCH(QColor, badge);
        // At phase 0 the card stands in its final state; 5000 ms after the start is as good as any
        // other time.
        const QImage picture = renderComments(cardOnAir(m, 0, 0), kOutput, 5000);
        QCOMPARE(picture.size(), kOutput);
        QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(nearColour(canvasPixel(picture, kAccent.x(), kAccent.y()), accent),
                 qPrintable(canvasPixel(picture, kAccent.x(), kAccent.y()).name()));
        QVERIFY2(nearColour(canvasPixel(picture, kBadge.x(), kBadge.y()), badge),
                 qPrintable(canvasPixel(picture, kBadge.x(), kBadge.y()).name()));
        QVERIFY(nearColour(canvasPixel(picture, kPlate.x(), kPlate.y()), QColor(255, 255, 255)));
        QVERIFY(nearColour(canvasPixel(picture, kAvatarTop.x(), kAvatarTop.y()), avatarColour(m.author)));
        // Away from the card the picture must be fully transparent, or it would cover the video
        // beneath.
        QCOMPARE(canvasPixel(picture, 1500, 300).alpha(), 0);
        // The threshold of 200 leaves the card's faint shadow out, so the box is that of the plate
        // itself. The doubled right edge comes to 899 for a plate ending at 900, within the
        // tolerance of 3.
        const QRect plate = solidCanvasBounds(picture);
        QVERIFY2(qAbs(plate.top() - 760) <= 2 && qAbs(plate.left() - 120) <= 2 && qAbs(plate.right() - 900) <= 3,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(plate.left()).arg(plate.top()).arg(plate.right())));
    }

    // Entering, the card rises into place and its parts follow one another; leaving, it fades.
    void cardComesAndGoes()
    {
        const CommentMessage m = cardMessage(QStringLiteral("y"), KindSuperChat, 4, QStringLiteral("10,000"));
        // At the very start of the entrance nothing is drawn yet.
        QVERIFY(inkBounds(renderComments(cardOnAir(m, 1, 1000), kOutput, 1000)).isNull());
        const QImage rising = renderComments(cardOnAir(m, 1, 1000), kOutput, 1100);
        const QRect early = solidCanvasBounds(rising);
        // y grows downwards and the resting top is at 760, so a top below 700 means more than 60
        // canvas pixels higher up.
        QVERIFY2(!early.isNull() && early.top() < 700, qPrintable(QString::number(early.top()))); // above its place
        // 600 ms in, past the entrance of 560 ms, so the card must stand as it does at rest.
        const QImage arrived = renderComments(cardOnAir(m, 1, 1000), kOutput, 1600);
        QVERIFY(qAbs(solidCanvasBounds(arrived).top() - 760) <= 2);
        QVERIFY(nearColour(canvasPixel(arrived, kBadge.x(), kBadge.y()), QColor(224, 176, 30)));

        // Half of the 240 ms exit has passed. A straight fade would leave an alpha near 128; the
        // range above 150 asks for one that starts more slowly.
        const QImage leaving = renderComments(cardOnAir(m, 2, 1000), kOutput, 1120);
        const int plateAlpha = canvasPixel(leaving, kPlate.x(), kPlate.y()).alpha();
        QVERIFY2(plateAlpha > 150 && plateAlpha < 250, qPrintable(QString::number(plateAlpha)));
        // 250 ms in, just past the exit, and with the lowest threshold, so that a faint remainder
        // would be found too.
        QVERIFY(inkBounds(renderComments(cardOnAir(m, 2, 1000), kOutput, 1250), QRect(), 0).isNull());
    }

    // Replacing a blue card by a yellow one: the blue card leaves over the 240 ms exit, then the
    // yellow one comes in; 60 ms into its entrance its accent bar has not started.
    void cardReplaced()
    {
        InputCommentSettings s = cardOnAir(cardMessage(QStringLiteral("old"), KindSuperChat, 1, QStringLiteral("1")), 0, 0);
        // The old card is on air, so showCard starts a replacement, phase 3. With no card visible
        // it would start a plain entrance, as in cacheKey.
        s.showCard(cardMessage(QStringLiteral("new"), KindSuperChat, 4, QStringLiteral("2")), 10'000);
        QCOMPARE(s.cardPhase, 3);
        // 100 ms into the exit. The blue accent (42, 111, 219) has far more blue than red, the
        // yellow one (224, 176, 30) far less, so the comparison tells which card is seen even
        // while it fades.
        const QColor leaving = canvasPixel(renderComments(s, kOutput, 10'100), kAccent.x(), kAccent.y());
        QVERIFY2(leaving.alpha() > 150 && leaving.blue() > leaving.red() + 60, qPrintable(leaving.name(QColor::HexArgb)));
        // 300 ms after the change: 240 ms of exit and 60 ms of entrance.
        const QImage entering = renderComments(s, kOutput, 10'300);
        const QRect coming = solidCanvasBounds(entering, 100);
        QVERIFY2(!coming.isNull() && coming.top() < 700, qPrintable(QString::number(coming.top())));
        QVERIFY(canvasPixel(entering, kAccent.x(), kAccent.y()).alpha() < 40); // only the faint shadow plate
        // Exit and entrance together take 240 + 560 = 800 ms, so by 11'500 the yellow card is at
        // rest.
        QVERIFY(nearColour(canvasPixel(renderComments(s, kOutput, 11'500), kAccent.x(), kAccent.y()), QColor(224, 176, 30)));
    }

    void nothingWithoutACard()
    {
        InputCommentSettings s;
        QVERIFY(inkBounds(renderComments(s, kOutput, 0), QRect(), 0).isNull());
        s = cardOnAir(cardMessage(QStringLiteral("y"), KindSuperChat, 4), 0, 0);
        // At rest the flag alone decides: the card and its phase are still set, yet nothing may be
        // drawn.
        s.cardVisible = false;
        QVERIFY(inkBounds(renderComments(s, kOutput, 0), QRect(), 0).isNull());
        s.cardVisible = true;
        s.cardTemplate = QStringLiteral("no.such.card"); // the first card stands in
        QVERIFY(nearColour(canvasPixel(renderComments(s, kOutput, 0), kPlate.x(), kPlate.y()), QColor(255, 255, 255)));
    }

    // The picture is drawn again only when the key changes or while a phase runs, and for
    // 20 ms after it, so that its last state is drawn.
    void cacheKey()
    {
        InputCommentSettings s = cardOnAir(cardMessage(QStringLiteral("y"), KindSuperChat, 4), 0, 0);
        bool animating = true;
        const QString still = renderCacheKey(s, 1000, &animating);
        QVERIFY(!animating);
        // At rest the time must not enter the key, or an unchanged card would be drawn again for
        // each frame.
        QCOMPARE(renderCacheKey(s, 900'000, &animating), still);
        s.cardVisible = false; // taken off before: the next card enters
        s.showCard(cardMessage(QStringLiteral("z"), KindSuperChat, 2), 2000);
        // The test changes the record directly, so it raises the revision itself to mark the
        // change.
        ++s.revision;
        QCOMPARE(s.cardPhase, 1);
        // The left side of && is finished first, so animating already holds the answer of this
        // very call.
        QVERIFY(renderCacheKey(s, 2000, &animating) != still && animating);
        // The limit is inclusive: 2580 still counts as animating and 2581 no longer does.
        renderCacheKey(s, 2000 + 560 + 20, &animating);
        QVERIFY(animating);
        const QString after = renderCacheKey(s, 2000 + 560 + 21, &animating);
        QVERIFY(!animating);
        QCOMPARE(renderCacheKey(s, 60'000, &animating), after);
    }

    void preview()
    {
        // A quarter of the canvas: the point (1700, 925) below reads pixel (425, 231).
        const QImage picture = cardPreview(QStringLiteral("vask.comment.bubble"), QSize(480, 270));
        QCOMPARE(picture.size(), QSize(480, 270));
        // The bubble's white body at the lower right and nothing at the upper left.
        QVERIFY(nearColour(canvasPixel(picture, 1700, 925), QColor(255, 255, 255), 12));
        QCOMPARE(canvasPixel(picture, 100, 100).alpha(), 0);
    }
};

VASK_TEST_CLASS(CommentCardTest)
#include "tst_commentcards.moc"
