/*
 * Holds what telestrator drawing needs besides its widgets: stroke tracking, shortcut keys, the
 * choice of pen and background, and the mapping from screen to picture. A stroke runs through
 * begin(), move() and end() on the runtime's document for the input. Runtime and input are looked
 * up again at each call, since either may go while a stroke is open. Keys instead call engine
 * functions by name.
 */
#include "ui/livepen/pentools.h"

#include "core/engine.h"
#include "livepen/livepenmodule.h"
#include "render/mediacache.h"
#include "ui/callenginefunction.h"

#include <QCoreApplication>

namespace kelm::ui::livepenui {
namespace {

struct KeyFunction
{
    int key;
    const char *function;
    const char *value;
};

// For keys without Ctrl, Meta or Alt. Shift is not looked at, and the digits 1 to 9 are taken
// before this table is searched.
const KeyFunction kPlainKeys[] = {
    {Qt::Key_P, "LivePenTool", "Pen"},         {Qt::Key_H, "LivePenTool", "Highlighter"},
    {Qt::Key_A, "LivePenTool", "Arrow"},       {Qt::Key_N, "LivePenTool", "Line"},
    {Qt::Key_O, "LivePenTool", "Ellipse"},     {Qt::Key_R, "LivePenTool", "Rectangle"},
    {Qt::Key_E, "LivePenTool", "Eraser"},      {Qt::Key_L, "LivePenLaser", ""},
    {Qt::Key_C, "LivePenClear", ""},           {Qt::Key_F, "LivePenFreezeToggle", ""},
    {Qt::Key_Z, "LivePenUndo", ""},            {Qt::Key_Y, "LivePenRedo", ""},
    {Qt::Key_BracketLeft, "LivePenWidth", "-2"}, {Qt::Key_BracketRight, "LivePenWidth", "+2"},
};

} // namespace

QString penText(const char *text)
{
    return QCoreApplication::translate("LivePen", text);
}

QString inputKeyText(const QUuid &key)
{
    return key.toString(QUuid::WithoutBraces);
}

QSize outputSizeOf(const Engine &engine)
{
    const QSize size = engine.settings().displayOutputSize;
    return size.isEmpty() ? QSize(1920, 1080) : size;
}

const InputItem *StrokeTracker::begin(Engine &engine, const QUuid &input, QPointF point, double pressure, bool eraser)
{
    if (isDrawing())
        end(engine);
    const InputItem *item = engine.findInput(input);
    livepen::Runtime *runtime = livepen::runtimeOf(engine);
    if (!livepen::isTelestrator(item) || !runtime)
        return nullptr;
    // Works on a copy: the eraser applies to this stroke, and the tool chosen for the input stays.
    livepen::Settings settings = item->livePen;
    if (eraser)
        settings.tool = livepen::Tool::Eraser;
    m_input = input;
    m_stroke = runtime->document(input).beginStroke(settings, point, pressure, engine.nowMs());
    return item;
}

void StrokeTracker::move(Engine &engine, QPointF point, double pressure)
{
    livepen::Runtime *runtime = livepen::runtimeOf(engine);
    if (!isDrawing() || !runtime || !engine.findInput(m_input))
        return;
    runtime->document(m_input).extendStroke(m_stroke, point, pressure, engine.nowMs());
}

// Emits changed() when a stroke is finished, which move() does not do for its points. m_stroke is
// cleared even when the input or runtime is gone, so the tracker can begin again.
void StrokeTracker::end(Engine &engine)
{
    livepen::Runtime *runtime = livepen::runtimeOf(engine);
    if (isDrawing() && runtime && engine.findInput(m_input)) {
        runtime->document(m_input).endStroke(m_stroke, engine.nowMs());
        Q_EMIT runtime->changed(m_input);
    }
    m_stroke = 0;
}

// True means the key was used, whatever the engine function did with it. With Ctrl or Meta only Z
// and Y count; other combinations return false and stay available to the rest of the application.
bool handleShortcutKey(Engine &engine, const QUuid &input, int key, Qt::KeyboardModifiers modifiers)
{
    if (input.isNull() || !engine.findInput(input))
        return false;
    const QString target = inputKeyText(input);
    const auto run = [&](const char *function, const char *value) {
        callEngineFunction(engine, QLatin1String(function), target, QLatin1String(value));
        return true;
    };
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) {
        if (key == Qt::Key_Z)
            return run(modifiers & Qt::ShiftModifier ? "LivePenRedo" : "LivePenUndo", "");
        if (key == Qt::Key_Y)
            return run("LivePenRedo", "");
        return false;
    }
    if (modifiers & Qt::AltModifier)
        return false;
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        callEngineFunction(engine, QStringLiteral("LivePenColour"), target, QString::number(key - Qt::Key_0));
        return true;
    }
    for (const KeyFunction &entry : kPlainKeys) {
        if (entry.key == key)
            return run(entry.function, entry.value);
    }
    return false;
}

