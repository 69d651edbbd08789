// The layout functions as every caller reaches them: their refusals with the fixed messages,
// and what each one changes in the layout, the layer slots and the runtime.
#include "common/modulechangespy.h"
#include "common/testmain.h"
#include "layoutrig.h"

#include "layouts/layoutruntime.h"
#include "news/newsmodule.h"
#include "news/newspictures.h"
#include "vision/aicameramodule.h"

#include <QSignalSpy>

#include <QTest>

using namespace kelm;
using namespace layouttest;

namespace {

// Inputs A, B and C after the blank production's two inputs; input 1 carries a layout.
struct FunctionsRig : LayoutRig
{
    // The blank production already holds inputs 1 and 2, so A, B and C become inputs 3, 4 and 5.
    // Messages that name an input by number rely on this order, such as "Input 3 is already number
    // 2" for A.
    QUuid a, b, c;

    // Gives input 1 a t111 layout with duration "0", so tests start without running transitions.
    // An empty preset skips LayoutSet and leaves input 1 plain, for tests that check the first
    // LayoutSet or AddInput.
    explicit FunctionsRig(const QString &preset = QStringLiteral("t111"))
    {
        a = addColour(QStringLiteral("A"), Qt::red);
        b = addColour(QStringLiteral("B"), Qt::blue);
        c = addColour(QStringLiteral("C"), Qt::green);
        // A refused LayoutSet only prints a warning and the constructor still finishes. The test
        // then runs against an input without the expected layout, so look for this line first when
        // several checks fail together.
        if (!preset.isEmpty()) {
            const FunctionResult set = call(QStringLiteral("LayoutSet"), QStringLiteral("1"), preset, QStringLiteral("0"));
            if (!set.ok)
                qWarning("LayoutSet: %s", qPrintable(set.message));
        }
    }
    const news::Layout &layout() const { return state().inputs.at(0).newsGraphics.layout; }
    // Counts from 0 while the function values count boxes from 1, so box 3 is slot(2).
    QUuid slot(int i) const { return state().inputs.at(0).video.layers[size_t(i)].input; }
    // Calls a function on input 1. The default duration "0" asks for no animation; pass QString()
    // to leave the duration out and get the function's own default, as the tests about transitions
    // do.
    FunctionResult on1(const QString &function, const QString &value, const QString &duration = QStringLiteral("0"))
    {
        return call(function, QStringLiteral("1"), value, duration);
    }
    news::LayoutRuntime &runtime() { return *layouts->runtime; }
};

} // namespace

