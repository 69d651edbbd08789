#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/kinds/titleservices.h"
#include "core/titles/countdowntext.h"
#include "core/titles/titlefunctionsmodule.h"
#include "core/videotestrig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using kelm::testing::EngineRig;
using kelm::testing::ProductionBefore;

namespace {

// Everything but name, kind and text keeps its default, which lets tests compare whole fields and
// whole countdown states.
TitleField field(const QString &name, TitleFieldKind kind, const QString &text = {})
{
    TitleField f;
    f.name = name;
    f.kind = kind;
    f.text = text;
    return f;
}

// A title "Lower" (input 1, on preview) with fields of each kind, and a Colour input "Cam".
// The recording folder is a temporary folder, the only media folder the API may show from.
struct TitleRig : EngineRig
{
    // The inputs must exist before their fields and the preview key can be set. Settings reach the
    // engine through the base class, so the recording folder is known from the start.
    explicit TitleRig(const Settings &settings) : EngineRig(settings)
    {
        addInput(QStringLiteral("Lower"), InputKind::Title);
        addInput(QStringLiteral("Cam"));
        // The order matters. SelectedIndex counts within one kind, so the text fields are 0
        // Headline, 1 Name and 2 Sub, while Logo is image 0 and Back is colour 0. Preset rows use
        // this same order for their columns.
        input(1).titleFields = {field("Headline.Text", TitleFieldText, "Hello"), field("Name.Text", TitleFieldText, "Ann"),
                                field("Logo.Source", TitleFieldImage), field("Back.Colour", TitleFieldColour),
                                field("Sub.Text", TitleFieldText)};
        // A call without an input goes to the preview, so most tests can leave the input empty and
        // still reach the title.
        engine->mutableState().preview = keys[0];
        addModule<TitleFunctionsModule>();
    }

    // The origin defaults to the API, which is bound to the media folders; a test of the user's
    // wider rights must pass OriginUser.
    FunctionResult run(const QString &function, const QString &value, const QString &selectedName = {},
                       const QString &selectedIndex = {}, const QString &input = {}, int origin = OriginApi)
    {
        FunctionCall call;
        call.function = function;
        call.input = input;
        call.value = value;
        call.selectedName = selectedName;
        call.selectedIndex = selectedIndex;
        call.origin = origin;
        return engine->executeCall(call);
    }
    // Returns the live field, for setup as well as for checks. The name must match in case here,
    // unlike in the functions under test. The reference holds only until the field list changes,
    // so fetch it again after a call that adds fields.
    TitleField &f(const QString &name)
    {
        for (TitleField &x : input(1).titleFields) {
            if (x.name == name)
                return x;
        }
        // A wrong name is a mistake in the test itself and ends the run, as there is no field to
        // return.
        qFatal("no field");
    }
};

// Affiliation comes before title in the arguments; both are plain strings, so swapping them would
// compile unnoticed.
news::PersonEntry person(const QString &id, const QString &name, const QString &affiliation, const QString &title)
{
    news::PersonEntry p;
    p.id = id;
    p.name = name;
    p.affiliation = affiliation;
    p.title = title;
    return p;
}

// A template seam that knows one template, "lower", whose fields are `fields`.
void installTemplate(const QList<TitleField> &fields)
{
    titles::Renderer r;
    // Only an address is needed: the template type is opaque here, and a shared int provides a
    // pointer that is not null and has an owner.
    const auto token = std::make_shared<int>(0);
    r.findTemplate = [token](const InputItem &item, QString *error) -> titles::TemplatePtr {
        // The pointer shares ownership of the token but is typed as a template. It must never be
        // dereferenced, which is why defaultFields below ignores its argument.
        if (item.titleTemplate == QLatin1String("lower"))
            return titles::TemplatePtr(token, reinterpret_cast<const TitleTemplate *>(token.get()));
        *error = QStringLiteral("Title template not found: %1").arg(item.titleTemplate);
        return nullptr;
    };
    // The list is captured by value, since the renderer outlives the caller's local list.
    r.defaultFields = [fields](const TitleTemplate &) { return fields; };
    // The renderer is set for the whole process and stays until cleanup() replaces it with an
    // empty one.
    titles::installRenderer(std::move(r));
}

Settings withRecordingFolder(const QString &folder)
{
    Settings s;
    s.recordingFolder = folder;
    return s;
}

} // namespace

// One media folder serves the whole class and is deleted with it. Files and links made in one test
// stay there for the later ones, so their names must not clash.
class TitleFunctionsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_media;

