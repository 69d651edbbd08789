// Layout functions through the real HTTP API: curl on loopback calls LayoutSet and the program
// picture shows the interview; refusals come back as the function's message.
#include "api/apicall.h"
#include "common/testmain.h"
#include "layoutrig.h"

#include "api/apiserver.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <functional>

using namespace kelm;
using namespace layouttest;

namespace {

// Drives news layouts through a real HTTP server on loopback and checks the answers, the engine's
// state, the composed pixels and the layout element of the state document. Each test builds a rig,
// starts a server on its engine and sends calls; a picture follows only once frameAt or advance
// has run a frame on the manual clock. The table test replays a row's calls, applies its direct
// edit, lets the movement finish and then searches the document for expected and unwanted text.
struct LayoutCall
{
    // The pointers refer to string literals, so rows can be copied freely. The input is an empty
    // string for a function that takes none, and the value is decoded as UTF-8.
    const char *function;
    const char *input;
    const char *value;
};
using LayoutCalls = QList<LayoutCall>;
// Runs after the calls, for what no function can make.
using LayoutEdit = std::function<void(Interview &)>;

} // namespace

// Test table columns hold their values as QVariants, so both types must be known to the meta-type
// system before addColumn and QFETCH use them.
Q_DECLARE_METATYPE(LayoutCalls)
Q_DECLARE_METATYPE(LayoutEdit)

class LayoutApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Starts from empty layer slots and fills them over HTTP, naming one input by key and the
    // other by title, so both ways of addressing an input are covered.
    void layoutSetThroughHttpGivesTheInterview()
    {
        LayoutRig rig;
        const QUuid anchor = rig.addColour(QStringLiteral("Anchor"), QColor(220, 30, 40), QStringLiteral("kim"),
                                           QStringLiteral("김민수"));
        const QUuid guest = rig.addColour(QStringLiteral("Guest"), QColor(30, 60, 220));
        ApiServer server(*rig.engine);
        QString error;
        // Port 0 lets the system pick a free port, which port() then reports, so parallel runs do
        // not collide.
        QVERIFY2(server.listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        const auto api = [&](const QString &function, const QString &input, const QString &value) {
            return callApi(server.port(), {{"Function", function}, {"Input", input}, {"Value", value}});
        };

        // The preset is sent in capitals with the style after a comma; the state below must hold
        // it as "t11".
        HttpAnswer answer = api(QStringLiteral("LayoutSet"), QStringLiteral("1"), QStringLiteral("T11, card"));
        QCOMPARE(answer.status, 200);
        answer = api(QStringLiteral("LayoutSetBox"), QStringLiteral("1"),
                     QStringLiteral("1,") + anchor.toString(QUuid::WithoutBraces));
        QCOMPARE(answer.status, 200);
        answer = api(QStringLiteral("LayoutSetBox"), QStringLiteral("1"), QStringLiteral("2,Guest"));
        QCOMPARE(answer.status, 200);
        const InputItem &layoutInput = rig.state().inputs.at(0);
        QCOMPARE(layoutInput.newsGraphics.layout.preset, QStringLiteral("t11"));
        // Boxes count from 1 and layer slots from 0, so box 2 is slot 1.
        QCOMPARE(layoutInput.video.layers[1].input, guest);

        // t11 has two boxes, so number 3 is refused and the message states the range 1-2.
        answer = api(QStringLiteral("LayoutSetBox"), QStringLiteral("1"), QStringLiteral("3,Guest"));
        QVERIFY(answer.status != 200);
        QCOMPARE(QString::fromUtf8(answer.body), QStringLiteral("Value must be \"<box 1-2>,<input>\" (None clears the box)."));
        // Input 2 exists here, so the refusal is about its lack of a layout rather than an unknown
        // input.
        answer = api(QStringLiteral("LayoutGap"), QStringLiteral("2"), QStringLiteral("8"));
        QCOMPARE(QString::fromUtf8(answer.body), QStringLiteral("Input 2 has no news layout (LayoutSet gives it one)."));

        // The state document describes the layout as it is.
        const QByteArray state = callApi(server.port(), {}).body;
        // On failure only the last 600 bytes are printed, which keeps the message readable.
        QVERIFY2(state.contains("<layout preset=\"t11\""), state.right(600).constData());
        QVERIFY(state.contains("style=\"card\""));

        // A frame at the unchanged time lets the layout begin at that moment; the 1500 ms that
        // follow exceed its 600 ms duration, so the pixels are those of boxes at rest.
        rig.frameAt(rig.now);
        rig.advance(1500);
        // Card style: the boxes sit inside the card rectangle over the theme's background.
        QVERIFY2(near(rig.programAt(500, 500), QColor(220, 30, 40)), qPrintable(describe(rig.programAt(500, 500))));
        QVERIFY2(near(rig.programAt(1400, 500), QColor(30, 60, 220)), qPrintable(describe(rig.programAt(1400, 500))));
        // In bleed style the left box starts at 0,0 and this point would be red. The tolerance of
        // 40 makes the negative check stricter, since even a roughly similar red fails it.
        QVERIFY(!near(rig.programAt(40, 40), QColor(220, 30, 40), 40));
    }

    // The whole interview driven over HTTP alone: LayoutSet on program with name tags that sweep
    // in, a material step that cross-fades, the framing guides on preview, and the layout back
    // whole after SavePreset and OpenPreset.
    void interviewThroughHttpFromSetToReopen()
    {
        // The rig already has Anchor and Guest in the first two slots of input 1, so LayoutSet
        // alone is enough to show both people.
        Interview rig;
        ApiServer server(*rig.engine);
        QString error;
        QVERIFY2(server.listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        const auto api = [&](const QString &function, const QString &input, const QString &value,
                             const QString &duration = {}) {
            QList<std::pair<QString, QString>> query{{"Function", function}, {"Input", input}, {"Value", value}};
            if (!duration.isEmpty())
                query << std::pair{QStringLiteral("Duration"), duration};
            return callApi(server.port(), query);
        };
        const auto ok = [](const HttpAnswer &answer) { return answer.status == 200; };

        QVERIFY(ok(api(QStringLiteral("LayoutSet"), QStringLiteral("1"), QStringLiteral("t11"))));
        // This frame fixes the start of the movement; the offsets below count from it. At 300 ms
        // the boxes are halfway through their 600 ms.
        rig.frameAt(rig.now);
        const qint64 start = rig.now;
        rig.frameAt(start + 300);
        QVERIFY(rig.frame().frame.tags.isEmpty()); // the tags wait for the boxes
        // The frame at 601 ms comes just after the boxes arrive, and the one at 640 ms catches the
        // tags early in their entrance, which is why inSlow must lie between 0 and 0.5.
        rig.frameAt(start + 601);
        rig.frameAt(start + 640);
        QCOMPARE(rig.frame().frame.tags.size(), 2);
        // Taken as a copy, because later frames change the runtime's frame state while the point
        // derived from this rectangle is still needed.
        const news::LayoutTag entering = rig.frame().frame.tags.at(0);
        QCOMPARE(entering.name, QStringLiteral("김민수"));
        QVERIFY2(entering.inSlow > 0 && entering.inSlow < 0.5, qPrintable(QString::number(entering.inSlow)));
        // A point near the tag's upper right corner, sampled twice: it is red during the entrance
        // and has the theme's surface colour once the tag is at rest.
        const QPointF barEnd(entering.rect.right() - 12, entering.rect.top() + 6);
        QVERIFY2(near(rig.programAt(barEnd.x(), barEnd.y()), kRed, 20), qPrintable(describe(rig.programAt(barEnd.x(), barEnd.y()))));
        rig.frameAt(start + 1200);
        QVERIFY(!rig.frame().frame.animating);
        QVERIFY2(near(rig.programAt(barEnd.x(), barEnd.y()), rig.surface(), 20), qPrintable(describe(rig.programAt(barEnd.x(), barEnd.y()))));
        // x 700 lies in the left box (0 to 956) and x 1500 in the right one (964 to 1920), at a
        // height clear of the tags.
        QVERIFY(near(rig.programAt(700, 300), kRed));
        QVERIFY(near(rig.programAt(1500, 300), kBlue));

        // Guest is what box 2 already shows, so adding it first makes the shown input item 1 of 2
        // and the next step leads to Material.
        QVERIFY(ok(api(QStringLiteral("LayoutMaterialAdd"), QStringLiteral("1"), QStringLiteral("2,Guest"))));
        QVERIFY(ok(api(QStringLiteral("LayoutMaterialAdd"), QStringLiteral("1"), QStringLiteral("2,Material"))));
        rig.advance(50);
        HttpAnswer next = api(QStringLiteral("LayoutMaterialNext"), QStringLiteral("1"), QStringLiteral("2"));
        QVERIFY2(ok(next), qPrintable(httpAnswerText(next)));
        // Starts the cross-fade at a known time, so that 150 ms is the middle of its 300 ms and
        // 320 ms is past the end.
        rig.frameAt(rig.now);
        const qint64 step = rig.now;
        rig.frameAt(step + 150);
        const QColor mid = rig.programAt(1500, 300);
        // Half of kBlue (30, 60, 220) and half of kGreen (20, 200, 70) make about (25, 130, 145),
        // which passes. If the fade had not begun, green would still be 60 and the check would
        // fail.
        QVERIFY2(mid.blue() > 60 && mid.green() > 60, qPrintable(describe(mid)));
        rig.frameAt(step + 320);
        QVERIFY2(near(rig.programAt(1500, 300), kGreen), qPrintable(describe(rig.programAt(1500, 300))));
        next = api(QStringLiteral("LayoutMaterialNext"), QStringLiteral("1"), QStringLiteral("2"));
        // The list does not wrap round: a step past its last item is refused and the message gives
        // the position.
        QVERIFY(!ok(next));
        QCOMPARE(QString::fromUtf8(next.body), QStringLiteral("Box 2 already shows the last material (2 / 2)."));

        // Input 1 is now on preview as well as program, so the same layout is drawn in both
        // pictures and the guides must show up in just one of them.
        QVERIFY(ok(api(QStringLiteral("PreviewInput"), QStringLiteral("1"), {})));
        QVERIFY(ok(api(QStringLiteral("LayoutSizeGuides"), {}, QStringLiteral("On"))));
        rig.advance(40);
        QVERIFY(amberEyeLine(rig.preview()));
        QVERIFY(!amberEyeLine(rig.program()));
        QVERIFY(ok(api(QStringLiteral("LayoutSizeGuides"), {}, QStringLiteral("Off"))));
        rig.advance(40);
        QVERIFY(!amberEyeLine(rig.preview()));

        // Both are copies: NewPreset replaces the inputs, and the compositor's picture changes
        // with later frames.
        const news::Layout saved = rig.state().inputs.at(0).newsGraphics.layout;
        const QImage before = rig.program().copy();
        HttpAnswer answer = api(QStringLiteral("SavePreset"), {}, QStringLiteral("interview"));
        QVERIFY2(ok(answer), qPrintable(httpAnswerText(answer)));
        const QString file = QDir(rig.presets->presetsFolder).filePath(QStringLiteral("interview.vask"));
        QVERIFY(QFileInfo::exists(file));
        QVERIFY(ok(api(QStringLiteral("NewPreset"), {}, {})));
        // Proves that the layout is gone before the file is opened, so what is found afterwards
        // must have come from the file.
        QVERIFY(rig.state().inputs.at(0).newsGraphics.layout.preset.isEmpty());
        answer = api(QStringLiteral("OpenPreset"), {}, file);
        QVERIFY2(ok(answer), qPrintable(httpAnswerText(answer)));
        news::Layout read = rig.state().inputs.at(0).newsGraphics.layout;
        // The tag states are taken over from the saved layout, which leaves them out of the
        // comparison; the remaining fields must come back equal.
        read.boxTagStates = saved.boxTagStates;
        QVERIFY(read == saved);
        QCOMPARE(read.materialLists, saved.materialLists);
        // The first frame shows the reopened layout and the next is well past any 600 ms movement,
        // so the pixels are read at rest.
        rig.advance(40);
        rig.advance(1500);
        QVERIFY2(near(rig.programAt(700, 300), kRed), qPrintable(describe(rig.programAt(700, 300))));
        QVERIFY2(near(rig.programAt(1500, 300), kGreen), qPrintable(describe(rig.programAt(1500, 300))));
        // Green again means that box 2 came back with the material it was showing, not with Guest,
        // the first item of its list.
        QVERIFY(near(LayoutRig::pixelOf(before, 1500, 300), rig.programAt(1500, 300)));
    }

    // The layout functions that take a value check the input before the value.
    void refusalsNameTheInputFirst_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("value");
        // Each pair is sent unchanged to an input without a layout, to an unknown input and to an
        // input with a layout, so only the input differs between the answers.
        const std::pair<const char *, const char *> calls[] = {
            {"LayoutOptions", "not json"}, {"LayoutFraming", "wide"}, {"LayoutBackgroundColour", "nocolour"},
            {"LayoutGap", "5"}, {"LayoutStyle", "round"}};
        for (const auto &[function, value] : calls)
            QTest::addRow("%s", function) << QString::fromLatin1(function) << QString::fromLatin1(value);
    }
    // Sends the same function and value while the state of the input varies, and tells from the
    // message which check answered.
    void refusalsNameTheInputFirst()
    {
        QFETCH(QString, function);
        QFETCH(QString, value);
        Interview rig;
        ApiServer server(*rig.engine);
        QString error;
        QVERIFY2(server.listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        const auto api = [&](const QString &input) {
            return QString::fromUtf8(callApi(server.port(), {{"Function", function}, {"Input", input}, {"Value", value}}).body);
        };
        QCOMPARE(api(QStringLiteral("2")), QStringLiteral("Input 2 has no news layout (LayoutSet gives it one)."));
        QCOMPARE(api(QStringLiteral("9")), QStringLiteral("Input not found: 9"));
        // Gives input 2 a layout, which removes the reason for the first refusal; the next answer
        // must then no longer begin with the input.
        QVERIFY(callApi(server.port(), {{"Function", "LayoutSet"}, {"Input", "2"}, {"Value", "t11"}}).status == 200);
        QVERIFY(!api(QStringLiteral("2")).startsWith(QStringLiteral("Input")));
    }

    // The layout element describes every box: its input, person, rectangle, framing guide and
    // source list, after the layout's options.
    void stateDocumentBoxes_data()
    {
        // Rows hold fragments of the document with {anchor} and {guest} in place of the input
        // keys, which are known only once the rig exists.
        QTest::addColumn<LayoutCalls>("calls");
        QTest::addColumn<LayoutEdit>("edit");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // An edit that does nothing. The test calls the edit unconditionally, and calling an empty
        // std::function would throw.
        const LayoutEdit none = [](Interview &) {};
        // Anchor (3, kim) and Guest (4, lee) fill the first two slots of input 1; Material is 5.
        const QString anchor = QStringLiteral("<box number=\"1\" role=\"person\" input=\"3\" key=\"%1\" person=\"kim\" "
                                              "personName=\"김민수\" nameTag=\"True\" tagShown=\"True\"");
        // %1 is the role, %2 the key and %3 both tag flags, because the same person can fill a
        // person, remote or material box.
        const QString guest = QStringLiteral("<box number=\"2\" role=\"%1\" input=\"4\" key=\"%2\" person=\"lee\" "
                                             "personName=\"이서연\" nameTag=\"%3\" tagShown=\"%3\"");
        // With a gap of 8 each box is (1920 - 8) / 2 = 956 wide and the second starts at 964.
        // faceX is the middle of the box, 964 + 478 = 1442 for the second, and lookRoom is 6
        // percent of the width, 57.36. %1 is the head height and %2 the start of the second box,
        // so the two boxes are matched as one unbroken text.
        const QString t11Boxes = QStringLiteral(" x=\"0\" y=\"0\" width=\"956\" height=\"1080\" eyeY=\"403\" head=\"%1\" "
                                                "faceX=\"478\" lookRoom=\"57.36\" />%2 x=\"964\" y=\"0\" width=\"956\" "
                                                "height=\"1080\" eyeY=\"403\" head=\"%1\" faceX=\"1442\" lookRoom=\"57.36\" />"
                                                "</layout>");
        // %1 is the framing and %2 the guides' switch. The text runs to the closing bracket, so an
        // extra attribute between these would make the match fail.
        const QString t11Options = QStringLiteral("<layout preset=\"t11\" name=\"1:1\" style=\"bleed\" gap=\"8\" "
                                                  "background=\"solid\" studio=\"0\" framing=\"%1\" nameTags=\"True\" "
                                                  "tagRule=\"auto\" tagSeconds=\"8\" divider=\"False\" duration=\"600\" "
                                                  "sizeGuides=\"%2\" materialFade=\"300\">");
        // Ends with the start of box 1 to show that the boxes follow directly after the options.
        const QString pm30Options = QStringLiteral("<layout preset=\"pm30\" name=\"사람 + 자료 30/70\" style=\"bleed\" gap=\"8\" "
                                                   "background=\"graphic\" studio=\"0\" framing=\"MCU\" nameTags=\"True\" "
                                                   "tagRule=\"auto\" tagSeconds=\"8\" divider=\"False\" duration=\"600\" "
                                                   "sizeGuides=\"False\" materialFade=\"300\"><box number=\"1\"");
        // Left open at the end, so that a row can append either the closing slash or the list
        // attributes.
        const QString pm30Material = QStringLiteral(" x=\"640\" y=\"173\" width=\"1184\" height=\"666\"");
        // The first box is 30 percent of 1920, which is 576. Guest sits in a material box here, so
        // its tag flags are False although the input has a person; without LayoutMaterialAdd no
        // list attribute is written.
        QTest::addRow("pm30") << LayoutCalls{{"LayoutSet", "1", "pm30"}} << none
                              << QStringList{pm30Options, anchor.arg(QStringLiteral("{anchor}")),
                                             QStringLiteral(" x=\"0\" y=\"0\" width=\"576\" height=\"1080\" eyeY=\"403\" "
                                                            "head=\"229.2\" faceX=\"288\" lookRoom=\"34.56\" />"),
                                             guest.arg(QStringLiteral("material"), QStringLiteral("{guest}"), QStringLiteral("False")),
                                             pm30Material + QStringLiteral(" />")}
                              << QStringList{"marginsProfile", "list="};
        // Bleed style writes no margins profile, and a preset of two boxes writes no third.
        QTest::addRow("t11 bleed") << LayoutCalls{{"LayoutSet", "1", "t11"}} << none
                                   << QStringList{t11Options.arg(QStringLiteral("MCU"), QStringLiteral("False")),
                                                  anchor.arg(QStringLiteral("{anchor}"))
                                                      + t11Boxes.arg(QStringLiteral("229.2"),
                                                                     guest.arg(QStringLiteral("person"), QStringLiteral("{guest}"),
                                                                               QStringLiteral("True")))}
                                   << QStringList{"marginsProfile", "number=\"3\""};
        // The profile attributes appear with this style, with "auto" saying that the call did not
        // choose one. The head is 30 percent of the box height: 788 * 0.3 = 236.4.
        QTest::addRow("t11 margins")
            << LayoutCalls{{"LayoutSet", "1", "t11, margins"}} << none
            << QStringList{"style=\"margins\"", "marginsProfile=\"tall\" marginsProfileChosen=\"auto\" materialFade=\"300\">",
                           "x=\"0\" y=\"116\" width=\"959\" height=\"788\" eyeY=\"399.64\" head=\"236.4\" faceX=\"479.5\" "
                           "lookRoom=\"57.54\" />"}
            << QStringList{};
        // The second remote box lies 24 below the first: 150 + 320 + 24 = 494. Its slot is empty,
        // so it has input 0 and an empty key, and its tag is allowed but not shown.
        QTest::addRow("remote12")
            << LayoutCalls{{"LayoutSet", "1", "remote12"}} << none
            << QStringList{"name=\"스튜디오 + 원격 2\"",
                           guest.arg(QStringLiteral("remote"), QStringLiteral("{guest}"), QStringLiteral("True"))
                               + " x=\"832\" y=\"150\" width=\"992\" height=\"320\" eyeY=\"271.6\" head=\"108.8\" "
                                 "faceX=\"1328\" lookRoom=\"0\" />",
                           "<box number=\"3\" role=\"remote\" input=\"0\" key=\"\" person=\"\" personName=\"\" "
                           "nameTag=\"True\" tagShown=\"False\" x=\"832\" y=\"494\" width=\"992\" height=\"320\" "
                           "eyeY=\"615.6\" head=\"108.8\" faceX=\"1328\" lookRoom=\"0\" /></layout>"}
            << QStringList{};
        // LayoutSizeGuides is sent with no input, as its switch is not tied to one. Against MCU
        // only the head changes, from 229.2 to 168.08, a ratio of 30 to 22; the boxes stay where
        // they were.
        QTest::addRow("framing MS and size guides")
            << LayoutCalls{{"LayoutSet", "1", "t11"}, {"LayoutFraming", "1", "MS"}, {"LayoutSizeGuides", "", "On"}} << none
            << QStringList{t11Options.arg(QStringLiteral("MS"), QStringLiteral("True")),
                           anchor.arg(QStringLiteral("{anchor}"))
                               + t11Boxes.arg(QStringLiteral("168.08"), guest.arg(QStringLiteral("person"),
                                                                                   QStringLiteral("{guest}"), QStringLiteral("True")))}
            << QStringList{};
        // The closer framing enlarges the head from 229.2 to 305.6, a ratio of 30 to 40.
        QTest::addRow("framing CU")
            << LayoutCalls{{"LayoutSet", "1", "t11"}, {"LayoutFraming", "1", "CU"}} << none
            << QStringList{t11Options.arg(QStringLiteral("CU"), QStringLiteral("False")),
                           anchor.arg(QStringLiteral("{anchor}"))
                               + t11Boxes.arg(QStringLiteral("305.6"), guest.arg(QStringLiteral("person"),
                                                                                  QStringLiteral("{guest}"), QStringLiteral("True")))}
            << QStringList{};
        // Material is input 5. Removing it takes it off the list, so only Guest (4) is left, and
        // as the box shows Guest the index is 1 of 1.
        QTest::addRow("list with a removed input")
            << LayoutCalls{{"LayoutSet", "1", "pm30"}, {"LayoutMaterialAdd", "1", "2,Material"},
                           {"LayoutMaterialAdd", "1", "2,Guest"}, {"RemoveInput", "5", ""}}
            << none
            << QStringList{pm30Material + QStringLiteral(" list=\"4\" listIndex=\"1\" listCount=\"1\" /></layout>")}
            << QStringList{};
        // Box 2 still shows Guest, which is not on the list of just Material, so the index is 0
        // while the count is 1.
        QTest::addRow("the shown input left the list")
            << LayoutCalls{{"LayoutSet", "1", "pm30"}, {"LayoutMaterialAdd", "1", "2,Material"}} << none
            << QStringList{pm30Material + QStringLiteral(" list=\"5\" listIndex=\"0\" listCount=\"1\" />")}
            << QStringList{};
        // The slot keeps the removed input's key, but the number falls to 0, the person is empty
        // and the tag is no longer shown.
        QTest::addRow("a removed input in a slot")
            << LayoutCalls{{"LayoutSet", "1", "t11"}, {"RemoveInput", "3", ""}} << none
            << QStringList{"<box number=\"1\" role=\"person\" input=\"0\" key=\"{anchor}\" person=\"\" personName=\"\" "
                           "nameTag=\"True\" tagShown=\"False\""}
            << QStringList{};
        // The edit writes an id that matches no preset, so the name repeats the id, and the
        // ampersand must be escaped in both attributes.
        QTest::addRow("preset id with an ampersand")
            << LayoutCalls{{"LayoutSet", "1", "t11"}}
            << LayoutEdit([](Interview &rig) { rig.input(1).newsGraphics.layout.preset = QStringLiteral("a&b"); })
            << QStringList{"<layout preset=\"a&amp;b\" name=\"a&amp;b\" style=\"bleed\""} << QStringList{};
    }
    // Replays the row's calls over HTTP and compares text within the layout element alone.
    void stateDocumentBoxes()
    {
        QFETCH(LayoutCalls, calls);
        QFETCH(LayoutEdit, edit);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        Interview rig;
        ApiServer server(*rig.engine);
        QString error;
        QVERIFY2(server.listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        // The keys are read before the calls, because RemoveInput in some rows takes out the very
        // input that a number refers to.
        const QString anchorKey = rig.key(3).toString(QUuid::WithoutBraces);
        const QString guestKey = rig.key(4).toString(QUuid::WithoutBraces);
        for (const LayoutCall &call : calls) {
            const HttpAnswer answer = callApi(server.port(), {{"Function", QString::fromLatin1(call.function)},
                                                              {"Input", QString::fromLatin1(call.input)},
                                                              {"Value", QString::fromUtf8(call.value)}});
            // A refused call stops the row here with the function's message, instead of showing up
            // later as a missing fragment.
            QVERIFY2(answer.status == 200, qPrintable(QStringLiteral("%1: %2").arg(call.function, httpAnswerText(answer))));
        }
        // Runs after the calls, so that LayoutSet cannot overwrite what it writes, and before the
        // frame that takes it in.
        edit(rig);
        rig.advance(2000); // the boxes have moved and the tags are in
        const QString state = QString::fromUtf8(callApi(server.port(), {}).body);
        // The space after the name keeps a longer element name that starts the same way from
        // matching.
        const qsizetype at = state.indexOf(QStringLiteral("<layout "));
        QVERIFY2(at >= 0, qPrintable(state));
        // 9 is the length of the closing tag, so the cut includes it: an element starting at 100
        // whose closing tag is at 400 gives 309 characters. Cutting it out keeps text elsewhere in
        // the document from satisfying or spoiling a check.
        const QString layout = state.mid(at, state.indexOf(QStringLiteral("</layout>"), at) + 9 - at);
        // Taken by value, since the placeholders are replaced in the loop's own copy.
        for (QString text : present) {
            text.replace(QStringLiteral("{anchor}"), anchorKey).replace(QStringLiteral("{guest}"), guestKey);
            QVERIFY2(layout.contains(text), qPrintable(QStringLiteral("missing %1 in %2").arg(text, layout)));
        }
        // These fragments contain no placeholders and are searched for as they stand.
        for (const QString &text : absent)
            QVERIFY2(!layout.contains(text), qPrintable(QStringLiteral("unexpected %1 in %2").arg(text, layout)));
    }
};

VASK_TEST_CLASS(LayoutApiTest)
#include "tst_layoutapi.moc"