// Qt Test runs each private slot as a separate test, with refusals_data() feeding rows to
// refusals(). Every test builds its own rig, so no layout, clock or runtime state carries over and
// the order of the tests does not matter.
class LayoutFunctionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row holds one call and the exact text of its refusal. The rows run against a fresh rig
    // with t111 (three boxes) on input 1 and no layout on input 2, so a change to the rig's
    // default preset also changes expected ranges such as "box 1-3".
    void refusals_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("message");
        QTest::addRow("no layout") << "LayoutGap" << "2" << "8" << "" << "Input 2 has no news layout (LayoutSet gives it one).";
        QTest::addRow("unknown preset") << "LayoutSet" << "1" << "nine" << ""
                                        << "Value must be a layout preset: single, pm30, pm40, mp70, mp60, t11, t111, "
                                           "t1111, g22, pip, remote11, remote12.";
        // A third part is only allowed after margins; card and tall are both known words, but not
        // together.
        QTest::addRow("card takes no profile") << "LayoutSet" << "1" << "pm30,card,tall" << ""
                                               << "Value must be <preset>[,bleed|card|margins[,standard|tall|auto]].";
        // One above the upper limit, on an otherwise valid call, so only the duration can cause
        // the refusal.
        QTest::addRow("duration") << "LayoutStyle" << "1" << "card" << "10001" << "Duration must be 0-10000 ms.";
        QTest::addRow("gap") << "LayoutGap" << "1" << "5" << "" << "Value must be 0, 4, 8 or 16.";
        QTest::addRow("box") << "LayoutSetBox" << "1" << "4,A" << "" << "Value must be \"<box 1-3>,<input>\" (None clears the box).";
        QTest::addRow("itself") << "LayoutSetBox" << "1" << "1,1" << "" << "A layout cannot show itself in a box.";
        QTest::addRow("same boxes") << "LayoutSwapBoxes" << "1" << "1,1" << "" << "Value must be \"<box>,<box>\" (two different boxes 1-3).";
        QTest::addRow("studio without input") << "LayoutBackground" << "1" << "studio" << "" << "Value studio needs an input: studio,<input>.";
        QTest::addRow("own background") << "LayoutBackground" << "1" << "studio,1" << "" << "A layout cannot be its own background.";
        QTest::addRow("colour") << "LayoutBackgroundColour" << "1" << "#12" << "" << "Value must be a colour (#rrggbb) or theme.";
        QTest::addRow("person without comma") << "LayoutBoxPerson" << "1" << "1" << ""
                                              << "Value must be \"<box>,<person id>\" (empty id = the input's own cast).";
        QTest::addRow("unknown person") << "LayoutBoxPerson" << "1" << "1,nobody" << ""
                                        << "No person with id nobody in this production (PersonAdd first).";
        QTest::addRow("focus out of range") << "LayoutBoxFocus" << "1" << "2,1.5,0.5" << ""
                                            << "Value must be \"<box>,face\", \"<box>,centre\" or \"<box>,<x 0-1>,<y 0-1>\".";
        QTest::addRow("focus one number") << "LayoutBoxFocus" << "1" << "2,0.25" << ""
                                          << "Value must be \"<box>,face\", \"<box>,centre\" or \"<box>,<x 0-1>,<y 0-1>\".";
        QTest::addRow("options array") << "LayoutOptions" << "1" << "[1]" << "" << "Value must be a JSON object.";
        // gap has its own function, LayoutGap, and is not a key that LayoutOptions takes, even
        // with a value LayoutGap would accept.
        QTest::addRow("unknown option") << "LayoutOptions" << "1" << "{\"gap\":4}" << ""
                                        << "Unknown layout option gap (tagRule, tagSeconds, divider, enter, exit, "
                                           "duration, nameTags, framing, materialFade).";
        QTest::addRow("option value") << "LayoutOptions" << "1" << "{\"tagRule\":\"often\"}" << ""
                                      << "tagRule must be auto, always or timed.";
        QTest::addRow("size guides") << "LayoutSizeGuides" << "" << "maybe" << "" << "Value must be On, Off or empty (toggle).";
        QTest::addRow("name tag box") << "LayoutNameTagsOn" << "1" << "9" << "" << "Value must be empty (all name tags) or a box 1-3.";
        // refusals() fills a material list only for the LayoutMaterialSelect rows, so here box 1
        // has none.
        QTest::addRow("empty material list") << "LayoutMaterialNext" << "1" << "1" << ""
                                             << "Box 1 has no material list (LayoutMaterialAdd first).";
        QTest::addRow("select box") << "LayoutMaterialSelect" << "1" << "9,1" << "" << "Value must be \"<box>,<index>\".";
        // The range 1-1 comes from the single entry (A) that refusals() puts in box 1's list
        // before the call. The missing index is reported like one out of range.
        QTest::addRow("select without index") << "LayoutMaterialSelect" << "1" << "1" << "" << "Index must be 1-1.";
        QTest::addRow("framing") << "LayoutFraming" << "1" << "XL" << "" << "Value must be MCU, MS or CU.";
        // Layer positions from a caller are refused when a value lies outside what a position
        // keeps; the layout and its slots stay as they were.
        QTest::addRow("positions zoom") << "SetLayerPositions" << "1" << "[{\"layer\":1,\"zoomX\":0.5},{\"layer\":3,\"zoomX\":7}]"
                                        << "" << "Layer 3: \"zoomX\" must be 0 to 5, not 7.";
        QTest::addRow("positions pan") << "SetLayerPositions" << "1" << "[{\"layer\":2,\"panY\":-2.5}]" << ""
                                       << "Layer 2: \"panY\" must be -2 to 2, not -2.5.";
        QTest::addRow("positions crop") << "SetLayerPositions" << "1" << "[{\"layer\":1,\"cropX2\":1.5}]" << ""
                                        << "Layer 1: \"cropX2\" must be 0 to 1, not 1.5.";
        // Layer 10 is the last valid layer, so the refusal is about the pivot value; the row for
        // layer 11 below covers the layer number itself.
        QTest::addRow("positions pivot") << "SetLayerPositions" << "1" << "[{\"layer\":10,\"rotateOriginY\":3}]" << ""
                                         << "Layer 10: \"rotateOriginY\" must be -2 to 2, not 3.";
        QTest::addRow("positions border") << "SetLayerPositions" << "1" << "[{\"layer\":4,\"borderThickness\":-4}]"
                                          << "" << "Layer 4: \"borderThickness\" must be 0 or more, not -4.";
        QTest::addRow("positions layer") << "SetLayerPositions" << "1" << "[{\"layer\":11}]" << ""
                                         << "Layer numbers must be 1-10.";
    }
    // Checks that the call fails with the exact message and that the inputs, which hold the
    // layouts and layer slots, are equal before and after. In the row with a valid layer 1 and a
    // bad layer 3, this also proves that layer 1 was not applied before layer 3 was refused.
    void refusals()
    {
        QFETCH(QString, function);
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QString, duration);
        QFETCH(QString, message);
        FunctionsRig rig;
        // The select rows need a list to select from; without one they would not reach the index
        // check.
        if (function.startsWith(QLatin1String("LayoutMaterialSelect")))
            QVERIFY(rig.on1(QStringLiteral("LayoutMaterialAdd"), QStringLiteral("1,A")).ok);
        // This is a copy, taken after the material was added, so that set-up step does not count
        // as a change made by the refused call.
        const SwitcherState before = rig.state();
        const FunctionResult result = rig.call(function, input, value, duration);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, message);
        QVERIFY(rig.state().inputs == before.inputs);
    }

    // The news guides switch and the graphics in use that the guides overlay fills; the overlay
    // joins the preview scene while the switch is on.
    void newsGuidesSwitchAndPlaceholders()
    {
        // The guides belong to the whole production, not to one input, so the plain rig without a
        // layout is enough.
        LayoutRig rig;
        // Fetches a new preview scene on each call, so the same lambda can be used before and
        // after the switch changes.
        const auto guidesOnPreview = [&rig] {
            const Scene preview = rig.engine->previewScene();
            return std::any_of(preview.items.cbegin(), preview.items.cend(), [](const SceneItem &item) {
                return item.input == news::newsGuidesLayerId();
            });
        };
        testing::ModuleChangeSpy news(rig.engine.get(), news::change::module, news::change::changed);
        QVERIFY(rig.call(QStringLiteral("NewsGuides"), {}, QStringLiteral("On")).ok);
        QVERIFY(rig.state().newsGraphics.guides);
        QVERIFY(guidesOnPreview());
        QVERIFY(!news.isEmpty());
        // Names are trimmed and lower-cased, the empty part between two commas is skipped and
        // repeats are dropped. " Ticker,topic,,ticker " therefore gives ticker, topic in order of
        // first appearance.
        FunctionResult result = rig.call(QStringLiteral("NewsGuidePlaceholders"), {}, QStringLiteral(" Ticker,topic,,ticker "));
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(rig.state().newsGraphics.guidePlaceholders, QStringList({QStringLiteral("ticker"), QStringLiteral("topic")}));
        const QString all = QStringLiteral("headline1, headline2, caption1, caption2, livecaption, ticker, nametag, "
                                           "comment, quote, topic, bug, breaking");
        // The valid quote comes first, yet it must not be stored: one unknown name refuses the
        // whole value. The message shows the name in lower case.
        result = rig.call(QStringLiteral("NewsGuidePlaceholders"), {}, QStringLiteral("quote,Headline3"));
        QVERIFY(!result.ok);
        QCOMPARE(result.message, QStringLiteral("Unknown placeholder headline3 (%1).").arg(all));
        // Here the part between the commas is a space, not empty, so it is not skipped as in ",,"
        // above. It is trimmed to nothing afterwards and refused, which is why the expected
        // message has two spaces after "placeholder".
        result = rig.call(QStringLiteral("NewsGuidePlaceholders"), {}, QStringLiteral("headline1, ,ticker"));
        QCOMPARE(result.message, QStringLiteral("Unknown placeholder  (%1).").arg(all));
        QCOMPARE(rig.state().newsGraphics.guidePlaceholders.size(), 2); // a refusal changes nothing
        QVERIFY(rig.call(QStringLiteral("NewsGuidePlaceholders"), {}, QString()).ok);
        QVERIFY(rig.state().newsGraphics.guidePlaceholders.isEmpty());
        result = rig.call(QStringLiteral("NewsGuides"), {}, QStringLiteral("maybe"));
        QCOMPARE(result.message, QStringLiteral("Value must be On, Off or empty (toggle)."));
        // The refused "maybe" left the guides on, so an empty value toggles them from on to off.
        QVERIFY(rig.call(QStringLiteral("NewsGuides")).ok); // toggles off
        QVERIFY(!rig.state().newsGraphics.guides);
        QVERIFY(!guidesOnPreview());
    }

    // The ends of every range are kept, and a mistyped value still takes its default.
    void layerPositionsAtTheirLimits()
    {
        FunctionsRig rig;
        // borderThickness is sent as the JSON string "9", not a number. It is not converted, so
        // the field takes its default of 0 and the rest of the entry still applies.
        const FunctionResult set = rig.on1(
            QStringLiteral("SetLayerPositions"),
            QStringLiteral("[{\"layer\":1,\"zoomX\":5,\"zoomY\":0,\"panX\":-2,\"panY\":2,\"cropX1\":0,"
                           "\"cropX2\":1,\"borderRadius\":5000,\"rotateZ\":720,\"borderThickness\":\"9\"}]"));
        QVERIFY2(set.ok, qPrintable(set.message));
        const InputPosition &p = rig.state().inputs.at(0).video.layers[0].position;
        QCOMPARE(p.zoomX, 5.0);
        QCOMPARE(p.zoomY, 0.0);
        QCOMPARE(p.panX, -2.0);
        QCOMPARE(p.panY, 2.0);
        // Values this large are stored as sent: the radius is not clamped to a picture size, and a
        // rotation of 720 is not wrapped to 0.
        QCOMPARE(p.borderRadius, 5000.0);
        QCOMPARE(p.rotateZ, 720.0);
        QCOMPARE(p.borderThickness, 0.0);
    }

    // A first LayoutSet takes the slot inputs as box sources by class, keeping extra ones.
    void layoutSetFollowsBoxClasses()
    {
        // No preset, so the slots can be filled by hand before the first LayoutSet reads them.
        FunctionsRig rig{QString()};
        InputItem &host = rig.input(1);
        host.video.layers[0].input = rig.a;
        host.video.layers[1].input = rig.b;
        host.video.layers[2].input = rig.c;
        // The preset name is trimmed and matched without regard to case. The omitted duration is
        // what makes this call animate.
        QVERIFY(rig.on1(QStringLiteral("LayoutSet"), QStringLiteral(" PM30 "), QString()).ok);
        QCOMPARE(rig.layout().preset, QStringLiteral("pm30"));
        // pm30 has one person box and one material box. Slot 1 (A) goes to people and slot 2 (B)
        // to material; slot 3 (C) has no box, so its slot is cleared, but C stays as a second
        // person for a later preset.
        QCOMPARE(rig.layout().people, (QList<QUuid>{rig.a, rig.c}));
        QCOMPARE(rig.layout().material, QList<QUuid>{rig.b});
        QCOMPARE(rig.slot(0), rig.a);
        QCOMPARE(rig.slot(1), rig.b);
        QVERIFY(rig.slot(2).isNull());
        // Animated by default: both boxes enter.
        QCOMPARE(rig.runtime().transitions.size(), 2);
        // t11 has two person boxes and no material box. The stored people A and C fill both, so C
        // comes back on screen, while B leaves its slot and waits in the material list.
        QVERIFY(rig.on1(QStringLiteral("LayoutSet"), QStringLiteral("t11,margins")).ok);
        QCOMPARE(rig.slot(0), rig.a);
        QCOMPARE(rig.slot(1), rig.c);
        QCOMPARE(rig.layout().material, QList<QUuid>{rig.b});
        QCOMPARE(rig.layout().style, 2);
    }

    void addInputMakesALayoutInput()
    {
        FunctionsRig rig{QString()};
        // Options follow the preset as Key=Value parts in one value. Box2=B finds the input by its
        // title, and box 1, which is not named, stays empty.
        const FunctionResult added =
            rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Layout|t11|Box2=B|Gap=16|Style=card|Name=Talk"));
        QVERIFY2(added.ok, qPrintable(added.message));
        // lastAddedInput changes with each successful AddInput, so the new input is looked up
        // right after its own call.
        const InputItem &input = *rig.engine->findInput(rig.engine->lastAddedInput);
        QCOMPARE(input.title, QStringLiteral("Talk"));
        QCOMPARE(input.newsGraphics.layout.gap, 16);
        QCOMPARE(input.newsGraphics.layout.style, 1);
        QCOMPARE(input.video.layers[1].input, rig.b);
        QVERIFY(input.video.layers[0].input.isNull());
        // The last row has an empty preset, which is not refused as unknown; the error comes from
        // the empty NameTags value.
        for (const auto &[value, message] : QList<std::pair<QString, QString>>{
                 {QStringLiteral("Layout|pm30|Box9=2"), QStringLiteral("Box number must be 1-2 for preset pm30.")},
                 {QStringLiteral("Layout|pm30|Foo=1"), QStringLiteral("Unknown Layout option: Foo")},
                 {QStringLiteral("Layout|zz"), QStringLiteral("Unknown layout preset: zz")},
                 {QStringLiteral("Layout||NameTags="), QStringLiteral("NameTags must be On or Off.")}}) {
            // Counted anew for each row to show that a refused AddInput leaves no half-made input
            // behind.
            const qsizetype count = rig.state().inputs.size();
            const FunctionResult refused = rig.call(QStringLiteral("AddInput"), {}, value);
            QVERIFY(!refused.ok);
            QCOMPARE(refused.message, message);
            QCOMPARE(rig.state().inputs.size(), count);
        }
        // Without a preset the input gets pm30, and without a Name its title is made from the
        // preset's Korean label.
        const FunctionResult plain = rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Layout"));
        QVERIFY(plain.ok);
        const InputItem &plainInput = *rig.engine->findInput(rig.engine->lastAddedInput);
        QCOMPARE(plainInput.newsGraphics.layout.preset, QStringLiteral("pm30"));
        QCOMPARE(plainInput.title, QStringLiteral("화면 구성 (사람 + 자료 30/70)"));
    }

    // One input does not appear in two boxes at once: assigning an input that another box already
    // shows exchanges the two boxes.
    void setBoxAndSwap()
    {
        FunctionsRig rig;
        QVERIFY(rig.on1(QStringLiteral("LayoutSetBox"), QStringLiteral("1,A")).ok);
        QVERIFY(rig.on1(QStringLiteral("LayoutSetBox"), QStringLiteral("3,B")).ok);
        QVERIFY(rig.on1(QStringLiteral("LayoutSetBox"), QStringLiteral("1,B")).ok); // box 3 takes A
        QCOMPARE(rig.slot(0), rig.b);
        QCOMPARE(rig.slot(2), rig.a);
        QVERIFY(rig.on1(QStringLiteral("LayoutSwapBoxes"), QStringLiteral("1,3")).ok);
        QCOMPARE(rig.slot(0), rig.a);
        QCOMPARE(rig.slot(2), rig.b);
        // Spaces after the comma are accepted, and None empties the slot.
        QVERIFY(rig.on1(QStringLiteral("LayoutSetBox"), QStringLiteral("3, None")).ok);
        QVERIFY(rig.slot(2).isNull());
    }

    void presentationOptions()
    {
        FunctionsRig rig;
        // An empty value switches the flag of the whole layout, a box number only that box's own
        // flag. They are stored apart: after both calls the layout's flag is off, box 2's is off
        // and box 1's is still on.
        QVERIFY(rig.on1(QStringLiteral("LayoutNameTagsOnOff"), QString()).ok);
        QVERIFY(!rig.layout().nameTags);
        QVERIFY(rig.on1(QStringLiteral("LayoutNameTagsOnOff"), QStringLiteral("2")).ok);
        QVERIFY(!rig.layout().boxes.at(1).nameTag);
        QVERIFY(rig.layout().boxes.at(0).nameTag);
        // The rig's clock stands still until it is set, so 5000 can only come from
        // LayoutNameTagsOn writing the current time into the frame's settledAt.
        rig.clock->setNowMs(5000);
        QVERIFY(rig.on1(QStringLiteral("LayoutNameTagsOn"), QString()).ok);
        QCOMPARE(rig.runtime().frames[rig.key(1)].settledAt, 5000);
        // Qt reads eight digits as #AARRGGBB, so 80 is the alpha. The expected colour is fully
        // opaque red: the alpha is dropped when the colour is stored.
        QVERIFY(rig.on1(QStringLiteral("LayoutBackgroundColour"), QStringLiteral("#80ff0000")).ok);
        QCOMPARE(rig.layout().backgroundColour, QColor(255, 0, 0));
        QVERIFY(rig.on1(QStringLiteral("LayoutBackgroundColour"), QStringLiteral("Theme")).ok);
        // An invalid colour is how the layout stores "use the theme".
        QVERIFY(!rig.layout().backgroundColour.isValid());
        QVERIFY(rig.on1(QStringLiteral("LayoutBoxFocus"), QStringLiteral("2,0.25,0.5")).ok);
        QCOMPARE(rig.layout().boxes.at(1).focus, 2);
        QCOMPARE(rig.layout().boxes.at(1).focusPoint, QPointF(0.25, 0.5));
        // Both spellings, centre and center, are accepted in any case, although the refusal text
        // names only centre.
        QVERIFY(rig.on1(QStringLiteral("LayoutBoxFocus"), QStringLiteral("2,CENTER")).ok);
        QCOMPARE(rig.layout().boxes.at(1).focus, 1);
        // Only the keys present in the object change; the three boxes stay.
        QVERIFY(rig.on1(QStringLiteral("LayoutOptions"), QStringLiteral("{\"tagSeconds\":5,\"enter\":\"slide\"}")).ok);
        QCOMPARE(rig.layout().tagSeconds, 5);
        QCOMPARE(rig.layout().enter, 1);
        QCOMPARE(rig.layout().boxes.size(), 3);
        // Guides start off, so the empty value turns them on.
        QVERIFY(rig.call(QStringLiteral("LayoutSizeGuides"), {}, {}).ok);
        QVERIFY(rig.layouts->layoutSizeGuidesOn());
        QVERIFY(rig.call(QStringLiteral("LayoutSizeGuides"), {}, QStringLiteral("off")).ok);
        QVERIFY(!rig.layouts->layoutSizeGuidesOn());
        QVERIFY(rig.on1(QStringLiteral("LayoutClear"), QString()).ok);
        QVERIFY(rig.layout().preset.isEmpty());
        // After LayoutClear the input counts as having no layout, so box functions are refused
        // again.
        QVERIFY(!rig.on1(QStringLiteral("LayoutMaterialAdd"), QStringLiteral("1,A")).ok);
    }

    void materialLists()
    {
        FunctionsRig rig;
        // Box 2 of t111 is a person box, so its list is kept in peopleLists under index 1, the box
        // number less one.
        QVERIFY(rig.on1(QStringLiteral("LayoutMaterialAdd"), QStringLiteral("2,A")).ok);
        // The optional third part is the position to insert at, counted from 1: B goes in front
        // and A moves to second.
        QVERIFY(rig.on1(QStringLiteral("LayoutMaterialAdd"), QStringLiteral("2,B,1")).ok);
        QCOMPARE(rig.layout().peopleLists.value(1), (QList<QUuid>{rig.b, rig.a}));
        // With two entries, position 3 still appends, so 1-3 are valid and 4 is the first refused.
        FunctionResult r = rig.on1(QStringLiteral("LayoutMaterialAdd"), QStringLiteral("2,C,4"));
        QCOMPARE(r.message, QStringLiteral("Position must be 1-3."));
        r = rig.on1(QStringLiteral("LayoutMaterialAdd"), QStringLiteral("2,A"));
        QCOMPARE(r.message, QStringLiteral("Input 3 is already number 2 in box 2's list."));
        QVERIFY(rig.on1(QStringLiteral("LayoutMaterialAdd"), QStringLiteral("2,C")).ok);
        // The target is the position in the finished list. B, A, C loses B and becomes A, C; B
        // then goes in third, giving A, C, B.
        QVERIFY(rig.on1(QStringLiteral("LayoutMaterialMove"), QStringLiteral("2,1,3")).ok);
        QCOMPARE(rig.layout().peopleLists.value(1), (QList<QUuid>{rig.a, rig.c, rig.b}));
        QVERIFY(rig.on1(QStringLiteral("LayoutMaterialSelect"), QStringLiteral("2,3")).ok);
        QCOMPARE(rig.slot(1), rig.b);
        // Next does not wrap round to the first entry; at the end it is refused and the box keeps
        // its picture.
        r = rig.on1(QStringLiteral("LayoutMaterialNext"), QStringLiteral("2"));
        QCOMPARE(r.message, QStringLiteral("Box 2 already shows the last material (3 / 3)."));
        QVERIFY(rig.on1(QStringLiteral("LayoutMaterialPrev"), QStringLiteral("2")).ok);
        QCOMPARE(rig.slot(1), rig.c);
        // Removing A, which is not on screen, shortens the list to C, B; the next index message
        // therefore says 1-2.
        QVERIFY(rig.on1(QStringLiteral("LayoutMaterialRemove"), QStringLiteral("2,1")).ok);
        QCOMPARE(rig.layout().peopleLists.value(1), (QList<QUuid>{rig.c, rig.b}));
        r = rig.on1(QStringLiteral("LayoutMaterialSelect"), QStringLiteral("2,0"));
        QCOMPARE(r.message, QStringLiteral("Index must be 1-2."));
        QVERIFY(rig.on1(QStringLiteral("LayoutMaterialClear"), QStringLiteral("2")).ok);
        QVERIFY(rig.layout().peopleLists.value(1).isEmpty());
    }

    // A material step keeps its box in place: no entrance, the old picture dissolves there.
    void materialStepDissolvesInPlace()
    {
        FunctionsRig rig;
        QVERIFY(rig.on1(QStringLiteral("LayoutSetBox"), QStringLiteral("1,A")).ok);
        // The duration is left out, so the step uses its own 300 ms checked below. The earlier
        // calls passed "0", so no entrance of theirs is left in transitions.
        QVERIFY(rig.on1(QStringLiteral("LayoutMaterialShow"), QStringLiteral("1,B"), QString()).ok);
        QVERIFY(rig.runtime().transitions.isEmpty());
        const news::FrameState &frame = rig.runtime().frames[rig.key(1)];
        QCOMPARE(frame.leaving.size(), 1);
        QCOMPARE(frame.leaving.at(0).source, rig.a);
        QCOMPARE(frame.leaving.at(0).durationMs, 300);
        QCOMPARE(frame.leaving.at(0).motionKind, 1);
        // The same rectangle at start and end means the old picture fades without moving.
        QCOMPARE(frame.leaving.at(0).from, frame.leaving.at(0).to);
    }

    // The AI camera of a person in a box frames them for the box: told once, not every tick.
    void aiCameraFollowsTheBox()
    {
        FunctionsRig rig;
        rig.addModule<vision::AiCameraModule>();
        const QUuid camera = rig.addInput(QStringLiteral("Cam"), InputKind::Capture);
        // addInput appends, so the last input is Cam.
        rig.engine->mutableState().inputs.last().aiCamera.enabled = true;
        QVERIFY(rig.on1(QStringLiteral("LayoutSetBox"), QStringLiteral("1,Cam")).ok);
        QVERIFY(rig.on1(QStringLiteral("LayoutSetBox"), QStringLiteral("2,A")).ok);
        // The spy starts after both boxes are set, so it counts only what the ticks themselves
        // announce.
        testing::ModuleChangeSpy told(rig.engine.get(), vision::change::module, vision::change::changed);
        rig.advance(20);
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.at(0).input, camera);
        // The tolerance used below, 0.001 of the height, is about one pixel at 1080.
        const vision::AiCameraSettings &ai = rig.engine->findInput(camera)->aiCamera;
        QCOMPARE(ai.shot, 4);
        // A bleed third of the frame, full height: the eye line at 403 of 1080.
        QVERIFY2(std::abs(ai.targetEyeLine - 403.0 / 1080) < 1e-3, qPrintable(QString::number(ai.targetEyeLine)));
        QCOMPARE(ai.targetLookSide, 1);
        QVERIFY(ai.targetLookRoom > 0);
        // Nothing in the layout changes between these ticks, so the count must stay at 1; a second
        // message would mean the same framing is announced again.
        rig.advance(20);
        rig.advance(20);
        QCOMPARE(told.count(), 1);
        // Layer 2 shows A, a plain colour without the AI camera, so there is nothing to match. The
        // next call is refused earlier, on its layer number: the range is the ten layers, not the
        // three boxes.
        const FunctionResult refused = rig.call(QStringLiteral("AICameraMatchBox"), QStringLiteral("1"),
                                                QStringLiteral("2,400,200,300"));
        QCOMPARE(refused.message, QStringLiteral("Layer 2 of input 1 shows no input with the AI camera on."));
        QCOMPARE(rig.call(QStringLiteral("AICameraMatchBox"), QStringLiteral("1"), QStringLiteral("11,1,2,3")).message,
                 QStringLiteral("Value must be \"<layer 1-10>,<eye y px>,<head height px>,<face x px>[,<look room px>]\" "
                                "(output pixels)."));
    }

    // Layer positions on a layout input end the layout; shown boxes glide to their new places.
    void layerPositionsEndTheLayout()
    {
        FunctionsRig rig;
        QVERIFY(rig.on1(QStringLiteral("LayoutSetBox"), QStringLiteral("1,A")).ok);
        QVERIFY(rig.on1(QStringLiteral("LayoutSetBox"), QStringLiteral("2,B")).ok);
        // An object instead of a list is refused before the layout is touched, so t111 must still
        // be set.
        QVERIFY(!rig.on1(QStringLiteral("SetLayerPositions"), QStringLiteral("{}")).ok);
        QCOMPARE(rig.layout().preset, QStringLiteral("t111"));
        // Only layer 1 is listed. Layer 2 still moves, because a layer without an entry goes back
        // to the default position; slot 3 is empty and adds no transition.
        const FunctionResult set = rig.on1(QStringLiteral("SetLayerPositions"),
                                           QStringLiteral("[{\"layer\":1,\"zoomX\":0.5,\"zoomY\":0.5}]"));
        QVERIFY2(set.ok, qPrintable(set.message));
        QVERIFY(rig.layout().preset.isEmpty());
        // The frame state belongs to the layout and must go with it.
        QVERIFY(!rig.runtime().frames.contains(rig.key(1)));
        // Both shown slots moved: slot 1 to its entry, slot 2 to the layer default.
        QCOMPARE(rig.runtime().transitions.size(), 2);
        // The glide takes 600 ms even though on1 passed "0", so this function does not take its
        // length from that duration.
        QCOMPARE(rig.runtime().transitions.at(0).durationMs, 600);
        QCOMPARE(rig.runtime().transitions.at(0).motionKind, 1);
    }
};

// The .moc include after this is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code is not built in and linking fails.
VASK_TEST_CLASS(LayoutFunctionsTest)
#include "tst_layoutfunctions.moc"
