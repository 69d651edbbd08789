/*
 * Drives the overlay settings dialog through its widgets and compares the engine functions it
 * sends with an exact, ordered list. Controls are found by their visible label, since the fields
 * are looked up without object names. Edits stay inside the dialog, separately for each channel,
 * until OK turns those that differ from the engine's state into calls; cancel drops them.
 * OverlayRig logs the executed calls as text, and the tests then read the engine state to see that
 * they took effect.
 */
#include "common/enginerig.h"
#include "common/testmain.h"
#include "ui/overlaysettings/overlaysettingsdialog.h"
#include "ui/overlaysettings/pippreview.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <cmath>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace kelm;
using namespace kelm::ui;

namespace {

// Descends through the first item of each nested layout until it meets a widget. A null item, a
// spacer or an empty layout gives null.
QWidget *firstWidget(QLayoutItem *item)
{
    if (!item)
        return nullptr;
    if (item->widget())
        return item->widget();
    QLayout *layout = item->layout();
    return layout && layout->count() ? firstWidget(layout->itemAt(0)) : nullptr;
}

// The control beside the label with this text, in the dialog's forms and grids.
template <class W>
W *fieldOf(QWidget &dialog, const QString &label, int skip = 0)
{
    // Forms are searched before grids, and the first label with exactly this text wins. The result
    // is null when no label matches or when the control found is not a W.
    for (QFormLayout *form : dialog.findChildren<QFormLayout *>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            auto *text = qobject_cast<QLabel *>(firstWidget(form->itemAt(row, QFormLayout::LabelRole)));
            if (!text || text->text() != label)
                continue;
            QLayoutItem *field = form->itemAt(row, QFormLayout::FieldRole);
            // A row with several controls keeps them in a layout, and skip picks the item in it: 0
            // is the first, so skip 3 on "테두리" reaches the fourth. For a row with a single widget
            // skip has no effect.
            if (field->layout())
                return qobject_cast<W *>(firstWidget(field->layout()->itemAt(skip)));
            return qobject_cast<W *>(field->widget());
        }
    }
    for (QGridLayout *grid : dialog.findChildren<QGridLayout *>()) {
        for (int i = 0; i < grid->count(); ++i) {
            auto *text = qobject_cast<QLabel *>(grid->itemAt(i)->widget());
            if (!text || text->text() != label)
                continue;
            int row, column, rows, columns;
            // Only the label's own row and column are used: the control is expected in the very
            // next column, so a label in column 2 has its control looked up in column 3.
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            QLayoutItem *field = grid->itemAtPosition(row, column + 1);
            if (field->layout())
                return qobject_cast<W *>(firstWidget(field->layout()->itemAt(skip)));
            return qobject_cast<W *>(field->widget());
        }
    }
    return nullptr;
}

QPushButton *buttonWith(QWidget &dialog, const QString &text, int nth = 0)
{
    for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
        // nth goes down only when the text matches, because && stops at the first false part. With
        // nth 3, three matching buttons are passed over and the fourth is returned.
        if (b->text() == text && nth-- == 0)
            return b;
    }
    return nullptr;
}

struct OverlayRig : testing::EngineRig
{
    QStringList sent; // "Function|value|duration"

    OverlayRig()
    {
        defaultOrigin = OriginUser;
        addInputs(3, QStringLiteral("Clip"));
        // The lambda holds the rig's address, so the rig must stay where it was built. The result
        // is ignored: a call is logged whatever came of it.
        QObject::connect(engine.get(), &Engine::functionExecuted,
                         [this](const FunctionCall &call, const FunctionResult &) {
                             // The three texts are filled in with one arg() call, so a percent
                             // sign inside a value is not taken for a placeholder. A call without
                             // a duration ends in a bare "|".
                             sent << QStringLiteral("%1|%2|%3").arg(call.function, call.value, call.duration);
                         });
    }
    // Channels are numbered from one but stored from zero: channel(9) reads overlaySettings[8].
    const OverlaySettings &channel(int n) const { return state().overlaySettings[size_t(n - 1)]; }
};

void pressOk(OverlaySettingsDialog &dialog)
{
    buttonWith(dialog, QStringLiteral("확인"))->click();
}

void showChannel(OverlaySettingsDialog &dialog, int number)
{
    auto *box = fieldOf<QComboBox>(dialog, QStringLiteral("번호"));
    // The channel is chosen by the number stored with the entry, not by its position in the list.
    // An unknown number would give index -1 and clear the selection.
    box->setCurrentIndex(box->findData(number));
}

} // namespace

