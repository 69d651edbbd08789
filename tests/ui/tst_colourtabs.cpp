// The colour pages of the input settings window: the numeric control, the reload rules of the
// picture pages, the wheel and level bar, and the colour adjust, colour correction and colour
// key pages with the eye dropper, each driven with mouse and keys against a real engine.
#include "common/testmain.h"
#include "core/video/videofunctionsmodule.h"
#include "render/mediacache.h"
#include "programpicturerig.h"
#include "tst_inputsettings_rig.h"
#include "tst_mainwindow_commands_rig.h"
#include "ui/inputsettings/colouradjusttab.h"
#include "ui/inputsettings/colourcontrols.h"
#include "ui/inputsettings/colourcorrectiontab.h"
#include "ui/inputsettings/colourkeytab.h"
#include "ui/inputsettings/inputpreviewview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace kelm;
using namespace kelm::ui;
using inputsettingstest::SettingsRig;

namespace colourtabstest {

// Three Colour inputs with the video functions; calls recorded by the settings rig.
struct ColourRig : SettingsRig
{
    // The module supplies the video functions these pages call, such as SetColourAdjust, so the
    // engine needs it before a test runs one. The nested rig, calls, keyText and engine() come
    // from the settings rig.
    ColourRig() { rig.addModule<VideoFunctionsModule>(); }
    // The bar ends the function name, so SetColourKey does not also match a longer name that
    // begins with it.
    QStringList sent(const QString &function) const { return calls.filter(function + QLatin1Char('|')); }
    QString key(const QString &value) const { return call(QStringLiteral("SetColourKey"), 1, value); }
    QString cc(const QString &function, const QString &value) const { return call(function, 1, value); }
    // The calls on input 1 of the entries: "Function|value", or a value of `function`.
    QStringList expect(const QStringList &entries, const QString &function) const
    {
        QStringList expected;
        for (QString entry : entries) {
            // The data tables are built before a rig exists, so they cannot hold an input's key;
            // @2 stands in the table until it is replaced here.
            entry.replace(QStringLiteral("@2"), keyText(2));
            // With the bar, "SetCCGainR|2" becomes SetCCGainR with the value 2, and
            // "ColourAdjustReset|" a call with an empty value. Without it, "Red,5" goes to the
            // given function. Everything after the first bar is value.
            expected << (entry.contains(QLatin1Char('|')) ? cc(entry.section('|', 0, 0), entry.section('|', 1))
                                                          : cc(function, entry));
        }
        return expected;
    }
};

// Shows a page for input 1 and waits until it can take focus.
template <class Tab>
void showActive(Tab &tab)
{
    tab.resize(1000, 310);
    tab.show();
    tab.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tab));
}

// Counts the reloads VideoTab asks for through refresh(), without controls of its own. allLoading
// turns false for good as soon as one refresh runs without the loading flag set.
class CountingTab : public VideoTab
{
public:
    using VideoTab::VideoTab;
    void refresh() override
    {
        ++refreshes;
        allLoading = allLoading && loading;
    }
    int refreshes = 0;
    bool allLoading = true;
};

// A picture with a green background and a red square in its middle.
QImage greenScreen(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(0, 255, 0));
    // At 320 x 180 the red square covers x 80 to 239 and y 45 to 134, so presses near the corner
    // meet green and (160, 90) meets red. The unnamed painter ends with this statement, before the
    // picture is returned.
    QPainter(&picture).fillRect(QRect(size.width() / 4, size.height() / 4, size.width() / 2, size.height() / 2),
                                QColor(200, 30, 40));
    return picture;
}

// A low-contrast picture with a blue cast.
QImage dullPicture()
{
    // From left to right red runs from 60 to 180, green from 70 to 170 and blue from 90 to 190. No
    // channel reaches black or white, and blue is the strongest throughout, which gives the
    // automatic corrections something to do.
    QImage dull(320, 180, QImage::Format_RGB32);
    QLinearGradient ramp(0, 0, 320, 0);
    ramp.setColorAt(0, QColor(60, 70, 90));
    ramp.setColorAt(1, QColor(180, 170, 190));
    QPainter(&dull).fillRect(dull.rect(), ramp);
    return dull;
}

// Replaces the text as a user would: the selection makes the first key overwrite the old value,
// and Return commits it.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

ValueSlider *sliderNamed(QWidget *tab, const char *name)
{
    return tab->findChild<ValueSlider *>(QLatin1String(name));
}

