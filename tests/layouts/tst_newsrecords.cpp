// The news records: themes and backdrops, quote cards with the quote state of a Quote input,
// the news bar settings with their run-time part, and where an input is drawn. Defaults,
// equality that leaves the run-time members out, copies that share until written, and the
// replacement of live news bar settings that keeps animations running.
#include "common/enginerig.h"
#include "common/testmain.h"

#include "core/quotesettings.h"
#include "news/inputnewsjson.h"
#include "news/newsbarchange.h"
#include "news/newsbarlayout.h"
#include "news/newsgraphicsjson.h"
#include "news/newsmodule.h"
#include "news/newstheme.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <functional>

using namespace kelm;
using namespace kelm::news;

using BackdropEdit = std::function<void(Backdrop &)>;
using QuoteEdit = std::function<void(QuoteSettings &)>;
using BarEdit = std::function<void(NewsBarSettings &)>;
// The test tables carry the edit itself as a column, so these function types have to be known to
// Qt's meta-type system for addColumn and QFETCH.
Q_DECLARE_METATYPE(BackdropEdit)
Q_DECLARE_METATYPE(QuoteEdit)
Q_DECLARE_METATYPE(BarEdit)

namespace {

// One row of a defaults table; the expected value takes the field's own type so that the two
// variants compare like for like.
template <typename Actual, typename Expected>
void defaultRow(const char *field, const Actual &actual, const Expected &expected)
{
    // Converting the expected value to the type of the field keeps the QVariants comparable: for a
    // list size, a plain 0 becomes a qsizetype before it is stored. The name goes through "%s"
    // because addRow takes a format string.
    QTest::addRow("%s", field) << QVariant::fromValue(actual) << QVariant::fromValue(Actual(expected));
}

// QVariant columns let one table mix numbers, colours, rectangles and lists. This has to run
// before the first defaultRow call, since rows can only be filled once the columns exist.
void defaultColumns()
{
    QTest::addColumn<QVariant>("actual");
    QTest::addColumn<QVariant>("expected");
}

// Gives real encoded picture bytes, because the equality and JSON tests work on encoded data and
// the reader refuses bytes that are not a picture.
QByteArray pictureBytes(QSize size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer has to be open for writing before QImage::save can put anything into it. It
    // writes into bytes, which is declared first and so outlives it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Members other than id and text stay at their defaults, so two headlines made from the same
// arguments compare equal.
Headline headline(const QString &id, const QString &text)
{
    Headline h;
    h.id = id;
    h.text = text;
    return h;
}

// The text follows from the id, so calling this twice with the same ids gives equal lists. The
// tests use that to check that a list was left alone.
QList<Headline> headlines(const QStringList &ids)
{
    QList<Headline> list;
    for (const QString &id : ids)
        list << headline(id, QStringLiteral("text of ") + id);
    return list;
}

// Text that does not parse gives an empty object rather than an error, so a slip in a JSON literal
// reads as no keys given.
QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

// Many tests here are tables whose rows carry either a pair of values to compare or a small edit.
// The edit is applied to a copy of a filled record, and the row says whether the two must still be
// equal.
class NewsRecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Themes and backdrops.

    void themeAndBackdropDefaults_data()
    {
        defaultColumns();
        // Created without any arguments, so the rows below read exactly what the type's own
        // defaults give.
        const Backdrop b;
        defaultRow("backdrop type theme", b.type, 0);
        defaultRow("backdrop base", b.base, QColor(14, 38, 80));
        defaultRow("backdrop ink white", b.ink, QColor(Qt::white));
        defaultRow("backdrop opacity", b.opacity, 0.1);
        defaultRow("backdrop dim", b.dim, 0.55);
        defaultRow("backdrop blur", b.blur, 0.0);
        defaultRow("backdrop tone auto", b.tone, 0);
        defaultRow("backdrop input null", b.input, QUuid());
        defaultRow("backdrop custom text colour invalid", b.text.isValid(), false);
        // An unknown id does not fall back to a built-in theme. The result has an empty id and
        // mostly serves to be recognised by that, though bug, live, radius and sizes still hold
        // usable values.
        const NewsTheme none = findTheme(QStringLiteral("vask.nosuch"));
        defaultRow("unknown theme id empty", none.id, QString());
        defaultRow("unknown theme surface invalid", none.surface.isValid(), false);
        defaultRow("unknown theme pulloutInk invalid", none.pulloutInk.isValid(), false);
        defaultRow("unknown theme bug white", none.bug, QColor(255, 255, 255));
        defaultRow("unknown theme live", none.live, QColor(229, 50, 45));
        defaultRow("unknown theme radius", none.radius, 6.0);
        // sizes is a std::array; as a QList it can be compared inside a QVariant.
        defaultRow("unknown theme integers", QList<int>(none.sizes.begin(), none.sizes.end()),
                   QList<int>{160, 280, 420, 600, 80});
        // Lookup ignores letter case and surrounding blanks, and the "vask." prefix may be left
        // out.
        defaultRow("navy in capitals with a blank", findTheme(QStringLiteral("NAVY ")).id, QStringLiteral("vask.navy"));
        defaultRow("white with its prefix", findTheme(QStringLiteral(" vask.White")).id, QStringLiteral("vask.white"));
        defaultRow("short id", shortThemeId(QStringLiteral("vask.dark")), QStringLiteral("dark"));
        defaultRow("short id without prefix", shortThemeId(QStringLiteral("dark")), QStringLiteral("dark"));
        // Differs from the default radius of 6, so the value must come from the dark theme itself.
        defaultRow("dark radius", findTheme(QStringLiteral("dark")).radius, 2.0);
    }
    void themeAndBackdropDefaults()
    {
        QFETCH(QVariant, actual);
        QFETCH(QVariant, expected);
        QCOMPARE(actual, expected);
    }

    void backdropEquality_data()
    {
        QTest::addColumn<BackdropEdit>("edit");
        QTest::addColumn<bool>("equal");
        QTest::addRow("untouched copy") << BackdropEdit([](Backdrop &) {}) << true;
        QTest::addRow("imageFile only") << BackdropEdit([](Backdrop &b) { b.imageFile = QStringLiteral("a.jpg"); })
                                        << false;
        QTest::addRow("one byte of the photo") << BackdropEdit([](Backdrop &b) { b.imageData[3] = 'x'; }) << false;
        // The QByteArray is rebuilt from the raw bytes, so the two photos have separate storage.
        // Equality has to compare the content and not just the pointer.
        QTest::addRow("same photo bytes held apart")
            << BackdropEdit([](Backdrop &b) { b.imageData = QByteArray(b.imageData.constData(), b.imageData.size()); })
            << true;
        // Opacity is compared exactly; even a change far below what the JSON keeps makes two
        // backdrops differ.
        QTest::addRow("opacity by a millionth") << BackdropEdit([](Backdrop &b) { b.opacity += 1e-6; }) << false;
        QTest::addRow("input key") << BackdropEdit([](Backdrop &b) { b.input = QUuid::createUuid(); }) << false;
        QTest::addRow("style") << BackdropEdit([](Backdrop &b) { b.style = QStringLiteral("waves"); }) << false;
        QTest::addRow("secondary colour") << BackdropEdit([](Backdrop &b) { b.secondary = Qt::red; }) << false;
    }
    void backdropEquality()
    {
        QFETCH(BackdropEdit, edit);
        QFETCH(bool, equal);
        Backdrop a;
        a.type = 3;
        // The photo has to be there before the copy is made, because one of the edits writes to
        // its fourth byte.
        a.imageData = pictureBytes(QSize(8, 8), "PNG");
        Backdrop b = a;
        edit(b);
        QCOMPARE(a == b, equal);
        // Moving must carry the same members as copying, so the result of the comparison may not
        // change. b is not used after this.
        Backdrop moved = std::move(b);
        QCOMPARE(a == moved, equal);
    }

    void backdropColoursInEffect_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("palette");
        QTest::addColumn<bool>("own");
        QTest::addRow("theme without palette") << 0 << QString() << false;
        QTest::addRow("theme with palette") << 0 << QStringLiteral("sunset") << true;
        // A palette counts only for type 0. A solid backdrop with the same palette name still
        // reports the theme's two colours.
        QTest::addRow("solid with palette") << 1 << QStringLiteral("sunset") << false;
    }
    void backdropColoursInEffect()
    {
        QFETCH(int, type);
        QFETCH(QString, palette);
        QFETCH(bool, own);
        const NewsTheme navy = findTheme(QStringLiteral("navy"));
        Backdrop b;
        b.type = type;
        b.palette = palette;
        // Set in every row, including those that must ignore them, so a wrong choice between own
        // and theme colours shows up as a different value.
        b.primary = QColor(1, 2, 3);
        b.secondary = QColor(4, 5, 6);
        QCOMPARE(b.colour1(navy), own ? b.primary : navy.backdropA);
        QCOMPARE(b.colour2(navy), own ? b.secondary : navy.backdropB);
    }

