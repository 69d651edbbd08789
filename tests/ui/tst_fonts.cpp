/*
 * Checks the application's fonts from the font data up to the pictures drawn with it. The style is
 * applied once before the first test, and from then on the results depend on one process-wide UI
 * language. Tests set that language before asking for families, fonts or web stacks, and the
 * cleanup puts Korean back after each test and each data row. Wherever a silent font substitution
 * could hide a fault, the tests ask for the font actually matched, the raw face or the drawn
 * pixels, and not just the requested name.
 */
#include "common/testmain.h"

#include "news/newspictures.h"
#include "ui/theme/appstyle.h"
#include "ui/theme/fonts.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTest>

namespace {

const QString kKorean = QStringLiteral("Noto Sans KR");

// White on black makes brightness a measure of ink. Size, alignment and background are fixed, so
// two pictures differ only when the drawn glyphs do.
QImage renderText(const QFont &font, const QString &text)
{
    QImage image(400, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

// Counts pixels brighter than half. On a black background with white text one channel is enough,
// and the faint edges from smoothing are left out.
int inkedPixels(const QImage &image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            inked += qRed(image.pixel(x, y)) > 128 ? 1 : 0;
    }
    return inked;
}

} // namespace

// The interface's fonts: the compiled-in Korean faces, the family lists per UI language, the UI
// font of a size, and Korean text drawn with the Korean face.
class FontTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Sets the application font, whose family list later tests compare with, so it has to run
    // before any of them.
    void initTestCase() { kelm::ui::applyApplicationStyle(*qApp); }
    // The language is global and Qt Test calls this after each data row. Without it a "ja" or
    // "zh_CN" row would change the fonts seen by the tests that follow.
    void cleanup() { kelm::ui::setUiLanguage(QStringLiteral("ko")); }

    void koreanFacesComeFromTheResources()
    {
        QVERIFY(kelm::ui::koreanFontReady());
        QVERIFY(QFontDatabase::families().contains(kKorean));
        const QStringList styles = QFontDatabase::styles(kKorean);
        // On failure the message lists the styles that were found, which tells a missing face from
        // one registered under another name.
        QVERIFY2(styles.contains(QStringLiteral("Regular")) && styles.contains(QStringLiteral("Medium"))
                     && styles.contains(QStringLiteral("Bold")),
                 qPrintable(styles.join(',')));
        // Already there: a second load registers nothing more and still says yes.
        QVERIFY(kelm::ui::loadKoreanFonts());
        QCOMPARE(QFontDatabase::styles(kKorean), styles);
        QVERIFY(QFile::exists(QStringLiteral(":/fonts/NotoSansKR-OFL.txt")));

        QFile face(QStringLiteral(":/fonts/NotoSansKR-Regular.otf"));
        QVERIFY(face.open(QIODevice::ReadOnly));
        // The raw face is read straight from the resource bytes. A QFont would fill missing
        // characters from other fonts, and then the checks below would say nothing about this
        // file.
        const QRawFont raw(face.readAll(), 20);
        QVERIFY(raw.isValid());
        QCOMPARE(raw.familyName(), kKorean);
        // Cut down to Hangul, Latin and punctuation: no Han characters.
        for (char32_t ch : {U'가', U'힣', U'ㄱ', U'A', U'é', U'…', U'·', U'✓'})
            QVERIFY2(raw.supportsCharacter(ch), qPrintable(QString::number(uint(ch), 16)));
        // Han characters have to come from a fallback family, so the lists tested below must keep
        // CJK families besides this one.
        QVERIFY(!raw.supportsCharacter(U'中'));
    }

    // Clocks, dates and scores change digits in place: in every weight the news draws with, the
    // ten digits of the Korean face have one advance.
    void newsDigitsHaveOneWidth()
    {
        QVERIFY(kelm::ui::koreanFontReady());
        // Each weight is checked on its own, because digits that line up in one face need not do
        // so in another.
        for (const int weight : {400, 500, 700, 800, 900}) {
            const QFont font = kelm::news::newsFont(48, weight);
            // QFontInfo gives the family that was really matched. The font itself would only
            // repeat the name asked for, even if another one stood in.
            QCOMPARE(QFontInfo(font).family(), kKorean);
            const QFontMetricsF metrics(font);
            const double zero = metrics.horizontalAdvance(QStringLiteral("0"));
            for (const QChar digit : QStringLiteral("123456789"))
                QCOMPARE(metrics.horizontalAdvance(digit), zero);
            // Digits set in a row must add up the same way: both strings have four digits and one
            // colon, so a clock does not shift when its time changes.
            QCOMPARE(metrics.horizontalAdvance(QStringLiteral("10:11")), metrics.horizontalAdvance(QStringLiteral("18:48")));
        }
    }

