// The layout options panel: what each control sends, what a reload shows (studio candidates,
// fixed gaps, the colour button) and that reloading never sends anything.
#include "common/testmain.h"
#include "layoutuirig.h"

#include "news/newsmodule.h"
#include "ui/layouteditor/layoutoptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

using namespace kelm;
using layoutui::LayoutUiRig;

namespace {

// Puts the options panel on top of the shared rig. The base class is built first, so the engine
// exists when the panel is constructed from it, and the panel is destroyed before the members of
// the base are.
struct OptionsRig : LayoutUiRig
{
    ui::LayoutOptions panel;

    explicit OptionsRig(const QString &preset = QStringLiteral("pm40"), bool compact = false)
        : LayoutUiRig(preset)
        , panel(*engine, key(1), compact)
    {
        // Drops whatever building the rig and the panel left in the list, so a test can compare
        // the whole list with what its own actions sent.
        calls.clear();
    }
    // findChild matches the object name as well as the widget type and gives null when either
    // differs, so the names used in these tests must equal the ones set in the panel.
    template <class W>
    W *find(const char *name) const
    {
        return panel.findChild<W *>(QString::fromLatin1(name));
    }
    QComboBox *combo(const char *name) const { return find<QComboBox>(name); }
    // Selects by item data, not by the shown text. setCurrentIndex emits the index change but not
    // activated(), so the panel has to react to the index itself. Data that is not in the list
    // gives -1, which clears the selection.
    void choose(const char *name, const QString &data) const
    {
        QComboBox *box = combo(name);
        box->setCurrentIndex(box->findData(data));
    }
    QString keyText(const QUuid &key) const { return key.toString(QUuid::WithoutBraces); }
};

} // namespace

