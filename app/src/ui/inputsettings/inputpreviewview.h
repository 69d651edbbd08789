// The live picture of one input in its settings window, as the CPU renderer processes it
// (crop, scale, colour, layers), over a checkerboard. Looks every 200 ms while shown and renders
// and repaints only when a picture or the input's preview settings changed, so open windows
// cost next to nothing while the production changes elsewhere (a T-bar move). GUI thread.
#pragma once

#include "core/sceneinput.h"

#include <QHash>
#include <QImage>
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
    // Pictures rendered so far (the figure the tests read).
    int renderCount() const { return m_renders; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // What the rendered picture was made of; an equal one renders the same picture.
    struct Made
    {
        QHash<QUuid, SceneInput> inputs;
        QList<QUuid> mirrored;
        quint64 pictures = 0; // the media cache's serial
        QSize size, output;
        bool operator==(const Made &) const = default;
    };
    void look();
    Made current() const;

    Engine &m_engine;
    MediaCache *m_cache;
    QUuid m_key;
    QTimer m_timer;
    std::unique_ptr<video::CpuPictures> m_renderer; // made on the first render
    QImage m_picture;
    Made m_made;
    int m_renders = 0;
};

} // namespace kelm::ui
