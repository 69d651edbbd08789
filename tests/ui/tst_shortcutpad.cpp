// The shortcut pad: one button per binding, five to a row, following the list live; a button runs
// only its own binding; the web controller button follows the HTTP API switch.
#include "common/enginerig.h"
#include "common/testmain.h"
#include "ui/main/shortcutpad.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

using namespace kelm;
using kelm::testing::EngineRig;

namespace {

// The local flag lands in inPreset, which marks a binding as the production's own; left out, the
// binding is global.
Shortcut shortcut(const QString &key, const QString &function, const QString &input = {}, bool local = false)
{
    Shortcut s;
    s.key = key;
    s.function = function;
    s.input = input;
    s.inPreset = local;
    return s;
}

// The pad's shortcut buttons in grid order, with their grid places.
QList<QPushButton *> padButtons(ui::ShortcutPadDialog &pad, QList<QPoint> *places = nullptr)
{
    // The grid sits on the widget inside the pad's scroll area. The chain has no null checks, so a
    // pad without a scroll area or a content layout crashes here rather than failing a check.
    auto *grid = qobject_cast<QGridLayout *>(pad.findChild<QScrollArea *>()->widget()->layout());
    QList<QPushButton *> buttons;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        // Items come in layout index order, and QPoint takes x first: row 1, column 0 is stored as
        // QPoint(0, 1).
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        buttons << qobject_cast<QPushButton *>(grid->itemAt(i)->widget());
        if (places)
            *places << QPoint(column, row);
    }
    return buttons;
}

} // namespace

class ShortcutPadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheListAndRunsEachOwnBinding()
    {
        EngineRig rig;
        rig.addInputs(3, QStringLiteral("Cam"));
        // The output starts on input 1, so the later changes to inputs 3 and 2 can only come from
        // the clicks.
        rig.engine->mutableState().output = rig.key(1);
        // The pad is built before the list is set, so the buttons found later show that it follows
        // the engine without being reopened.
        ui::ShortcutPadDialog pad(*rig.engine);
        auto *empty = pad.findChild<QLabel *>(QStringLiteral("shortcutPadEmpty"));
        // The pad is not shown, which makes isVisible() false for its children whatever their
        // state. isHidden() tells whether the label itself was hidden.
        QVERIFY(!empty->isHidden());
        QVERIFY(padButtons(pad).isEmpty());

        // A global and a production binding of the same key each get a button of their own.
        QList<Shortcut> list = {shortcut(QStringLiteral("F1"), QStringLiteral("CutDirect"), QStringLiteral("2")),
                                shortcut(QStringLiteral("F1"), QStringLiteral("CutDirect"), QStringLiteral("3"), true),
                                shortcut(QStringLiteral("MIDI/Note/1/36"), QStringLiteral("Cut"))};
        // Four more make seven bindings: at five to a row, index 4 ends row 0 at column 4, and
        // indexes 5 and 6 open row 1.
        for (int i = 0; i < 4; ++i)
            list << shortcut(QStringLiteral("Ctrl+%1").arg(i), QStringLiteral("Fade"));
        rig.engine->setShortcuts(list);
        QVERIFY(empty->isHidden());
        QList<QPoint> places;
        const QList<QPushButton *> buttons = padButtons(pad, &places);
        QCOMPARE(buttons.size(), 7);
        QCOMPARE(places.at(4), QPoint(4, 0));
        QCOMPARE(places.at(5), QPoint(0, 1));
        QCOMPARE(places.at(6), QPoint(1, 1));
        QCOMPARE(buttons.at(2)->text(), QStringLiteral("MIDI/Note/1/36\nCut"));
        QCOMPARE(buttons.at(0)->toolTip(), QStringLiteral("F1: CutDirect 2"));
        // Without an input the tooltip ends after the function, with no trailing blank.
        QCOMPARE(buttons.at(2)->toolTip(), QStringLiteral("MIDI/Note/1/36: Cut"));
        QCOMPARE(buttons.at(0)->size(), QSize(116, 56));

        // Both buttons carry F1. Were the key run instead of the binding, one button could not
        // give input 3 and the other input 2.
        buttons.at(1)->click();
        QCOMPARE(rig.state().output, rig.key(3));
        buttons.at(0)->click();
        QCOMPARE(rig.state().output, rig.key(2));
    }

    void webButtonFollowsTheApiSwitch_data()
    {
        QTest::addColumn<bool>("apiEnabled");
        QTest::addRow("on") << true;
        QTest::addRow("off") << false;
    }
    void webButtonFollowsTheApiSwitch()
    {
        QFETCH(bool, apiEnabled);
        Settings settings;
        settings.apiEnabled = apiEnabled;
        // The switch goes into the settings before the engine and the pad are built, so this
        // checks the button's state at construction.
        EngineRig rig(settings);
        ui::ShortcutPadDialog pad(*rig.engine);
        QCOMPARE(pad.findChild<QPushButton *>(QStringLiteral("shortcutPadWeb"))->isEnabled(), apiEnabled);
        int edits = 0;
        connect(&pad, &ui::ShortcutPadDialog::editRequested, this, [&edits] { ++edits; });
        // The edit button asks through a signal, once per click, with the API on or off.
        pad.findChild<QPushButton *>(QStringLiteral("shortcutPadEdit"))->click();
        QCOMPARE(edits, 1);
    }
};

VASK_TEST_CLASS(ShortcutPadTest)
#include "tst_shortcutpad.moc"
