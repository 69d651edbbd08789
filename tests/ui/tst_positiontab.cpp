// The position page of the input settings window and its designer over the live preview: mouse
// drags and controls change the input's position only through "SetInputPosition", the program
// picture follows, and reloads spare what the operator holds.
#include "common/testmain.h"
#include "core/video/videofunctionsmodule.h"
#include "programpicturerig.h"
#include "tst_inputsettings_rig.h"
#include "tst_mainwindow_commands_rig.h"
#include "ui/inputsettings/positiondesigner.h"
#include "ui/inputsettings/positiontab.h"
#include "ui/uiregistry.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace kelm;
using namespace kelm::ui;
using inputsettingstest::ProgramPicture;
using inputsettingstest::SettingsRig;

namespace positiontabtest {

// Three Colour inputs with the video functions; the page of input 1 over a preview whose canvas
// is exactly 640 x 360 at (4, 4) for the 1920 x 1080 output.
struct PositionPageRig : SettingsRig
{
    // Owns the page and the preview, which the layout makes its children. As a member of the
    // derived rig it is destroyed before the SettingsRig base, so the page goes while the engine
    // still exists.
    QWidget host;
    QWidget *preview = nullptr;
    PositionTab *tab = nullptr;

    // `page` is the number of the input whose position the tab edits.
    explicit PositionPageRig(int page = 1)
    {
        rig.addModule<VideoFunctionsModule>();
        auto *layout = new QVBoxLayout(&host);
        preview = new QWidget;
        // The 640 x 360 canvas plus a 4 px margin on either side: 640 + 8 by 360 + 8.
        // canvasPixel() relies on these numbers, so change both together.
        preview->setFixedSize(648, 368);
        tab = new PositionTab(engine(), rig.key(page), preview);
        layout->addWidget(tab);
        layout->addWidget(preview);
    }
    // The clipboard is shared by the pages of the whole process. Emptying it keeps a position
    // copied in one test out of the next, which may expect that there is nothing to paste.
    ~PositionPageRig() { positionClipboard() = PositionClipboard(); }