// The overlay settings dialog: what it shows per channel and the functions it sends.
class OverlaySettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void okWithoutChangesSendsNothing()
    {
        OverlayRig rig;
        OverlaySettingsDialog dialog(rig.engine.get());
        pressOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The dialog compares with the engine's state on OK, so untouched fields produce no calls.
        QCOMPARE(rig.sent, QStringList());
    }

    void cancelSendsNothing()
    {
        OverlayRig rig;
        OverlaySettingsDialog dialog(rig.engine.get());
        fieldOf<QDoubleSpinBox>(dialog, QStringLiteral("줌"))->setValue(1.5);
        buttonWith(dialog, QStringLiteral("취소"))->click();
        QCOMPARE(rig.sent, QStringList());
        // The 1.5 typed above never left the dialog; 0.5 is the zoom the channel started with.
        QCOMPARE(rig.channel(1).zoom, 0.5);
    }

    void zoomCarriesBothAxes()
    {
        OverlayRig rig;
        OverlaySettingsDialog dialog(rig.engine.get());
        fieldOf<QComboBox>(dialog, QStringLiteral("유형"))->setCurrentIndex(1);
        fieldOf<QDoubleSpinBox>(dialog, QStringLiteral("줌"))->setValue(0.8);
        // The common zoom is copied into the axis fields at once, before OK, which is why three
        // zoom calls are expected below for one edit.
        QCOMPARE(fieldOf<QDoubleSpinBox>(dialog, QStringLiteral("줌 X"))->value(), 0.8);
        pressOk(dialog);
        QCOMPARE(rig.sent, (QStringList{"SetOverlayType|1,PictureInPicture|", "SetOverlayProperty|1,Zoom,0.8|",
                                        "SetOverlayProperty|1,ZoomX,0.8|", "SetOverlayProperty|1,ZoomY,0.8|"}));
        QCOMPARE(rig.channel(1).type, 1);
        QCOMPARE(rig.channel(1).zoomX, 0.8);
        QCOMPARE(rig.channel(1).zoomY, 0.8);
    }

    void eachChannelKeepsItsOwnEdits()
    {
        OverlayRig rig;
        OverlaySettingsDialog dialog(rig.engine.get());
        auto *effect = fieldOf<QComboBox>(dialog, QStringLiteral("효과"));
        effect->setCurrentIndex(effect->findData(QStringLiteral("Cut")));
        QCOMPARE(effect->currentText(), QStringLiteral("컷"));
        fieldOf<QSpinBox>(dialog, QStringLiteral("효과 시간"))->setValue(1200);
        // The same widgets now show channel 3, so the edits just made to channel 1 have to be kept
        // aside by the dialog.
        showChannel(dialog, 3);
        QCOMPARE(effect->currentData().toString(), QStringLiteral("Fade")); // channel 3's own
        fieldOf<QComboBox>(dialog, QStringLiteral("유형"))->setCurrentIndex(1);
        fieldOf<QDoubleSpinBox>(dialog, QStringLiteral("팬 X"))->setValue(-0.25);
        showChannel(dialog, 1);
        // The engine has not been told about the cut yet; this text comes from the edits the
        // dialog kept for channel 1.
        QCOMPARE(effect->currentText(), QStringLiteral("컷"));
        pressOk(dialog);
        // The effect and its time travel in one call, the time as its duration, while type and pan
        // are separate calls. Channel 3 sends no effect because it was only looked at there.
        QCOMPARE(rig.sent, (QStringList{"SetOverlayEffect|1,Cut|1200", "SetOverlayType|3,PictureInPicture|",
                                        "SetOverlayProperty|3,PanX,-0.25|"}));
        QCOMPARE(rig.channel(1).effect, QStringLiteral("Cut"));
        QCOMPARE(rig.channel(1).effectDuration, 1200);
        QCOMPARE(rig.channel(3).panX, -0.25);
    }

    void stingerSlotsTakeTheirOwnSettings()
    {
        OverlayRig rig;
        OverlaySettingsDialog dialog(rig.engine.get());
        // isVisible() is false for every widget in a window that is not shown, so the visibility
        // checks below mean something only after this.
        dialog.show();
        auto *type = fieldOf<QComboBox>(dialog, QStringLiteral("유형"));
        auto *group = dialog.findChild<QGroupBox *>();
        auto *stinger = fieldOf<QComboBox>(dialog, QStringLiteral("스팅어 입력"));
        QVERIFY(type->isEnabled());
        QVERIFY(!stinger->isVisible());
        showChannel(dialog, 9);
        QVERIFY(!type->isEnabled());
        QVERIFY(!group->isEnabled());
        QVERIFY(stinger->isVisible());
        QCOMPARE(stinger->currentText(), QStringLiteral("없음"));
        // Entry 0 is "없음", so an input's position in the list equals its number here.
        stinger->setCurrentIndex(2); // "2 Clip 2"
        fieldOf<QCheckBox>(dialog, QStringLiteral("스팅어 입력"), 1)->setChecked(true);
        fieldOf<QSpinBox>(dialog, QStringLiteral("스팅어 컷 지점"))->setValue(30);
        // The number and its unit share one row: skip 0 is the spin box and skip 1 the unit, which
        // starts at milliseconds.
        fieldOf<QComboBox>(dialog, QStringLiteral("스팅어 컷 지점"), 1)->setCurrentIndex(1); // frames
        fieldOf<QSpinBox>(dialog, QStringLiteral("자동 종료 시간"))->setValue(30);
        fieldOf<QComboBox>(dialog, QStringLiteral("자동 종료 시간"), 1)->setCurrentIndex(1);
        // Calls go out in the dialog's own order, not that of the edits: AutoOff was entered last
        // and is expected first.
        pressOk(dialog);
        const QString key = rig.key(2).toString(QUuid::WithoutBraces);
        // 30 frames at 59.94 per second are 500.5 ms, rounded away from zero.
        QCOMPARE(rig.sent, (QStringList{"SetOverlayProperty|9,AutoOff,501|", "SetOverlayProperty|9,StingerInput," + key + "|",
                                        "SetOverlayProperty|9,StingerCutPoint,501|",
                                        "SetOverlayProperty|9,StingerUnderOverlays,True|"}));
        QCOMPARE(rig.channel(9).stingerInput, rig.key(2));
        QCOMPARE(rig.channel(9).stingerCutPoint, 501);
        QVERIFY(rig.channel(9).stingerUnderOverlays);

        // Shown again, the channel reads milliseconds.
        OverlaySettingsDialog again(rig.engine.get());
        showChannel(again, 9);
        // The unit is not stored: the 30 frames entered before come back as 501 ms.
        QCOMPARE(fieldOf<QSpinBox>(again, QStringLiteral("자동 종료 시간"))->value(), 501);
        QCOMPARE(fieldOf<QComboBox>(again, QStringLiteral("자동 종료 시간"), 1)->currentText(), QStringLiteral("ms"));
        QCOMPARE(fieldOf<QComboBox>(again, QStringLiteral("스팅어 입력"))->currentIndex(), 2);
    }

    void storedValuesAreThoseTheBoxesHold()
    {
        OverlayRig rig;
        // Written straight into the state, not through a function, so the log stays empty until
        // the dialog sends something. It has to happen before the dialog is built from that state.
        OverlaySettings &first = rig.engine->mutableState().overlaySettings[0];
        first.borderThickness = 2.5;
        first.zoomX = 0.12345;
        // The stinger input of a slot whose input left the production becomes none.
        rig.engine->mutableState().overlaySettings[10].stingerInput = QUuid::createUuid();
        OverlaySettingsDialog dialog(rig.engine.get());
        // The border box holds whole numbers, so 2.5 appears as 3. On OK that counts as a change
        // although nobody touched the field.
        QCOMPARE(fieldOf<QSpinBox>(dialog, QStringLiteral("테두리"), 3)->value(), 3);
        // Channel 11 is overlaySettings[10], whose stinger input matches no input. Showing it and
        // leaving again is all that happens to it.
        showChannel(dialog, 11);
        showChannel(dialog, 1);
        pressOk(dialog);
        // ZoomX is cut to the three decimals of its box, 0.12345 to 0.123. That one difference
        // brings all three zoom calls, though Zoom and ZoomY still stand at 0.5. The empty value
        // after StingerInput means none.
        QCOMPARE(rig.sent, (QStringList{"SetOverlayProperty|1,Zoom,0.5|", "SetOverlayProperty|1,ZoomX,0.123|",
                                        "SetOverlayProperty|1,ZoomY,0.5|", "SetOverlayProperty|1,BorderThickness,3|",
                                        "SetOverlayProperty|11,StingerInput,|"}));
        QCOMPARE(rig.channel(1).borderThickness, 3.0);
    }

    void resetsAndRotationAxes()
    {
        OverlayRig rig;
        OverlaySettingsDialog dialog(rig.engine.get());
        fieldOf<QComboBox>(dialog, QStringLiteral("유형"))->setCurrentIndex(1);
        auto *panX = fieldOf<QDoubleSpinBox>(dialog, QStringLiteral("팬 X"));
        panX->setValue(1.0);
        // The reset buttons share one text, so they are told apart by position; adding one earlier
        // in the dialog shifts these numbers.
        buttonWith(dialog, QStringLiteral("초기화"), 3)->click(); // beside "팬 X"
        QCOMPARE(panX->value(), 0.4);
        // One spin box serves all three rotation axes. The button beside it names the axis shown
        // and moves on to the next at each click, starting at Z and returning there after three.
        auto *axis = fieldOf<QPushButton>(dialog, QStringLiteral("회전"));
        auto *rotation = fieldOf<QDoubleSpinBox>(dialog, QStringLiteral("회전"), 1);
        rotation->setValue(30); // Z
        axis->click();
        QCOMPARE(axis->text(), QStringLiteral("X"));
        QCOMPARE(rotation->value(), 0.0);
        rotation->setValue(-45);
        axis->click();
        axis->click();
        QCOMPARE(axis->text(), QStringLiteral("Z"));
        // Each axis keeps its own angle while another is shown, so Z still has its 30.
        QCOMPARE(rotation->value(), 30.0);
        buttonWith(dialog, QStringLiteral("초기화"), 5)->click(); // beside the rotation
        QCOMPARE(rotation->value(), 0.0);
        pressOk(dialog);
        // The pan was reset to its starting 0.4 and Z to 0, so neither differs from the engine any
        // more. The reset touched only the axis shown, which leaves X at -45 to be sent.
        QCOMPARE(rig.sent, (QStringList{"SetOverlayType|1,PictureInPicture|", "SetOverlayProperty|1,RotateX,-45|"}));
    }

    void previewDragMovesAndResizes()
    {
        OverlayRig rig;
        OverlaySettingsDialog dialog(rig.engine.get());
        auto *preview = dialog.findChild<PipPreview *>();
        // The expected frame depends on this size: 70% of 400 x 300 is 280 x 210, and a 16:9 frame
        // 280 wide is 157.5 high, so the width is the limit.
        preview->resize(400, 300);
        const QRectF frame = preview->frameRect();
        QCOMPARE(frame.width(), 280.0); // 16:9 in 70% of 400 x 300
        QVERIFY(std::abs(frame.height() - 157.5) < 1e-9);
        QCOMPARE(frame.center(), QPointF(200, 150));
        auto drag = [preview](QPoint from, QPoint to, Qt::KeyboardModifiers modifiers) {
            QMouseEvent press(QEvent::MouseButtonPress, from, preview->mapToGlobal(from), Qt::LeftButton,
                              Qt::LeftButton, modifiers);
            QApplication::sendEvent(preview, &press);
            // A move has no button of its own, hence NoButton, but reports the left button as
            // held; that is how Qt describes a drag.
            QMouseEvent move(QEvent::MouseMove, to, preview->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, modifiers);
            QApplication::sendEvent(preview, &move);
            QMouseEvent release(QEvent::MouseButtonRelease, to, preview->mapToGlobal(to), Qt::LeftButton,
                                Qt::NoButton, modifiers);
            QApplication::sendEvent(preview, &release);
        };
        // Fullscreen: the preview is inactive and a drag does nothing.
        const QPoint start = frame.center().toPoint();
        auto *panX = fieldOf<QDoubleSpinBox>(dialog, QStringLiteral("팬 X"));
        drag(start, start + QPoint(100, 0), Qt::NoModifier);
        // Still the starting value, although the drag went 100 pixels to the right.
        QCOMPARE(panX->value(), 0.4);

        fieldOf<QComboBox>(dialog, QStringLiteral("유형"))->setCurrentIndex(1);
        QVERIFY(preview->isActive());
        // Dragging by the full width of the frame, 280 pixels, adds 2 to the pan: 0.4 would become
        // 2.4, but the field stops at 2.0.
        drag(start, start + QPoint(int(frame.width()), 0), Qt::NoModifier);
        QCOMPARE(panX->value(), 2.0); // 0.4 + 2, clamped
        // Shift+drag far to the left shrinks a side to 0.01, not to 0.
        drag(start, start - QPoint(300, 0), Qt::ShiftModifier);
        QCOMPARE(fieldOf<QDoubleSpinBox>(dialog, QStringLiteral("줌 X"))->value(), 0.01);
        // The drag was purely horizontal, so only the X side shrinks and Y keeps its 0.5.
        QCOMPARE(fieldOf<QDoubleSpinBox>(dialog, QStringLiteral("줌 Y"))->value(), 0.5);
    }
};

VASK_TEST_CLASS(OverlaySettingsTest)
#include "tst_overlaysettings.moc"
