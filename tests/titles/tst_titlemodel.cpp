/*
 * Checks how JSON becomes a title template and how templates are then found by id or by path. One
 * class works on bytes in memory: the helpers put a fragment into a small template, parse it, and
 * the test compares the defaults, clamps or refusals that come out. The other class reads the
 * built-in resource and files in temporary folders through the lookup, which hands out shared
 * template objects, so several checks compare pointers as well as contents. Where a method has a
 * partner ending in _data, Qt Test runs it once per row of that partner's table.
 */
#include "common/testmain.h"

#include "titles/builtintitletexts.h"
#include "titles/titlecatalogue.h"
#include "titles/titletemplate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <sys/stat.h>

using namespace kelm;
using namespace kelm::titles;

Q_DECLARE_METATYPE(TitleAnimation)

namespace {

// JSON written with single quotes, which read better in C++ literals.
QByteArray json(const char *text)
{
    // Replaces every single quote, so an apostrophe cannot be written inside a text. Double quotes
    // already present stay as they are.
    return QByteArray(text).replace('\'', '"');
}

// The elements go in as they are, one object or several with commas between them, and must already
// be double-quoted JSON. The id is filled in here, so a refusal for missing parts comes from the
// elements.
QByteArray withElements(const QByteArray &elements)
{
    return json("{'id':'t','elements':[") + elements + "]}";
}

// A refused template is logged and comes back default-constructed, so the caller's comparisons
// fail next to a warning that gives the parser's reason.
TitleTemplate parsed(const QByteArray &json)
{
    TitleTemplate t;
    QString error;
    if (!parseTemplate(json, &t, &error))
        qWarning("%s", qPrintable(error));
    return t;
}

TitleElement onlyElement(const QByteArray &element)
{
    // value(0) gives a default element when the list is empty, where at(0) would stop the whole
    // test program.
    return parsed(withElements(element)).elements.value(0);
}

// The file is closed when the helper returns, so a lookup straight afterwards sees all the bytes.
// No modification time is set, unlike in the input tests, so rewrites of one path should also
// differ in length.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Keeps the order of the fields, so comparing the result checks order as well as content.
QStringList names(const QList<TitleField> &fields)
{
    QStringList list;
    for (const TitleField &f : fields)
        list << f.name;
    return list;
}

} // namespace

