// A web input's page worked by hand: the latest page picture scaled into the window, with mouse
// moves, clicks, the wheel and keys forwarded to the page in page pixels while the input's mouse
// and keyboard forwarding flags are on. GUI thread; frames from the host arrive queued.
#pragma once

#include <QImage>
#include <QPointer>
#include <QUuid>
#include <QWidget>

class QTimer;

namespace kelm {
class Engine;
}
namespace kelm::platform {
class WebHost;
}

namespace kelm::ui {

class BrowserControlWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int statusHeight = 24;

    BrowserControlWindow(Engine &engine, const QUuid &key, QWidget *parent = nullptr);
    ~BrowserControlWindow() override;

    QUuid key() const { return m_key; }
    // Where the page picture is drawn, letterboxed in the window above the status line.
    QRect pictureRect() const;
    // The page point of a window point; (-1, -1) outside the picture.
    QPoint mapToPage(const QPointF &position) const;
    platform::WebHost *host() const;
    void attachHost();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QSize frameSize() const;
    bool mouseReady() const;
    bool keyboardReady() const;
    void forwardKey(QKeyEvent *event, bool pressed);

    Engine &m_engine;
    QUuid m_key;
    QPointer<platform::WebHost> m_host;
    QImage m_picture;
    QTimer *m_attachTimer = nullptr;
};

// The window of the input (one per input), created parented to parent and deleted when closed;
// shown, raised and activated.
BrowserControlWindow *openBrowserControlWindow(Engine &engine, const QUuid &key, QWidget *parent);

// The Windows virtual-key code of a Qt key (0 when it has none); page hosts take these codes.
int windowsVirtualKey(int qtKey, bool keypad);

} // namespace kelm::ui