    void themeCopyCarriesEveryMember()
    {
        NewsTheme source = findTheme(QStringLiteral("dark"));
        // These members have defaults even in an unknown theme, so a copy that skipped them could
        // still match by chance. Values of their own rule that out.
        source.bug = QColor(1, 1, 1);
        source.live = QColor(2, 2, 2);
        source.sizes = {1, 2, 3, 4, 5};
        // Starts out as another theme, so a member the assignment failed to carry would keep the
        // value of the white theme.
        NewsTheme copy = findTheme(QStringLiteral("white"));
        copy = source;
        QVERIFY(copy == source);
        // The colours are listed one by one instead of relying on operator== alone, which could
        // overlook the same member as the copy. The order has to match the expected list below.
        const QList<QColor> colours{copy.surface, copy.surface2, copy.ink, copy.ink2, copy.accent, copy.accentInk,
                                    copy.accentText, copy.card, copy.cardInk, copy.cardInk2, copy.cardAccentText,
                                    copy.highlight, copy.highlightInk, copy.ticker, copy.tickerInk, copy.tickerChip,
                                    copy.backdropA, copy.backdropB, copy.pullout, copy.pulloutInk, copy.bug, copy.live};
        const QList<QColor> expected{"#16181D", "#0D0F12", "#FFFFFF", "#A3A9B5", "#FFB020", "#16181D",
                                     "#FFC34D", "#1F2229", "#F3F4F6", "#A3A9B5", "#FFC34D", "#FFD23F",
                                     "#16181D", "#0A0B0E", "#E8EAEE", "#2A2E36", "#121418", "#2A2F38",
                                     "#FFB020", "#16181D", QColor(1, 1, 1), QColor(2, 2, 2)};
        QCOMPARE(colours, expected);
        QCOMPARE(copy.radius, 2.0);
        QCOMPARE(copy.sizes, (std::array<int, 5>{1, 2, 3, 4, 5}));
        copy.name = QStringLiteral("other");
        QVERIFY(!(copy == source)); // the name alone makes two themes differ
    }

