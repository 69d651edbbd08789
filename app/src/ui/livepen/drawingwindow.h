// A window of its own in which the operator draws on one telestrator with the mouse or a pen:
// the drawing over the picture behind it, letterboxed to the output, with the tool strip and the
// key hints; full screen on any display. GUI thread.
#pragma once

#include <QUuid>
#include <QWidget>

namespace kelm {
class Engine;
class MediaCache;
class RenderEngine;
} // namespace kelm

namespace kelm::ui::livepenui {

class Toolbar;

class DrawingWindow : public QWidget
{
    Q_OBJECT

public:
    DrawingWindow(Engine &engine, MediaCache &cache, RenderEngine *render, const QUuid &input, QWidget *parent);
    ~DrawingWindow() override;

    const QUuid &input() const { return m_input; }
    Toolbar *toolbar() const { return m_toolbar; }
    QWidget *canvas() const { return m_canvas; }
    void showDisplayMenu();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Engine &m_engine;
    MediaCache &m_cache;
    QUuid m_input;
    Toolbar *m_toolbar = nullptr;
    QWidget *m_canvas = nullptr;
};

// Opens the input's drawing window, or closes it when it is open.
void toggleDrawingWindow(Engine &engine, MediaCache &cache, RenderEngine *render, const QUuid &input, QWidget *parent);
// The open window of the input, or null.
DrawingWindow *openDrawingWindow(const QUuid &input);
// Full screen on screen `index` of the application; a normal window outside the list.
void showFullScreenOn(QWidget *window, int index);

} // namespace kelm::ui::livepenui