// Compares the whole label, so "자동" does not find "자동 화이트 밸런스". Callers click the result directly,
// so a label changed on a page has to be changed in the tests too.
QPushButton *buttonText(QWidget *tab, const QString &text)
{
    for (QPushButton *button : tab->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace colourtabstest

using namespace colourtabstest;

// ValueSlider pairs a slider with an edit box. The slider works in whole steps, 10 to the power of
// the decimals for each unit, while the value itself may be finer. valueEdited reports user edits
// but not setValue.
class ValueSliderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows fit a tick of a fortieth and a page of a twentieth of the travel, rounded down but
    // at least 1: 1920 gives 48 and 96, 100 gives 2 and 5, and a travel of 3 gives 1 and 1.
    void rangesAndSteps_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::addRow("0..1, 2 decimals") << 0.0 << 1.0 << 2 << 0 << 100 << 2 << 5 << "0";
        QTest::addRow("0..1920") << 0.0 << 1920.0 << 0 << 0 << 1920 << 48 << 96 << "0";
        // A control starts at 0 moved into its range, so here at 2.
        QTest::addRow("2..5 starts at 2") << 2.0 << 5.0 << 0 << 2 << 5 << 1 << 1 << "2";
    }
    void rangesAndSteps()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, decimals);
        ValueSlider slider(minimum, maximum, decimals);
        QSignalSpy edited(&slider, &ValueSlider::valueEdited);
        QTEST(slider.slider()->minimum(), "low");
        QTEST(slider.slider()->maximum(), "high");
        QTEST(slider.slider()->tickInterval(), "tick");
        QTEST(slider.slider()->pageStep(), "page");
        QTEST(slider.editBox()->text(), "text");
        // setValue clamps to the range and stays silent; otherwise a reload from the engine would
        // send the value back as an edit.
        slider.setValue(maximum + 10);
        QCOMPARE(slider.value(), maximum);
        QCOMPARE(edited.count(), 0);
    }

    // Typed text: commas read as points, junk and unchanged values send nothing, the rest clamps.
    void typedValues_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QList<double>>("emitted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addRow("comma") << QStringList{"0,5"} << QList<double>{0.5} << "0.5" << 50;
        QTest::addRow("letters") << QStringList{"abc"} << QList<double>{} << "0" << 0;
        QTest::addRow("not finite") << QStringList{"inf", "nan"} << QList<double>{} << "0" << 0;
        // 7 becomes 1 and is sent; the typed 1 then equals the value and sends nothing, hence one
        // entry.
        QTest::addRow("clamped, then the same again") << QStringList{"7", "1"} << QList<double>{1} << "1" << 100;
        // The signal keeps all typed digits, while the box rounds to two decimals and the slider
        // to step 12.
        QTest::addRow("finer than shown") << QStringList{"0.123"} << QList<double>{0.123} << "0.12" << 12;
    }
    void typedValues()
    {
        QFETCH(QStringList, typed);
        QFETCH(QList<double>, emitted);
        ValueSlider slider(0, 1, 2);
        QSignalSpy spy(&slider, &ValueSlider::valueEdited);
        for (const QString &text : typed)
            typeInto(slider.editBox(), text);
        QList<double> got;
        for (const QList<QVariant> &args : spy)
            got << args.at(0).toDouble();
        QCOMPARE(got, emitted);
        QTEST(slider.editBox()->text(), "text");
        QTEST(slider.slider()->value(), "position");
    }

    void narrowedTravelKeepsTheBounds()
    {
        ValueSlider slider(-360, 360, 1);
        // Only the slider's travel shrinks, to 180 x 10 = 1800 steps each way; typed values may
        // still use the full 360.
        slider.setSliderRange(-180, 180);
        QCOMPARE(slider.slider()->minimum(), -1800);
        QCOMPARE(slider.slider()->maximum(), 1800);
        QSignalSpy spy(&slider, &ValueSlider::valueEdited);
        typeInto(slider.editBox(), QStringLiteral("300"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(slider.value(), 300.0);
        // The handle rests at the end of its travel. That must not feed back as an edit, or the
        // typed 300 would become 180.
        QCOMPARE(slider.slider()->value(), 1800);
        QCOMPARE(slider.editBox()->text(), QStringLiteral("300"));
        slider.slider()->setValue(-1800);
        QCOMPARE(spy.last().at(0).toDouble(), -180.0);
    }

    void showsNoMinusZeroAndKeepsTypedText()
    {
        ValueSlider slider(-1, 1, 2);
        // Two decimals would round this to "-0.00"; the box must show a plain 0.
        slider.setValue(-0.004);
        QCOMPARE(slider.editBox()->text(), QStringLiteral("0"));
        showActive(slider);
        slider.editBox()->setFocus();
        QTRY_VERIFY(slider.editBox()->hasFocus());
        // Nothing is selected here, so the keys are added after the shown 0, which makes "00.7".
        QTest::keyClicks(slider.editBox(), QStringLiteral("0.7"));
        QVERIFY(slider.isInteracting());
        // While the box holds unfinished text, a new value reaches the number and the handle but
        // not the text, so a reload cannot wipe what the user types.
        slider.setValue(0.25);
        QCOMPARE(slider.value(), 0.25);
        QCOMPARE(slider.slider()->value(), 25);
        QCOMPARE(slider.editBox()->text(), QStringLiteral("00.7"));
    }

    void sliderKeysEmitEveryStep()
    {
        ValueSlider slider(-100, 400, 0);
        QSignalSpy spy(&slider, &ValueSlider::valueEdited);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(slider.slider(), Qt::Key_Right);
        // The range starts at -100 but the control at 0, so three keys end at 3. Each step is
        // sent, not only the last.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(2).at(0).toDouble(), 3.0);
        QCOMPARE(slider.editBox()->text(), QStringLiteral("3"));
    }
};

// VideoTab follows the engine and calls refresh() on the page when its input changed. These tests
// count the calls with CountingTab, and the waits before a "nothing happened" check give a late
// reload time to show itself.
class VideoTabReloadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Also runs after a test that failed halfway, so no settings window is left open for the next
    // one.
    void cleanup() { SettingsRig::closeAll(); }

    // One reload per event-loop turn after changes to the input; none for changes elsewhere.
    void coalescesAndSkipsUnrelatedChanges()
    {
        ColourRig rig;
        CountingTab tab(&rig.engine(), rig.rig.key(1));
        rig.rig.call(QStringLiteral("SetColourAdjust"), rig.keyText(1), QStringLiteral("Red,5"));
        QCOMPARE(tab.refreshes, 0); // hidden: no work
        tab.show();
        QCOMPARE(tab.refreshes, 1);
        // Both changes come before control returns to the event loop, so they share one reload.
        rig.rig.call(QStringLiteral("SetColourAdjust"), rig.keyText(1), QStringLiteral("Red,6"));
        rig.rig.call(QStringLiteral("SetColourAdjust"), rig.keyText(1), QStringLiteral("Green,6"));
        QCOMPARE(tab.refreshes, 1); // after the code that changed the engine
        QTRY_COMPARE(tab.refreshes, 2);
        // Gives a second queued reload time to arrive; without the wait, the count of 2 would be
        // checked too early to prove anything.
        QTest::qWait(30);
        QCOMPARE(tab.refreshes, 2);

        // The T-bar, the preview and another input's settings leave this page as it is.
        QVERIFY(rig.rig.call(QStringLiteral("PreviewInput"), QStringLiteral("2")).ok);
        for (int value : {10, 60, 120})
            QVERIFY(rig.rig.call(QStringLiteral("SetFader"), QString(), QString::number(value)).ok);
        rig.rig.call(QStringLiteral("SetColourAdjust"), rig.keyText(2), QStringLiteral("Red,9"));
        QTest::qWait(30);
        QCOMPARE(tab.refreshes, 2);
        // A new name in the input list matters to pages that list the inputs.
        rig.rig.call(QStringLiteral("SetInputName"), rig.keyText(3), QStringLiteral("Studio"));
        QTRY_COMPARE(tab.refreshes, 3);
        QVERIFY(tab.allLoading);
    }

    // The window's live preview renders again only when a picture or a setting it shows changed.
    void previewRendersOnlyOnChanges()
    {
        ColourRig rig;
        // Red is low on purpose: the picture can pass a red of 200 only after the adjustment
        // further down.
        rig.rig.input(1).colour = QColor(20, 40, 60);
        MediaCache cache(rig.engine(), QSize(320, 180));
        cache.syncInputs();
        // A window opens on the page last chosen; on the triggers page the preview is hidden.
        InputSettingsDialog::lastPage = inputpage::general;
        InputSettingsDialog *dialog = rig.open(1, &cache);
        auto *preview = dialog->findChild<InputPreviewView *>();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // How many renders the opening takes is left open. The count is read once the first has
        // happened and is the baseline for what follows.
        QTRY_VERIFY(preview->renderCount() >= 1);
        const int renders = preview->renderCount();
        QVERIFY(rig.rig.call(QStringLiteral("PreviewInput"), QStringLiteral("2")).ok);
        for (int value : {10, 60, 120})
            QVERIFY(rig.rig.call(QStringLiteral("SetFader"), QString(), QString::number(value)).ok);
        QTest::qWait(700); // three looks of the preview
        QCOMPARE(preview->renderCount(), renders);
        QVERIFY(rig.rig.call(QStringLiteral("SetColourAdjust"), rig.keyText(1), QStringLiteral("Red,200")).ok);
        QTRY_COMPARE(preview->renderCount(), renders + 1);
        const QImage shown = preview->grab().toImage();
        QVERIFY2(shown.pixelColor(shown.rect().center()).red() > 200,
                 qPrintable(shown.pixelColor(shown.rect().center()).name()));
        SettingsRig::closeAll(); // before the cache goes
    }

    void removedInputStopsReloads()
    {
        ColourRig rig;
        CountingTab tab(&rig.engine(), rig.rig.key(1));
        QVERIFY(rig.rig.call(QStringLiteral("RemoveInput"), rig.keyText(1)).ok);
        // Showing a page normally reloads it, but the input is gone, so even this must not call
        // refresh(), which would look for a missing record.
        tab.show();
        rig.rig.call(QStringLiteral("SetColourAdjust"), rig.keyText(2), QStringLiteral("Red,9"));
        QTest::qWait(30);
        QCOMPARE(tab.refreshes, 0);
        // Edits now fail in the engine, and the message is the page's tool tip until one works.
        QVERIFY(!tab.runFunction(QStringLiteral("SetColourAdjust"), QStringLiteral("Red,1")).ok);
        QVERIFY(tab.toolTip().contains(QStringLiteral("not found"), Qt::CaseInsensitive));
    }

    void toolTipShowsTheLastFailure()
    {
        ColourRig rig;
        CountingTab tab(&rig.engine(), rig.rig.key(1));
        tab.runFunction(QStringLiteral("SetColourAdjust"), QStringLiteral("Saturation,900"));
        QCOMPARE(tab.toolTip(), QStringLiteral("Saturation must be -100 to 400."));
        tab.runFunction(QStringLiteral("SetColourAdjust"), QStringLiteral("Saturation,90"));
        QCOMPARE(tab.toolTip(), QString());
        QCOMPARE(rig.engine().findInput(rig.rig.key(1))->video.adjust.saturation, 90);
    }

    void inputComboSkipsItselfAndEmitsNothing_data()
    {
        QTest::addColumn<int>("selected"); // input number, 0 none, -1 unknown
        QTest::addColumn<int>("row");
        // Row 0 is "none" and input 3, the page's own, is left out, so input 4 sits in row 3.
        QTest::addRow("another input") << 4 << 3;
        QTest::addRow("none") << 0 << 0;
        QTest::addRow("unknown key") << -1 << 0;
        QTest::addRow("itself") << 3 << 0;
    }
    void inputComboSkipsItselfAndEmitsNothing()
    {
        QFETCH(int, selected);
        ColourRig rig;
        rig.rig.addInput(QStringLiteral("Camera 4"));
        CountingTab tab(&rig.engine(), rig.rig.key(3));
        QComboBox box;
        box.addItem(QStringLiteral("old"));
        // The spy starts after addItem, which itself selects the first item and emits.
        QSignalSpy spy(&box, &QComboBox::currentIndexChanged);
        // Turns the row's number into a key: a listed input, a random key the engine does not
        // know, or a null key for none.
        const QUuid key = selected > 0 ? rig.rig.key(selected) : selected < 0 ? QUuid::createUuid() : QUuid();
        // Refilling drops the old item and selects a row. Both would emit currentIndexChanged
        // unless the combo's signals are blocked meanwhile, and the block has to be lifted again
        // or later choices by the user would go unheard.
        tab.fillInputCombo(&box, key, false);
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        QCOMPARE(items, (QStringList{"없음", "1 Camera 1", "2 Camera 2", "4 Camera 4"}));
        QCOMPARE(box.itemData(3).toString(), rig.keyText(4));
        QTEST(box.currentIndex(), "row");
        QCOMPARE(spy.count(), 0);
        QVERIFY(!box.signalsBlocked());
    }
};

class ColourControlsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wheelTurnsPressesIntoOffsets_data()
    {
        QTest::addColumn<QList<double>>("start");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QList<double>>("emitted");
        // The wheel is 140 px wide, so its centre is (70, 70); its disc ends 56 px above that, at
        // y = 14. Straight up is red: red gets cos 0 = 1, while green and blue, a third of a turn
        // away, get cos 120 = -0.5.
        QTest::addRow("top of the disc") << QList<double>{0, 0, 0} << QPoint(70, 14) << QList<double>{1, -0.5, -0.5};
        QTest::addRow("beyond the disc acts as its rim")
            << QList<double>{0, 0, 0} << QPoint(70, 0) << QList<double>{1, -0.5, -0.5};
        QTest::addRow("centre") << QList<double>{0, 0, 0} << QPoint(70, 70) << QList<double>{0, 0, 0};
        // A press sets the colour only. The part common to the three channels, here 0.2, is kept,
        // so the centre means "no colour" and not "all zero".
        QTest::addRow("centre keeps the common level")
            << QList<double>{0.2, 0.2, 0.2} << QPoint(70, 70) << QList<double>{0.2, 0.2, 0.2};
    }
    void wheelTurnsPressesIntoOffsets()
    {
        QFETCH(QList<double>, start);
        QFETCH(QPoint, press);
        QFETCH(QList<double>, emitted);
        ColourWheel wheel;
        wheel.resize(140, 140);
        wheel.setOffsets(start[0], start[1], start[2]);
        QSignalSpy spy(&wheel, &ColourWheel::offsetsEdited);
        QTest::mousePress(&wheel, Qt::LeftButton, {}, press);
        QCOMPARE(spy.count(), 1);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(qAbs(spy.at(0).at(i).toDouble() - emitted[i]) < 1e-9, qPrintable(QString::number(i)));
        QVERIFY(wheel.isInteracting());
        QTest::mouseRelease(&wheel, Qt::LeftButton, {}, press);
        QVERIFY(!wheel.isInteracting());
    }

    void wheelMarkerFollowsThePointer()
    {
        ColourWheel wheel;
        wheel.resize(140, 140);
        wheel.setOffsets(1, -0.5, -0.5);
        QCOMPARE(wheel.markerCentre(), QPointF(70, 14));
        wheel.setOffsets(2, -1, -1); // held at the rim
        QCOMPARE(wheel.markerCentre(), QPointF(70, 14));
        wheel.setOffsets(0.3, 0.3, 0.3);
        // 20 px left and 20 px down is about 28 px from the centre, inside the 56 px disc, so the
        // marker must land under the pointer and not at the rim. The common 0.3 does not move it.
        QTest::mousePress(&wheel, Qt::LeftButton, {}, QPoint(50, 90));
        QVERIFY((wheel.markerCentre() - QPointF(50, 90)).manhattanLength() < 1e-6);
    }

    void barTurnsPressesIntoValues_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<double>("value");
        QTest::addRow("top") << 2 << 1.0;
        QTest::addRow("bottom") << 138 << -1.0;
        QTest::addRow("middle") << 70 << 0.0;
        QTest::addRow("below the bar") << 300 << -1.0;
        // The travel runs from y = 2 to y = 138, 136 px for a span of 2. At y = 40 that is 1 - 2 *
        // 38 / 136 = 0.4412, rounded to 0.441.
        QTest::addRow("rounded to 3 decimals") << 40 << 0.441;
    }
    void barTurnsPressesIntoValues()
    {
        QFETCH(int, y);
        QFETCH(double, value);
        LevelBar bar(Qt::Vertical, -1, 1, Qt::white);
        bar.resize(20, 140);
        // A start that no row expects, so that the first press is a change in each of them.
        bar.setValue(0.5);
        QSignalSpy spy(&bar, &LevelBar::valueEdited);
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(10, y));
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(10, y));
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(10, y));
        QCOMPARE(spy.count(), 1); // the second press changes nothing
        QCOMPARE(spy.at(0).at(0).toDouble(), value);
    }

    void settersAndStrayMovesEmitNothing()
    {
        LevelBar bar(Qt::Horizontal, 0, 2, Qt::white);
        bar.resize(110, 20);
        ColourWheel wheel;
        wheel.resize(140, 140);
        QSignalSpy barSpy(&bar, &LevelBar::valueEdited);
        QSignalSpy wheelSpy(&wheel, &ColourWheel::offsetsEdited);
        bar.setValue(5);
        QCOMPARE(bar.value(), 2.0);
        wheel.setOffsets(0.1, 0.2, 0.3);
        // A move with the right button held, and below one with no button: neither is a drag with
        // the left button, so both must be ignored even over the control.
        QMouseEvent move(QEvent::MouseMove, QPointF(30, 10), QPointF(30, 10), Qt::NoButton, Qt::RightButton, {});
        QApplication::sendEvent(&bar, &move);
        QMouseEvent wheelMove(QEvent::MouseMove, QPointF(30, 30), QPointF(30, 30), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(&wheel, &wheelMove);
        QCOMPARE(barSpy.count(), 0);
        QCOMPARE(wheelSpy.count(), 0);
    }
};

