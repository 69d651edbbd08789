// One input of the input bar: its latest picture, number and title, the tally colour of preview
// or program, a settings button and a close control. A click puts the input on preview. GUI thread.
#pragma once

#include <QUuid>
#include <QWidget>

namespace kelm {
class Engine;
class FrameSource;
} // namespace kelm

namespace kelm::ui {

class InputTile : public QWidget
{
    Q_OBJECT

public:
    static constexpr int footerHeight = 41;
    // The offered tile sizes of "display/inputSize", smallest first.
    static QStringList sizeNames();
    // The width before the "x" of an offered size; 208 for anything else.
    static int widthForSizeName(const QString &sizeName);
    static int heightFor(int width); // lround(width x 9 / 16) + 41

    InputTile(Engine &engine, FrameSource *frames, const QUuid &key, QWidget *parent = nullptr);

    QUuid key() const { return m_key; }
    void setTileWidth(int width);
    void setBasicMode(bool basic);
    // Repaints when the picture changed since the last paint.
    void checkPicture();
    QRect closeRect() const;
    QRect settingsRect() const;

Q_SIGNALS:
    void settingsRequested(const QUuid &key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    Engine &m_engine;
    FrameSource *m_frames = nullptr;
    QUuid m_key;
    quint64 m_paintedSerial = 0;
    bool m_basic = false;
};

} // namespace kelm::ui