    // Call this before typing or checking isVisible(): setFocus() gives a widget the keyboard only
    // in the active window, and children of a hidden host count as invisible.
    void showActive()
    {
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
    }
    PositionDesigner *designer() const { return tab->designer(); }
    // Slot 0 is the input's own picture, slot n from 1 up is layers[n - 1]. The reference follows
    // the live state, so copy the result to keep an earlier value. The slot is not range checked.
    const InputPosition &position(int n = 1, int slot = 0)
    {
        const InputItem &input = rig.input(n);
        return slot == 0 ? input.video.position : input.video.layers[size_t(slot - 1)].position;
    }
    // The bar at the end of the pattern is part of the match, and calls of other functions such as
    // PasteInputPosition are left out.
    QStringList sent() const { return calls.filter(QStringLiteral("SetInputPosition|")); }
    // The text under which a SetInputPosition call on input n appears in `calls`; `value` is
    // "slot,field,number".
    QString positionCall(const QString &value, int n = 1) const { return call(QStringLiteral("SetInputPosition"), n, value); }
};

// Turns canvas units, 0 to 1 from the top left, into widget pixels: (0.5, 0.5) becomes (324, 184)
// and (1, 1) becomes (644, 364). Values outside 0 to 1 are allowed and give points beside the
// canvas.
QPointF canvasPixel(QPointF unit)
{
    return QPointF(4 + 640 * unit.x(), 4 + 360 * unit.y());
}

// Delivers the event straight to the widget, independent of the real pointer, and returns once it
// is handled. `button` is the one that caused the event, so NoButton for a move; `buttons` are
// those still held afterwards, so none for a release.
void sendMouse(QWidget *widget, QEvent::Type type, QPointF unit, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers)
{
    const QPointF at = canvasPixel(unit);
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

// Presses at `from`, moves in two steps to `to` with the button held, and releases when asked.
void drag(QWidget *designer, QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = {}, bool release = true)
{
    sendMouse(designer, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
    // The stop halfway makes the designer handle two moves in one drag. The result must still be
    // measured from the press: a drag from 0.5 to 0.6 passes 0.55, and adding both offsets up
    // would give 0.15 instead of 0.1.
    sendMouse(designer, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, modifiers);
    sendMouse(designer, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, modifiers);
    if (release)
        sendMouse(designer, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
}

// Selecting the old text first makes the typed keys replace it, and Return commits the value.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

QImage solidPicture(QSize size, const QColor &colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// An absolute tolerance, as many expected values are 0, where a relative comparison would allow no
// rounding error.
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

// Stands in for the layers page: the window knows it by its signal alone.
class FakeLayersPage : public QWidget
{
    Q_OBJECT

Q_SIGNALS:
    void editLayer(int layer);
};

} // namespace positiontabtest

using namespace positiontabtest;

// Drives the designer with mouse and key events and reads the result from the engine's state and
// from the recorded calls. Apart from the last test, which opens the settings window, it works on
// the fixed canvas of PositionPageRig.
class PositionDesignerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test and data row, also when a check has failed and left the test function
    // early, so no settings window stays open for the next one.
    void cleanup() { SettingsRig::closeAll(); }

    // Pan counts in half canvases with y upwards: a picture moved by (dx, dy) canvas units gets
    // panX + 2 dx and panY - 2 dy. Zoom scales about the picture's centre, so holding one corner
    // in place needs a pan as well. Crop values are fractions of the picture.
    void dragsSetThePosition_data()
    {
        QTest::addColumn<QPointF>("from"); // canvas units
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<int>("modifiers");
        // The number hitTest() must give at `from`: 1 is the inside, 2 the top-left and 4 the
        // bottom-right corner, 6, 8 and 9 the left, right and bottom edges; 0 means nothing to
        // grab.
        QTest::addColumn<int>("zone");
        // zoomX, zoomY, panX, panY, cropX1, cropY1, cropX2, cropY2 after the drag
        QTest::addColumn<QList<double>>("expected");
        const int none = Qt::NoModifier;
        // 0.1 to the right gives panX 0.2, and 0.1 upwards gives panY +0.2.
        QTest::addRow("move") << QPointF(0.5, 0.5) << QPointF(0.6, 0.4) << none << 1
                              << QList<double>{1, 1, 0.2, 0.2, 0, 0, 1, 1};
        // The offset of 0.01 is 6.4 px on this canvas, near enough for the centre to pull the
        // picture back to pan 0. With Control, in the next row, the same drag keeps its 0.02.
        QTest::addRow("move near the centre snaps back") << QPointF(0.5, 0.5) << QPointF(0.51, 0.5) << none << 1
                                                         << QList<double>{1, 1, 0, 0, 0, 0, 1, 1};
        QTest::addRow("move with Control does not snap")
            << QPointF(0.5, 0.5) << QPointF(0.51, 0.5) << int(Qt::ControlModifier) << 1
            << QList<double>{1, 1, 0.02, 0, 0, 0, 1, 1};
        // The larger movement wins: 0.2 across becomes panX 0.4, and the 0.03 downwards is
        // dropped.
        QTest::addRow("move with Shift keeps one direction")
            << QPointF(0.5, 0.5) << QPointF(0.7, 0.53) << int(Qt::ShiftModifier) << 1
            << QList<double>{1, 1, 0.4, 0, 0, 0, 1, 1};
        // The picture now spans 0 to 0.5, so its centre is at 0.25 and panX = 2 * (0.25 - 0.5) =
        // -0.5; panY has the opposite sign.
        QTest::addRow("corner zooms about the opposite one") << QPointF(1, 1) << QPointF(0.5, 0.5) << none << 4
                                                             << QList<double>{0.5, 0.5, -0.5, 0.5, 0, 0, 1, 1};
        // Alt frees the two zooms from each other. The height of 0.75 puts the centre at 0.375,
        // hence panY = 2 * (0.5 - 0.375) = 0.25.
        QTest::addRow("corner with Alt zooms each way") << QPointF(1, 1) << QPointF(0.5, 0.75) << int(Qt::AltModifier)
                                                        << 4 << QList<double>{0.5, 0.75, -0.5, 0.25, 0, 0, 1, 1};
        QTest::addRow("top-left corner keeps the bottom right")
            << QPointF(0, 0) << QPointF(0.5, 0.5) << none << 2 << QList<double>{0.5, 0.5, 0.5, -0.5, 0, 0, 1, 1};
        // The pointer goes past the fixed corner, yet the picture neither flips nor vanishes. At
        // zoom 0.02 its centre is at 0.01, so panX = 2 * (0.01 - 0.5) = -0.98.
        QTest::addRow("corner zoom stops at 0.02") << QPointF(1, 1) << QPointF(-0.4, -0.4) << none << 4
                                                   << QList<double>{0.02, 0.02, -0.98, 0.98, 0, 0, 1, 1};
        QTest::addRow("left edge crops") << QPointF(0, 0.5) << QPointF(0.3, 0.5) << none << 6
                                         << QList<double>{1, 1, 0, 0, 0.3, 0, 1, 1};
        // The pointer ends beyond the right edge; the crop stops 0.02 before cropX2, so a strip of
        // the picture is left.
        QTest::addRow("left edge stops short of the right")
            << QPointF(0, 0.5) << QPointF(1.2, 0.5) << none << 6 << QList<double>{1, 1, 0, 0, 0.98, 0, 1, 1};
        // An edge follows one direction: the sideways part of this drag, 0.5 to 0.3, changes
        // nothing.
        QTest::addRow("bottom edge crops") << QPointF(0.5, 1) << QPointF(0.3, 0.7) << none << 9
                                           << QList<double>{1, 1, 0, 0, 0, 0, 1, 0.7};
        // The safe frame lies 5 % inside the canvas. 0.945 is 3.2 px from its line at 0.95 and is
        // pulled onto it.
        QTest::addRow("right edge snaps to the safe frame") << QPointF(1, 0.5) << QPointF(0.945, 0.5) << none << 8
                                                            << QList<double>{1, 1, 0, 0, 0, 0, 0.95, 1};
    }
    void dragsSetThePosition()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(int, modifiers);
        QFETCH(int, zone);
        QFETCH(QList<double>, expected);
        PositionPageRig rig;
        rig.showActive();
        PositionDesigner *designer = rig.designer();
        QVERIFY(designer && designer->isVisible());
        // The designer covers the whole preview, so pixels of the preview are pixels of the
        // designer, as canvasPixel() assumes.
        QCOMPARE(designer->geometry(), rig.preview->rect());
        QCOMPARE(designer->hitTest(canvasPixel(from)), zone);
        drag(designer, from, to, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(designer->dragZone(), 0);
        const InputPosition &p = rig.position();
        // Same order as the `expected` column; the field number in a failure message is an index
        // into this list.
        const QList<double> actual{p.zoomX, p.zoomY, p.panX, p.panY, p.cropX1, p.cropY1, p.cropX2, p.cropY2};
        for (int i = 0; i < actual.size(); ++i)
            QVERIFY2(near(actual[i], expected[i]), qPrintable(QStringLiteral("field %1: %2").arg(i).arg(actual[i])));
        // Only the engine's function changed it, one call per field that moved.
        for (const QString &call : rig.calls)
            QVERIFY2(call.startsWith(QLatin1String("SetInputPosition|")), qPrintable(call));
    }

    void hoverShowsTheCursorOfTheZone_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("shape"); // -1: the parent's cursor
        QTest::addRow("inside") << QPointF(0.3, 0.6) << int(Qt::SizeAllCursor);
        QTest::addRow("top-right corner") << QPointF(1, 0) << int(Qt::SizeBDiagCursor);
        QTest::addRow("bottom-right corner") << QPointF(1, 1) << int(Qt::SizeFDiagCursor);
        QTest::addRow("top edge") << QPointF(0.5, 0) << int(Qt::SizeVerCursor);
        QTest::addRow("right edge") << QPointF(1, 0.5) << int(Qt::SizeHorCursor);
        // Lands at x = 708, outside the 648 px wide widget; sendMouse() can still deliver it.
        QTest::addRow("beside the canvas") << QPointF(1.1, 0.5) << -1;
    }
    void hoverShowsTheCursorOfTheZone()
    {
        QFETCH(QPointF, at);
        QFETCH(int, shape);
        PositionPageRig rig;
        rig.showActive();
        PositionDesigner *designer = rig.designer();
        sendMouse(designer, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, {});
        // Qt sets this attribute while a widget has a cursor of its own and clears it on
        // unsetCursor(). The shape alone could not tell an own cursor from one inherited from the
        // parent.
        QCOMPARE(designer->testAttribute(Qt::WA_SetCursor), shape >= 0);
        if (shape >= 0)
            QCOMPARE(int(designer->cursor().shape()), shape);
        QCOMPARE(rig.calls, QStringList());
    }

    void snappingDrawsItsGuideUnlessControlIsHeld()
    {
        PositionPageRig rig;
        rig.showActive();
        PositionDesigner *designer = rig.designer();
        // The button stays down, because the guides are checked during the drag and must be gone
        // after it.
        drag(designer, QPointF(0.5, 0.5), QPointF(0.51, 0.5), {}, false);
        QCOMPARE(designer->guides().x(), 0.5);
        // The pointer has not moved; pressing Control in mid-drag is enough to undo the snap, so
        // modifiers count at each move and not just at the press. A guide coordinate of -1 means
        // no line.
        sendMouse(designer, QEvent::MouseMove, QPointF(0.51, 0.5), Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(designer->guides(), QPointF(-1, -1));
        sendMouse(designer, QEvent::MouseButtonRelease, QPointF(0.51, 0.5), Qt::LeftButton, Qt::NoButton, {});
        QCOMPARE(designer->guides(), QPointF(-1, -1));
        QVERIFY(PositionDesigner::hintText().contains(QLatin1String("Ctrl: ")));
        QVERIFY(!PositionDesigner::hintText().contains(QLatin1Char('+')));
    }

    void escapeRestoresTheValuesOfThePress()
    {
        PositionPageRig rig;
        rig.showActive();
        // PanX 0.1 shifts the picture by 0.05, which puts its top-left corner at (0.05, 0), where
        // the drag below grabs it. Starting from a pan other than 0 also shows that Escape goes
        // back to the values of the press and not to the defaults.
        rig.rig.call(QStringLiteral("SetInputPosition"), rig.keyText(1), QStringLiteral("0,PanX,0.1"));
        // A copy, since position() returns a reference to the state that the drag is about to
        // change.
        const InputPosition before = rig.position();
        PositionDesigner *designer = rig.designer();
        drag(designer, QPointF(0.05, 0), QPointF(0.35, 0.3), {}, false);
        QVERIFY(rig.position().zoomX < 0.9);
        QTest::keyClick(designer, Qt::Key_Escape);
        QCOMPARE(designer->dragZone(), 0);
        QCOMPARE(rig.position(), before);
        // A release keeps the last values.
        drag(designer, QPointF(0.55, 0.5), QPointF(0.75, 0.5));
        // The pan of 0.1 is kept and the drag of 0.2 adds 0.4 to it.
        QVERIFY(near(rig.position().panX, 0.5));
    }

    void strayEventsStartNoDrag()
    {
        PositionPageRig rig;
        rig.showActive();
        PositionDesigner *designer = rig.designer();
        // A move without the button held changes nothing, even during a drag.
        sendMouse(designer, QEvent::MouseButtonPress, QPointF(0.5, 0.5), Qt::LeftButton, Qt::LeftButton, {});
        sendMouse(designer, QEvent::MouseMove, QPointF(0.8, 0.8), Qt::NoButton, Qt::NoButton, {});
        // The release comes at a new place too, and must not apply that place as a last move.
        sendMouse(designer, QEvent::MouseButtonRelease, QPointF(0.8, 0.8), Qt::LeftButton, Qt::NoButton, {});
        // A press out of the canvas, or on an empty layer slot, starts nothing.
        drag(designer, QPointF(-0.05, -0.1), QPointF(0.5, 0.5));
        // Slot 3 has no input, so there is no picture to grab, not even in the middle of the
        // canvas.
        rig.tab->selectLayer(3);
        QCOMPARE(designer->hitTest(canvasPixel(QPointF(0.5, 0.5))), 0);
        drag(designer, QPointF(0.5, 0.5), QPointF(0.8, 0.8));
        // One check for the three attempts above. It also covers selectLayer(), which must not
        // send anything itself.
        QCOMPARE(rig.sent(), QStringList());
    }

    void layerSlotsDragTheirOwnPosition()
    {
        PositionPageRig rig;
        rig.showActive();
        // Puts input 3 into slot 2. An empty slot could not be dragged.
        rig.rig.call(QStringLiteral("SetLayer"), rig.keyText(1), QStringLiteral("2,") + rig.keyText(3));
        rig.rig.call(QStringLiteral("SetInputPosition"), rig.keyText(1), QStringLiteral("2,Zoom,0.5"));
        rig.tab->selectLayer(2);
        PositionDesigner *designer = rig.designer();
        // Half size about the centre leaves a quarter of the canvas free on each side.
        QCOMPARE(designer->currentGeometry().pictureRect, QRectF(0.25, 0.25, 0.5, 0.5));
        drag(designer, QPointF(0.5, 0.5), QPointF(0.7, 0.5));
        QVERIFY(near(rig.position(1, 2).panX, 0.4));
        QCOMPARE(rig.position(1).panX, 0.0);
        // The halfway move has its own value, so the last call is the one that carries the end of
        // the drag.
        QCOMPARE(rig.sent().last(), rig.positionCall(QStringLiteral("2,PanX,0.4")));
    }

    // In the settings window: the designer lies over the preview on the position page only, and a
    // corner drag shrinks the program picture into its top-left quarter.
    void programPictureFollowsTheDrag()
    {
        SettingsRig rig;
        rig.rig.addModule<VideoFunctionsModule>();
        ProgramPicture program(rig.engine(), rig.rig.key(1), solidPicture(QSize(320, 180), QColor(200, 30, 40)));
        MediaCache &cache = program.cache;
        // This point is the middle of the bottom-right quarter of a 320 x 180 picture. It has to
        // show the picture now, so that losing it after the drag means something.
        QCOMPARE(program.pixel(QPoint(240, 135)), QColor(200, 30, 40));

        InputSettingsDialog *dialog = rig.open(1, &cache);
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("inputSettingsTabs"));
        list->setCurrentRow(5);
        auto *designer = dialog->findChild<PositionDesigner *>(QStringLiteral("positionDesigner"));
        QVERIFY(designer);
        QTRY_VERIFY(designer->isVisible());
        QCOMPARE(designer->geometry(), designer->parentWidget()->rect());
        // The window lays out its own preview, so the canvas is asked for here instead of using
        // the fixed numbers of canvasPixel().
        const QRectF canvas = designer->canvasRect();
        const QPointF corner = canvas.bottomRight();
        QCOMPARE(designer->hitTest(corner), int(PositionDesigner::BottomRightCorner));
        QMouseEvent press(QEvent::MouseButtonPress, corner, designer->mapToGlobal(corner), Qt::LeftButton,
                          Qt::LeftButton, {});
        QApplication::sendEvent(designer, &press);
        const QPointF middle = canvas.center();
        QMouseEvent move(QEvent::MouseMove, middle, designer->mapToGlobal(middle), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(designer, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, middle, designer->mapToGlobal(middle), Qt::LeftButton,
                            Qt::NoButton, {});
        QApplication::sendEvent(designer, &release);

        QVERIFY(near(rig.rig.input(1).video.position.zoomX, 0.5));
        QCOMPARE(program.pixel(QPoint(40, 40)), QColor(200, 30, 40));
        const QColor uncovered = program.pixel(QPoint(240, 135));
        // Compared with a limit, because the test does not depend on the exact background colour:
        // the picture has red 200, and what is left uncovered must be clearly darker.
        QVERIFY2(uncovered.red() < 60, qPrintable(uncovered.name()));
        // The page's sliders show the new zoom at the next reload.
        auto *zoom = dialog->findChild<ValueSlider *>(QStringLiteral("positionZoom"));
        QTRY_COMPARE(zoom->value(), 0.5);

        list->setCurrentRow(1);
        QVERIFY(!designer->isVisible());
        // Closed here and not left to cleanup(), which runs after `program` and `rig` are
        // destroyed, while the window was given the cache and engine they hold.
        SettingsRig::closeAll();
    }
};

// Works the page's own controls, found by object name, and compares the calls they send as exact
// texts. Values set from outside must reach the controls without being sent back as new calls.
class PositionTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { SettingsRig::closeAll(); }

    // The control's type decides how a row is played: text is typed into a slider or set in a spin
    // box, anything else is clicked. The value starts with the chosen slot, so the rows on slots 1
    // to 4 also prove that the selection is used.
    void controlsSendSetInputPosition_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("control"); // object name
        QTest::addColumn<QString>("typed");   // empty: click it
        QTest::addColumn<QString>("value");
        QTest::addRow("zoom") << 0 << "positionZoom" << "1.5" << "0,Zoom,1.5";
        QTest::addRow("zoom y") << 0 << "positionZoomY" << "0.75" << "0,ZoomY,0.75";
        QTest::addRow("pan y of a layer") << 3 << "positionPanY" << "-0.25" << "3,PanY,-0.25";
        QTest::addRow("rotation") << 0 << "positionRotate" << "-12.5" << "0,RotateZ,-12.5";
        // The field shows pixels of the 1920 x 1080 output but the call takes a fraction: 480 /
        // 1920 = 0.25, and in the next row 270 / 1080 = 0.25.
        QTest::addRow("crop x1 in pixels") << 0 << "positionCropX1" << "480" << "0,CropX1,0.25";
        QTest::addRow("crop y2 in pixels") << 0 << "positionCropY2" << "270" << "0,CropY2,0.25";
        // An action without a number has just the slot and its name.
        QTest::addRow("source rotation") << 0 << "positionRotate90" << "" << "0,Rotate90";
        QTest::addRow("reset all") << 2 << "positionResetAll" << "" << "2,Reset";
        // The switch starts unchecked, so the click turns it on and sends True.
        QTest::addRow("crop switch") << 1 << "positionCrop" << "" << "1,Crop,True";
        QTest::addRow("border switch") << 4 << "positionBorder" << "" << "4,Border,True";
        QTest::addRow("border thickness") << 4 << "positionBorderThickness" << "24" << "4,BorderThickness,24";
    }
    void controlsSendSetInputPosition()
    {
        QFETCH(int, slot);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, value);
        PositionPageRig rig;
        rig.showActive();
        rig.tab->selectLayer(slot);
        QWidget *widget = rig.tab->findChild<QWidget *>(control);
        QVERIFY(widget);
        // Drops whatever was recorded during set-up, as the whole list is compared below.
        rig.calls.clear();
        // The last branch casts without a check: a control that is neither a slider nor a spin box
        // has to be a QAbstractButton. The spin box signals only a change, so a row's number must
        // differ from the one shown.
        if (auto *slider = qobject_cast<ValueSlider *>(widget))
            typeInto(slider->editBox(), typed);
        else if (auto *spin = qobject_cast<QSpinBox *>(widget))
            spin->setValue(typed.toInt());
        else
            static_cast<QAbstractButton *>(widget)->click();
        QCOMPARE(rig.calls, QStringList{rig.positionCall(value)});
        QVERIFY2(rig.tab->toolTip().isEmpty(), qPrintable(rig.tab->toolTip()));
    }