// An action on the page becomes a function call, the engine changes the input's record, and the
// page reloads from that record. The tests check both directions.
class ColourAdjustTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { SettingsRig::closeAll(); }

    void controlsSendTheirFunctions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("values"); // SetColourAdjust values, or Function|value
        // An action is a verb and its arguments, parted by blanks, which
        // controlsSendTheirFunctions decodes. Here 300 is cut to 255; in the next row -12.6 is
        // rounded to -13.
        QTest::addRow("typed red clamps") << "type Red 300" << QStringList{"Red,255"};
        QTest::addRow("typed red rounds") << "type Red -12.6" << QStringList{"Red,-13"};
        QTest::addRow("typed letters") << "type Red abc" << QStringList{};
        QTest::addRow("saturation keys") << "keys Saturation" << QStringList{"Saturation,1", "Saturation,2", "Saturation,3"};
        QTest::addRow("video range") << "click 16-235" << QStringList{"Range,16-235"};
        QTest::addRow("full range") << "click 0-255" << QStringList{"Range,0-255"};
        QTest::addRow("premultiplied") << "check 0" << QStringList{"Premultiplied,True"};
        QTest::addRow("601 to 709") << "check 1" << QStringList{"Rec601To709,True"};
        QTest::addRow("reset") << "click 재설정" << QStringList{"ColourAdjustReset|"};
    }
    void controlsSendTheirFunctions()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, values);
        ColourRig rig;
        ColourAdjustTab tab(&rig.engine(), rig.rig.key(1));
        showActive(tab);
        const QStringList words = action.split(QLatin1Char(' '));
        if (words[0] == QLatin1String("type")) {
            typeInto(sliderNamed(&tab, qPrintable(words[1]))->editBox(), words[2]);
        } else if (words[0] == QLatin1String("keys")) {
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(sliderNamed(&tab, qPrintable(words[1]))->slider(), Qt::Key_Right);
        } else if (words[0] == QLatin1String("click")) {
            QTest::mouseClick(buttonText(&tab, words[1]), Qt::LeftButton);
        } else {
            // Check boxes are found by their order on the page, so a new one placed before these
            // shifts the numbers in the table.
            QTest::mouseClick(tab.findChildren<QCheckBox *>().at(words[1].toInt()), Qt::LeftButton);
        }
        // Compares the whole record, so an extra call, for example one sent while the page loads,
        // fails as well.
        QCOMPARE(rig.calls, rig.expect(values, QStringLiteral("SetColourAdjust")));
    }

    // The engine's record drives the page; a reload sends nothing and spares what the user holds.
    void reloadSparesTheControlInHand_data()
    {
        QTest::addColumn<bool>("typing"); // else dragging
        QTest::addRow("typing in the green box") << true;
        QTest::addRow("holding the green slider") << false;
    }
    void reloadSparesTheControlInHand()
    {
        QFETCH(bool, typing);
        ColourRig rig;
        ColourAdjustTab tab(&rig.engine(), rig.rig.key(1));
        showActive(tab);
        ValueSlider *green = sliderNamed(&tab, "Green");
        if (typing) {
            green->editBox()->setFocus();
            QTRY_VERIFY(green->editBox()->hasFocus());
            QTest::keyClicks(green->editBox(), QStringLiteral("4"));
        } else {
            green->slider()->setSliderDown(true);
        }
        QVERIFY(green->isInteracting());
        const QString before = green->editBox()->text();
        const int position = green->slider()->value();
        rig.calls.clear();
        // Another client changes the input meanwhile.
        rig.rig.call(QStringLiteral("SetColourAdjust"), rig.keyText(1), QStringLiteral("Green,80"));
        rig.rig.call(QStringLiteral("SetColourAdjust"), rig.keyText(1), QStringLiteral("Red,-40"));
        rig.rig.call(QStringLiteral("SetColourAdjust"), rig.keyText(1), QStringLiteral("Premultiplied,True"));
        // Red was changed after Green, so once Red shows -40 the reload has happened and Green has
        // had its chance to be overwritten.
        QTRY_COMPARE(sliderNamed(&tab, "Red")->value(), -40.0);
        QCOMPARE(green->editBox()->text(), before);
        QCOMPARE(green->slider()->value(), position);
        QVERIFY(tab.findChildren<QCheckBox *>().at(0)->isChecked());
        QCOMPARE(rig.calls.size(), 3); // only the other client's
        green->slider()->setSliderDown(false);
    }

    void rangeButtonReloadsBothStretches()
    {
        ColourRig rig;
        ColourAdjustTab tab(&rig.engine(), rig.rig.key(1));
        showActive(tab);
        // The page sends only Range. The engine turns it into a black stretch of 16 and a white
        // stretch of 235, which reach the sliders by the reload.
        QTest::mouseClick(buttonText(&tab, QStringLiteral("16-235")), Qt::LeftButton);
        QTRY_COMPARE(sliderNamed(&tab, "BlackStretch")->value(), 16.0);
        QCOMPARE(sliderNamed(&tab, "WhiteStretch")->value(), 235.0);
    }

    // The analyses read the input's picture in the media cache and change the record.
    void autoButtonsChangeThePicture()
    {
        ColourRig rig;
        MediaCache cache(rig.engine(), QSize(320, 180));
        // The order matters: the kind is changed before syncInputs, so that the cache meets a
        // capture input, and the picture is set and taken up before the analyses read it.
        rig.rig.engine->mutableState().inputs[0].type = InputKind::Capture;
        cache.syncInputs();
        cache.setImage(rig.rig.key(1), dullPicture());
        cache.update();
        ColourAdjustTab tab(&rig.engine(), rig.rig.key(1));
        showActive(tab);
        QTest::mouseClick(buttonText(&tab, QStringLiteral("자동")), Qt::LeftButton);
        QTest::mouseClick(buttonText(&tab, QStringLiteral("자동 화이트 밸런스")), Qt::LeftButton);
        const PictureAdjust &adjust = rig.engine().findInput(rig.rig.key(1))->video.adjust;
        // The picture's channels lie between 60 and 190, so the black point must rise above 40 and
        // the white point fall below 200. On failure the tool tip gives the engine's message.
        QVERIFY2(adjust.blackStretch > 40 && adjust.whiteStretch < 200, qPrintable(tab.toolTip()));
        QVERIFY(adjust.blue < 0 && adjust.red > 0);
        QTRY_COMPARE(sliderNamed(&tab, "BlackStretch")->value(), double(adjust.blackStretch));
        QCOMPARE(sliderNamed(&tab, "Blue")->value(), double(adjust.blue));
    }
};

