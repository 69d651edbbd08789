// A free-floating window with the live picture of one input, and the toggle that opens it or
// closes the one already open for that input. GUI thread.
#pragma once

#include <QTimer>
#include <QUuid>
#include <QWidget>

namespace kelm {
class Engine;
class FrameSource;
} // namespace kelm

namespace kelm::ui {

class InputPreviewWindow : public QWidget
{
    Q_OBJECT

public:
    InputPreviewWindow(Engine &engine, FrameSource &frames, const QUuid &key, QWidget *parent = nullptr);

    QUuid inputKey() const { return m_key; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void updateTitle();
    void checkPicture();

    Engine &m_engine;
    FrameSource &m_frames;
    QUuid m_key;
    quint64 m_paintedSerial = 0; // the picture's change token at the last paint
    QTimer m_changeTimer;
};

// Opens the input's preview window, or closes the one open for it and returns null.
InputPreviewWindow *toggleInputPreview(Engine &engine, FrameSource &frames, const QUuid &key, QWidget *parent);

} // namespace kelm::ui