private slots:
    // One row for each refusal. An empty input means the title on preview; the rows naming
    // "Nobody" use an input that doesn't exist to show which check comes first.
    void refusals_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("selectedName");
        QTest::addColumn<QString>("selectedIndex");
        QTest::addColumn<QString>("message");
        // The text, colour and image functions add this hint about full names; SetTitleProperty
        // reports a missing field without it.
        const QString hint = QStringLiteral("Title field not found: %1 (use the full name, e.g. Headline.Text).");
        // The input is given by name here and by number in the next row; the message uses the
        // number in both cases.
        QTest::addRow("not a title") << "SetText" << "Cam" << "x" << "" << "" << "Input 2 is not a title.";
        QTest::addRow("preset on no title") << "TitlePresetAdd" << "2" << "" << "" << "" << "Input 2 is not a title.";
        QTest::addRow("bare name") << "SetText" << "" << "x" << "Headline" << "" << hint.arg("Headline");
        QTest::addRow("name trimmed") << "SetText" << "" << "x" << " Nope " << "" << hint.arg("Nope");
        QTest::addRow("colour field by text fn") << "SetTextColour" << "" << "red" << "Back.Colour" << ""
                                                 << "Title field Back.Colour is not a text field.";
        // The field is found although its case differs, and the message repeats the name as it was
        // typed.
        QTest::addRow("image as text") << "SetText" << "" << "x" << "logo.source" << ""
                                       << "Title field logo.source is not a text field.";
        // The value is checked before the input is looked up: the colour is reported, not the
        // unknown input. The ticker and image rows with "Nobody" show the same order.
        QTest::addRow("no colour, no input") << "SetTextColour" << "Nobody" << "nocolour" << "" << ""
                                             << "Value must be a colour such as #FF0000.";
        QTest::addRow("argb hint") << "SetColor" << "" << "zz" << "" << ""
                                   << "Value must be a colour such as #FFFF0000 (#AARRGGBB).";
        QTest::addRow("negative index") << "SetText" << "" << "x" << "" << "-1"
                                        << "SelectedIndex must be a field number from 0.";
        QTest::addRow("word index") << "SetText" << "" << "x" << "" << "one"
                                    << "SelectedIndex must be a field number from 0.";
        // The title has five fields but one image field, so image index 1 is already past the end.
        QTest::addRow("past the image fields") << "SetImageVisible" << "" << "" << "" << "1" << "Title has no image field 1.";
        QTest::addRow("past the colour fields") << "SetColour" << "" << "red" << "" << "1" << "Title has no colour field 1.";
        QTest::addRow("ticker 1001") << "SetTickerSpeed" << "" << "1001" << "" << "" << "Value must be a ticker speed 0-1000.";
        QTest::addRow("ticker -1") << "SetTickerSpeed" << "Nobody" << "-1" << "" << "" << "Value must be a ticker speed 0-1000.";
        // The leading += makes this a step, so a bad number is refused instead of being stored as
        // text.
        QTest::addRow("bad step") << "SetText" << "" << "+=x" << "" << "" << "Value must be +=<number> or -=<number>.";
        QTest::addRow("step on letters") << "SetText" << "" << "+=1" << "Name.Text" << ""
                                         << "The field text \"Ann\" is not a number.";
        QTest::addRow("missing image") << "SetImage" << "Nobody" << " /no/such.png " << "" << ""
                                       << "Image file not found: /no/such.png";
        QTest::addRow("property bare name") << "SetTitleProperty" << "" << "FontSize,20" << "Headline" << ""
                                            << "Title field not found: Headline";
        QTest::addRow("property no comma") << "SetTitleProperty" << "" << "FontSize" << "Headline.Text" << ""
                                           << "Value must be \"<Property>,<value>\".";
        // The values here and in the next rows lie just outside their ranges: 7 below 8, 901 above
        // 900, 0.05 below 0.1.
        QTest::addRow("font size 7") << "SetTitleProperty" << "" << "FontSize,7" << "Headline.Text" << ""
                                     << "FontSize must be 8-144.";
        QTest::addRow("font weight") << "SetTitleProperty" << "" << "FontWeight,901" << "Headline.Text" << ""
                                     << "FontWeight must be 100-900.";
        QTest::addRow("line spacing") << "SetTitleProperty" << "" << "LineSpacing,0.05" << "Headline.Text" << ""
                                      << "LineSpacing must be 0.1-2.";
        QTest::addRow("direction") << "SetTitleProperty" << "" << "TickerDirection,Up" << "Headline.Text" << ""
                                   << "TickerDirection must be Left, Right, Top or Bottom.";
        QTest::addRow("ticker type") << "SetTitleProperty" << "" << "TickerType,Both" << "Headline.Text" << ""
                                     << "TickerType must be Add or Replace.";
        QTest::addRow("ticker speed property") << "SetTitleProperty" << "" << "TickerSpeed,1001" << "Headline.Text" << ""
                                               << "TickerSpeed must be 0-1000.";
        // True is a valid switch, so only the name can be wrong. In the next two rows the value is
        // no switch, and the message leaves open which of the two is at fault, even for the known
        // name Italic.
        QTest::addRow("unknown property") << "SetTitleProperty" << "" << "Bold,True" << "Headline.Text" << ""
                                          << "Unknown title property: Bold";
        QTest::addRow("unknown and no switch") << "SetTitleProperty" << "" << "Bold, yes" << "Headline.Text" << ""
                                               << "Unknown title property or value: Bold, yes";
        QTest::addRow("switch not a switch") << "SetTitleProperty" << "" << "Italic,on" << "Headline.Text" << ""
                                             << "Unknown title property or value: Italic,on";
        QTest::addRow("duration not a time") << "SetTitleProperty" << "" << "countdownDuration,5 min" << "Headline.Text" << ""
                                             << "countdownDuration must be hh:mm:ss.";
        QTest::addRow("stop negative") << "SetTitleProperty" << "" << "CountdownStopTime,-1" << "Headline.Text" << ""
                                       << "CountdownStopTime must be hh:mm:ss.";
        // Property names ignore case but the format does not: hh is refused where HH is accepted.
        QTest::addRow("format case") << "SetTitleProperty" << "" << "CountdownFormat,hh:mm:ss" << "Headline.Text" << ""
                                     << "CountdownFormat must be HH:mm:ss, mm:ss, ss, HH or mm.";
        QTest::addRow("reverse not a switch") << "SetTitleProperty" << "" << "CountdownReverse,maybe" << "Headline.Text" << ""
                                              << "Unknown title property or value: CountdownReverse,maybe";
        // The title gets two preset rows in the test, so the last number is 1. Selecting names the
        // range, removing only its start.
        QTest::addRow("preset past the rows") << "SelectTitlePreset" << "" << "2" << "" << ""
                                              << "Value must be a title preset number 0-1.";
        QTest::addRow("remove past the rows") << "TitlePresetRemove" << "" << "2" << "" << ""
                                              << "Value must be a title preset number from 0.";
        // Blank lines make no rows, so this import would add nothing and is refused.
        QTest::addRow("import nothing") << "TitlePresetImport" << "" << "\n\n" << "" << ""
                                        << "Value must hold at least one CSV line.";
    }
    void refusals()
    {
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QString, selectedName);
        QFETCH(QString, selectedIndex);
        QFETCH(QString, message);
        // A new rig for each row keeps one call's changes out of the next.
        TitleRig rig(withRecordingFolder(m_media.path()));
        rig.input(1).titlePresets = {{"a"}, {"b"}};
        // Taken after the presets are set, so that only changes made by the call would show.
        const ProductionBefore before(rig);
        const FunctionResult r = rig.run(function, value, selectedName, selectedIndex, input);
        QVERIFY(!r.ok);
        QCOMPARE(r.message, message);
        // A refusal must leave the production as it was, not just return an error.
        QVERIFY(before.unchanged(rig));
    }

    void setTextSteps_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::addRow("plain") << "old" << "new text" << "new text";
        QTest::addRow("empty counts as 0") << "" << "+=1" << "1";
        QTest::addRow("fraction") << "9.5" << "+=1" << "10.5";
        // Blanks around the text, the sign and the number are ignored: 5 - 2.25 = 2.75.
        QTest::addRow("down") << " 5 " << " -= 2.25" << "2.75";
        // A step sign counts only at the start of the value; elsewhere it is ordinary text.
        QTest::addRow("no step inside") << "1" << "a+=1" << "a+=1";
    }
    void setTextSteps()
    {
        QFETCH(QString, start);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        TitleRig rig(withRecordingFolder(m_media.path()));
        rig.f("Sub.Text").text = start;
        // Read after the direct write to the field, so a higher number can only come from the
        // call.
        const qint64 revision = rig.engine->revision();
        QVERIFY(rig.run("SetText", value, "sub.text").ok);
        QCOMPARE(rig.f("Sub.Text").text, shown);
        QVERIFY(rig.engine->revision() > revision);
    }

    void setTextEndsCountdownAndStampsReplaceTickers()
    {
        TitleRig rig(withRecordingFolder(m_media.path()));
        // Any time but 0 will do: 0 is the default stamp and would hide whether one was set.
        rig.clock->setNowMs(7000);
        rig.f("Headline.Text").countdown.enabled = true;
        rig.f("Headline.Text").countdown.mode = 1;
        // Name.Text is an Add ticker, while Headline.Text keeps the default, Replace. Only the
        // latter gets a new time stamp when its text changes.
        rig.f("Name.Text").tickerType = true; // Add
        QVERIFY(rig.run("SetText", "Breaking", "", "0").ok); // index 0 among the text fields
        QCOMPARE(rig.f("Headline.Text").text, QStringLiteral("Breaking"));
        // The countdown goes back to its defaults as a whole. Clearing only the enabled flag would
        // leave the running mode behind and fail here.
        QCOMPARE(rig.f("Headline.Text").countdown, CountdownState());
        QCOMPARE(rig.f("Headline.Text").textChangedMs, 7000);
        QVERIFY(rig.run("SetText", "Bo", "", "1").ok);
        QCOMPARE(rig.f("Name.Text").text, QStringLiteral("Bo"));
        QCOMPARE(rig.f("Name.Text").textChangedMs, 0);
    }

    void colours_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QColor>("colour");
        QTest::addRow("six digits") << "FF0000" << QColor(255, 0, 0);
        // Eight digits are read with alpha first: 80 is alpha 128, followed by red FF.
        QTest::addRow("alpha first") << "80FF0000" << QColor(255, 0, 0, 128);
        QTest::addRow("alpha with hash") << " #80FF0000 " << QColor(255, 0, 0, 128);
        QTest::addRow("name") << "yellow" << QColor(Qt::yellow);
    }
    void colours()
    {
        QFETCH(QString, value);
        QFETCH(QColor, colour);
        TitleRig rig(withRecordingFolder(m_media.path()));
        QVERIFY(rig.run("SetTextColour", value, "Name.Text").ok);
        QCOMPARE(rig.f("Name.Text").colour, colour);
        // Function names ignore case as well, and without a name or index the first colour field
        // is used.
        QVERIFY(rig.run("setcolor", value).ok); // colour field 0
        QCOMPARE(rig.f("Back.Colour").colour, colour);
    }

    void colourFunctionRecoloursANamedTextField()
    {
        TitleRig rig(withRecordingFolder(m_media.path()));
        QVERIFY(rig.run("SetColour", "00FF00", "Headline.Text").ok);
        QCOMPARE(rig.f("Headline.Text").colour, QColor(0, 255, 0));
        // The named text field takes the colour, and the first colour field, the usual target,
        // stays unset.
        QVERIFY(!rig.f("Back.Colour").colour.isValid());
    }

    void visibility()
    {
        TitleRig rig(withRecordingFolder(m_media.path()));
        // Without On or Off the call toggles. Fields start visible, so the first call hides and
        // the second shows again.
        QVERIFY(rig.run("SetTextVisible", "", "Name.Text").ok);
        QCOMPARE(rig.f("Name.Text").visible, false);
        QVERIFY(rig.run("SetTextVisible", "", "Name.Text").ok);
        QCOMPARE(rig.f("Name.Text").visible, true);
        QVERIFY(rig.run("SetImageVisibleOff", "").ok);
        // Sent twice on purpose: Off sets the state rather than toggling it, so the field must
        // stay hidden.
        QVERIFY(rig.run("SetImageVisibleOff", "").ok);
        QCOMPARE(rig.f("Logo.Source").visible, false);
        QVERIFY(rig.run("SetImageVisibleOn", "", "Logo.Source").ok);
        QCOMPARE(rig.f("Logo.Source").visible, true);
        // Index 2 counts text fields only and means Sub.Text, the fifth field of the title.
        QVERIFY(rig.run("SetTextVisibleOff", "", "", "2").ok);
        QCOMPARE(rig.f("Sub.Text").visible, false);
    }

    void tickerSpeedBounds()
    {
        TitleRig rig(withRecordingFolder(m_media.path()));
        // Both ends of the range, 1000 and 0, are allowed. With no field named, the first text
        // field gets the speed.
        QVERIFY(rig.run("SetTickerSpeed", "1000").ok);
        QCOMPARE(rig.f("Headline.Text").tickerSpeed, 1000);
        QVERIFY(rig.run("SetTickerSpeed", " 0 ", "Sub.Text").ok);
        QCOMPARE(rig.f("Sub.Text").tickerSpeed, 0);
    }

    void imageSources()
    {
        TitleRig rig(withRecordingFolder(m_media.path()));
        // An empty file is enough, because the call checks that the path exists and not that it
        // holds a picture.
        const QString inside = m_media.filePath("logo.png");
        QFile file(inside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        // A web address is stored trimmed and with its query, without a look for a local file or a
        // media folder.
        QVERIFY(rig.run("SetImage", " https://example.com/a.png?x=1 ").ok);
        QCOMPARE(rig.f("Logo.Source").text, QStringLiteral("https://example.com/a.png?x=1"));
        QVERIFY(rig.run("SetImage", inside).ok);
        QCOMPARE(rig.f("Logo.Source").text, inside);
        // An empty value clears the picture and is not taken for a missing file.
        QVERIFY(rig.run("SetImage", "").ok);
        QCOMPARE(rig.f("Logo.Source").text, QString());

        // A relative path from the user interface is stored as its absolute path.
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath("secret.png");
        QFile other(outside);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(elsewhere.path());
        // The bare file name is found only through the current folder, and the file lies outside
        // the media folders, which a user may do.
        const FunctionResult fromUser = rig.run("SetImage", "secret.png", {}, {}, {}, OriginUser);
        // Put back before the check: a failing QVERIFY leaves the function at once, and the
        // process would stay in a folder that is about to be deleted.
        QDir::setCurrent(cwd);
        QVERIFY(fromUser.ok);
        QCOMPARE(rig.f("Logo.Source").text, QFileInfo(outside).absoluteFilePath());

        // The API may show no file outside the media folders, also not through ".." or a link.
        const ProductionBefore before(rig);
        // Starts with the media folder as text, then climbs out through ".." into the second
        // folder. This works because both temporary folders share one parent.
        const QString dotted = m_media.path() + "/../" + QFileInfo(elsewhere.path()).fileName() + "/secret.png";
        const QString link = m_media.filePath("link.png");
        // The link itself lies in the media folder; only following it to its target shows that the
        // file is outside.
        QVERIFY(QFile::link(outside, link));
        for (const QString &path : QStringList{outside, dotted, link}) {
            const FunctionResult r = rig.run("SetImage", path);
            QVERIFY(!r.ok);
            QVERIFY2(r.message.contains("outside the media folders"), qPrintable(r.message));
        }
        QVERIFY(before.unchanged(rig));

        // The production's own folder counts as a media folder.
        rig.engine->presetPath = elsewhere.filePath("show.vask");
        // The same path with the same origin was refused above; the production file in that folder
        // is the only difference.
        QVERIFY(rig.run("SetImage", outside).ok);
    }

    void properties_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QVariant>("expected");
        QTest::addRow("lower-case name") << "fontsize,144" << "fontSize" << QVariant(144);
        QTest::addRow("weight") << "FontWeight, 700" << "fontWeight" << QVariant(700);
        // The comma is required but the value after it may be empty, which here clears the family.
        QTest::addRow("family blank allowed") << "FontFamily," << "fontFamily" << QVariant(QString());
        QTest::addRow("family") << "FontFamily, Noto Sans " << "fontFamily" << QVariant(QStringLiteral("Noto Sans"));
        // The value is split at its first comma only, so "1,5" stays whole and is read with a
        // decimal comma as 1.5.
        QTest::addRow("spacing comma") << "LineSpacing,1,5" << "lineSpacing" << QVariant(1.5);
        QTest::addRow("direction case") << "TickerDirection,top" << "tickerDirection" << QVariant(QStringLiteral("Top"));
        // The ticker type is stored as a bool: true for Add, false for Replace.
        QTest::addRow("ticker add") << "TickerType,add" << "tickerType" << QVariant(true);
        QTest::addRow("ticker speed") << "TickerSpeed,12" << "tickerSpeed" << QVariant(12);
        QTest::addRow("italic off by 0") << "Italic,0" << "italic" << QVariant(false);
        QTest::addRow("underline") << "underline,TRUE" << "underline" << QVariant(true);
        QTest::addRow("strikeout") << "Strikeout,1" << "strikeout" << QVariant(true);
        QTest::addRow("visible") << "Visible,false" << "visible" << QVariant(false);
    }
    void properties()
    {
        QFETCH(QString, value);
        QFETCH(QString, member);
        QFETCH(QVariant, expected);
        TitleRig rig(withRecordingFolder(m_media.path()));
        rig.clock->setNowMs(900);
        // Set to true, and the family below to "Old", so that the rows turning them off or blank
        // can't pass on the default values.
        rig.f("Name.Text").italic = true;
        rig.f("Name.Text").fontFamily = "Old";
        QVERIFY(rig.run("SetTitleProperty", value, "NAME.TEXT").ok);
        const TitleField &f = rig.f("Name.Text");
        // Maps member names to values, so a row can name the member it expects to change.
        const QHash<QString, QVariant> got{
            {"fontSize", f.fontSize},        {"fontWeight", f.fontWeight}, {"fontFamily", f.fontFamily},
            {"lineSpacing", f.lineSpacing},  {"tickerDirection", f.tickerDirection},
            {"tickerType", f.tickerType},    {"tickerSpeed", f.tickerSpeed}, {"italic", f.italic},
            {"underline", f.underline},      {"strikeout", f.strikeout},   {"visible", f.visible},
        };
        QCOMPARE(got.value(member), expected);
        // A new direction also stamps the text as changed, here with the clock's 900.
        if (member == "tickerDirection")
            QCOMPARE(f.textChangedMs, 900);
    }

    void propertyOnAColourFieldAndCountdownOff()
    {
        TitleRig rig(withRecordingFolder(m_media.path()));
        // Properties can be set on a field of any kind, unlike SetText or SetTickerSpeed, which
        // want a text field.
        QVERIFY(rig.run("SetTitleProperty", "Visible,False", "back.colour").ok);
        QCOMPARE(rig.f("Back.Colour").visible, false);
        rig.f("Sub.Text").text = "00:01:00";
        rig.f("Sub.Text").countdown.enabled = true;
        // CountdownOff has no value but still needs its comma. It resets the countdown and leaves
        // the last text standing.
        QVERIFY(rig.run("SetTitleProperty", "CountdownOff,", "Sub.Text").ok);
        QCOMPARE(rig.f("Sub.Text").countdown, CountdownState());
        QCOMPARE(rig.f("Sub.Text").text, QStringLiteral("00:01:00"));
    }

    void countdownProperties_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("enabled");
        // Setting a duration turns the countdown on, but a stopped one shows zero unless
        // CountdownShowWhenStopped is set.
        QTest::addRow("duration alone shows zero") << QStringList{"CountdownDuration,00:05:00"} << "00:00:00" << true;
        QTest::addRow("shown when stopped") << QStringList{"CountdownDuration,5:00", "CountdownShowWhenStopped,True"}
                                            << "00:05:00" << true;
        // 3600000 + 30500 = 3630500 ms, rounded up to 3631 s, which is 01:00:31.
        QTest::addRow("stop time adds") << QStringList{"CountdownDuration,1:00:00", "CountdownStopTime,30.5",
                                                       "CountdownShowWhenStopped,1"} << "01:00:31" << true;
        // Counting up begins at the stop time, so 2:03 is shown although no duration was set.
        QTest::addRow("reverse shows stop") << QStringList{"CountdownStopTime,2:03", "CountdownReverse,true",
                                                           "CountdownShowWhenStopped,true"} << "00:02:03" << true;
        // Without hours in the format the minutes carry them: 1:30:00 becomes 90:00.
        QTest::addRow("minutes take the hours") << QStringList{"CountdownDuration,1:30:00", "CountdownFormat,mm:ss",
                                                               "CountdownShowWhenStopped,true"} << "90:00" << true;
        // A format rewrites the text at once, yet does not turn the countdown on as a duration
        // does.
        QTest::addRow("format without countdown") << QStringList{"CountdownFormat,ss"} << "00" << false;
    }
    void countdownProperties()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, shown);
        QFETCH(bool, enabled);
        TitleRig rig(withRecordingFolder(m_media.path()));
        // The values go in one after the other, since the text must be right after the last of
        // them. A failing one is named in the output.
        for (const QString &value : values)
            QVERIFY2(rig.run("SetTitleProperty", value, "Sub.Text").ok, qPrintable(value));
        QCOMPARE(rig.f("Sub.Text").text, shown);
        QCOMPARE(rig.f("Sub.Text").countdown.enabled, enabled);
    }

    void runningCountdownRoundsUp()
    {
        CountdownState c;
        c.enabled = true;
        c.duration = 300000;
        c.mode = 1;
        c.startMs = 1000;
        // No format is set, so the default HH:mm:ss applies.
        QCOMPARE(formatCountdownText(c, 1000), QStringLiteral("00:05:00"));
        // After 1 ms, 299999 ms are left and round up to 300 s; the text first changes after a
        // full second.
        QCOMPARE(formatCountdownText(c, 1001), QStringLiteral("00:05:00"));
        QCOMPARE(formatCountdownText(c, 2000), QStringLiteral("00:04:59"));
        QCOMPARE(formatCountdownText(c, 999999), QStringLiteral("00:00:00"));
        // Elapsed time stops at the duration, 300000, however late the clock is.
        QCOMPARE(countdownElapsedMs(c, 999999), 300000);
        c.mode = 2; // paused keeps its stored part only
        c.elapsedMs = 60000;
        // 300000 - 60000 = 240000 ms. The start time is still set but is ignored while paused.
        QCOMPARE(formatCountdownText(c, 999999), QStringLiteral("00:04:00"));
    }

    void presetRows()
    {
        TitleRig rig(withRecordingFolder(m_media.path()));
        rig.f("Back.Colour").colour = QColor(255, 0, 0, 128);
        QVERIFY(rig.run("TitlePresetAdd", "").ok);
        // The row holds one text for each field in field order. The colour is written with alpha
        // first, #80ff0000, so it can be read back unchanged, and an unset image gives an empty
        // text.
        QCOMPARE(rig.input(1).titlePresets,
                 (QList<QStringList>{{"Hello", "Ann", "", "#80ff0000", ""}}));
        QCOMPARE(rig.input(1).titlePresetIndex, 0);

        // A quoted cell may hold a comma, and two quotes inside it stand for one. The blank line
        // is skipped and "x" loses its blanks, so two rows join the one already there.
        QVERIFY(rig.run("TitlePresetImport", "a,\"b, \"\"c\"\"\",d\n\n  x \n").ok);
        QCOMPARE(rig.input(1).titlePresets.size(), 3);
        QCOMPARE(rig.input(1).titlePresets[1], (QStringList{"a", "b, \"c\"", "d"}));
        QCOMPARE(rig.input(1).titlePresets[2], (QStringList{"x"}));
        // Importing adds rows at the end and leaves the selection where it was.
        QCOMPARE(rig.input(1).titlePresetIndex, 0);

        // A running countdown keeps its field; a non-colour keeps the colour.
        rig.f("Name.Text").countdown.enabled = true;
        // Four cells for five fields, appended as row 3: a row may be shorter than the field list.
        rig.input(1).titlePresets << QStringList{"One", "Two", "", "notacolour"};
        QVERIFY(rig.run("SelectTitlePreset", " 3 ").ok);
        QCOMPARE(rig.f("Headline.Text").text, QStringLiteral("One"));
        QCOMPARE(rig.f("Name.Text").text, QStringLiteral("Ann"));
        QCOMPARE(rig.f("Back.Colour").colour, QColor(255, 0, 0, 128));
        // At the end the call succeeds without moving; preset rows don't wrap round as guests do.
        QVERIFY(rig.run("NextTitlePreset", "").ok); // on the last row: no change
        QCOMPARE(rig.input(1).titlePresetIndex, 3);
        QVERIFY(rig.run("PreviousTitlePreset", "").ok);
        QCOMPARE(rig.input(1).titlePresetIndex, 2);
        // Stepping back also loads the row: row 2 is the imported "x", which goes to the first
        // field.
        QCOMPARE(rig.f("Headline.Text").text, QStringLiteral("x"));

        // Row 3 lies after the selected row 2, so the selection keeps its number.
        QVERIFY(rig.run("TitlePresetRemove", "3").ok);
        QCOMPARE(rig.input(1).titlePresetIndex, 2);
        // Now the selected row is the last one. Removing it must pull the index back to 1, or it
        // would point past the end.
        QVERIFY(rig.run("TitlePresetRemove", "2").ok); // the selected last row
        QCOMPARE(rig.input(1).titlePresetIndex, 1);
        QVERIFY(rig.run("SelectTitlePreset", "0").ok);
        QVERIFY(rig.run("PreviousTitlePreset", "").ok); // on row 0: no change
        QCOMPARE(rig.input(1).titlePresetIndex, 0);
        QVERIFY(rig.run("TitlePresetClear", "").ok);
        QVERIFY(rig.input(1).titlePresets.isEmpty());
        // -1 means that no row is selected; an empty list must not keep an old index.
        QCOMPARE(rig.input(1).titlePresetIndex, -1);

        rig.input(1).titlePresets = {{"only"}};
        rig.input(1).titlePresetIndex = 0;
        // Removing the only row ends in the same state as clearing the list.
        QVERIFY(rig.run("TitlePresetRemove", "0").ok);
        QCOMPARE(rig.input(1).titlePresetIndex, -1);
    }

    // Qt Test calls this after every test function and data row, also after a failed one, so no
    // template leaks into the next test.
    void cleanup() { titles::installRenderer({}); }

    void guests_data()
    {
        QTest::addColumn<bool>("affiliationElement");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("guestBefore");
        QTest::addColumn<QString>("guest");  // empty: the call fails
        QTest::addColumn<QString>("message"); // of a failure
        QTest::addRow("by number") << true << "TitleGuestSelect" << " 1 " << "" << "kim" << "";
        QTest::addRow("by id") << true << "TitleGuestSelect" << "lee" << "" << "lee" << "";
        // The people are lee at 0 and kim at 1, so next after the last comes back to the first.
        QTest::addRow("next wraps") << true << "TitleGuestNext" << "" << "kim" << "lee" << "";
        QTest::addRow("previous wraps") << true << "TitleGuestPrevious" << "" << "lee" << "kim" << "";
        // An id no longer in the list counts as no guest: next starts at the first person, and
        // previous, as in the row below, at the last.
        QTest::addRow("next of a removed guest") << true << "TitleGuestNext" << "" << "gone" << "lee" << "";
        QTest::addRow("previous of nobody") << true << "TitleGuestPrevious" << "" << "" << "kim" << "";
        QTest::addRow("role line") << false << "TitleGuestSelect" << "kim" << "" << "kim" << "";
        // A value that is a number is taken as a position, so 2 is out of range and not looked up
        // as an id.
        QTest::addRow("number too big") << true << "TitleGuestSelect" << "2" << "" << ""
                                        << "Value must be a guest number 0-1 or a person id.";
        // Ids must match in case: "Kim" does not find "kim".
        QTest::addRow("unknown id") << true << "TitleGuestSelect" << "Kim" << "" << ""
                                    << "No person with id Kim in this production (PersonAdd first).";
    }
    void guests()
    {
        QFETCH(bool, affiliationElement);
        QFETCH(QString, function);
        QFETCH(QString, value);
        QFETCH(QString, guestBefore);
        QFETCH(QString, guest);
        QFETCH(QString, message);
        // These are the template's fields, and they decide how a guest is written. The title
        // itself has an Affiliation.Text in both cases.
        QList<TitleField> fields{field("Name.Text", TitleFieldText), field("Title.Text", TitleFieldText)};
        if (affiliationElement)
            fields << field("Affiliation.Text", TitleFieldText);
        installTemplate(fields);
        TitleRig rig(withRecordingFolder(m_media.path()));
        rig.input(1).titleTemplate = "lower";
        // The lower-case name shows that the template's Title.Text finds its field regardless of
        // case.
        rig.input(1).titleFields << field("title.text", TitleFieldText) << field("Affiliation.Text", TitleFieldText);
        rig.input(1).guest = guestBefore;
        // A countdown on the name field would otherwise go on writing over the guest's name; the
        // call has to end it.
        rig.f("Name.Text").countdown.enabled = true;
        rig.engine->mutableState().newsGraphics.people = {person("lee", "Lee Ho", "KBS", "Anchor"),
                                                          person("kim", "Kim Na", "MBC", "Reporter")};
        const ProductionBefore before(rig);
        const FunctionResult r = rig.run(function, value);
        // An empty guest column marks a row that must fail and change nothing.
        if (guest.isEmpty()) {
            QVERIFY(!r.ok);
            QCOMPARE(r.message, message);
            QVERIFY(before.unchanged(rig));
            return;
        }
        QVERIFY2(r.ok, qPrintable(r.message));
        const news::PersonEntry &p = rig.state().newsGraphics.people.at(guest == "lee" ? 0 : 1);
        QCOMPARE(rig.input(1).guest, guest);
        QCOMPARE(rig.f("Name.Text").text, p.name);
        QCOMPARE(rig.f("Name.Text").countdown, CountdownState());
        // Without an affiliation field in the template both texts go into the title line with
        // nothing between them: kim gives "MBC" + "Reporter" = "MBCReporter". The title's own
        // Affiliation.Text then stays empty.
        QCOMPARE(rig.f("title.text").text, affiliationElement ? p.title : p.affiliation + p.title);
        QCOMPARE(rig.f("Affiliation.Text").text, affiliationElement ? p.affiliation : QString());
    }

    void guestRefusalsWithoutPeopleOrNameField()
    {
        installTemplate({field("Headline.Text", TitleFieldText)});
        TitleRig rig(withRecordingFolder(m_media.path()));
        rig.input(1).titleTemplate = "lower";
        rig.input(1).guest = "lee";
        const QString none = "This production has no people yet (the people list, PersonAdd).";
        // The template has no name field either, so this message shows that the people list is
        // checked first.
        QCOMPARE(rig.run("TitleGuestNext", "").message, none);
        QCOMPARE(rig.run("TitleGuestSelect", "0").message, none);
        rig.engine->mutableState().newsGraphics.people = {person("lee", "Lee Ho", "KBS", "Anchor")};
        QCOMPARE(rig.run("TitleGuestSelect", "lee").message,
                 QStringLiteral("Title 1 has no name field (Name.Text) a guest can fill."));
        // Blanks count as empty. Forgetting a guest fills no field, so it works even though the
        // template has no name field.
        QVERIFY(rig.run("TitleGuestSelect", "  ").ok); // empty: forgets the guest, keeps the texts
        QCOMPARE(rig.input(1).guest, QString());
        QCOMPARE(rig.f("Headline.Text").text, QStringLiteral("Hello"));
    }

    void reloadAddsOnlyMissingFields()
    {
        TitleField extra = field("Clock.Text", TitleFieldText, "00:00");
        // The template's headline differs in case and text from the title's own. It counts as the
        // same field, so neither a second one nor the text "template" may appear.
        installTemplate({field("HEADLINE.TEXT", TitleFieldText, "template"), extra});
        TitleRig rig(withRecordingFolder(m_media.path()));
        // No template is set yet, so the name at the end of the message is empty. The renderer's
        // own error text is passed on unchanged.
        QCOMPARE(rig.run("TitleReload", "").message, QStringLiteral("Title template not found: "));
        rig.input(1).titleTemplate = "lower";
        QVERIFY(rig.run("TitleReload", "").ok);
        // Five fields from the rig plus Clock.Text, the only one the title lacked.
        QCOMPARE(rig.input(1).titleFields.size(), 6);
        QCOMPARE(rig.f("Headline.Text").text, QStringLiteral("Hello"));
        // New fields go to the end, complete with the template's text, so the numbers of the
        // existing fields don't shift.
        QCOMPARE(rig.input(1).titleFields.last(), extra);
        QVERIFY(rig.f("Sub.Text").name == "Sub.Text"); // fields the template lacks stay
    }

    void pauseAndResume()
    {
        TitleRig rig(withRecordingFolder(m_media.path()));
        // The title is named here and numbered in the second call; both must reach the same input.
        QVERIFY(rig.run("PauseRender", "", {}, {}, "Lower").ok);
        QVERIFY(rig.input(1).renderPaused);
        QVERIFY(rig.run("ResumeRender", "", {}, {}, "1").ok);
        QVERIFY(!rig.input(1).renderPaused);
    }
};

VASK_TEST_CLASS(TitleFunctionsTest)
#include "tst_titlefunctions.moc"