// Groups are numbered 0 for lift, 1 for gamma and 2 for gain. A group has a wheel, bars and boxes
// that show the same components and send the matching SetCC functions.
class ColourCorrectionTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { SettingsRig::closeAll(); }

    void wheelPressSendsThreeChannels_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<double>("start");
        QTest::addColumn<QStringList>("sent");
        // The press adds the offsets (1, -0.5, -0.5) to the common level, so 1 gives 2, 0.5 and
        // 0.5. In the lift row 0.3 gives 1.3, -0.2 and -0.2, and red is cut to its maximum of 1.
        QTest::addRow("gain at 1") << 2 << 1.0 << QStringList{"SetCCGainR|2", "SetCCGainG|0.5", "SetCCGainB|0.5"};
        QTest::addRow("lift at 0.3") << 0 << 0.3 << QStringList{"SetCCLiftR|1", "SetCCLiftG|-0.2", "SetCCLiftB|-0.2"};
    }
    void wheelPressSendsThreeChannels()
    {
        QFETCH(int, group);
        QFETCH(double, start);
        QFETCH(QStringList, sent);
        ColourRig rig;
        ColourCorrection &cc = rig.rig.input(1).video.cc;
        // Gain is already 1 in a new record, so only the lift row has to store its start.
        if (group == 0)
            cc.liftR = cc.liftG = cc.liftB = start;
        ColourCorrectionTab tab(&rig.engine(), rig.rig.key(1));
        showActive(tab);
        ColourWheel *wheel = tab.group(group).wheel;
        const QPoint top(wheel->width() / 2, 0); // beyond the disc: its rim
        QTest::mousePress(wheel, Qt::LeftButton, {}, top);
        QTest::mouseRelease(wheel, Qt::LeftButton, {}, top);
        QCOMPARE(rig.calls, rig.expect(sent, QString()));
        // The engine holds them, and the marker sits where it was pressed.
        const ColourCorrection &stored = rig.engine().findInput(rig.rig.key(1))->video.cc;
        QCOMPARE(group == 2 ? stored.gainG : stored.liftG, sent[1].section('|', 1).toDouble());
        // The rim's top is the centre less the radius, which is half of the shorter side less 4,
        // then less 12: a 140 px wheel gives 70 - 56 = 14.
        QTRY_VERIFY(qAbs(wheel->markerCentre().y() - (wheel->height() * 0.5 - ((std::min(wheel->width(), wheel->height()) - 4) * 0.5 - 12))) < 1);
    }

    void boxesBarsAndButtonsSend_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("sent");
        // Actions name the group, the channel and the text: "type 1 1 0,25" puts 0,25 into gamma's
        // green box, which sends 0.25.
        QTest::addRow("gamma green comma") << "type 1 1 0,25" << QStringList{"SetCCGammaG|0.25"};
        QTest::addRow("gain red clamps") << "type 2 0 5" << QStringList{"SetCCGainR|2"};
        QTest::addRow("rounded") << "type 2 0 0.12345" << QStringList{"SetCCGainR|0.123"};
        QTest::addRow("not a number") << "type 0 2 x" << QStringList{};
        QTest::addRow("gain reset")
            << "reset 2" << QStringList{"SetCCGainR|1", "SetCCGainG|1", "SetCCGainB|1", "SetCCGainY|1"};
        QTest::addRow("master bar top") << "master 0" << QStringList{"SetCCLiftY|1"};
        QTest::addRow("off") << "on" << QStringList{"SetColourCorrection|Enabled,False"};
        QTest::addRow("auto") << "click 기본 자동 보정" << QStringList{"ColourCorrectionAuto|"};
        // Clear and reset both call ColourCorrectionReset, but reset also switches the correction
        // on, as a second call after the first.
        QTest::addRow("clear") << "menu 지우기" << QStringList{"ColourCorrectionReset|"};
        QTest::addRow("reset and on")
            << "menu 재설정" << QStringList{"ColourCorrectionReset|", "SetColourCorrection|Enabled,True"};
    }
    void boxesBarsAndButtonsSend()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, sent);
        ColourRig rig;
        ColourCorrectionTab tab(&rig.engine(), rig.rig.key(1));
        showActive(tab);
        const QStringList w = action.split(QLatin1Char(' '));
        if (w[0] == QLatin1String("type")) {
            QLineEdit *edit = tab.group(w[1].toInt()).edits[size_t(w[2].toInt())];
            typeInto(edit, w[3]);
            if (sent.isEmpty())
                QCOMPARE(edit->text(), QStringLiteral("0")); // the stored value again
        } else if (w[0] == QLatin1String("reset")) {
            const QList<QToolButton *> resets = tab.findChildren<QToolButton *>();
            QTest::mouseClick(resets.at(w[1].toInt()), Qt::LeftButton);
        } else if (w[0] == QLatin1String("master")) {
            // y = 2 is the top end of the bar's travel, so the press asks for the maximum, 1.
            QTest::mousePress(tab.group(w[1].toInt()).masterBar, Qt::LeftButton, {}, QPoint(5, 2));
        } else if (w[0] == QLatin1String("on")) {
            QTest::mouseClick(tab.findChild<QPushButton *>(), Qt::LeftButton);
        } else if (w[0] == QLatin1String("click")) {
            // This label contains blanks, so everything after the first blank is taken instead of
            // w[1].
            QTest::mouseClick(buttonText(&tab, action.section(' ', 1)), Qt::LeftButton);
        } else {
            for (QAction *item : buttonText(&tab, QStringLiteral("프리셋"))->menu()->actions()) {
                if (item->text() == w[1])
                    item->trigger();
            }
        }
        QCOMPARE(rig.calls, rig.expect(sent, QString()));
    }

    void autoCorrectionFitsLiftAndGainToThePicture()
    {
        ColourRig rig;
        rig.rig.input(1).type = InputKind::Capture;
        MediaCache cache(rig.engine(), QSize(320, 180));
        cache.syncInputs();
        cache.setImage(rig.rig.key(1), dullPicture());
        cache.update();
        ColourCorrectionTab tab(&rig.engine(), rig.rig.key(1));
        showActive(tab);
        QTest::mouseClick(buttonText(&tab, QStringLiteral("기본 자동 보정")), Qt::LeftButton);
        QCOMPARE(tab.toolTip(), QString());
        const ColourCorrection &cc = rig.engine().findInput(rig.rig.key(1))->video.cc;
        // Red runs only from 60 to 180 in this picture; stretching it towards the full range takes
        // a lift below 0 and a gain above 1.
        QVERIFY(cc.liftR < 0 && cc.gainR > 1);
        QTRY_COMPARE(tab.group(2).edits[0]->text(), levelText(cc.gainR));
    }

    void presetsRoundTrip()
    {
        QTemporaryDir folder;
        ColourRig rig;
        ColourCorrection &cc = rig.rig.input(1).video.cc;
        // This has more digits than a call carries: the file must keep them all, while applying
        // the preset sends 1.23457, six significant digits.
        cc.liftR = 1.23456789;
        cc.gainY = 1.2;
        cc.hue = 0.1;
        ColourCorrectionTab tab(&rig.engine(), rig.rig.key(1));
        const QString path = folder.filePath(QStringLiteral("look.json"));
        QVERIFY(tab.writePresetFile(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
        // All 14 components are written, also those this test never set, and applying the file
        // sends 14 calls.
        QCOMPARE(saved.size(), 14);
        QCOMPARE(saved.value(QStringLiteral("liftR")).toDouble(), 1.23456789);
        file.close();

        tab.applyPresetFile(path);
        QCOMPARE(rig.calls.size(), 14);
        QCOMPARE(rig.calls.first(), rig.cc(QStringLiteral("SetCCLiftR"), QStringLiteral("1.23457")));

        // Missing keys leave their components alone.
        QFile partial(folder.filePath(QStringLiteral("partial.json")));
        QVERIFY(partial.open(QIODevice::WriteOnly));
        partial.write(R"({"gainY": 1.2, "hue": 0.1})");
        partial.close();
        rig.calls.clear();
        tab.applyPresetFile(partial.fileName());
        QCOMPARE(rig.calls, (QStringList{rig.cc(QStringLiteral("SetCCGainY"), QStringLiteral("1.2")),
                                         rig.cc(QStringLiteral("SetCCHue"), QStringLiteral("0.1"))}));
        rig.calls.clear();
        tab.applyPresetFile(folder.filePath(QStringLiteral("absent.json")));
        QVERIFY(rig.calls.isEmpty());
    }

    void viewChoiceSurvivesReloads()
    {
        ColourRig rig;
        ColourCorrectionTab tab(&rig.engine(), rig.rig.key(1));
        showActive(tab);
        // The pointer is kept because buttonText searches by the label, and the click changes it.
        QPushButton *view = buttonText(&tab, QStringLiteral("표시: 컬러 휠"));
        QTest::mouseClick(view, Qt::LeftButton);
        QCOMPARE(view->text(), QStringLiteral("표시: 컬러 막대"));
        rig.rig.call(QStringLiteral("SetCCGainR"), rig.keyText(1), QStringLiteral("1.5"));
        // Waits for the reload, which could reset the view; the checks after it show that the bars
        // stay in front while their values change.
        QTRY_COMPARE(tab.group(2).channelBars[0]->value(), 1.5);
        QCOMPARE(tab.group(2).stack->currentIndex(), 1);
        QCOMPARE(tab.group(2).edits[0]->text(), QStringLiteral("1.5"));
        QTest::mouseClick(view, Qt::LeftButton);
        QCOMPARE(view->text(), QStringLiteral("표시: 컬러 휠"));
        QCOMPARE(tab.group(0).stack->currentIndex(), 0);
    }
};

class ColourKeyTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { SettingsRig::closeAll(); }

    void controlsSendTheirFunctions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("sent"); // SetColourKey values, or Function|value
        QTest::addRow("key on") << "check 0" << QStringList{"Enabled,True"};
        QTest::addRow("chroma keys") << "keys Chroma" << QStringList{"Chroma,41", "Chroma,42"};
        QTest::addRow("tolerance typed") << "type ToleranceG 300" << QStringList{"ToleranceG,255"};
        QTest::addRow("luma") << "type LumaKey 12" << QStringList{"LumaKey,12"};
        QTest::addRow("level high") << "level 2" << QStringList{"AntiAliasingLevel,High"};
        QTest::addRow("fill none") << "fill 0" << QStringList{"KeyFillInput,None"};
        // The page's own input 1 is not listed, so row 1 is input 2.
        QTest::addRow("fill input 2") << "fill 1" << QStringList{"KeyFillInput,@2"};
        QTest::addRow("preset 2") << "click 2" << QStringList{"ColourKeyAutoChroma|2"};
        QTest::addRow("reset") << "click 재설정" << QStringList{"ColourKeyReset|"};
    }
    void controlsSendTheirFunctions()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, sent);
        ColourRig rig;
        ColourKey &stored = rig.rig.input(1).video.key;
        stored.chroma = 40;
        stored.antiAliasing = true;
        // Input 3 is neither of the rows the table picks, so choosing none or input 2 is a real
        // change; setCurrentIndex emits nothing for the row already current.
        stored.keyFillInput = rig.rig.key(3);
        // The key's controls are disabled while it is off, so it starts on except where switching
        // it on is the test.
        if (!action.startsWith(QLatin1String("check")))
            stored.enabled = true;
        ColourKeyTab tab(&rig.engine(), nullptr, rig.rig.key(1));
        showActive(tab);
        const QStringList w = action.split(QLatin1Char(' '));
        if (w[0] == QLatin1String("check")) {
            QTest::mouseClick(tab.findChildren<QCheckBox *>().at(w[1].toInt()), Qt::LeftButton);
        } else if (w[0] == QLatin1String("keys")) {
            for (int i = 0; i < 2; ++i)
                QTest::keyClick(sliderNamed(&tab, qPrintable(w[1]))->slider(), Qt::Key_Right);
        } else if (w[0] == QLatin1String("type")) {
            typeInto(sliderNamed(&tab, qPrintable(w[1]))->editBox(), w[2]);
        } else if (w[0] == QLatin1String("level")) {
            tab.findChildren<QComboBox *>().at(0)->setCurrentIndex(w[1].toInt());
        } else if (w[0] == QLatin1String("fill")) {
            tab.findChildren<QComboBox *>().at(1)->setCurrentIndex(w[1].toInt());
        } else {
            QTest::mouseClick(buttonText(&tab, w[1]), Qt::LeftButton);
        }
        QCOMPARE(rig.calls, rig.expect(sent, QStringLiteral("SetColourKey")));
    }

    void reloadShowsTheStoredKeyAndSendsNothing_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("row");
        // Levels outside the list are shown as the nearest row, 5 as the last and -1 as the first,
        // without writing anything back to the engine.
        QTest::addRow("level 5 is high") << true << 5 << 2;
        QTest::addRow("level -1 is low") << true << -1 << 0;
        QTest::addRow("key off") << false << 1 << 1;
    }
    void reloadShowsTheStoredKeyAndSendsNothing()
    {
        QFETCH(bool, enabled);
        QFETCH(int, level);
        ColourRig rig;
        ColourKey &stored = rig.rig.input(1).video.key;
        stored.enabled = enabled;
        stored.colour = QColor(0, 255, 0);
        stored.antiAliasing = true;
        stored.antiAliasingLevel = level;
        stored.chromaFilter = true;
        stored.keyFillInput = rig.rig.key(2);
        ColourKeyTab tab(&rig.engine(), nullptr, rig.rig.key(1));
        showActive(tab);
        QTEST(tab.findChildren<QComboBox *>().at(0)->currentIndex(), "row");
        QCOMPARE(tab.findChildren<QComboBox *>().at(1)->currentText(), QStringLiteral("2 Camera 2"));
        QWidget *group = tab.findChild<QWidget *>(QStringLiteral("keyGroup"));
        QCOMPARE(group->isEnabled(), enabled);
        QVERIFY(tab.findChild<QWidget *>(QStringLiteral("lumaGroup"))->isEnabled());
        // With the key off the swatch shows white, whatever colour is stored.
        const QString swatch = enabled ? QStringLiteral("#00ff00") : QStringLiteral("#ffffff");
        QVERIFY(tab.findChildren<QPushButton *>().at(0)->styleSheet().contains(swatch));
        QVERIFY(rig.calls.isEmpty());
    }

    // The eye dropper maps the 800 x 450 view onto the picture and keys what it picks.
    void eyeDropperPicksThePixelUnderThePointer_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<bool>("keyOn");
        // Each axis is scaled on its own and rounded down. For 1080p, 400 * 2.4 = 960, and 799 *
        // 2.4 = 1917.6 gives 1917. For the 4:3 picture, 799 * 0.8 = 639.2 gives 639, and 449 * 480
        // / 450 = 478.9 gives 478.
        QTest::addRow("1080p centre, key off") << QSize(1920, 1080) << QPoint(400, 225) << QPoint(960, 540) << false;
        QTest::addRow("1080p corner, key on") << QSize(1920, 1080) << QPoint(799, 449) << QPoint(1917, 1077) << true;
        QTest::addRow("stretched 4:3") << QSize(640, 480) << QPoint(799, 449) << QPoint(639, 478) << true;
    }
    void eyeDropperPicksThePixelUnderThePointer()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, press);
        QFETCH(QPoint, pixel);
        QFETCH(bool, keyOn);
        ColourRig rig;
        rig.rig.input(1).type = InputKind::Capture;
        rig.rig.input(1).video.key.enabled = keyOn;
        MediaCache cache(rig.engine(), QSize(1920, 1080));
        cache.syncInputs();
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(QColor(10, 20, 30));
        // Only this one pixel is green, so a mapping that is off by one picks the background. The
        // format does not multiply colour by alpha, so the colour survives an alpha of 0.
        picture.setPixelColor(pixel, QColor(0, 255, 0, 0)); // transparent pixels give their colour
        cache.setImage(rig.rig.key(1), picture);
        cache.update();
        ColourKeyTab tab(&rig.engine(), &cache, rig.rig.key(1));
        showActive(tab);
        bool stayedOpen = false;
        // The handler must be set before the click below, because that click returns only after
        // the dropper has closed.
        commandstest::whenModalOpens([&](QWidget *modal) {
            // The view's rows end at 449, so y = 450 falls just below it and must neither pick nor
            // close.
            QTest::mouseClick(modal, Qt::LeftButton, {}, QPoint(400, 450)); // the hint strip
            stayedOpen = modal->isVisible();
            QTest::mouseClick(modal, Qt::LeftButton, {}, press);
        });
        QTest::mouseClick(tab.findChild<QToolButton *>(QStringLiteral("eyeDropper")), Qt::LeftButton);
        QVERIFY(stayedOpen);
        QStringList expected;
        // A key that is off is switched on first and then given its colour; one already on gets
        // only the colour.
        if (!keyOn)
            expected << rig.key(QStringLiteral("Enabled,True"));
        expected << rig.key(QStringLiteral("Colour,#00ff00"));
        QCOMPARE(rig.calls, expected);
        SettingsRig::closeAll();
    }

    void eyeDropperEscapeSendsNothing()
    {
        ColourRig rig;
        rig.rig.input(1).type = InputKind::Capture;
        MediaCache cache(rig.engine(), QSize(320, 180));
        cache.syncInputs();
        cache.setImage(rig.rig.key(1), greenScreen(QSize(320, 180)));
        cache.update();
        ColourKeyTab tab(&rig.engine(), &cache, rig.rig.key(1));
        showActive(tab);
        commandstest::whenModalOpens([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        QTest::mouseClick(tab.findChild<QToolButton *>(QStringLiteral("eyeDropper")), Qt::LeftButton);
        QVERIFY(rig.calls.isEmpty());
    }

    // A picture that changes while the dropper is open is the one picked from, not the first.
    void eyeDropperFollowsTheLivePicture()
    {
        ColourRig rig;
        rig.rig.input(1).type = InputKind::Capture;
        MediaCache cache(rig.engine(), QSize(320, 180));
        cache.syncInputs();
        cache.setImage(rig.rig.key(1), greenScreen(QSize(320, 180)));
        cache.update();
        ColourKeyTab tab(&rig.engine(), &cache, rig.rig.key(1));
        showActive(tab);
        bool shown = false;
        commandstest::whenModalOpens([&](QWidget *modal) {
            // The first picture is green at the place pressed: (20, 20) in the view is pixel (8,
            // 8) of 320 x 180. Only the new picture can give #0000ff.
            QImage blue(320, 180, QImage::Format_RGB32);
            blue.fill(QColor(0, 0, 255));
            cache.setImage(rig.rig.key(1), blue);
            cache.update();
            const auto showsBlue = [modal] { return modal->grab().toImage().pixelColor(20, 20) == QColor(0, 0, 255); };
            // qWaitFor keeps events running, so the dropper can repaint; it gives up after 5
            // seconds.
            shown = QTest::qWaitFor(showsBlue, 5000);
            QTest::mouseClick(modal, Qt::LeftButton, {}, QPoint(20, 20)); // closes it either way
        });
        QTest::mouseClick(tab.findChild<QToolButton *>(QStringLiteral("eyeDropper")), Qt::LeftButton);
        QVERIFY(shown);
        QCOMPARE(rig.sent(QStringLiteral("SetColourKey")).last(), rig.key(QStringLiteral("Colour,#0000ff")));
    }

    // In the settings window: the dropper keys a green screen, and the program loses the green.
    void keyRemovesTheGreenOnProgram()
    {
        ColourRig rig;
        inputsettingstest::ProgramPicture program(rig.engine(), rig.rig.key(1), greenScreen(QSize(320, 180)));
        MediaCache &cache = program.cache;
        // Shows that the green is on program before it is keyed; without this, the check for its
        // absence could pass for the wrong reason.
        QCOMPARE(program.pixel(QPoint(10, 10)), QColor(0, 255, 0));

        InputSettingsDialog *dialog = rig.open(1, &cache);
        dialog->findChild<QListWidget *>(QStringLiteral("inputSettingsTabs"))->setCurrentRow(2);
        auto *tab = dialog->findChild<ColourKeyTab *>();
        QVERIFY(tab && tab->isVisible());
        // (30, 30) in the view is pixel (12, 12), in the green margin.
        commandstest::whenModalOpens([](QWidget *modal) { QTest::mouseClick(modal, Qt::LeftButton, {}, QPoint(30, 30)); });
        QTest::mouseClick(tab->findChild<QToolButton *>(QStringLiteral("eyeDropper")), Qt::LeftButton);
        QCOMPARE(rig.engine().findInput(rig.rig.key(1))->video.key.colour, QColor(0, 255, 0));
        // The dropper also turned the key on; the box shows it only after the next reload, hence
        // the wait.
        QTRY_VERIFY(tab->findChild<QCheckBox *>()->isChecked());

        const QColor background = program.pixel(QPoint(10, 10));
        QVERIFY2(background.green() < 40,
                 qPrintable(background.name(QColor::HexArgb)));
        // The red square must pass untouched, or a key that removes the whole picture would also
        // satisfy the check above.
        QCOMPARE(program.pixel(QPoint(160, 90)), QColor(200, 30, 40));
        // The cache belongs to program, which ends with this function, so the window that uses it
        // is closed before.
        SettingsRig::closeAll();
    }
};

VASK_TEST_CLASS(ValueSliderTest)
VASK_TEST_CLASS(VideoTabReloadTest)
VASK_TEST_CLASS(ColourControlsTest)
VASK_TEST_CLASS(ColourAdjustTabTest)
VASK_TEST_CLASS(ColourCorrectionTabTest)
VASK_TEST_CLASS(ColourKeyTabTest)
#include "tst_colourtabs.moc"