    void targetListAndWhatEachSlotShows()
    {
        PositionPageRig rig;
        // layers[1] is slot 2, filled here with input 2. The other slots stay empty.
        rig.rig.input(1).video.layers[1].input = rig.rig.key(2);
        rig.rig.input(1).video.layers[1].position.crop = false;
        rig.showActive();
        auto *target = rig.tab->findChild<QComboBox *>(QStringLiteral("positionTarget"));
        // The main picture and ten layer slots. A filled slot shows its number and its input's
        // title, an empty one just the number.
        QCOMPARE(target->count(), 11);
        QCOMPARE(target->itemText(0), QStringLiteral("메인"));
        QCOMPARE(target->itemText(2), QStringLiteral("2 - Camera 2"));
        QCOMPARE(target->itemText(4), QStringLiteral("4"));
        auto *crop = rig.tab->findChild<QCheckBox *>(QStringLiteral("positionCrop"));
        auto *cropX1 = rig.tab->findChild<ValueSlider *>(QStringLiteral("positionCropX1"));
        auto *border = rig.tab->findChild<QCheckBox *>(QStringLiteral("positionBorder"));
        auto *rotate90 = rig.tab->findChild<QPushButton *>(QStringLiteral("positionRotate90"));
        QVERIFY(!crop->isVisible() && !border->isVisible());
        // The main picture has no crop switch, so its crop fields are usable at once. In a layer
        // with crop off they are disabled, and so is the source rotation.
        QVERIFY(cropX1->isEnabled() && rotate90->isEnabled());
        rig.tab->selectLayer(2);
        QVERIFY(crop->isVisible() && border->isVisible());
        QVERIFY(!cropX1->isEnabled() && !rotate90->isEnabled());
        // Slots out of range are pinned to the ends: 12 becomes 10 and -3 becomes 0.
        rig.tab->selectLayer(12);
        QCOMPARE(rig.tab->targetSlot(), 10);
        rig.tab->selectLayer(-3);
        QCOMPARE(rig.tab->targetSlot(), 0);
        QCOMPARE(rig.calls, QStringList());
    }