    void koreanTextUsesTheKoreanFace()
    {
        const QFont font = kelm::ui::uiFont(20);
        const QFontInfo info(font);
        QCOMPARE(info.family(), kKorean);
        const QRawFont raw = QRawFont::fromFont(font);
        const QString text = QString::fromUtf8("라이브 방송 스위처");
        // Spaces are passed over; every other character must be in the face itself, with no help
        // from a fallback.
        for (const QChar ch : text)
            QVERIFY(ch.isSpace() || raw.supportsCharacter(ch));

        // Boxes would make every syllable alike: each one draws its own shape.
        const QImage ga = renderText(font, QString::fromUtf8("가"));
        const QImage hiit = renderText(font, QString::fromUtf8("힣"));
        const QImage ssi = renderText(font, QString::fromUtf8("씨"));
        // Rules out an empty picture. Blank drawings would also be alike, but this gives the
        // plainer failure.
        QVERIFY(inkedPixels(ga) > 20);
        QVERIFY(ga != hiit && ga != ssi && hiit != ssi);
        // The glyph outlines themselves come from the face.
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUtf8("가"));
        QCOMPARE(glyphs.size(), 1);
        // Index 0 is the glyph a font uses for characters it does not have, so a nonzero index
        // means the syllable was really found.
        QVERIFY(glyphs.first() != 0);
        QVERIFY(!raw.pathForGlyph(glyphs.first()).isEmpty());
    }

    // The first column is the leading family and the fallback is the one right after it. Only the
    // exact codes "ja" and "zh_CN" count as CJK: "zh_TW" and the capital "ZH_CN" get the same
    // lists as Korean and English.
    void familyLists_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<bool>("cjk");
        QTest::addRow("ko") << "ko" << kKorean << "Malgun Gothic" << false;
        QTest::addRow("en") << "en" << kKorean << "Malgun Gothic" << false;
        QTest::addRow("ja") << "ja" << "Segoe UI" << "Yu Gothic UI" << true;
        QTest::addRow("zh_CN") << "zh_CN" << "Segoe UI" << "Microsoft YaHei UI" << true;
        QTest::addRow("zh_TW") << "zh_TW" << kKorean << "Malgun Gothic" << false;
        QTest::addRow("ZH_CN") << "ZH_CN" << kKorean << "Malgun Gothic" << false;
    }

    void familyLists()
    {
        QFETCH(QString, language);
        QFETCH(QString, first);
        QFETCH(QString, fallback);
        QFETCH(bool, cjk);
        kelm::ui::setUiLanguage(language);
        QCOMPARE(kelm::ui::isCjkUiLanguage(), cjk);
        const QStringList families = kelm::ui::uiFontFamilies();
        QCOMPARE(families.first(), first);
        QCOMPARE(families.at(1), fallback);
        // The list is one leading family followed by the shared fallbacks, so entries 1 to 6 must
        // equal the first six fallbacks in the same order.
        QCOMPARE(families.mid(1, 6), kelm::ui::cjkFallbackFamilies().mid(0, 6));
        // Linux stand-ins follow the original families, the language's own script first.
        QVERIFY(families.contains(QStringLiteral("Noto Sans CJK KR")));
        const QStringList mono = kelm::ui::monospaceFamilies(QString());
        QCOMPARE(mono.first(), QStringLiteral("Consolas"));
        // Compares two yes/no answers: the Korean face is second for "ko", where cjk is false, and
        // must not be second for "ja".
        QCOMPARE(mono.at(1) == kKorean, !cjk);
        // A family passed in goes to the front of the list; the empty string above leaves Consolas
        // there.
        QCOMPARE(kelm::ui::monospaceFamilies(QStringLiteral("DejaVu Sans Mono")).first(), QStringLiteral("DejaVu Sans Mono"));
    }

    // The language's own script leads, Korean comes next, then the remaining one: Japanese,
    // Korean, Chinese for "ja" and Chinese, Korean, Japanese for "zh_CN". Other languages, such as
    // "de", start with Korean. Entry 6 is the first of the Noto families and follows the same
    // script.
    void fallbackOrder()
    {
        kelm::ui::setUiLanguage(QStringLiteral("ja"));
        QCOMPARE(kelm::ui::cjkFallbackFamilies().mid(0, 6),
                 QStringList({"Yu Gothic UI", "Meiryo UI", "Meiryo", "Malgun Gothic", "Microsoft YaHei UI", "Microsoft YaHei"}));
        QCOMPARE(kelm::ui::cjkFallbackFamilies().at(6), QStringLiteral("Noto Sans CJK JP"));
        kelm::ui::setUiLanguage(QStringLiteral("zh_CN"));
        QCOMPARE(kelm::ui::cjkFallbackFamilies().mid(0, 6),
                 QStringList({"Microsoft YaHei UI", "Microsoft YaHei", "Malgun Gothic", "Yu Gothic UI", "Meiryo UI", "Meiryo"}));
        QCOMPARE(kelm::ui::cjkFallbackFamilies().at(6), QStringLiteral("Noto Sans CJK SC"));
        kelm::ui::setUiLanguage(QStringLiteral("de"));
        QCOMPARE(kelm::ui::cjkFallbackFamilies().mid(0, 6),
                 QStringList({"Malgun Gothic", "Yu Gothic UI", "Meiryo UI", "Meiryo", "Microsoft YaHei UI", "Microsoft YaHei"}));
        QCOMPARE(kelm::ui::cjkFallbackFamilies().at(6), QStringLiteral("Noto Sans CJK KR"));
    }

    // Bold depends on size and language: for Korean and English, small bold text gets the medium
    // weight 500, at 13 pixels for "ko", while 14 already gets 700. Japanese and Chinese stay at
    // 700 even at 12 and 13.
    void uiFontWeights_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("hinting");
        // The rows on either side of the switch are 16 pixels, still with default hinting, and 17,
        // with vertical hinting.
        const int vertical = QFont::PreferVerticalHinting, byDefault = QFont::PreferDefaultHinting;
        QTest::addRow("ko 13 bold") << "ko" << 13 << true << 500 << byDefault;
        QTest::addRow("ko 14 bold") << "ko" << 14 << true << 700 << byDefault;
        QTest::addRow("ko 20 regular") << "ko" << 20 << false << 400 << vertical;
        QTest::addRow("ko 17") << "ko" << 17 << false << 400 << vertical;
        QTest::addRow("ko 16") << "ko" << 16 << false << 400 << byDefault;
        QTest::addRow("ja 12 bold") << "ja" << 12 << true << 700 << byDefault;
        QTest::addRow("zh_CN 13 bold") << "zh_CN" << 13 << true << 700 << byDefault;
        QTest::addRow("en 12 bold") << "en" << 12 << true << 500 << byDefault;
    }

    void uiFontWeights()
    {
        QFETCH(QString, language);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(int, weight);
        QFETCH(int, hinting);
        kelm::ui::setUiLanguage(language);
        const QFont font = kelm::ui::uiFont(pixels, bold);
        QCOMPARE(font.pixelSize(), pixels);
        QCOMPARE(int(font.weight()), weight);
        QCOMPARE(int(font.hintingPreference()), hinting);
        // The application font's family list carries over.
        QCOMPARE(font.families(), QApplication::font().families());
    }

    void dialogAndMonospaceFonts()
    {
        const QFont dialog = kelm::ui::dialogFont();
        QCOMPARE(dialog.pixelSize(), 13);
        QCOMPARE(int(dialog.weight()), 400);
        QCOMPARE(dialog.families(), QApplication::font().families());
        const QFont mono = kelm::ui::monospaceFont();
        const QString system = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
        // The font puts the system's fixed-width family first, unlike the plain family list, which
        // starts with Consolas when no family is given.
        QCOMPARE(mono.families().first(), system);
        // Keeps Hangul in fixed-width text in the interface's own Korean face, since a monospace
        // family may have no Hangul.
        QVERIFY(mono.families().contains(kKorean));
    }

    // The stacks are compared as whole strings, so quotes, commas and order all count. "fr" has no
    // stack of its own and gets the Korean one. The Japanese and Chinese stacks put their own
    // script's families ahead of the Korean face, and all of them end in generic families.
    void webStacks_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("stack");
        QTest::addRow("ja") << "ja"
                            << "'Hiragino Sans','Yu Gothic UI','Meiryo','Noto Sans KR','Noto Sans CJK JP',system-ui,sans-serif";
        QTest::addRow("zh_CN") << "zh_CN"
                               << "'PingFang SC','Microsoft YaHei UI','Microsoft YaHei','Noto Sans KR','Noto Sans CJK SC',"
                                  "system-ui,sans-serif";
        QTest::addRow("ko") << "ko"
                            << "'Noto Sans KR','Malgun Gothic','Apple SD Gothic Neo','Noto Sans CJK KR',system-ui,sans-serif";
        QTest::addRow("fr") << "fr"
                            << "'Noto Sans KR','Malgun Gothic','Apple SD Gothic Neo','Noto Sans CJK KR',system-ui,sans-serif";
    }

    void webStacks()
    {
        QFETCH(QString, language);
        QFETCH(QString, stack);
        kelm::ui::setUiLanguage(language);
        QCOMPARE(kelm::ui::webFontStack(), stack);
    }
};

VASK_TEST_CLASS(FontTest)
#include "tst_fonts.moc"
