// The narrow pre/post meter at the left of the audio settings window: two stereo bar pairs on
// one -60 to 0 dBFS scale. It knows nothing of the engine; the window hands it two callbacks
// and repaints it. GUI thread.
#pragma once

#include <QWidget>

#include <array>
#include <functional>

namespace kelm::ui {

class LevelMeterPair : public QWidget
{
public:
    // Pre left, pre right, post left, post right as linear amplitudes (1.0 = full scale).
    using Levels = std::function<std::array<float, 4>()>;
    using Muted = std::function<bool()>;

    LevelMeterPair(Levels levels, Muted muted, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Levels m_levels;
    Muted m_muted;
};

} // namespace kelm::ui