    void axisButtonChoosesTheRotation()
    {
        PositionPageRig rig;
        rig.rig.input(1).video.position.rotateX = 30;
        rig.showActive();
        auto *axis = rig.tab->findChild<QPushButton *>(QStringLiteral("positionAxis"));
        auto *rotation = rig.tab->findChild<ValueSlider *>(QStringLiteral("positionRotate"));
        // The page starts on the Z axis, so the stored X rotation of 30 is not shown until the
        // axis button is clicked.
        QCOMPARE(rotation->value(), 0.0);
        QTest::mouseClick(axis, Qt::LeftButton);
        QCOMPARE(axis->text(), QStringLiteral("X"));
        QCOMPARE(rotation->value(), 30.0);
        typeInto(rotation->editBox(), QStringLiteral("45"));
        QCOMPARE(rig.sent(), QStringList{rig.positionCall(QStringLiteral("0,RotateX,45"))});
        // The button goes round three axes: after the first click to X, two more lead back to Z.
        QTest::mouseClick(axis, Qt::LeftButton);
        QTest::mouseClick(axis, Qt::LeftButton);
        QCOMPARE(axis->text(), QStringLiteral("Z"));
    }

    // With a preset the two zooms may differ, as 0.5 and 0.4 do here, so they need separate calls.
    // Without one a single Zoom call sets both to 1.
    void rowResetUsesTheStoredPresetPosition_data()
    {
        QTest::addColumn<bool>("preset");
        QTest::addColumn<QStringList>("values");
        QTest::addRow("preset") << true << QStringList{"1,ZoomX,0.5", "1,ZoomY,0.4"};
        QTest::addRow("none") << false << QStringList{"1,Zoom,1"};
    }
    void rowResetUsesTheStoredPresetPosition()
    {
        QFETCH(bool, preset);
        QFETCH(QStringList, values);
        PositionPageRig rig;
        VideoLayer &layer = rig.rig.input(1).video.layers[0];
        // The template numbers below are filled in for both rows, so the row "none" proves that
        // they are ignored unless this flag is set.
        layer.hasTemplate = preset;
        layer.templatePosition.zoomX = 0.5;
        layer.templatePosition.zoomY = 0.4;
        rig.showActive();
        rig.tab->selectLayer(1);
        QPushButton *zoomReset = nullptr;
        // The rows' reset buttons share one caption and are not looked up by name; the first match
        // is taken as the zoom row's, which ties this loop to the order in which the page creates
        // its rows.
        for (QPushButton *button : rig.tab->findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("초기화")) {
                zoomReset = button; // the first row's
                break;
            }
        }
        QVERIFY(zoomReset);
        QTest::mouseClick(zoomReset, Qt::LeftButton);
        QStringList expected;
        for (const QString &value : values)
            expected << rig.positionCall(value);
        QCOMPARE(rig.sent(), expected);
    }

    void pasteCopiesBetweenInputsAndSlots()
    {
        PositionPageRig rig;
        rig.showActive();
        auto *paste = rig.tab->findChild<QPushButton *>(QStringLiteral("positionPaste"));
        QTest::mouseClick(paste, Qt::LeftButton);
        QCOMPARE(rig.calls, QStringList()); // nothing copied yet

        rig.rig.call(QStringLiteral("SetInputPosition"), rig.keyText(2), QStringLiteral("0,Zoom,0.3"));
        // A second page, on input 2 and without a preview. Copying there and pasting in the first
        // page shows that the clipboard belongs to neither.
        PositionTab other(rig.engine(), rig.rig.key(2), nullptr);
        other.findChild<QPushButton *>(QStringLiteral("positionCopy"))->click();
        rig.tab->selectLayer(2);
        rig.calls.clear();
        QTest::mouseClick(paste, Qt::LeftButton);
        // The value names the target slot, the source input and the source slot: from the main
        // picture of input 2 into slot 2 of input 1.
        QCOMPARE(rig.calls, QStringList{rig.call(QStringLiteral("PasteInputPosition"), 1,
                                                 QStringLiteral("2,%1,0").arg(rig.keyText(2)))});
        QVERIFY(near(rig.position(1, 2).zoomX, 0.3));
    }

    void reloadSparesTheValueBeingTyped()
    {
        PositionPageRig rig;
        rig.showActive();
        auto *zoom = rig.tab->findChild<ValueSlider *>(QStringLiteral("positionZoom"));
        auto *zoomY = rig.tab->findChild<ValueSlider *>(QStringLiteral("positionZoomY"));
        zoom->editBox()->setFocus();
        zoom->editBox()->selectAll();
        // No Return follows, so 2.5 is still being typed and has not been sent.
        QTest::keyClicks(zoom->editBox(), QStringLiteral("2.5"));
        const int reloads = rig.tab->reloadCount();
        rig.rig.call(QStringLiteral("SetInputPosition"), rig.keyText(1), QStringLiteral("0,Zoom,3"));
        QTRY_VERIFY(rig.tab->reloadCount() > reloads);
        // Zoom sets both directions, so the untouched Y slider showing 3 proves that the reload
        // did reach the controls, while the box in use keeps its text.
        QCOMPARE(zoomY->value(), 3.0);
        QCOMPARE(zoom->editBox()->text(), QStringLiteral("2.5"));
    }

    void editLayerOpensThePositionPageOnThatSlot()
    {
        // The registry is shared by the whole process, so a copy is kept and put back at the end.
        // Later tests would otherwise get the fake page, whose factory writes to a local variable
        // of this function.
        const UiRegistry saved = uiRegistry();
        SettingsRig rig;
        rig.rig.addModule<VideoFunctionsModule>();
        FakeLayersPage *layers = nullptr;
        // Starts from the registered page and swaps just its factory, so the fake takes the place
        // of the real layers page. This must be done before the window opens.
        InputSettingsPage fake = *uiRegistry().inputSettingsPage(inputpage::layers);
        fake.make = [&layers](const InputSettingsPageContext &) -> QWidget * { return layers = new FakeLayersPage; };
        uiRegistry().addInputSettingsPage(fake);
        InputSettingsDialog *dialog = rig.open(1);
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("inputSettingsTabs"));
        list->setCurrentRow(6);
        QVERIFY(layers);
        Q_EMIT layers->editLayer(4);
        // The window itself has to switch from the layers row, 6, to the position row, 5, and hand
        // the slot on.
        QCOMPARE(list->currentRow(), 5);
        QCOMPARE(dialog->findChild<PositionTab *>()->targetSlot(), 4);
        SettingsRig::closeAll();
        uiRegistry() = saved;
    }

    void borderColourGoesThroughTheDialog()
    {
        PositionPageRig rig;
        rig.showActive();
        auto *button = rig.tab->findChild<QPushButton *>(QStringLiteral("positionBorderColour"));
        rig.tab->selectLayer(1);
        // Set up before the click, because the modal dialog keeps mouseClick() from returning
        // until it is closed.
        commandstest::whenModalOpens([](QWidget *modal) {
            auto *dialog = qobject_cast<QColorDialog *>(modal);
            QVERIFY(dialog);
            dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
            dialog->accept();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(rig.sent(), QStringList{rig.positionCall(QStringLiteral("1,BorderColour,#123456"))});
        // The call is sent at once, but the button takes on the new colour at a later reload, so
        // this waits.
        QTRY_VERIFY(button->styleSheet().contains(QLatin1String("#123456")));
    }
};

VASK_TEST_CLASS(PositionDesignerTest)
VASK_TEST_CLASS(PositionTabTest)
#include "tst_positiontab.moc"