    // A custom accent replaces the accent and keeps every text drawn with it readable.
    void accentKeepsTextReadable_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QColor>("accent");
        // Three themes with four accents give twelve rows. The accents are a bright yellow, a near
        // black, a middle grey and a pale blue, so both light and dark text colours are called
        // for.
        for (const char *theme : {"navy", "white", "dark"}) {
            for (const QColor &accent : {QColor("#FFFF00"), QColor("#101010"), QColor("#7F7F7F"), QColor("#E0F0FF")})
                QTest::addRow("%s %s", theme, qPrintable(accent.name())) << QString::fromLatin1(theme) << accent;
        }
    }
    void accentKeepsTextReadable()
    {
        QFETCH(QString, theme);
        QFETCH(QColor, accent);
        const NewsTheme base = findTheme(theme);
        const NewsTheme t = themeWithAccent(base, accent);
        // The chosen accent is kept as given; readability has to come from changing the text
        // colours used with it.
        QCOMPARE(t.accent, accent);
        // The three text colours are tested against the ground they belong to: accentInk on the
        // accent, accentText on the surface and cardAccentText on the card. A ratio of 4.5 is the
        // usual minimum for normal text.
        QVERIFY2(contrastRatio(t.accentInk, t.accent) >= 4.5, qPrintable(t.accentInk.name()));
        QVERIFY2(contrastRatio(t.accentText, t.surface) >= 4.5, qPrintable(t.accentText.name()));
        QVERIFY2(contrastRatio(t.cardAccentText, t.card) >= 4.5, qPrintable(t.cardAccentText.name()));
        QCOMPARE(t.surface, base.surface);
        // An invalid colour means no custom accent, so the theme comes back unchanged.
        QVERIFY(themeWithAccent(base, QColor()) == base);
        // Choosing the accent the theme already has must not rework the text colours that came
        // with it.
        QVERIFY(themeWithAccent(base, base.accent) == base);
    }

    void contrastOfKnownPairs()
    {
        // Luminance is 1 for white and 0 for black, and 0.05 is added to both: 1.05 / 0.05 = 21.
        // The swapped call below shows that the order of the colours does not matter.
        QCOMPARE(contrastRatio(Qt::white, Qt::black), 21.0);
        QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(contrastRatio(QColor("#336699"), QColor("#336699")), 1.0);
        // 0x77 is 119, and 119 / 255 = 0.467; the sRGB curve turns that into about 0.184. A plain
        // average of the channels would give 0.467 instead.
        QVERIFY(qAbs(relativeLuminance(QColor("#777777")) - 0.184) < 0.001);
        // A colour that already reaches the ratio stays as it is.
        QCOMPARE(ensureContrast(Qt::black, Qt::white, 4.5), QColor(Qt::black));
    }

    void backdropJsonComesBack()
    {
        Backdrop b;
        b.type = 3;
        b.pattern = 10;
        // More decimals than are written: opacity is kept to three places and blur to one, so the
        // value read back is 0.333.
        b.opacity = 0.3333333;
        b.imageData = pictureBytes(QSize(4, 4), "PNG");
        b.imageFile = QStringLiteral("/media/a.png");
        b.articlePhoto = true;
        b.dim = 0.9;
        b.blur = 12.34;
        b.tone = 3;
        b.text = QColor(10, 20, 30);
        b.palette = QStringLiteral("sea");
        b.primary = QColor(1, 2, 3);
        const QJsonObject written = writeBackdrop(b, true);
        QCOMPARE(written.value("opacity").toDouble(), 0.333);
        QCOMPARE(written.value("blur").toDouble(), 12.3);
        // Colours, inputs and styles that were never set leave no key behind.
        QVERIFY(!written.contains("secondary") && !written.contains("input") && !written.contains("style"));
        // The second argument decides whether the photo bytes are written. Without them the
        // document stays small, but the photo is not in it.
        QVERIFY(!writeBackdrop(b, false).contains("imageData"));
        Backdrop read;
        QString error;
        QVERIFY2(readBackdrop(written, read, Backdrop(), &error), qPrintable(error));
        // What comes back equals the original except for the two rounded numbers, so only those
        // are adjusted before comparing.
        Backdrop expected = b;
        expected.opacity = 0.333;
        expected.blur = 12.3;
        QVERIFY(read == expected);
        // Type 5 takes its picture from an input, so here the id of the input has to survive the
        // round trip.
        b.type = 5;
        b.input = QUuid::createUuid();
        QVERIFY(readBackdrop(writeBackdrop(b, false), read, Backdrop(), &error));
        QCOMPARE(read.input, b.input);
    }

    void backdropJsonRefusals_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        QTest::addRow("type") << QByteArray(R"({"type":"video"})")
                              << "background type must be theme, solid, pattern, photo, transparent, input or graphic.";
        QTest::addRow("pattern") << QByteArray(R"({"pattern":"stripes"})")
                                 << "pattern must be diagonal, dots, grid, radial, linear, world, paper, maplines, "
                                    "contour, desk, halftone or ruled.";
        // Just above the limit of 0.6, so a check that rounds or is too loose would let it
        // through.
        QTest::addRow("opacity") << QByteArray(R"({"opacity":0.61})") << "opacity must be 0 to 0.6.";
        QTest::addRow("dim") << QByteArray(R"({"dim":-0.1})") << "dim must be 0 to 0.9.";
        QTest::addRow("blur") << QByteArray(R"({"blur":41})") << "blur must be 0 to 40 px.";
        QTest::addRow("tone") << QByteArray(R"({"tone":"bright"})") << "tone must be auto, light, dark or custom.";
        QTest::addRow("photo that is none") << QByteArray(R"({"imageData":"bm90IGEgcGljdHVyZQ=="})")
                                            << "imageData is not a picture.";
    }
    void backdropJsonRefusals()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        Backdrop b;
        // Not the default type, so a reader that reset its output before failing would be noticed.
        b.type = 2;
        Backdrop read = b;
        QString error;
        QVERIFY(!readBackdrop(object(json), read, b, &error));
        QCOMPARE(error, message);
        // A refused document must leave the output as it was, so callers can go on using the old
        // value after an error.
        QVERIFY(read == b);
    }

    // Quote cards.

    void quoteDefaults_data()
    {
        defaultColumns();
        const QuoteContent c;
        // The enum is compared as an int, so the row stores a plain number in its QVariant.
        defaultRow("template sns", int(c.quoteTemplate), int(QuoteTemplate::Sns));
        // A new quote already has two speakers, both empty, so code may index speakers[0] and
        // speakers[1] on a fresh card. The equality fixture below does that with speakers[1].
        defaultRow("two speakers", c.speakers.size(), 2);
        defaultRow("speakers empty", c.speakers.at(0) == QuoteSpeaker() && c.speakers.at(1) == QuoteSpeaker(), true);
        defaultRow("outletMark", c.outletMark, true);
        defaultRow("animations", c.animations, true);
        defaultRow("continuation", c.continuation, true);
        defaultRow("highlightStep", c.highlightStep, true);
        defaultRow("verdict unproven", c.verdict, 5);
        defaultRow("itemSteps auto", c.itemSteps, -1);
        defaultRow("backdrop default", c.backdrop == Backdrop(), true);
        defaultRow("source unset", c.source == SourceInfo(), true);
        defaultRow("pull-out anchor", PullOut().anchor, -1);
        // Here the defaults belong to the settings around the card: the prepared cards, the
        // revision and the step and page counters.
        const QuoteSettings q;
        defaultRow("no prepared cards", q.articles.size(), 0);
        defaultRow("revision", q.revision, 1);
        defaultRow("one step", q.steps, 1);
        defaultRow("one page", q.pages, 1);
        defaultRow("previousStep", q.previousStep, -1);
        // A frame that was not found still has usable values: the full 1920 by 1080 canvas and a
        // crop of 0 to 1 in both directions, at weight 0.
        const FrameBox f;
        defaultRow("frame not found", f.found, false);
        defaultRow("frame full", f.fullFrame, true);
        defaultRow("frame rect", f.rect, QRectF(0, 0, 1920, 1080));
        defaultRow("frame crop", f.crop, QRectF(0, 0, 1, 1));
        defaultRow("frame weight", f.weight, 0.0);
    }
    void quoteDefaults()
    {
        QFETCH(QVariant, actual);
        QFETCH(QVariant, expected);
        QCOMPARE(actual, expected);
    }

    void quoteEquality_data()
    {
        QTest::addColumn<QuoteEdit>("edit");
        QTest::addColumn<bool>("equal");
        // The revision counts changes and is not part of the content, so two quotes that differ
        // only in it are equal.
        QTest::addRow("revision") << QuoteEdit([](QuoteSettings &q) { q.revision = 7; }) << true;
        QTest::addRow("step and page") << QuoteEdit([](QuoteSettings &q) {
            q.step = 3;
            q.steps = 9;
            q.page = 2;
            q.pages = 4;
        }) << true;
        // Members that follow playback are left out of equality. A new member of that kind belongs
        // in this row; a stored one needs a row that expects a difference.
        QTest::addRow("the other run-time members") << QuoteEdit([](QuoteSettings &q) {
            q.stepChangedAt = 123;
            q.previousStep = 1;
            q.overflow = true;
            q.layoutSync = 5;
            q.cardSwitches = 6;
        }) << true;
        // Unlike step and page above, stepStage and stepAnchor are stored, so a change in either
        // makes the quotes differ.
        QTest::addRow("stored step stage") << QuoteEdit([](QuoteSettings &q) { q.stepStage = 1; }) << false;
        QTest::addRow("stored step anchor") << QuoteEdit([](QuoteSettings &q) { q.stepAnchor = 1; }) << false;
        QTest::addRow("current card") << QuoteEdit([](QuoteSettings &q) { q.article = 2; }) << false;
        // Reaches four levels down, from card to speaker to highlight to end, to show that
        // equality compares nested lists by content.
        QTest::addRow("a speaker's highlight")
            << QuoteEdit([](QuoteSettings &q) { q.articles[1].speakers[1].highlights[0].end = 4; }) << false;
        QTest::addRow("a row's side") << QuoteEdit([](QuoteSettings &q) { q.current.items[0].side = 1; }) << false;
        QTest::addRow("one byte of the photo") << QuoteEdit([](QuoteSettings &q) { q.current.photoData[0] = 'x'; })
                                               << false;
        QTest::addRow("same photo bytes held apart") << QuoteEdit([](QuoteSettings &q) {
            q.current.photoData = QByteArray(q.current.photoData.constData(), q.current.photoData.size());
        }) << true;
        QTest::addRow("a mask's name") << QuoteEdit([](QuoteSettings &q) { q.current.source.masks[0].name = "x"; })
                                       << false;
        QTest::addRow("the backdrop's blur") << QuoteEdit([](QuoteSettings &q) { q.current.backdrop.blur = 1; })
                                             << false;
    }
    void quoteEquality()
    {
        QFETCH(QuoteEdit, edit);
        QFETCH(bool, equal);
        QuoteSettings a;
        // The edits index into items, masks, highlights and the photo without checking, so this
        // fixture has to fill those lists first.
        a.current.items << QuoteRow();
        a.current.photoData = pictureBytes(QSize(8, 8), "JPEG");
        a.current.source.masks << SourceMask();
        QuoteContent second;
        second.speakers[1].highlights << HighlightRange{0, 2};
        // Slot 1 holds the card with the highlight that one of the edits changes; slot 0 is a copy
        // of the current card.
        a.articles = {a.current, second, QuoteContent()};
        QuoteSettings b = a;
        edit(b);
        QCOMPARE(a == b, equal);
    }

    // A copy shares every list and picture until one side writes, and the writer's change
    // stays its own.
    void quoteCopiesShareUntilWritten()
    {
        QuoteSettings a;
        for (int i = 0; i < 5; ++i) {
            QuoteContent card;
            card.text = QString::number(i);
            // The cards get encoded picture data so that sharing can be seen through the address
            // of the bytes.
            card.imageData = pictureBytes(QSize(16, 16), "JPEG");
            a.articles << card;
        }
        QuoteSettings b = a;
        // Equal addresses prove that nothing was copied. constData() matters here, because the
        // non-const data() would detach the list and break the sharing being tested.
        QCOMPARE(b.articles.constData(), a.articles.constData());
        QCOMPARE(b.articles.at(2).imageData.constData(), a.articles.at(2).imageData.constData());
        // The non-const operator[] detaches the list of b before the write, so a keeps its old
        // card.
        b.articles[2].text = QStringLiteral("changed");
        QCOMPARE(a.articles.at(2).text, QStringLiteral("2"));
        QVERIFY(b.articles.constData() != a.articles.constData());
        // Detaching the list copies the cards, but the pictures inside are still shared. Changing
        // one text therefore does not duplicate the photos.
        QCOMPARE(b.articles.at(3).imageData.constData(), a.articles.at(3).imageData.constData());
        QVERIFY(!(a == b));
    }

    void cardSelection()
    {
        QuoteSettings q;
        // Without prepared cards the quote itself counts as the one item, so the list is never
        // empty.
        QCOMPARE(q.effectiveItems().size(), 1);
        for (const char *text : {"a", "b", "c"}) {
            QuoteContent card;
            card.text = QLatin1String(text);
            q.articles << card;
        }
        // Set to something other than 0 so that the reset by selectItem can be seen.
        q.stepStage = 2;
        // The last valid index is 2, so 9 becomes 2, and that card is copied into current.
        q.selectItem(9); // clamped to the last card, from its first page
        QCOMPARE(q.article, 2);
        QCOMPARE(q.current.text, QStringLiteral("c"));
        QCOMPARE(q.stepStage, 0);
        // current is a working copy. effectiveItems() already shows the edit in slot 2, while
        // articles keeps "c" until storeCurrentItem() writes it back.
        q.current.text = QStringLiteral("c2");
        QCOMPARE(q.effectiveItems().at(2).text, QStringLiteral("c2")); // the current card in its slot
        QCOMPARE(q.articles.at(2).text, QStringLiteral("c"));
        q.storeCurrentItem();
        QCOMPARE(q.articles.at(2).text, QStringLiteral("c2"));
        // With just one card in the list there is nothing to switch between, so storing empties
        // the list and the text lives on in current.
        q.articles = {q.current};
        q.storeCurrentItem(); // a single card is the quote itself
        QVERIFY(q.articles.isEmpty());
        QCOMPARE(q.effectiveItems().constFirst().text, QStringLiteral("c2"));
    }

    // Keys at their defaults stay out of the document; pictures inline are capped.
    void quoteDocument()
    {
        QuoteSettings q;
        // A fresh quote writes none of these keys. The reader has to supply the same defaults for
        // them, which the round trip below checks with only the backdrop type changed.
        QJsonObject written = writeQuote(q);
        QVERIFY(!written.contains("backdrop") && !written.contains("outletMark") && !written.contains("verdict"));
        q.current.backdrop.type = 1;
        written = writeQuote(q);
        QCOMPARE(written.value("backdrop").toObject().value("type").toString(), QStringLiteral("solid"));
        QuoteSettings read;
        QString error;
        // The base is a default quote, so keys that were left out are filled with defaults.
        QVERIFY2(readQuote(written, read, QuoteSettings(), &error), qPrintable(error));
        QVERIFY(read == q);

        // 17 MiB divided by 3 and times 4 is the length of base64 text for about 17 MiB of data.
        // The integer division comes first, so the length is a multiple of 4, and the decoded size
        // is just over the 16 MiB limit.
        const QString big = QString(17 * 1024 * 1024 / 3 * 4, QLatin1Char('A'));
        for (const char *key : {"imageData", "photoData"}) {
            QVERIFY(!readQuote(QJsonObject{{QLatin1String(key), big}}, read, q, &error));
            QCOMPARE(error, QStringLiteral("%1 is larger than 16 MiB.").arg(QLatin1String(key)));
        }
        // The same limit holds for a photo nested in the backdrop, and the message names the inner
        // key.
        QVERIFY(!readQuote(QJsonObject{{"backdrop", QJsonObject{{"imageData", big}}}}, read, q, &error));
        QCOMPARE(error, QStringLiteral("imageData is larger than 16 MiB."));
        QJsonArray cards;
        // 51 cards, one more than the 50 that are allowed.
        for (int i = 0; i < 51; ++i)
            cards.append(QJsonObject{{"text", QString::number(i)}});
        QVERIFY(!readQuote(QJsonObject{{"articles", cards}}, read, q, &error));
        QCOMPARE(error, QStringLiteral("At most 50 items."));
        // read was equal to q before the four refused calls, so it must still be.
        QVERIFY(read == q);
    }

    // News bars.

    void newsBarDefaults_data()
    {
        defaultColumns();
        // Covers the stored settings; the run-time part follows through the reference r, with
        // values that are not part of the document's defaults.
        const NewsBarSettings s;
        defaultRow("top", s.top, true);
        defaultRow("headline", s.headline, true);
        defaultRow("ticker", s.ticker, true);
        defaultRow("headlineIn", s.headlineIn, true);
        defaultRow("clock", s.clock, true);
        defaultRow("animations", s.animations, true);
        defaultRow("row B", int(s.row), 1);
        defaultRow("autoSeconds", s.autoSeconds, 10);
        defaultRow("tickerSeconds", s.tickerSeconds, 7);
        defaultRow("tickerSpeed", s.tickerSpeed, 100);
        defaultRow("clockFormat", s.clockFormat, QStringLiteral("HH:mm"));
        defaultRow("weatherSeconds", s.weatherSeconds, 4);
        defaultRow("weatherRefresh", s.weatherRefresh, 20);
        // No palette colour is set at the start, which isUnset() reports as a whole.
        defaultRow("colours unset", s.colours.isUnset(), true);
        const NewsBarRuntimeState &r = s.runtime;
        defaultRow("revision", r.revision, 1);
        defaultRow("previousHeadline", r.previousHeadline, -1);
        // A start value far in the past keeps a new bar from looking as if something had just
        // changed at time 0. The ticker's time is the exception and starts at 0.
        const QList<qint64> times{r.headlineChangedAt, r.headlineInChangedAt, r.breakingChangedAt,
                                  r.topicChangedAt,    r.contentChangedAt,    r.lookChangedAt};
        defaultRow("every change time long past", times, QList<qint64>(6, -1000000));
        defaultRow("ticker rotation from zero", r.tickerChangedAt, 0);
        defaultRow("reserved value", r.reservedTime, 0);
        defaultRow("one headline line", r.headlineLines, 1);
        const TickerItem item;
        defaultRow("ticker item max", item.max, 5);
        defaultRow("ticker item refresh", item.refresh, 15);
        defaultRow("ticker item press", item.press, true);
    }
    void newsBarDefaults()
    {
        QFETCH(QVariant, actual);
        QFETCH(QVariant, expected);
        QCOMPARE(actual, expected);
    }

    void newsBarEquality_data()
    {
        QTest::addColumn<BarEdit>("edit");
        QTest::addColumn<bool>("equal");
        // Measurements, change times and resolved ticker lines may differ freely: they belong to
        // the running bar and not to what was set.
        QTest::addRow("run-time part") << BarEdit([](NewsBarSettings &s) {
            s.runtime.revision = 9;
            s.runtime.headlineChangedAt = 5;
            s.runtime.topicWidth = 120;
            s.runtime.tickerLines << TickerLine();
            s.runtime.weatherStale = true;
        }) << true;
        QTest::addRow("a headline's chip") << BarEdit([](NewsBarSettings &s) { s.items[1].chip = 2; }) << false;
        // The edit can only make a difference because a headline is approved by default.
        QTest::addRow("a headline's status") << BarEdit([](NewsBarSettings &s) { s.items[0].approved = false; })
                                             << false;
        QTest::addRow("one colour") << BarEdit([](NewsBarSettings &s) { s.colours.liveChipText = Qt::red; }) << false;
        QTest::addRow("a ticker item") << BarEdit([](NewsBarSettings &s) { s.tickerItems[0].press = false; }) << false;
        QTest::addRow("a city") << BarEdit([](NewsBarSettings &s) { s.cities[0].temperature = 21; }) << false;
        QTest::addRow("fixed clock") << BarEdit([](NewsBarSettings &s) { s.fixedClock = QStringLiteral("9:05"); })
                                     << false;
        QTest::addRow("design") << BarEdit([](NewsBarSettings &s) { s.design = 4; }) << false;
    }
    void newsBarEquality()
    {
        QFETCH(BarEdit, edit);
        QFETCH(bool, equal);
        NewsBarSettings a;
        // Two headlines, a ticker item and a city have to exist, since the edits write to
        // items[1], tickerItems[0] and cities[0].
        a.items = headlines({"h1", "h2"});
        a.tickerItems << TickerItem();
        a.cities << WeatherCity();
        NewsBarSettings b = a;
        // Checked before the edit, while both sides still share one list. The last comparison then
        // shows that the edit detached the copy and left the original alone.
        QCOMPARE(b.items.constData(), a.items.constData());
        edit(b);
        QCOMPARE(a == b, equal);
        QCOMPARE(a.items, headlines({"h1", "h2"})); // the copy's edit stays its own
    }

    void palettesAndCurrentHeadline()
    {
        NewsBarPalette a;
        NewsBarPalette b;
        QVERIFY(a == b && a.isUnset() && b.isUnset());
        // One valid colour is enough for a palette to count as set and to differ from an empty
        // one.
        b.clock = QColor("#123456");
        QVERIFY(!(a == b) && !b.isUnset());

        NewsBarSettings s;
        // Without headlines there is no current one and the pointer is null, so callers have to
        // test it before use.
        QVERIFY(!s.currentHeadline());
        s.items = headlines({"h1", "h2", "h3"});
        // The index is clamped on reading: 7 gives the last of three headlines and -2 the first.
        s.current = 7;
        QCOMPARE(s.currentHeadline()->id, QStringLiteral("h3"));
        s.current = -2;
        QCOMPARE(s.currentHeadline()->id, QStringLiteral("h1"));
        // The number starts at the count plus one. Two headlines give h3, although h2 is free as
        // well; in the next line h3 and h4 are taken, so the result moves on to h5.
        QCOMPARE(newHeadlineId(headlines({"h4", "h1"})), QStringLiteral("h3"));
        QCOMPARE(newHeadlineId(headlines({"h3", "h4"})), QStringLiteral("h5"));
    }

    void compositionAndDesign_data()
    {
        QTest::addColumn<bool>("headline");
        QTest::addColumn<bool>("ticker");
        QTest::addColumn<int>("placement");
        QTest::addColumn<int>("composition");
        QTest::addColumn<int>("design");
        QTest::addRow("both, attached") << true << true << 2 << 0 << 5;
        // Neither bar gives the same composition value as both bars, 0, so the number alone does
        // not tell that something is shown.
        QTest::addRow("neither, bottom") << false << false << 0 << 0 << 0;
        QTest::addRow("headline only, tag") << true << false << 1 << 1 << 0;
        QTest::addRow("ticker only, attached") << false << true << 2 << 2 << 5;
    }
    void compositionAndDesign()
    {
        QFETCH(bool, headline);
        QFETCH(bool, ticker);
        QFETCH(int, placement);
        QFETCH(int, composition);
        QFETCH(int, design);
        NewsBarSettings s;
        s.headline = headline;
        s.ticker = ticker;
        s.placement = placement;
        // Design 5 is set in each row, but it takes effect only with placement 2; with the others
        // the effective design is 0.
        s.design = 5;
        QCOMPARE(s.composition(), composition);
        QCOMPARE(s.effectiveDesign(), design);
    }

    // New settings over live ones keep the measurements and the change times of what stayed,
    // and time what changed.
    void replacementKeepsTheRunTimePart()
    {
        NewsBarSettings live;
        live.items = headlines({"h1", "h2", "h3"});
        live.current = 1;
        live.topic = QStringLiteral("선거");
        // Distinct values in the run-time part, so that a member that was reset or swapped during
        // the replacement can be told apart.
        live.runtime.headlineChangedAt = 4000;
        live.runtime.tickerChangedAt = 3000;
        live.runtime.topicWidth = 210;
        live.runtime.programBugWidth = 180;
        live.runtime.channelBugWidth = 96;
        live.runtime.measured = true;
        TickerLine line;
        line.text = QStringLiteral("resolved");
        live.runtime.tickerLines << line;

        NewsBarSettings next;
        QString error;
        // Reads the document on top of the live settings, so keys it does not name keep their live
        // values and only the channel bug changes.
        QVERIFY(readNewsBar(object(R"({"channelBug":"VASK"})"), next, live, &error));
        // The change is made at 9000, yet the headline and ticker times must stay at 4000 and
        // 3000. Taking over the new time would restart animations of parts that did not change.
        replaceNewsBarSettings(live, next, 9000);
        QCOMPARE(live.channelBug, QStringLiteral("VASK"));
        QCOMPARE(live.runtime.headlineChangedAt, 4000);
        QCOMPARE(live.runtime.tickerChangedAt, 3000);
        QCOMPARE(live.runtime.topicWidth, 210.0);
        QCOMPARE(live.runtime.programBugWidth, 180.0);
        // The measured width stays even though the channel bug's text is new.
        QCOMPARE(live.runtime.channelBugWidth, 96.0);
        QVERIFY(live.runtime.measured);
        QCOMPARE(live.runtime.tickerLines, QList<TickerLine>{line});
        // The revision goes from its default of 1 to 2, as each replacement adds one.
        QCOMPARE(live.runtime.revision, 2);

        QVERIFY(readNewsBar(object(R"({"current":0,"topic":"속보","breaking":true})"), next, live, &error));
        replaceNewsBarSettings(live, next, 9500);
        // The headline moved from index 1 to 0, so the previous index is 1 and the direction is
        // -1, meaning backwards.
        QCOMPARE(live.runtime.previousHeadline, 1);
        QCOMPARE(live.runtime.headlineDirection, -1);
        QCOMPARE(live.runtime.headlineChangedAt, 9500);
        QCOMPARE(live.runtime.contentChangedAt, 9500);
        // The old topic is kept next to the new one, together with the time of the change, so both
        // are known during the transition.
        QCOMPARE(live.runtime.previousTopic, QStringLiteral("선거"));
        QCOMPARE(live.runtime.topicChangedAt, 9500);
        QCOMPARE(live.runtime.breakingChangedAt, 9500);
        // Neither replacement touched the look, so its time is still the default far in the past.
        QCOMPARE(live.runtime.lookChangedAt, -1000000);
        QCOMPARE(live.runtime.topicWidth, 210.0);
        QCOMPARE(live.runtime.revision, 3);
    }

    // An applied staged copy keeps the live current headline by its id, and the live headlineIn
    // and breaking.
    void stagedCopyFollowsTheCurrentHeadline_data()
    {
        QTest::addColumn<QStringList>("staged");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("headlineMoved");
        // The live headline is h2 at index 1. In this staged list h2 sits at index 2, so the index
        // follows it and the change time stays.
        QTest::addRow("moved down the list") << QStringList{"h0", "h1", "h2", "h3"} << 2 << false;
        QTest::addRow("moved up the list") << QStringList{"h2", "h3"} << 0 << false;
        // h2 is missing, so index 1 is kept and now points to h3. That is another headline, so the
        // change time has to move.
        QTest::addRow("gone: the index, clamped") << QStringList{"h1", "h3"} << 1 << true;
        // Index 1 does not exist in a list of one, so it is clamped to 0.
        QTest::addRow("gone: index beyond the list") << QStringList{"h9"} << 0 << true;
        QTest::addRow("empty list") << QStringList{} << 0 << true;
    }
    void stagedCopyFollowsTheCurrentHeadline()
    {
        QFETCH(QStringList, staged);
        QFETCH(int, current);
        QFETCH(bool, headlineMoved);
        NewsBarSettings live;
        live.items = headlines({"h1", "h2", "h3"});
        live.current = 1;
        live.headlineIn = false;
        live.breaking = true;
        live.runtime.headlineChangedAt = 100;
        live.runtime.topicWidth = 150;
        NewsBarSettings copy = live;
        copy.items = headlines(staged);
        // current, headlineIn and breaking are set against the live values on purpose. If applying
        // the copy took any of them over, the checks below would fail.
        copy.current = 0;
        copy.headlineIn = true;
        copy.breaking = false;
        // The staged copy knows no measurements or times, so a topic width of 150 afterwards can
        // only come from the live settings.
        copy.runtime = NewsBarRuntimeState();
        applyStagedNewsBar(live, copy, 800);
        QCOMPARE(live.items, copy.items);
        QCOMPARE(live.current, current);
        QVERIFY(!live.headlineIn);
        QVERIFY(live.breaking);
        QCOMPARE(live.runtime.topicWidth, 150.0);
        // 800 is the time handed to applyStagedNewsBar; 100 is the old time of a headline that is
        // still the same one.
        QCOMPARE(live.runtime.headlineChangedAt, headlineMoved ? 800 : 100);
        QCOMPARE(live.runtime.revision, 2);
    }

    // People and outlets of a production are read up to their caps, so that a production with
    // hundreds of thousands of them opens and answers GET /api at once.
    void librariesStopAtTheirCaps()
    {
        QJsonArray people;
        QJsonArray outlets;
        // Ten entries beyond the cap, so that reading has something to leave out.
        for (int i = 0; i < news::kMaxNewsPeople + 10; ++i)
            people.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("p%1").arg(i)}, {QStringLiteral("name"), QStringLiteral("Kim")}});
        for (int i = 0; i < news::kMaxNewsOutlets + 10; ++i)
            outlets.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("o%1").arg(i)}, {QStringLiteral("name"), QStringLiteral("KBC")}});
        // ignoreMessage has to come before the call that warns, and the test fails if the warning
        // does not appear. The number is written out, so a change of the cap needs these texts
        // changed too.
        QTest::ignoreMessage(QtWarningMsg, "News people list: only the first 2000 people are read");
        QCOMPARE(news::readPeopleList(people).size(), news::kMaxNewsPeople);
        QTest::ignoreMessage(QtWarningMsg, "News outlet list: only the first 500 outlets are read");
        QCOMPARE(news::readOutletList(outlets).size(), news::kMaxNewsOutlets);

        // The second half checks the same cap for a command: reading stops at the limit, and
        // adding must not go past it either.
        testing::EngineRig rig;
        rig.addModule<news::NewsModule>();
        QTest::ignoreMessage(QtWarningMsg, "News people list: only the first 2000 people are read");
        // Puts exactly 2000 people into the state directly, which is quicker than adding them one
        // by one. Reading warns again, so the message is announced a second time above.
        rig.engine->mutableState().newsGraphics.people = news::readPeopleList(people);
        QCOMPARE(rig.call(QStringLiteral("PersonAdd"), {}, QStringLiteral("{\"name\":\"Kim\"}")).message,
                 QStringLiteral("The people list holds at most 2000 entries."));
        // With one person removed there are 1999, so the same call now succeeds. This shows that
        // the refusal came from the cap and not from the request.
        rig.engine->mutableState().newsGraphics.people.removeLast();
        QVERIFY(rig.call(QStringLiteral("PersonAdd"), {}, QStringLiteral("{\"name\":\"Kim\"}")).ok);
    }
};

// As the class with Q_OBJECT is defined in this source file, its moc output is included below,
// where the class is already known.
VASK_TEST_CLASS(NewsRecordsTest)
#include "tst_newsrecords.moc"