// Drives the panel's widgets from code and compares the recorded calls, written as
// function|input|value, and the layout in the engine's state. Changes made past the panel, through
// rig.call or mutableState, need a refresh() before the controls are read. Qt Test runs a slot
// with a _data twin once per row, and the rig is built anew inside the slot, so no state passes
// from row to row.
class LayoutOptionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void studioBackground()
    {
        OptionsRig rig;
        QComboBox *studio = rig.combo("layoutStudio");
        // The list is disabled while the background is not studio, but setCurrentIndex still works
        // on a disabled widget. The selection is kept and nothing is sent for it yet.
        QVERIFY(!studio->isEnabled());
        studio->setCurrentIndex(2);
        QVERIFY2(rig.calls.isEmpty(), qPrintable(rig.calls.join(QLatin1Char('\n'))));
        rig.choose("layoutBackground", QStringLiteral("studio"));
        // The input the studio list shows goes with the choice: B, at index 2 after input 2 and A.
        QCOMPARE(rig.calls, QStringList{QStringLiteral("LayoutBackground|%1|studio,%2").arg(rig.editedText(), rig.keyText(rig.b))});
        // 3 is the stored type for studio; in the other tests 1 goes with graphic and 4 with
        // solid.
        QCOMPARE(rig.layout().backgroundType, 3);
        QCOMPARE(rig.layout().backgroundInput, rig.b);
        QVERIFY(studio->isEnabled());
        // With the type already studio, picking another input sends the same function again with
        // the new key.
        studio->setCurrentIndex(studio->findData(rig.c));
        QCOMPARE(rig.calls.last(), QStringLiteral("LayoutBackground|%1|studio,%2").arg(rig.editedText(), rig.keyText(rig.c)));
        QCOMPARE(rig.layout().backgroundInput, rig.c);
        QCOMPARE(studio->currentData().toUuid(), rig.c);
    }

    // A gets a layout of its own and so drops out of the list; the edited input, number 1, is not
    // in it either. The rest keep their position numbers, so the labels run 2, 4, 5 and are not
    // renumbered.
    void studioCandidates()
    {
        OptionsRig rig;
        rig.call(QStringLiteral("LayoutSet"), rig.keyText(rig.a), QStringLiteral("pip"), QStringLiteral("0"));
        rig.panel.refresh();
        QComboBox *studio = rig.combo("layoutStudio");
        QStringList shown;
        for (int i = 0; i < studio->count(); ++i)
            shown << studio->itemText(i);
        QCOMPARE(shown, (QStringList{QStringLiteral("2  %1").arg(rig.state().inputs.at(1).title), QStringLiteral("4  B"),
                                     QStringLiteral("5  C")}));
    }

    // Giving the four other inputs a layout empties the studio list. Its current data is then
    // invalid and reads as a null key, so the request goes out with the all-zero UUID and the
    // engine turns it down.
    void studioValueWithoutCandidates()
    {
        OptionsRig rig;
        for (const QUuid &key : {rig.key(2), rig.a, rig.b, rig.c})
            rig.call(QStringLiteral("LayoutSet"), rig.keyText(key), QStringLiteral("single"), QStringLiteral("0"));
        rig.panel.refresh();
        QCOMPARE(rig.combo("layoutStudio")->count(), 0);
        // The setup calls must not count, since entry 0 below has to be the panel's own request.
        rig.calls.clear();
        rig.choose("layoutBackground", QStringLiteral("studio"));
        // value(0) gives an empty string when nothing was sent, so the comparison fails normally
        // where at(0) would assert.
        QCOMPARE(rig.calls.value(0),
                 QStringLiteral("LayoutBackground|%1|studio,00000000-0000-0000-0000-000000000000").arg(rig.editedText()));
        QCOMPARE(rig.layout().backgroundType, 1); // refused: the panel shows the unchanged graphic background
        QCOMPARE(rig.combo("layoutBackground")->currentData().toString(), QStringLiteral("graphic"));
    }

    // The %1 in the last column is replaced with the edited input's key text. The tag rule travels
    // as a JSON object through LayoutOptions, while gap, framing and background each have a
    // function of their own.
    void controlsSendTheirFunctions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("sent");
        QTest::addRow("gap") << "layoutGap" << "16" << "LayoutGap|%1|16";
        QTest::addRow("tag rule") << "layoutTagRule" << "timed" << "LayoutOptions|%1|{\"tagRule\":\"timed\"}";
        QTest::addRow("framing") << "layoutFraming" << "CU" << "LayoutFraming|%1|CU";
        QTest::addRow("background") << "layoutBackground" << "solid" << "LayoutBackground|%1|solid";
    }
    void controlsSendTheirFunctions()
    {
        QFETCH(QString, control);
        QFETCH(QString, data);
        QFETCH(QString, sent);
        OptionsRig rig;
        QComboBox *box = rig.combo(control.toLatin1().constData());
        // The gap entries carry ints, so the text 16 is turned into a number before the lookup;
        // the other lists carry strings.
        box->setCurrentIndex(box->findData(control == QLatin1String("layoutGap") ? QVariant(data.toInt()) : QVariant(data)));
        QCOMPARE(rig.calls, QStringList{sent.arg(rig.editedText())});
        // The choice must still be shown after the call, so a reload set off by it may not move
        // the box to another entry.
        QCOMPARE(box->currentIndex(), box->findData(control == QLatin1String("layoutGap") ? QVariant(data.toInt()) : QVariant(data)));
    }

    // setChecked emits toggled only when the state changes, so this relies on a new layout having
    // name tags on and the divider off. The name tags call has an empty value, hence its trailing
    // bar.
    void checkBoxes()
    {
        OptionsRig rig;
        rig.find<QCheckBox>("layoutNameTags")->setChecked(false);
        rig.find<QCheckBox>("layoutDivider")->setChecked(true);
        QCOMPARE(rig.calls, (QStringList{QStringLiteral("LayoutNameTagsOff|%1|").arg(rig.editedText()),
                                         QStringLiteral("LayoutOptions|%1|{\"divider\":true}").arg(rig.editedText())}));
        QVERIFY(!rig.layout().nameTags);
        QVERIFY(rig.layout().divider);
    }

    // The guides switch belongs to rig.layouts and not to one layout, so it is sent with an empty
    // input field and a panel for another input works on the same switch.
    void sizeGuidesAreOneSwitch()
    {
        OptionsRig rig;
        ui::LayoutOptions other(*rig.engine, rig.a, true);
        rig.find<QCheckBox>("layoutGuides")->setChecked(true);
        QCOMPARE(rig.calls, QStringList{QStringLiteral("LayoutSizeGuides||On")});
        QVERIFY(rig.layouts->layoutSizeGuidesOn());
        auto *otherGuides = other.findChild<QCheckBox *>(QStringLiteral("layoutGuides"));
        QVERIFY(!otherGuides->isChecked());
        // The second panel picks up the change at its own refresh. Without it the box would still
        // be unchecked, and setChecked(false) below would emit nothing.
        other.refresh();
        QVERIFY(otherGuides->isChecked());
        otherGuides->setChecked(false);
        QVERIFY(!rig.layouts->layoutSizeGuidesOn());
    }

    // Two steps take 600 to 800, so one step is 100. Stepping sends nothing; a single call carries
    // the final value once editingFinished arrives, which is emitted by hand because the spin box
    // is never focused here.
    void durationOnlyWhenEditingFinishes()
    {
        OptionsRig rig;
        QSpinBox *duration = rig.find<QSpinBox>("layoutDuration");
        QCOMPARE(duration->value(), 600);
        duration->stepUp();
        duration->stepUp();
        QVERIFY(rig.calls.isEmpty());
        Q_EMIT duration->editingFinished();
        QCOMPARE(rig.calls, QStringList{QStringLiteral("LayoutOptions|%1|{\"duration\":800}").arg(rig.editedText())});
        QCOMPARE(rig.layout().duration, 800);
    }

    // Values written straight into the state can lie outside what the controls offer. A gap of 6
    // is shown as the first entry, and a duration of 9000 is cut to 3000.
    void outOfRangeValuesShowWithoutSending()
    {
        OptionsRig rig;
        news::Layout &layout = rig.engine->mutableState().inputs[0].newsGraphics.layout;
        layout.gap = 6;
        layout.duration = 9000;
        rig.panel.refresh();
        QCOMPARE(rig.combo("layoutGap")->currentIndex(), 0);
        QCOMPARE(rig.find<QSpinBox>("layoutDuration")->value(), 3000);
        QVERIFY(rig.calls.isEmpty());
        // The stored gap stays 6: showing a substitute must not write it back.
        QCOMPARE(rig.layout().gap, 6);
    }

    // Two boxes give 2 px, three or four give 4 px. Page 1 is expected for the margins style and
    // page 0 for bleed and card, where the label text is still filled in.
    void fixedGapOfMargins_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("fixed");
        QTest::addRow("two boxes") << "pm30,margins" << 1 << "2 px (고정)";
        QTest::addRow("three boxes") << "t111,margins,tall" << 1 << "4 px (고정)";
        QTest::addRow("four boxes") << "g22,margins" << 1 << "4 px (고정)";
        QTest::addRow("bleed") << "g22" << 0 << "4 px (고정)";
        QTest::addRow("card") << "pm30,card" << 0 << "2 px (고정)";
    }
    void fixedGapOfMargins()
    {
        QFETCH(QString, preset);
        QFETCH(int, page);
        QFETCH(QString, fixed);
        OptionsRig rig(preset);
        // Takes the first stacked widget found in the panel, so another one created ahead of it
        // would be tested instead.
        QCOMPARE(rig.panel.findChildren<QStackedWidget *>().value(0)->currentIndex(), page);
        QCOMPARE(rig.find<QLabel>("layoutFixedGap")->text(), fixed);
    }

    void colourButton_data()
    {
        QTest::addColumn<QString>("background");
        QTest::addColumn<bool>("enabled");
        QTest::addRow("graphic") << "graphic" << true;
        QTest::addRow("solid") << "solid" << true;
        QTest::addRow("blur") << "blur" << false;
        QTest::addRow("none") << "none" << false;
        QTest::addRow("studio") << "studio" << false;
    }
    void colourButton()
    {
        QFETCH(QString, background);
        QFETCH(bool, enabled);
        OptionsRig rig;
        const QString value = background == QLatin1String("studio") ? QStringLiteral("studio,%1").arg(rig.keyText(rig.b))
                                                                      : background;
        rig.call(QStringLiteral("LayoutBackground"), rig.editedText(), value, QStringLiteral("0"));
        rig.panel.refresh();
        QToolButton *button = rig.find<QToolButton>("layoutBackgroundColour");
        QCOMPARE(button->isEnabled(), enabled);
        QCOMPARE(button->text(), QStringLiteral("테마 색"));
        const news::NewsTheme theme = rig.engine->module<news::NewsModule>()->newsTheme();
        // Solid takes surface2 from the theme. The other backgrounds take backdropA, even those
        // that disable the button.
        const QColor expected = background == QLatin1String("solid") ? theme.surface2 : theme.backdropA;
        // Pixel (6, 6) lies near the middle of the 14 by 14 icon, away from its edge. pixmap()
        // defaults to the Normal mode, so the rows with a disabled button see the colour without
        // greying.
        QCOMPARE(button->icon().pixmap(14, 14).toImage().pixelColor(6, 6), expected);
        QCOMPARE(rig.panel.currentColour(), expected);
        if (enabled)
            QCOMPARE(button->toolTip(), QStringLiteral("그래픽 · 단색 배경의 색: 테마 색"));
        else
            QCOMPARE(button->toolTip(), QStringLiteral("색은 그래픽 · 단색 배경에만 있습니다"));
    }

    void ownColourShows()
    {
        OptionsRig rig;
        rig.call(QStringLiteral("LayoutBackgroundColour"), rig.editedText(), QStringLiteral("#123456"), QStringLiteral("0"));
        rig.panel.refresh();
        QToolButton *button = rig.find<QToolButton>("layoutBackgroundColour");
        QCOMPARE(button->text(), QStringLiteral("색"));
        QCOMPARE(button->toolTip(), QStringLiteral("그래픽 · 단색 배경의 색: #123456"));
        QCOMPARE(button->icon().pixmap(14, 14).toImage().pixelColor(6, 6), QColor(0x12, 0x34, 0x56));
        rig.calls.clear();
        // Entry 1 of the button's menu returns to the theme colour by sending the word theme in
        // place of a hex value, so the order of the entries matters here. The button has to follow
        // without a refresh() from the test.
        button->menu()->actions().at(1)->trigger();
        QCOMPARE(rig.calls, QStringList{QStringLiteral("LayoutBackgroundColour|%1|theme").arg(rig.editedText())});
        QCOMPARE(button->text(), QStringLiteral("테마 색"));
    }

    void refreshSendsNothing_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::addRow("full") << false;
        QTest::addRow("compact") << true;
    }
    // The setup moves controls away from what a new layout shows, for example the duration from
    // 600 to 1200 and the background from graphic to blur. Loading these changes the widgets, so a
    // refresh that let their signals through would show up as calls.
    void refreshSendsNothing()
    {
        QFETCH(bool, compact);
        OptionsRig rig(QStringLiteral("t111,margins"), compact);
        // std::pair deduces const char * from the literals whatever their length, so the entries
        // share one type, as the braced list requires.
        for (const auto &[function, value] : {std::pair{"LayoutNameTagsOff", ""}, std::pair{"LayoutFraming", "MS"},
                                               std::pair{"LayoutBackground", "blur"}, std::pair{"LayoutSizeGuides", "On"},
                                               std::pair{"LayoutOptions", "{\"divider\":true,\"tagRule\":\"always\",\"duration\":1200}"}})
            rig.call(QString::fromLatin1(function), rig.editedText(), QString::fromUtf8(value), QStringLiteral("0"));
        rig.calls.clear();
        rig.panel.refresh();
        QVERIFY2(rig.calls.isEmpty(), qPrintable(rig.calls.join(QLatin1Char('\n'))));
        QVERIFY(!rig.find<QCheckBox>("layoutNameTags")->isChecked());
        QCOMPARE(rig.combo("layoutFraming")->currentData().toString(), QStringLiteral("MS"));
        QCOMPARE(rig.combo("layoutBackground")->currentData().toString(), QStringLiteral("blur"));
        QCOMPARE(rig.combo("layoutTagRule")->currentData().toString(), QStringLiteral("always"));
        QVERIFY(rig.find<QCheckBox>("layoutDivider")->isChecked());
        QVERIFY(rig.find<QCheckBox>("layoutGuides")->isChecked());
        QCOMPARE(rig.find<QSpinBox>("layoutDuration")->value(), 1200);
        // The preset text names no profile, and the label shows what it resolves to for t111:
        // standard.
        QCOMPARE(rig.find<QLabel>("layoutStyleShown")->text(), QStringLiteral("위아래 여백 · 표준"));
    }

    // CU is picked first because a new layout starts with MCU, so a reset to defaults would be
    // noticed. With the input gone from the state, refresh() has no layout to load and must leave
    // the controls as they are.
    void missingInputLeavesTheControls()
    {
        OptionsRig rig;
        rig.choose("layoutFraming", QStringLiteral("CU"));
        rig.engine->mutableState().inputs.removeAt(0);
        rig.calls.clear();
        rig.panel.refresh();
        QCOMPARE(rig.combo("layoutFraming")->currentData().toString(), QStringLiteral("CU"));
        QVERIFY(rig.calls.isEmpty());
    }
};

// The class has Q_OBJECT inside a .cpp file, so the generated moc code is included after it, where
// the full class definition is known.
VASK_TEST_CLASS(LayoutOptionsTest)
#include "tst_layoutoptions.moc"