// Overlays come before the main picture, and higher channels before lower ones; overlay state 1
// stands for the program and 2 for the preview. Null when no telestrator is found.
QUuid telestratorOnMonitor(const Engine &engine, bool program)
{
    const SwitcherState &state = engine.state();
    for (int channel = overlayChannelCount - 1; channel >= 0; --channel) {
        const OverlayChannel &overlay = state.overlays[size_t(channel)];
        if (overlay.state == (program ? 1 : 2) && !overlay.input.isNull()
            && livepen::isTelestrator(engine.findInput(overlay.input)))
            return overlay.input;
    }
    const QUuid shown = program ? state.output : state.preview;
    return livepen::isTelestrator(engine.findInput(shown)) ? shown : QUuid();
}

// The marker tells pictures apart: 0 for none, the cache serial for a live input, and for a frozen
// one the revision with bit 62 set, so that revision 5 and serial 5 differ.
QImage canvasBackground(Engine &engine, const MediaCache &cache, const QUuid &input, qint64 *marker)
{
    if (marker)
        *marker = 0;
    const InputItem *item = engine.findInput(input);
    if (!item)
        return QImage();
    const livepen::Runtime *runtime = livepen::runtimeOf(engine);
    const livepen::Document *document = runtime ? runtime->findDocument(input) : nullptr;
    if (item->livePen.frozen && document && !document->background().isNull()) {
        if (marker)
            *marker = document->backgroundRevision() | (qint64(1) << 62);
        return document->background();
    }
    QUuid chosen;
    const QUuid background = item->livePen.background;
    const QUuid program = engine.state().output;
    const QUuid preview = engine.state().preview;
    // A chosen input that no longer exists falls through to the live choice: the program's main
    // picture if the pen is on the program, the preview's if it is only there, else the program's
    // again. A pen that is itself that main picture has nothing under it.
    if (!background.isNull() && engine.findInput(background)) {
        chosen = background;
    } else if (telestratorOnMonitor(engine, true) != input) {
        if (telestratorOnMonitor(engine, false) == input)
            chosen = preview == input ? QUuid() : preview;
        else
            chosen = program;
    } else {
        chosen = program == input ? QUuid() : program;
    }
    if (chosen.isNull())
        return QImage();
    if (marker)
        *marker = qint64(cache.serial(chosen));
    return cache.image(chosen);
}

// Centres the largest rectangle of that shape: 1920x1080 in an 800x600 area at the origin gives
// 800x450 at (0, 75). An empty area or size gives an empty rectangle.
QRectF fitRect(const QRectF &area, const QSizeF &size)
{
    if (area.isEmpty() || size.isEmpty())
        return QRectF();
    const QSizeF fitted = size.scaled(area.size(), Qt::KeepAspectRatio);
    return QRectF(area.center().x() - fitted.width() / 2, area.center().y() - fitted.height() / 2, fitted.width(),
                  fitted.height());
}

// Unlike MonitorTool::mapToDocument(), it takes the pen's picture to fill the whole frame.
// Positions outside are written to out as well, with a false result; an empty rectangle leaves out
// untouched.
bool toDocumentPoint(QPointF position, const QRectF &area, const QSizeF &size, double out[2])
{
    const QRectF r = fitRect(area, size);
    if (r.isEmpty())
        return false;
    out[0] = (position.x() - r.left()) / r.width();
    out[1] = (position.y() - r.top()) / r.height();
    return out[0] >= 0 && out[0] <= 1 && out[1] >= 0 && out[1] <= 1;
}

} // namespace kelm::ui::livepenui
