// The audio mixer column: the master strip and one strip per input with sound, each with its
// level bars and name; the header carries the audio engine button and the pin that floats the
// panel in its own window. Strips follow the chosen input category. GUI thread.
#pragma once

#include "ui/theme/elidedtext.h"

#include <QHash>
#include <QUuid>
#include <QWidget>

namespace kelm {
class Engine;
}

namespace kelm::ui {

class PanelButton;

class AudioMixerPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int headerHeight = 28;
    static constexpr int stripWidth = 64;

    AudioMixerPanel(Engine &engine, QWidget *parent = nullptr);

    // 0 shows every input with sound, 1-6 those of that category.
    void setCategory(int index);
    int category() const { return m_category; }

    PanelButton *engineButton = nullptr;
    PanelButton *pinButton = nullptr;

Q_SIGNALS:
    void notImplemented(const QString &feature);
    void audioEngineRequested();
    void pinClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void paintStrip(QPainter &painter, const QRect &strip, const QUuid &key, const QString &name, float left,
                    float right, bool muted);

    Engine &m_engine;
    int m_category = 0;
    QHash<QUuid, ElidedText> m_stripNames; // the master strip under the null key
};

} // namespace kelm::ui