// Parser tests that need no files: text goes in through the helpers, and the resulting template or
// element is compared.
class TitleTemplateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void minimalTemplateTakesTheDefaults()
    {
        const TitleTemplate t = parsed(json("{'id':'only','elements':[{'type':'rect'}]}"));
        // With no name given, the id stands in for it.
        QCOMPARE(t.name, QStringLiteral("only"));
        QCOMPARE(t.category, QStringLiteral("title"));
        QCOMPARE(t.canvas, QSize(1920, 1080));
        QCOMPARE(t.elements.size(), 1);
        const TitleElement &e = t.elements.at(0);
        // The word 'rect' in the file becomes the general Shape type, and a missing box stays null
        // instead of taking the canvas size.
        QCOMPARE(e.type, TitleElementType::Shape);
        QVERIFY(e.rect.isNull());
        QCOMPARE(e.fill, QColor(Qt::white));
        QCOMPARE(e.in.kind, QStringLiteral("none"));
        QCOMPARE(e.in.durationMs, 0);
        QCOMPARE(e.out.durationMs, 0);
        QCOMPARE(e.align, Qt::AlignLeft | Qt::AlignVCenter);
    }

    // The two messages tell apart input that is not a JSON object and an object with too little
    // usable in it. The array [1,2] is valid JSON but still gets the first message.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        const QString needs = QStringLiteral("Title template needs an id and at least one element.");
        QTest::addRow("syntax error") << QByteArray("{\"id\":") << QStringLiteral("Title template is not valid JSON: ");
        QTest::addRow("array at the top") << QByteArray("[1,2]") << QStringLiteral("Title template is not valid JSON: ");
        QTest::addRow("no id") << QByteArray(json("{'elements':[{'type':'rect'}]}")) << needs;
        // Type words are case-sensitive. 'Text' is unknown, so the element is dropped, none is
        // left, and the template is refused for having no elements.
        QTest::addRow("capitalised type") << withElements(json("{'type':'Text'}")) << needs;
        // The entry [7] is not a pair and is skipped. That leaves two points, too few for a
        // polygon, so the template's one element is dropped.
        QTest::addRow("polygon of two points")
            << withElements(json("{'type':'polygon','points':[[0,0],[5,5],[7]]}")) << needs;
    }
    void refusals()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        TitleTemplate t;
        // A marker set beforehand: a refused parse must leave the caller's template as it was,
        // with nothing half filled in.
        t.id = QStringLiteral("untouched");
        QString message;
        QVERIFY(!parseTemplate(json, &t, &message));
        // Compares the beginning alone, because the syntax message goes on with details after the
        // colon.
        QVERIFY2(message.startsWith(error), qPrintable(message));
        QCOMPARE(t.id, QStringLiteral("untouched"));
    }

    void canvas_data()
    {
        QTest::addColumn<QByteArray>("canvas");
        QTest::addColumn<QSize>("size");
        // A list that is too short is ignored as a whole: 1280 is not taken as the width. With two
        // entries each one falls back by itself, so [1280,'tall'] keeps the width and takes 1080
        // as the height.
        QTest::addRow("one entry is ignored") << QByteArray("[1280]") << QSize(1920, 1080);
        QTest::addRow("a string height falls back") << QByteArray(json("[1280,'tall']")) << QSize(1280, 1080);
        QTest::addRow("two numbers") << QByteArray("[1280,720]") << QSize(1280, 720);
    }
    void canvas()
    {
        QFETCH(QByteArray, canvas);
        QFETCH(QSize, size);
        QCOMPARE(parsed(json("{'id':'c','canvas':") + canvas + json(",'elements':[{'type':'rect'}]}")).canvas, size);
    }

    void polygonTakesTheBoundingBoxOfItsPoints()
    {
        const TitleElement e = onlyElement(json("{'type':'polygon','points':[[10,40],[50,5],[30,90],[3]]}"));
        QCOMPARE(e.points.size(), 3);
        // The incomplete point [3] is left out. Of the other three, x runs from 10 to 50 and y
        // from 5 to 90, which gives the box.
        QCOMPARE(e.rect, QRectF(QPointF(10, 5), QPointF(50, 90)));
    }

    // An animation may be a plain word or an object. A word sets the kind and leaves 300 ms, an
    // object without 'anim' means fade, and a value of another type, such as 5, counts as no
    // animation.
    void animations_data()
    {
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("duration");
        QTest::addColumn<double>("distance");
        QTest::addRow("a kind alone") << QByteArray(json("'zoom'")) << "zoom" << 0 << 300 << 0.0;
        // The kind 'none' wins over the 500 ms given, so an element without an animation cannot
        // lengthen the title's entrance.
        QTest::addRow("none forces 0 ms") << QByteArray(json("{'anim':'none','ms':500}")) << "none" << 0 << 0 << 0.0;
        QTest::addRow("a number") << QByteArray("5") << "none" << 0 << 0 << 0.0;
        QTest::addRow("object defaults") << QByteArray("{}") << "fade" << 0 << 300 << 0.0;
        QTest::addRow("negative distance")
            << QByteArray(json("{'anim':'slideLeft','delay':100,'ms':250,'distance':-5}")) << "slideLeft" << 100 << 250
            << 0.0;
        QTest::addRow("explicit distance") << QByteArray(json("{'anim':'slideRight','distance':1000}")) << "slideRight"
                                           << 0 << 300 << 1000.0;
    }
    void animations()
    {
        QFETCH(QByteArray, in);
        QFETCH(QString, kind);
        QFETCH(int, delay);
        QFETCH(int, duration);
        QFETCH(double, distance);
        // The row's bytes become the value of 'in' exactly as written, so a row can hold a string,
        // a number or an object.
        const TitleAnimation a = onlyElement(json("{'type':'rect','in':") + in + "}").in;
        QCOMPARE(a.kind, kind);
        QCOMPARE(a.delayMs, delay);
        QCOMPARE(a.durationMs, duration);
        QCOMPARE(a.distance, distance);
    }

    // Values that are never negative or below their floor, and the words "bar" takes.
    void clampedValues()
    {
        // One element carries many out-of-range values at once, as each is handled separately.
        // Width 0.1 rises to the floor of 0.5, while the negative gap, outline and shadow become
        // 0.
        const TitleElement e =
            onlyElement(json("{'type':'text','barWidth':0.1,'barGap':-3,'outline':-2,'softShadow':-1,'bar':'middle',"
                "'opacity':1.5,'size':-4,'shadowOffset':[4],'barSpan':[0.8,'x']}"));
        QCOMPARE(e.barWidth, 0.5);
        QCOMPARE(e.barGap, 0.0);
        QCOMPARE(e.outline, 0.0);
        QCOMPARE(e.softShadow, 0.0);
        QVERIFY(e.bar.isEmpty());
        // 'middle' is not a word that 'bar' knows, so it leaves the bar unset instead of falling
        // back to a default position.
        QCOMPARE(e.opacity, 1.5);
        // Opacity and size are not clamped by the parser: 1.5 and -4 come through unchanged, so
        // code that uses them must cope with such values.
        QCOMPARE(e.size, -4);
        // A one-entry offset falls back as a whole to (0, 2); the 4 is not used. The two-entry bar
        // span below keeps its good 0.8 and turns the unreadable 'x' into 0.
        QCOMPARE(e.shadowOffset, QPointF(0, 2));
        QCOMPARE(e.barSpan.first, 0.8);
        QCOMPARE(e.barSpan.second, 0.0);
        QCOMPARE(onlyElement(json("{'type':'text','bar':'start'}")).bar, QStringLiteral("start"));
    }

    void colours_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QColor>("fill");
        // The fallback for the main colour depends on the type: black for a QR code, white for a
        // text or a shape. The fill falls back to white in both cases.
        QTest::addRow("unreadable colour on a QR code") << QByteArray(json("{'type':'qr','color':'nope'}"))
                                                        << QColor(Qt::black) << QColor(Qt::white);
        QTest::addRow("unreadable colour on a text") << QByteArray(json("{'type':'text','color':'nope'}"))
                                                     << QColor(Qt::white) << QColor(Qt::white);
        // Eight hex digits are read as alpha, red, green, blue, so 80 is the alpha (128) and FF
        // the red.
        QTest::addRow("alpha first") << QByteArray(json("{'type':'rect','fill':'#80FF0000','color':'teal'}"))
                                     << QColor("teal") << QColor(255, 0, 0, 128);
        QTest::addRow("not a string") << QByteArray(json("{'type':'rect','fill':255}")) << QColor(Qt::white)
                                      << QColor(Qt::white);
    }
    void colours()
    {
        QFETCH(QByteArray, element);
        QFETCH(QColor, color);
        QFETCH(QColor, fill);
        const TitleElement e = onlyElement(element);
        QCOMPARE(e.color, color);
        // Compared as 8-bit ARGB values, so how QColor stores the colour internally does not
        // matter.
        QCOMPARE(e.fill.rgba(), fill.rgba());
    }

    void animationLengthsIgnoreElementsWithoutDuration()
    {
        const TitleTemplate t = parsed(withElements(json("{'type':'rect','in':{'delay':100,'ms':300},'out':'fade'},"
                "{'type':'rect','in':{'delay':500,'ms':0},"
                "'out':{'delay':-900,'ms':100}}")));
        // The length is the latest end, delay plus duration. The first element ends at 100 + 300 =
        // 400; the second lasts 0 ms, so its delay of 500 does not count.
        QCOMPARE(t.inAnimationLength(), 400);
        // The plain 'fade' ends at 0 + 300. The negative delay on the other element cannot move
        // the latest end beyond that.
        QCOMPARE(t.outAnimationLength(), 300);
    }

    // Fields are collected from the elements by kind, not in file order: texts first, then images,
    // then colours. The rect's Accent.Fill stands first in the file yet comes after Photo.Source.
    void defaultFields()
    {
        const TitleTemplate t = parsed(withElements(json(""
                "{'type':'rect','field':'Accent.Fill','fill':'#102030'},"
                "{'type':'text','field':'accent.fill','text':'dup'},"
                "{'type':'image','field':'Photo.Source','text':'/p.png'},"
                "{'type':'text','field':'Name.Text','text':'Kim','strike':true,'barField':'Bar.Fill','color':'#00FF00'},"
                "{'type':'text','field':'Clock.Text','countdown':'0:5:0','countdownFormat':'ss','countdownReverse':true},"
                "{'type':'text','field':'Short.Text','countdown':'5:0'}")));
        const QList<TitleField> fields = t.defaultFields();
        // Names are matched without regard to case, so the text field 'accent.fill' is taken as a
        // repeat of Accent.Fill and adds nothing.
        QCOMPARE(names(fields), (QStringList{"Name.Text", "Clock.Text", "Short.Text", "Photo.Source", "Accent.Fill",
                                             "Bar.Fill"}));
        QCOMPARE(fields.at(0).text, QStringLiteral("Kim"));
        QVERIFY(fields.at(0).strikeout);
        QVERIFY(fields.at(1).countdown.enabled);
        // '0:5:0' is hours, minutes and seconds: 5 * 60 * 1000 = 300,000 ms.
        QCOMPARE(fields.at(1).countdown.duration, 300'000);
        QCOMPARE(fields.at(1).countdown.format, QStringLiteral("ss"));
        QVERIFY(fields.at(1).countdown.reverse);
        // The template says nothing about this flag, so true is its default.
        QVERIFY(fields.at(1).countdown.showWhenStopped);
        // '5:0' has two parts instead of three. The field itself remains, but as a plain text
        // without a countdown.
        QVERIFY(!fields.at(2).countdown.enabled);
        QCOMPARE(fields.at(3).kind, TitleFieldImage);
        QCOMPARE(fields.at(3).text, QStringLiteral("/p.png"));
        QCOMPARE(fields.at(4).colour, QColor(0x10, 0x20, 0x30));
        QCOMPARE(fields.at(5).colour, QColor(0, 255, 0)); // the text colour stands in for a bar colour
    }
};

