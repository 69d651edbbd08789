// An input's source credit and picture masks: the JSON reader's limits and refusals, the writer's
// form, the engine function "SourceSet", and the masks on the composed program picture.
#include "common/modulechangespy.h"
#include "common/testmain.h"
#include "core/engine.h"
#include "news/inputnewsjson.h"
#include "news/newsmodule.h"
#include "news/newsruntime.h"
#include "news/sourceinfo.h"
#include "render/cpucompositor.h"
#include "renderfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace kelm;
using namespace rendertest;

namespace {

// Text that is not valid JSON, or not an object, gives an empty object. A slip in a table row
// would therefore be read as "{}" and not reported here.
QJsonObject maskJson(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The member at a path like "masks/0/w" ("" for the whole object).
QJsonValue maskJsonAt(const QJsonObject &object, const QString &path)
{
    // Each part of the path steps one level down: "masks/0/w" takes the member masks, then element
    // 0, then the member w. A step that leads nowhere gives an undefined value, which equals no
    // expected one.
    QJsonValue value = object;
    for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        bool index = false;
        // A part that reads as a number is taken as an array index, so a member whose name is a
        // number cannot be reached.
        const int n = part.toInt(&index);
        value = index ? value.toArray().at(n) : value.toObject().value(part);
    }
    return value;
}

// The masks are small and valid, so only their number can make the reader refuse the list.
QString maskListValue(int count)
{
    QStringList masks;
    for (int i = 0; i < count; ++i)
        masks << QStringLiteral("{\"x\":0.1,\"y\":0.1,\"w\":0.1,\"h\":0.1}");
    return QStringLiteral("{\"masks\":[%1]}").arg(masks.join(QLatin1Char(',')));
}

// One black and white pixel after another: any blur or mosaic turns it grey.
QImage maskChecker(QSize size)
{
    // All pixels are opaque, so the premultiplied format leaves black and white exactly as they
    // are set.
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return picture;
}

// Input 1 shows a fixed picture on program, composed by the CPU compositor.
struct MaskedProgram : kelm::testing::EngineRig
{
    // The test keeps its own share of the runtime, so it can read the revision that the module
    // works with.
    std::shared_ptr<news::Runtime> runtime = std::make_shared<news::Runtime>();
    news::NewsModule &news = addModule<news::NewsModule>();
    MediaCache cache;
    // Declared after cache, because the constructor passes the cache's address to it.
    CpuCompositor compositor;

    explicit MaskedProgram(const QImage &picture)
        : cache(*engine, picture.size()), compositor(&cache, picture.size())
    {
        news.runtime = runtime;
        addInputs(2, QStringLiteral("Camera"), InputKind::Capture);
        // The cache learns of the new inputs before a picture is set by key, and update follows
        // once the picture is there.
        cache.syncInputs();
        cache.setImage(key(1), picture);
        cache.update();
        // Only input 1 gets a picture and goes on program; input 2 exists to show that masks do
        // not spread.
        engine->mutableState().output = key(1);
    }
    // Goes through the engine's function call and not straight to the module, so finding the input
    // and parsing the value are tested too.
    FunctionResult sourceSet(const QString &value, int n = 1)
    {
        return engine->executeFunction(QStringLiteral("SourceSet"), key(n).toString(QUuid::WithoutBraces), value,
                                       QString(), QString(), QString(), 0);
    }
    // The scenes are taken from the engine anew on each call, so a mask set in between shows in
    // the next picture. The image can only be fetched after render has drawn it.
    QImage program()
    {
        compositor.render(engine->programScene(), engine->previewScene(), 1, 0);
        return *compositor.cpuImage(false);
    }
};

} // namespace

class SourceMasksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A row with an error expects a refusal and leaves path and written blank. A row without one
    // names a place in the written record and the JSON expected there.
    void readerLimitsAndRefusals_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error"); // empty: read
        QTest::addColumn<QString>("path");  // of the written record
        QTest::addColumn<QString>("written");
        // Fourteen Korean syllables and sixteen letters, 30 characters in all, longer than each
        // limit tested. The limits count characters and not bytes: 16 keeps the syllables and
        // "AB".
        const QString cut = QStringLiteral("가나다라마바사아자차카타파하ABCDEFGHIJKLMNOP");
        // The spaces around the name are trimmed before the cut; otherwise the two leading ones
        // would use up part of the 16.
        QTest::addRow("provider cut to 16") << QStringLiteral("{\"provider\":\"  %1 \"}").arg(cut) << ""
                                            << "provider" << QStringLiteral("\"%1\"").arg(cut.left(16));
        QTest::addRow("date text cut to 24") << QStringLiteral("{\"dateText\":\"%1\"}").arg(cut) << ""
                                             << "dateText" << QStringLiteral("\"%1\"").arg(cut.left(24));
        QTest::addRow("author cut to 20") << QStringLiteral("{\"author\":\"%1\"}").arg(cut) << "" << "author"
                                          << QStringLiteral("\"%1\"").arg(cut.left(20));
        QTest::addRow("mask name cut to 24")
            << QStringLiteral("{\"masks\":[{\"name\":\"%1\"}]}").arg(cut) << "" << "masks/0/name"
            << QStringLiteral("\"%1\"").arg(cut.left(24));
        // The last mask allowed has index 15. One more refuses the whole value instead of dropping
        // the extra mask.
        QTest::addRow("16 masks") << maskListValue(16) << "" << "masks/15/shape" << "\"rect\"";
        QTest::addRow("17 masks") << maskListValue(17) << "At most 16 masks per input." << "" << "";
        QTest::addRow("masks not an array") << "{\"masks\":{}}" << "masks must be an array." << "" << "";
        // A mask with nothing given is a mosaic rectangle in the middle, from 0.4 to 0.6 both
        // ways. Amount and colour are not written while they have their defaults.
        QTest::addRow("default mask") << "{\"masks\":[{}]}" << "" << "masks/0"
                                      << "{\"h\":0.2,\"shape\":\"rect\",\"style\":\"mosaic\",\"w\":0.2,\"x\":0.4,\"y\":0.4}";
        QTest::addRow("amount held to 200") << "{\"masks\":[{\"amount\":500}]}" << "" << "masks/0/amount" << "200";
        // From 0.5 a width of 0.75 would reach 1.25, so it is cut to the 0.5 that is left up to
        // the right edge.
        QTest::addRow("cut to the picture") << "{\"masks\":[{\"x\":0.5,\"w\":0.75}]}" << "" << "masks/0/w" << "0.5";
        // 1.5 is still an accepted number for x, but nothing of the mask is left in the picture,
        // so the message differs from the one for 2.5 below.
        QTest::addRow("outside the picture") << "{\"masks\":[{\"x\":1.5,\"w\":0.2}]}" << "Mask lies outside the picture."
                                             << "" << "";
        const QString fractions = QStringLiteral("Mask x, y, w, h are fractions of the picture (w and h above 0).");
        QTest::addRow("zero width") << "{\"masks\":[{\"w\":0}]}" << fractions << "" << "";
        QTest::addRow("x beyond 2") << "{\"masks\":[{\"x\":2.5}]}" << fractions << "" << "";
        QTest::addRow("height above 2") << "{\"masks\":[{\"h\":2.5}]}" << fractions << "" << "";
        // The reader takes other words for shapes and styles, but the writer uses a single form:
        // circle comes back as ellipse, blur as gaussian.
        QTest::addRow("circle is an ellipse") << "{\"masks\":[{\"shape\":\"circle\"}]}" << "" << "masks/0/shape"
                                              << "\"ellipse\"";
        QTest::addRow("blur is gaussian") << "{\"masks\":[{\"style\":\"blur\"}]}" << "" << "masks/0/style"
                                          << "\"gaussian\"";
        QTest::addRow("unknown shape") << "{\"masks\":[{\"shape\":\"star\"}]}" << "Mask shape must be rect or ellipse."
                                       << "" << "";
        QTest::addRow("unknown style") << "{\"masks\":[{\"style\":\"swirl\"}]}"
                                       << "Mask style must be gaussian, mosaic or solid." << "" << "";
        // Three things are put into the usual form at once: fill is read as solid, color as
        // colour, and the hex digits come back in capitals.
        QTest::addRow("solid colour in upper case") << "{\"masks\":[{\"style\":\"fill\",\"color\":\"#12ab34\"}]}" << ""
                                                    << "masks/0/colour" << "\"#12AB34\"";
        QTest::addRow("disabled mask") << "{\"masks\":[{\"enabled\":false}]}" << "" << "masks/0/enabled" << "false";
        QTest::addRow("unknown kind") << "{\"kind\":\"tv\"}" << "Unknown source kind: tv" << "" << "";
        // The kind is accepted by its English key, here with a capital letter, and written under
        // its Korean name.
        QTest::addRow("kind by key") << "{\"kind\":\"Footage\"}" << "" << "kind" << "\"자료화면\"";
        // Dots work as separators, a trailing one is ignored, and the month is filled up to two
        // digits.
        QTest::addRow("date with dots") << "{\"date\":\"2025.3.\"}" << "" << "date" << "\"2025-03\"";
        QTest::addRow("month 13") << "{\"date\":\"2025-13\"}" << "Date must be YYYY-MM-DD, YYYY-MM or YYYY." << "" << "";
        // 2024 is a leap year, yet February ends on the 29th, so the day is checked against the
        // calendar and not only against 31.
        QTest::addRow("30 February") << "{\"date\":\"2024-02-30\"}" << "Date must be YYYY-MM-DD, YYYY-MM or YYYY."
                                     << "" << "";
        QTest::addRow("unknown date style") << "{\"dateStyle\":\"soon\"}"
                                            << "dateStyle must be absolute, relative, hidden or custom." << "" << "";
        QTest::addRow("label off") << "{\"label\":\"off\"}" << "" << "label" << "\"hide\"";
        QTest::addRow("unknown label") << "{\"label\":\"blink\"}" << "label must be auto, show or hide." << "" << "";
        // Hiding the label is refused for this kind unless the same value confirms it; the next
        // row adds the confirmation, which is then kept in the record.
        QTest::addRow("AI label hidden unasked")
            << "{\"kind\":\"ai\",\"label\":\"hide\"}"
            << "An AI-generated source keeps its label; hiding it needs \"confirmHideAi\": true." << "" << "";
        QTest::addRow("AI label hidden on confirmation")
            << "{\"kind\":\"ai\",\"label\":\"hide\",\"confirmHideAi\":true}" << "" << "aiHideConfirmed" << "true";
    }
    void readerLimitsAndRefusals()
    {
        QFETCH(QString, value);
        QFETCH(QString, error);
        QFETCH(QString, path);
        QFETCH(QString, written);
        news::SourceInfo stored;
        // A provider that is not the default makes it visible if a refused value clears or half
        // overwrites the record.
        stored.provider = QStringLiteral("kept");
        news::SourceInfo info = stored;
        QString message;
        const bool read = news::readSourceInfo(maskJson(value), info, stored, &message);
        // On success the message has to stay empty, since rows that are read have an empty error.
        QCOMPARE(message, error);
        QCOMPARE(read, error.isEmpty());
        if (!read) {
            QCOMPARE(info, stored); // a refused value changes nothing
            return;
        }
        // The expected text may be a bare string or number, so it is wrapped in an array to make a
        // complete document and taken out again.
        const QJsonValue expected = QJsonDocument::fromJson(QStringLiteral("[%1]").arg(written).toUtf8()).array().at(0);
        QCOMPARE(maskJsonAt(news::writeSourceInfo(info), path), expected);
    }

    // Every field written comes back as it was, and only the members that say something are written.
    void recordSurvivesTheWriterAndReader()
    {
        news::SourceInfo info;
        info.kind = 6;
        info.provider = QStringLiteral("한빛시청");
        // A day of 0 leaves the date at the month, and it has to come back that way, not as the
        // first of March.
        info.date = {2024, 3, 0};
        info.dateStyle = 3;
        info.dateText = QStringLiteral("지난 봄");
        info.author = QStringLiteral("김기자");
        info.url = QStringLiteral("https://example.com/a?b=1");
        info.label = 2;
        info.aiHideConfirmed = true;
        news::SourceMask face;
        face.shape = 1;
        face.style = 2;
        // These fractions are sums of powers of two and so exact in binary; the comparison does
        // not hang on rounding.
        face.rect = QRectF(0.25, 0.5, 0.125, 0.25);
        face.amount = 40;
        face.colour = QColor(0x12, 0xab, 0x34);
        face.enabled = false;
        face.name = QStringLiteral("얼굴");
        news::SourceMask plate;
        plate.style = 0;
        // Three masks cover the range: one with all fields set, one with only the style changed,
        // and one left at its defaults.
        info.masks = {face, plate, news::SourceMask()};

        const QJsonObject json = news::writeSourceInfo(info);
        news::SourceInfo back;
        QString error;
        QVERIFY2(news::readSourceInfo(json, back, news::SourceInfo(), &error), qPrintable(error));
        QCOMPARE(back, info);
        const QJsonArray masks = json.value(QLatin1String("masks")).toArray();
        // A JSON object returns its keys sorted, so the expected lists are in alphabetical order.
        QCOMPARE(masks.at(0).toObject().keys(), QStringList({"amount", "colour", "enabled", "h", "name", "shape",
                                                              "style", "w", "x", "y"}));
        // Shape, style and the rectangle are written even at their default values; amount, colour,
        // enabled and name appear only when they differ.
        QCOMPARE(masks.at(1).toObject().keys(), QStringList({"h", "shape", "style", "w", "x", "y"}));
        QCOMPARE(masks.at(1).toObject().value("style").toString(), QStringLiteral("gaussian"));
        QVERIFY(!news::writeSourceInfo(news::SourceInfo()).contains(QLatin1String("masks")));
    }

    void sourceSetMergesAndSignalsOnlyChanges()
    {
        MaskedProgram p(maskChecker(QSize(32, 18)));
        testing::ModuleChangeSpy news(p.engine.get(), news::change::module, news::change::changed);
        QSignalSpy inputs(p.engine.get(), &Engine::inputsChanged);
        // Read before the first call, because a change has to raise it.
        const quint64 revision = p.runtime->revision;

        FunctionResult result = p.sourceSet(QStringLiteral("{\"kind\":\"footage\",\"provider\":\"한빛\"}"));
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(result.message, QStringLiteral("Function completed successfully."));
        // Setting two members in one value gives one module change, not one for each member.
        QCOMPARE(news.count(), 1);
        QVERIFY(inputs.count() >= 1);
        QVERIFY(p.runtime->revision > revision);
        QCOMPARE(p.input(1).newsGraphics.source.kind, 1);
        QCOMPARE(p.news.newsSourceCredit(p.key(1)).label, QStringLiteral("자료화면"));

        // Members left out keep their values; the same value again changes nothing and says nothing.
        QVERIFY(p.sourceSet(QStringLiteral("{\"author\":\"김기자\"}")).ok);
        // The second call named only the author, so the provider from the first must still be
        // there.
        QCOMPARE(p.input(1).newsGraphics.source.provider, QStringLiteral("한빛"));
        // The author was new in the call before and could signal; the counts start again from zero
        // so that only the repeat is measured.
        news.clear();
        inputs.clear();
        QVERIFY(p.sourceSet(QStringLiteral("{\"author\":\"김기자\"}")).ok);
        QCOMPARE(news.count(), 0);
        QCOMPARE(inputs.count(), 0);

        // Valid JSON, but an array. Only the start of the message is compared, since the part in
        // brackets varies.
        result = p.sourceSet(QStringLiteral("[1]"));
        QVERIFY(!result.ok);
        QVERIFY2(result.message.startsWith(QStringLiteral("Value must be a JSON object (")), qPrintable(result.message));
        result = p.sourceSet(QStringLiteral("{\"kind\":\"tv\"}"));
        QCOMPARE(result.message, QStringLiteral("Unknown source kind: tv"));
        // The refused kind left the earlier one, footage, in place.
        QCOMPARE(p.input(1).newsGraphics.source.kind, 1);
        result = p.engine->executeFunction(QStringLiteral("SourceSet"), QStringLiteral("no such input"), "{}", {}, {},
                                           {}, 0);
        QVERIFY(!result.ok);

        // Clearing brings the record back to its defaults, and with that the credit shown for the
        // input becomes empty.
        QVERIFY(p.sourceSet(QStringLiteral("{\"clear\":true}")).ok);
        QCOMPARE(p.input(1).newsGraphics.source, news::SourceInfo());
        QCOMPARE(p.news.newsSourceCredit(p.key(1)).isEmpty(), true);
    }

    void programPictureIsMasked_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<int>("expected"); // 0 untouched, 1 grey (blurred or blocks), 2 solid blue
        QTest::addRow("mosaic") << "{\"style\":\"mosaic\"}" << 1;
        QTest::addRow("gaussian") << "{\"style\":\"gaussian\"}" << 1;
        QTest::addRow("solid") << "{\"style\":\"solid\",\"colour\":\"#0000ff\"}" << 2;
        QTest::addRow("solid ellipse") << "{\"style\":\"solid\",\"shape\":\"ellipse\",\"colour\":\"#0000ff\"}" << 2;
        // A solid mask is used here because it would be the plainest to see if the enabled flag
        // were ignored.
        QTest::addRow("disabled") << "{\"style\":\"solid\",\"enabled\":false}" << 0;
    }
    void programPictureIsMasked()
    {
        QFETCH(QString, mask);
        QFETCH(int, expected);
        // The mask set below runs from a quarter to three quarters: x 80 to 240 and y 45 to 135 in
        // this picture, with (160, 90) at its centre.
        const QImage picture = maskChecker(QSize(320, 180));
        MaskedProgram p(picture);
        // Without masks the picture has to pass through exactly; otherwise the comparisons below
        // would prove nothing.
        QCOMPARE(p.program().pixelColor(160, 90), picture.pixelColor(160, 90));

        QJsonObject element = maskJson(mask);
        // All four members get 0.25 first; the next two inserts replace w and h with 0.5.
        for (const char *key : {"x", "y", "w", "h"})
            element.insert(QLatin1String(key), 0.25);
        element.insert(QLatin1String("w"), 0.5);
        element.insert(QLatin1String("h"), 0.5);
        const QString value =
            QString::fromUtf8(QJsonDocument(QJsonObject{{"masks", QJsonArray{element}}}).toJson(QJsonDocument::Compact));
        QVERIFY(p.sourceSet(value).ok);
        const QImage program = p.program();
        // (78, 90) is two pixels left of the mask's edge, so a blur that spilled over the edge
        // would be caught there.
        for (const QPoint outside : {QPoint(10, 10), QPoint(300, 170), QPoint(78, 90)})
            QCOMPARE(program.pixelColor(outside), picture.pixelColor(outside));
        const QColor inside = program.pixelColor(160, 90);
        // The centre pixel is black in the checker, since 160 + 90 is even. Averaging it with its
        // white neighbours gives a middle grey, well inside the 40 to 230 accepted for blur and
        // mosaic.
        if (expected == 0)
            QCOMPARE(inside, picture.pixelColor(160, 90));
        else if (expected == 2)
            QCOMPARE(inside, QColor(0, 0, 255));
        else
            QVERIFY2(inside.red() > 40 && inside.red() < 230, qPrintable(inside.name()));
        // The second input has no masks and stays as it was in the scene.
        QVERIFY(!p.engine->programScene().inputs.contains(p.key(2)));
    }
};

VASK_TEST_CLASS(SourceMasksTest)
#include "tst_sourcemasks.moc"
