// The effects page of the input settings window against a real engine: the list mirrors the
// chain, buttons and sliders send the effect functions, and selection follows adds and moves.
#include "common/testmain.h"
#include "core/video/videofunctionsmodule.h"
#include "tst_inputsettings_rig.h"
#include "ui/inputsettings/effectstab.h"

#include <algorithm>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

using namespace kelm;
using namespace kelm::ui;
using inputsettingstest::SettingsRig;

namespace effectstabtest {

// Input 1 starts with a chain of the given kinds and the real video functions module is loaded, so
// a click in the tab runs through the engine and can be checked twice: in the recorded calls and
// in the resulting chain. The output is fixed at 1920x1080 because the area sliders work in its
// pixels while the effect stores fractions.
struct EffectsRig : SettingsRig
{
    // Each number in kinds is both the effect's type and an index into the name list below, so
    // only 0, 1 and 2 are valid. {0, 0} makes two blurs, and the default leaves the chain empty.
    explicit EffectsRig(QList<int> kinds = {})
    {
        rig.addModule<VideoFunctionsModule>();
        Settings settings;
        settings.displayOutputSize = QSize(1920, 1080);
        rig.engine->applySettings(settings);
        for (int kind : kinds) {
            VideoEffect effect;
            effect.type = kind;
            effect.name = QStringList{"Gaussian Blur", "LUT", "Alpha Mask"}.at(kind);
            // These are the strengths a reset restores for the blur (0.1) and the LUT (1).
            effect.strength = kind == 0 ? 0.1 : 1.0;
            // The effects go straight into the input's record and not through an engine function,
            // so the recorded calls start empty and hold only what a test causes. A tab has to be
            // built after this to find them in its list.
            rig.input(1).video.effects << effect;
        }
    }
    // Builds the expected record of a call on input 1. Effect positions inside the value count
    // from 1, while list rows and chain indexes count from 0.
    QString effect(const QString &function, const QString &value) const { return call(function, 1, value); }
    // Looks the input up again by its key on each call. The result refers to the engine's own
    // list, so copy out what has to survive a change to the chain.
    const QList<VideoEffect> &chain() { return engine().findInput(rig.key(1))->video.effects; }
};

// Finds a button by its exact caption and gives null when none matches. The tests use the result
// directly, so the captions they pass must be the ones the tab draws.
QPushButton *button(QWidget *tab, const QString &text)
{
    for (QPushButton *b : tab->findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// The tab has to be on screen because the tests send it real mouse clicks and ask isVisible(),
// which is false for children of a window that is not shown.
void showTab(EffectsTab &tab)
{
    tab.resize(1000, 310);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
}

} // namespace effectstabtest

using namespace effectstabtest;

// Each test makes its rig first and its tab second. The tab holds a pointer to the rig's engine,
// and locals are destroyed in reverse order, so the tab goes first.
class EffectsTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyChainLeavesOnlyAdd()
    {
        EffectsRig rig;
        EffectsTab tab(&rig.engine(), rig.rig.key(1));
        showTab(tab);
        QCOMPARE(tab.findChild<QListWidget *>()->count(), 0);
        // With no effect selected there is nothing to edit, so the whole settings area is disabled
        // and not each control in it.
        QVERIFY(!tab.findChild<QTabWidget *>()->isEnabled());
        for (const char *text : {"-", "▲", "▼"})
            QVERIFY2(!button(&tab, QString::fromUtf8(text))->isEnabled(), text);
        QVERIFY(button(&tab, QStringLiteral("+"))->isEnabled());
    }

    // The add menu appends through the engine and selects the new last row.
    void addingSelectsTheNewEffect()
    {
        EffectsRig rig({0, 0});
        EffectsTab tab(&rig.engine(), rig.rig.key(1));
        showTab(tab);
        // The action is triggered on the menu object itself, so no popup has to open and wait for
        // a click. Action 1 is the LUT, in the same order as the type numbers.
        QMenu *menu = button(&tab, QStringLiteral("+"))->findChild<QMenu *>();
        menu->actions().at(1)->trigger(); // LUT
        QCOMPARE(rig.calls, QStringList{rig.effect(QStringLiteral("AddInputEffect"), QStringLiteral("LUT"))});
        auto *list = tab.findChild<QListWidget *>();
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentRow(), 2);
        QCOMPARE(list->item(2)->text(), QStringLiteral("LUT"));
        // Several labels may carry the text "없음" (none), so one that is also visible is needed; a
        // label in a hidden row does not count.
        const QList<QLabel *> labels = tab.findChildren<QLabel *>();
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(),
                            [](QLabel *l) { return l->text() == QStringLiteral("없음") && l->isVisible(); }));
        QCOMPARE(tab.findChild<ValueSlider *>(QStringLiteral("Strength"))->value(), 1.0);
    }

    // Which rows show for each kind, and what "초기화" restores.
    void rowsFollowTheKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("strength");
        QTest::addColumn<bool>("file");
        QTest::addColumn<QString>("reset");
        QTest::addColumn<QString>("text");
        QTest::addRow("blur") << 0 << true << false << "0.1" << "가우시안 블러";
        QTest::addRow("LUT") << 1 << true << true << "1" << "LUT";
        // The empty reset text marks the kind whose strength row is hidden; the test below turns
        // it into an expected value of 1.
        QTest::addRow("mask") << 2 << false << true << "" << "알파 마스크";
    }
    void rowsFollowTheKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, reset);
        EffectsRig rig({kind});
        EffectsTab tab(&rig.engine(), rig.rig.key(1));
        showTab(tab);
        QTEST(tab.findChild<QListWidget *>()->item(0)->text(), "text");
        auto *strength = tab.findChild<ValueSlider *>(QStringLiteral("Strength"));
        // The slider sits in a row widget, and it is that parent which is shown or hidden.
        // isVisibleTo() asks about the row relative to the tab, whatever the state of the window.
        QTEST(strength->parentWidget()->isVisibleTo(&tab), "strength");
        QTEST(button(&tab, QStringLiteral("찾아보기..."))->parentWidget()->isVisibleTo(&tab), "file");
        // Called directly and not through a button, so it can be run for the mask too, whose
        // strength row is hidden.
        tab.resetStrength();
        // The leading 1 is the effect's position, not a strength: the blur expects
        // "1,Strength,0.1", the LUT and the mask "1,Strength,1".
        const QStringList expected = reset.isEmpty()
                                         ? QStringList{rig.effect(QStringLiteral("SetInputEffect"), "1,Strength,1")}
                                         : QStringList{rig.effect(QStringLiteral("SetInputEffect"), "1,Strength," + reset)};
        QCOMPARE(rig.calls, expected);
    }

    void movesKeepTheEffectSelected_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("selected");
        // Row 1 is the second effect, so the function gets "2,Up", and afterwards the selection is
        // expected on row 0.
        QTest::addRow("second up") << 1 << "▲" << "2,Up" << 0;
        QTest::addRow("first down") << 0 << "▼" << "1,Down" << 1;
    }
    void movesKeepTheEffectSelected()
    {
        QFETCH(int, row);
        QFETCH(QString, button);
        QFETCH(QString, value);
        EffectsRig rig({0, 1, 2});
        EffectsTab tab(&rig.engine(), rig.rig.key(1));
        showTab(tab);
        auto *list = tab.findChild<QListWidget *>();
        list->setCurrentRow(row);
        // The type is copied before the click because the move reorders the chain. The three
        // effects have different types, so the type tells which one is selected afterwards.
        const int kind = rig.chain().at(row).type;
        // The local QString named button hides the helper function, hence the qualified name.
        QTest::mouseClick(effectstabtest::button(&tab, button), Qt::LeftButton);
        QCOMPARE(rig.calls, QStringList{rig.effect(QStringLiteral("MoveInputEffect"), value)});
        QTEST(list->currentRow(), "selected");
        // The row number alone could be right by chance. Moving the second of 0, 1, 2 up gives 1,
        // 0, 2, and row 0 must now hold type 1.
        QCOMPARE(rig.chain().at(list->currentRow()).type, kind);
        // The ends: no move past the top or the bottom.
        list->setCurrentRow(0);
        QVERIFY(!effectstabtest::button(&tab, QStringLiteral("▲"))->isEnabled());
        list->setCurrentRow(2);
        QVERIFY(!effectstabtest::button(&tab, QStringLiteral("▼"))->isEnabled());
    }

    void removingTheLastSelectsTheNewLast()
    {
        EffectsRig rig({0, 1, 2});
        EffectsTab tab(&rig.engine(), rig.rig.key(1));
        showTab(tab);
        auto *list = tab.findChild<QListWidget *>();
        list->setCurrentRow(2);
        QTest::mouseClick(button(&tab, QStringLiteral("-")), Qt::LeftButton);
        QCOMPARE(rig.calls, QStringList{rig.effect(QStringLiteral("RemoveInputEffect"), QStringLiteral("3"))});
        // The list is given time to catch up with the engine; the selection is only meaningful
        // once the removed row is gone.
        QTRY_COMPARE(list->count(), 2);
        QCOMPARE(list->currentRow(), 1);
    }

    // Ticks and area sliders send one function each; a reload's own check changes send none.
    void ticksAndAreaSend()
    {
        EffectsRig rig({0});
        // Set before the tab is built, so the slider reads it on its first load: 1.0 of a 1920
        // pixel wide output shows as 1920.
        rig.rig.input(1).video.effects[0].cropX2 = 1.0;
        EffectsTab tab(&rig.engine(), rig.rig.key(1));
        showTab(tab);
        auto *list = tab.findChild<QListWidget *>();
        QCOMPARE(tab.findChild<ValueSlider *>(QStringLiteral("CropX2"))->value(), 1920.0);
        list->item(0)->setCheckState(Qt::Unchecked);
        QCOMPARE(rig.calls, QStringList{rig.effect(QStringLiteral("SetInputEffect"), QStringLiteral("1,Enabled,False"))});
        QTRY_VERIFY(!rig.chain().at(0).enabled);
        rig.calls.clear();
        // This plays another client that changes the same effect. The call is recorded like the
        // tab's own, so the list starts at one entry; if the reload's tick were sent back, there
        // would be two.
        QVERIFY(rig.rig.call(QStringLiteral("SetInputEffect"), rig.keyText(1), QStringLiteral("1,Enabled,True")).ok);
        QVERIFY(rig.chain().at(0).enabled);
        QTRY_COMPARE(list->item(0)->checkState(), Qt::Checked);
        QCOMPARE(rig.calls.size(), 1); // only the other client's
        rig.calls.clear();
        ValueSlider *y1 = tab.findChild<ValueSlider *>(QStringLiteral("CropY1"));
        // Moves the inner slider as a user would: 540 of 1080 pixels is sent and stored as 0.5.
        y1->slider()->setValue(540);
        QCOMPARE(rig.calls, QStringList{rig.effect(QStringLiteral("SetInputEffect"), QStringLiteral("1,CropY1,0.5"))});
        QCOMPARE(rig.chain().at(0).cropY1, 0.5);
    }

    // An effect whose name is still that of its kind is listed under the translated kind, so
    // "Alpha Mask" reads "알파 마스크". A name given by the user is shown unchanged.
    void namesShowAsGivenOrAsTheKind()
    {
        EffectsRig rig({2, 0});
        rig.rig.input(1).video.effects[1].name = QStringLiteral("Face blur");
        EffectsTab tab(&rig.engine(), rig.rig.key(1));
        showTab(tab);
        auto *list = tab.findChild<QListWidget *>();
        QCOMPARE(list->item(0)->text(), QStringLiteral("알파 마스크"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("Face blur"));
    }
};

VASK_TEST_CLASS(EffectsTabTest)
#include "tst_effectstab.moc"
