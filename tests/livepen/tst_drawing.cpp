// Drawing on a telestrator with the mouse on the program monitor, seen in the program picture,
// undone, and kept across saving and opening the production.
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/coverage/overlaycoveragemodule.h"
#include "livepen/livepenmodule.h"
#include "penprogram.h"
#include "preset/elementtable.h"
#include "preset/presetdocument.h"
#include "preset/presetfiles.h"
#include "preset/productiondocument.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "render/renderengine.h"
#include "ui/addinput/addinputforms.h"
#include "ui/addinput/inputform.h"
#include "ui/livepen/drawingwindow.h"
#include "ui/livepen/livepenui.h"
#include "ui/livepen/monitortool.h"
#include "ui/livepen/pentools.h"
#include "ui/livepen/toolbar.h"
#include "ui/monitor/monitorview.h"
#include "ui/uiregistry.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace kelm;
using namespace kelm::ui;
using livepentest::isReddish;
using livepentest::pixelOf;

namespace {

// The engine's output, the composed picture and the mapping from picture to widget all use this
// one size, so that a fraction of the picture means the same place in each.
const QSize kOutput(640, 360);

kelm::Settings smallOutput()
{
    kelm::Settings settings;
    settings.displayOutputSize = kOutput;
    return settings;
}

// A program monitor with the live-pen tools over it, and the program picture composed on the
// CPU from the media cache, into which a canvas publishes the telestrator's drawing.
struct DrawingRig : testing::EngineRig
{
    // Members are built in this order and destroyed in reverse. The cache reference and the render
    // engine both lean on `picture`, so they come after it. The window comes later still, so its
    // widgets are gone before the engine parts they use.
    livepen::LivePenModule &pen;
    livepentest::PenProgram picture;
    MediaCache &cache = picture.cache;
    RenderEngine render;
    QWidget window;
    MonitorView *monitor = nullptr;

    DrawingRig()
        : EngineRig(smallOutput()), pen(addModule<livepen::LivePenModule>()), picture(*engine, kOutput),
          render(*engine, picture.cache, &picture.compositor, 25)
    {
        defaultOrigin = OriginUser;
        addModule<OverlayCoverageModule>();
        window.resize(900, 560);
        // The window is the monitor's parent and deletes it, so the plain pointer needs no
        // cleanup.
        monitor = new MonitorView(MonitorView::Program, *engine, render, &window);
        monitor->setGeometry(0, 0, 880, 540);
        livepenui::installMonitorTools(&window, *engine, cache, &render, nullptr, monitor);
        window.show();
    }

    QImage program() { return picture.program(); }

    // Looked up afresh on each call and null as long as there is no toolbar. button() does not
    // check for that, so a test has to wait for the toolbar before pressing anything.
    livepenui::Toolbar *toolbar() const { return monitor->findChild<livepenui::Toolbar *>(); }
    QToolButton *button(const QString &name) const { return toolbar()->findChild<QToolButton *>(name); }

    // Monitor coordinates of a point of the output picture.
    QPoint at(double u, double v) const
    {
        // The picture is fitted into the video area and may leave bars beside it, so fractions
        // count from the fitted rectangle. With a left edge of 0 and a width of 880, u = 0.25
        // gives x = 220.
        const QRectF r = livepenui::fitRect(monitor->videoArea(), kOutput);
        return QPointF(r.left() + u * r.width(), r.top() + v * r.height()).toPoint();
    }

    // Positions are fractions of the output picture. The drag is a press, eight even moves and a
    // release.
    void drag(QPointF from, QPointF to, Qt::MouseButton buttonPressed = Qt::LeftButton)
    {
        QTest::mousePress(monitor, buttonPressed, {}, at(from.x(), from.y()));
        for (int i = 1; i <= 8; ++i) {
            const QPointF p = from + (to - from) * (i / 8.0);
            // Built by hand so that the event carries the held button; a move without it would
            // look like hovering and not like a drag.
            QMouseEvent move(QEvent::MouseMove, at(p.x(), p.y()), monitor->mapToGlobal(at(p.x(), p.y())), Qt::NoButton,
                             buttonPressed, Qt::NoModifier);
            QCoreApplication::sendEvent(monitor, &move);
            // Moves the rig's clock on, 80 ms over the whole drag, so that the points do not all
            // bear the same time.
            clock->advanceMs(10);
        }
        QTest::mouseRelease(monitor, buttonPressed, {}, at(to.x(), to.y()));
    }
};

} // namespace

class LivePenDrawingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test. The forms and drawing tools used below have to be
    // registered by then.
    void initTestCase() { livepenui::installLivePenUi(uiRegistry()); }

    void formDescribesTheInput()
    {
        std::unique_ptr<InputForm> form(createInputForm(18, nullptr));
        QVERIFY(form);
        QCOMPARE(form->description(), QStringLiteral("Telestrator|Colour=#ff3b47|Width=6"));
        // Neither 0 nor a word names an input to draw over, so the description stays as it was.
        // Background and SaveDrawing are written only once they are set, as the last check shows.
        form->preset(QStringLiteral("0"));
        form->preset(QStringLiteral("many"));
        QCOMPARE(form->description(), QStringLiteral("Telestrator|Colour=#ff3b47|Width=6"));
        form->preset(QStringLiteral("7"));
        form->findChild<QCheckBox *>(QStringLiteral("saveDrawing"))->setChecked(true);
        QCOMPARE(form->description(), QStringLiteral("Telestrator|Background=7|Colour=#ff3b47|Width=6|SaveDrawing=True"));
    }

    void drawOnTheProgramMonitorUndoSaveAndReopen()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("pen.vask"));
        {
            // The first rig lives in this block alone and is gone before the second is built, so
            // the saved file is the one thing that carries the drawing over.
            DrawingRig rig;
            std::unique_ptr<InputForm> form(createInputForm(18, nullptr));
            // The tick travels in the description to the new input, where it makes the drawing
            // part of the saved production.
            form->findChild<QCheckBox *>(QStringLiteral("saveDrawing"))->setChecked(true);
            QVERIFY(rig.call(QStringLiteral("AddInput"), {}, form->description()).ok);
            const QUuid key = rig.engine->lastAddedInput;
            QCOMPARE(rig.state().output, key);
            // The toolbar shows up through the event loop, not within the call, so it is awaited
            // before its buttons are used.
            QTRY_VERIFY(rig.toolbar() && rig.toolbar()->isVisible());
            QCOMPARE(rig.toolbar()->penInput(), key);
            // Without this look at the blank picture, the red found later might not come from the
            // drawing.
            QVERIFY(!isReddish(pixelOf(rig.program(), 0.2, 0.2)));

            rig.button(QStringLiteral("draw"))->click();
            QVERIFY(rig.pen.runtime().isDrawingMode(key));
            rig.drag(QPointF(0.1, 0.2), QPointF(0.4, 0.2));              // pen
            rig.button(QStringLiteral("tool-Rectangle"))->click();
            rig.drag(QPointF(0.5, 0.5), QPointF(0.8, 0.8));              // rectangle
            rig.button(QStringLiteral("tool-Line"))->click();
            rig.drag(QPointF(0.1, 0.9), QPointF(0.9, 0.9));              // line
            // One reference serves for the rest of the block: the counts after the undo and the
            // erase are read from the live document, not from a copy.
            const livepen::Document &document = rig.pen.runtime().document(key);
            QCOMPARE(document.strokes().size(), 3);
            QCOMPARE(document.strokes().at(1).tool, int(livepen::Tool::Rectangle));
            QCOMPARE(document.strokes().at(2).tool, int(livepen::Tool::Line));

            QImage program = rig.program();
            // Halfway along the pen stroke, which runs from 0.1 to 0.4 at a height of 0.2.
            QVERIFY(isReddish(pixelOf(program, 0.25, 0.2)));
            QVERIFY(isReddish(pixelOf(program, 0.5, 0.65)));  // the rectangle's left edge
            QVERIFY(!isReddish(pixelOf(program, 0.65, 0.65))); // not its inside
            QVERIFY(isReddish(pixelOf(program, 0.5, 0.9)));

            // Takes back the latest stroke, the line at 0.9, and leaves the rectangle standing.
            rig.button(QStringLiteral("undo"))->click();
            program = rig.program();
            QVERIFY(!isReddish(pixelOf(program, 0.5, 0.9)));
            QVERIFY(isReddish(pixelOf(program, 0.5, 0.65)));

            // The right button erases whatever the tool is.
            rig.drag(QPointF(0.25, 0.1), QPointF(0.25, 0.3), Qt::RightButton);
            // Three strokes less the undone line and the erased pen stroke leave the rectangle.
            // The eraser runs straight down at x = 0.25, across the middle of the pen stroke.
            QCOMPARE(document.strokes().size(), 1);
            QVERIFY(!isReddish(pixelOf(rig.program(), 0.25, 0.2)));

            QString error;
            // Saved while the rig is alive, because the elements and the preset document are both
            // taken from its engine.
            QVERIFY2(preset::savePresetFile(preset::inputElementsOf(*rig.engine), file,
                                            preset::toPresetDocument(*rig.engine), &error),
                     qPrintable(error));
        }
        DrawingRig reopened;
        preset::PresetDocument document;
        QString error;
        QVERIFY2(preset::openPresetFile(preset::inputElementsOf(*reopened.engine), file, &document, &error),
                 qPrintable(error));
        // Opening only reads the file into `document`; the input and its drawing appear in the new
        // engine when this is applied.
        preset::applyPresetDocument(*reopened.engine, document, file);
        QCOMPARE(reopened.state().inputs.size(), 1);
        const QUuid key = reopened.state().inputs.constFirst().key;
        QVERIFY(reopened.engine->findInput(key)->livePen.saveDrawing);
        // Just the rectangle comes back. The undone and erased strokes are absent from the picture
        // too, as the last check confirms for the pen stroke.
        QCOMPARE(reopened.pen.runtime().document(key).strokes().size(), 1);
        const QImage program = reopened.program();
        QVERIFY(isReddish(pixelOf(program, 0.5, 0.65)));
        QVERIFY(!isReddish(pixelOf(program, 0.25, 0.2)));
    }

    void drawingWindowOpensClosesAndDraws()
    {
        DrawingRig rig;
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Telestrator")).ok);
        const QUuid key = rig.engine->lastAddedInput;
        // The same call opens the window here and closes it at the end of the test.
        QVERIFY(rig.call(QStringLiteral("LivePenWindowShowHide"), livepenui::inputKeyText(key)).ok);
        // Looks up the window already open for this input and gives null if there is none, which
        // is how the closing is noticed below.
        livepenui::DrawingWindow *window = livepenui::openDrawingWindow(key);
        QVERIFY(window);
        QWidget *canvas = window->canvas();
        QTRY_VERIFY(canvas->isVisible());
        const QRectF r = livepenui::fitRect(canvas->rect(), kOutput);
        QTest::mousePress(canvas, Qt::LeftButton, {}, (r.topLeft() + QPointF(r.width() * 0.2, r.height() * 0.5)).toPoint());
        // One move is enough, since a pen stroke is joined up between its points: from 0.2 to 0.6
        // at half height, it passes 0.4, where the picture is checked.
        QMouseEvent move(QEvent::MouseMove, r.topLeft() + QPointF(r.width() * 0.6, r.height() * 0.5), QPointF(),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &move);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, (r.topLeft() + QPointF(r.width() * 0.6, r.height() * 0.5)).toPoint());
        QCOMPARE(rig.pen.runtime().document(key).strokes().size(), 1);
        QVERIFY(isReddish(pixelOf(rig.program(), 0.4, 0.5)));
        // Z without a modifier undoes, and the key goes to the window, not to the canvas.
        QTest::keyClick(window, Qt::Key_Z);
        QVERIFY(rig.pen.runtime().document(key).strokes().isEmpty());
        QVERIFY(rig.call(QStringLiteral("LivePenWindowShowHide"), livepenui::inputKeyText(key)).ok);
        // The window may close a little after the call returns, so the lookup is repeated until it
        // finds nothing. The `window` and `canvas` pointers must not be used from here on.
        QTRY_VERIFY(!livepenui::openDrawingWindow(key));
    }
};

VASK_TEST_CLASS(LivePenDrawingTest)
#include "tst_drawing.moc"
