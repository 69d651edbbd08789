// The live picture of one input in its settings window, as the CPU renderer processes it
// (crop, scale, colour, layers), over a checkerboard. Repaints every 200 ms while shown.
// GUI thread.
#pragma once

#include <QTimer>
#include <QUuid>
#include <QWidget>
#include <memory>

namespace kelm {
class Engine;
class MediaCache;
namespace video {
class CpuPictures;
}
} // namespace kelm

namespace kelm::ui {

class InputPreviewView : public QWidget
{
    Q_OBJECT

public:
    InputPreviewView(Engine &engine, MediaCache *cache, const QUuid &key, QWidget *parent = nullptr);
    ~InputPreviewView() override;

    // Where the picture goes in a widget of `size` showing an output of `output`.
    static QRect pictureRect(QSize size, QSize output);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Engine &m_engine;
    MediaCache *m_cache;
    QUuid m_key;
    QTimer m_timer;
    std::unique_ptr<video::CpuPictures> m_renderer; // made on the first paint
};

} // namespace kelm::ui