// Tests of the built-in set, of arrays with colour variants and of the lookup. The expected counts
// follow the contents of the built-in file and must change together with it.
class TitleCatalogueTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The translation tools read the built-in texts from a list in the code, not from the file:
    // a text added to the file and not to the list would stay Korean in every language.
    void everyBuiltInTextIsListedForTranslation()
    {
        QFile file(QStringLiteral(":/titles/builtin.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QSet<QString> inFile;
        // The range of precomposed Hangul syllables. Texts without any, such as plain numbers or
        // Latin names, are not collected and so must not be in the list either.
        const QRegularExpression hangul(QStringLiteral("[\\x{AC00}-\\x{D7A3}]"));
        // A missing key reads as an empty string, which has no Hangul, so absent names and
        // placeholders need no check of their own.
        const auto add = [&](const QJsonObject &object, const char *key) {
            const QString text = object.value(QLatin1String(key)).toString();
            if (text.contains(hangul))
                inFile.insert(text);
        };
        for (const QJsonValue &entry : QJsonDocument::fromJson(file.readAll()).array()) {
            const QJsonObject t = entry.toObject();
            add(t, "name");
            for (const QJsonValue &e : t.value(QLatin1String("elements")).toArray()) {
                add(e.toObject(), "text");
                add(e.toObject(), "placeholder");
            }
            for (const QJsonValue &v : t.value(QLatin1String("variants")).toArray())
                add(v.toObject(), "name");
        }
        // Unreadable JSON would give an empty array and leave nothing to compare; this makes that
        // a failure.
        QVERIFY(!inFile.isEmpty());
        const QStringList listed = kelm::titles::builtinTitleTexts();
        const QSet<QString> inList(listed.cbegin(), listed.cend());
        QCOMPARE(inList.size(), listed.size()); // no text twice
        for (const QString &text : inFile)
            QVERIFY2(inList.contains(text), qPrintable(text));
        // The other direction: a text removed from the file must leave the list too.
        for (const QString &text : inList)
            QVERIFY2(inFile.contains(text), qPrintable(text));
    }

    void builtInCatalogue()
    {
        const QList<TitleTemplate> &all = builtInTemplates();
        // More than the 73 entries of the file, because colour variants count as templates of
        // their own: 73 + 5 = 78.
        QCOMPARE(all.size(), 78);
        QSet<QString> ids;
        int kelmIds = 0;
        for (qsizetype i = 0; i < all.size(); ++i) {
            const TitleTemplate &t = all.at(i);
            QVERIFY2(!ids.contains(t.id), qPrintable(t.id));
            ids.insert(t.id);
            QVERIFY2(t.id.startsWith(QLatin1String("kelm.")) || t.id.startsWith(QLatin1String("vask.")), qPrintable(t.id));
            kelmIds += t.id.startsWith(QLatin1String("kelm.")) ? 1 : 0;
            QVERIFY2(familyKeys().contains(t.family), qPrintable(t.id));
            QCOMPARE(t.canvas, QSize(1920, 1080));
            // Built-in titles must both enter and leave with an animation, on every element,
            // though the parser accepts 'none'.
            for (const TitleElement &e : t.elements)
                QVERIFY2(e.in.kind != QLatin1String("none") && e.out.kind != QLatin1String("none"), qPrintable(t.id));
        }
        QCOMPARE(kelmIds, 15);
        // The order matters: the first template is also the one that AddInput gives when no
        // template is named.
        QCOMPARE(all.at(0).id, QStringLiteral("kelm.lowerthird.blue"));
        QCOMPARE(names(all.at(0).defaultFields()),
                 (QStringList{"Headline.Text", "Description.Text", "Accent.Fill"}));
    }

    // The catalogue's design by element kind, counted over the 73 templates without their variants.
    void builtInCatalogueIsComplete()
    {
        QFile file(QStringLiteral(":/titles/builtin.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).array();
        QCOMPARE(entries.size(), 73);
        QMap<QString, int> kinds;
        int elements = 0;
        for (const QJsonValue &entry : entries) {
            for (const QJsonValue &e : entry.toObject().value(QLatin1String("elements")).toArray()) {
                // Counts the words in the raw file, where 'rect' and 'ellipse' are still separate.
                // Comparing whole maps also catches a kind that is not expected.
                ++kinds[e.toObject().value(QLatin1String("type")).toString()];
                ++elements;
            }
        }
        QCOMPARE(elements, 427);
        const QMap<QString, int> expected{{"text", 201}, {"rect", 158}, {"ellipse", 26}, {"polygon", 26},
                                          {"image", 14}, {"ticker", 1},  {"qr", 1}};
        QCOMPARE(kinds, expected);
        const auto thought = findTemplate(QStringLiteral("vask.talk.thought"), nullptr);
        // This count comes from the parsed template, so an element the parser dropped would show
        // here though the raw counts above still agree.
        QCOMPARE(thought->elements.size(), 19);
        const auto split = findTemplate(QStringLiteral("kelm.stinger.split"), nullptr);
        QCOMPARE(split->elements.size(), 3);
    }

    // A variant follows its template, with the mapped colours replaced and nothing else changed.
    void colourVariants()
    {
        const QList<TitleTemplate> &all = builtInTemplates();
        const auto at = [&all](const char *id) {
            return std::find_if(all.cbegin(), all.cend(), [id](const TitleTemplate &t) { return t.id == QLatin1String(id); });
        };
        const auto blue = at("kelm.ticker");
        const auto red = at("vask.news.ticker.red");
        // Both iterators point into the same list, so a difference of 1 means the variant stands
        // directly after its template.
        QCOMPARE(red - blue, 1);
        QCOMPARE(red->name, QStringLiteral("티커 - 빨강"));
        QCOMPARE(red->category, blue->category);
        // Must hold before the loop, which pairs the elements of both templates by index.
        QCOMPARE(red->elements.size(), blue->elements.size());
        for (qsizetype i = 0; i < blue->elements.size(); ++i) {
            const QColor before = blue->elements.at(i).fill;
            const QColor after = red->elements.at(i).fill;
            if (before == QColor("#2D7FF9"))
                QCOMPARE(after, QColor("#E5484D"));
            else if (before == QColor("#0F1E33"))
                QCOMPARE(after, QColor("#26121A"));
            else
                QCOMPARE(after, before);
        }
    }

    void variantsOfAFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.json"));
        // Three templates are expected: the base and two variants. The variant without an id and
        // the last entry, which has neither id nor elements, are left out without spoiling the
        // rest.
        writeFile(path, json("[{'id':'base','name':'기본','elements':[{'type':'rect','fill':'#112233','text':'a'}],"
                "'variants':[{'id':'same','colors':{'#445566':'#000000'}},{'name':'no id'},"
                "{'id':'swapped','name':'바뀜','colors':{'#112233':'#80FFFFFF','bad':'#000'}}]},"
                "{'elements':[]}]"));
        // The function passed in stands for the translation; the added '!' shows which texts went
        // through it.
        const QList<TitleTemplate> list =
            loadTemplateArray(path, [](const QString &text) -> QString { return text + QStringLiteral("!"); });
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0).name, QStringLiteral("기본!"));
        QCOMPARE(list.at(0).elements.at(0).text, QStringLiteral("a!"));
        QCOMPARE(list.at(1).id, QStringLiteral("same"));
        // A variant without a name takes its own id, not the base's name, and that id passes
        // through the translation as well.
        QCOMPARE(list.at(1).name, QStringLiteral("same!"));
        // The map names #445566, which no element uses, so the fill stays as in the base.
        QCOMPARE(list.at(1).elements.at(0).fill, QColor("#112233"));
        QCOMPARE(list.at(2).elements.at(0).fill.rgba(), QColor(255, 255, 255, 128).rgba());
        QVERIFY(loadTemplateArray(dir.filePath(QStringLiteral("missing.json")), {}).isEmpty());
    }

    void lookupOfBuiltIns()
    {
        QString error;
        const auto found = findTemplate(QStringLiteral("  VASK.NEWS.NAME.BLUE "), &error);
        QVERIFY(found);
        QCOMPARE(found->id, QStringLiteral("vask.news.name.blue"));
        // Both spellings return the same object: spaces around the id and its case are ignored,
        // and a built-in template is not copied for each lookup.
        QCOMPARE(found.get(), findTemplate(QStringLiteral("vask.news.name.blue"), nullptr).get());
        QVERIFY(!findTemplate(QString(), &error));
        QCOMPARE(error, QStringLiteral("Title template not found: "));
    }

    // A file is found by relative and absolute path alike and read again once it changes; a
    // broken file fails with the parser's message until it is mended.
    void lookupOfFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("mine.kelmtitle"));
        writeFile(path, json("{'id':'mine','name':'Mine','elements':[{'type':'text','text':'one'}]}"));
        const QString before = QDir::currentPath();
        // The current folder belongs to the whole process. It is put back before the first check,
        // since a failed check returns at once and would leave later tests in a deleted folder.
        QDir::setCurrent(dir.path());
        const auto relative = findTemplate(QStringLiteral("mine.kelmtitle"), nullptr);
        QDir::setCurrent(before);
        const auto absolute = findTemplate(path, nullptr);
        QVERIFY(relative);
        QCOMPARE(relative.get(), absolute.get());
        QCOMPARE(absolute->sourcePath, QFileInfo(path).absoluteFilePath());
        // For a template from a file the display name is the file name, even though this one calls
        // itself 'Mine'.
        QCOMPARE(absolute->displayName(), QStringLiteral("mine.kelmtitle"));

        // The four versions written here are 69, 63, 27 and 58 bytes long, so a change shows in
        // the size even when two writes share a modification time.
        writeFile(path, json("{'id':'mine','elements':[{'type':'text','text':'two, longer'}]}"));
        const auto edited = findTemplate(path, nullptr);
        QCOMPARE(edited->elements.at(0).text, QStringLiteral("two, longer"));
        QCOMPARE(absolute->elements.at(0).text, QStringLiteral("one")); // held copies stay valid

        writeFile(path, json("{'id':'mine','elements':[]}"));
        QString error;
        QVERIFY(!findTemplate(path, &error));
        QCOMPARE(error, QStringLiteral("Title template needs an id and at least one element."));
        // Cleared so that the second lookup has to report the failure itself and cannot pass on
        // the text left from the first.
        error.clear();
        QVERIFY(!findTemplate(path, &error));
        QCOMPARE(error, QStringLiteral("Title template needs an id and at least one element."));
        writeFile(path, json("{'id':'mine','elements':[{'type':'rect'},{'type':'rect'}]}"));
        QCOMPARE(findTemplate(path, nullptr)->elements.size(), 2);
    }

    // What is not a small regular file is refused without being read: a pipe would block.
    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("folder") << "folder";
        QTest::addRow("named pipe") << "pipe";
        QTest::addRow("larger than 2 MB") << "large";
    }
    void unreadableFiles()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.json"));
        // The folder or pipe is made at the template's own path. The large file is valid JSON with
        // 3 << 20 = 3,145,728 bytes of padding, so its size is the sole reason to refuse it.
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            writeFile(path, json("{'id':'big','elements':[{'type':'rect'}],'pad':'") + QByteArray(3 << 20, 'x') + "\"}");
        QString error;
        QVERIFY(!findTemplate(path, &error));
        QCOMPARE(error, QStringLiteral("Title template cannot be opened: %1").arg(path));
    }

    void families()
    {
        TitleTemplate t;
        // Family keys are case-sensitive: 'News' is not a known key and falls back to 'basic',
        // while 'sports' is kept.
        t.family = QStringLiteral("News");
        QCOMPARE(familyOf(t), QStringLiteral("basic"));
        t.family = QStringLiteral("sports");
        QCOMPARE(familyOf(t), QStringLiteral("sports"));
        QCOMPARE(familyKeys().size(), 8);
    }
};

// Both classes declare Q_OBJECT in a source file, so the moc output has to be included at the end
// for them to link.
VASK_TEST_CLASS(TitleTemplateTest)
VASK_TEST_CLASS(TitleCatalogueTest)
#include "tst_titlemodel.moc"
