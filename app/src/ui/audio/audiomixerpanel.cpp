#include "ui/audio/audiomixerpanel.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "ui/audio/levelbar.h"
#include "ui/main/panelbutton.h"
#include "ui/theme/fonts.h"
#include "ui/theme/glyphs.h"
#include "ui/theme/theme.h"

#include <QPainter>

namespace kelm::ui {

AudioMixerPanel::AudioMixerPanel(Engine &engine, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    engineButton = new PanelButton(QString(), this);
    engineButton->glyph = int(GlyphKind::Gear);
    engineButton->setToolTip(tr("오디오 엔진"));
    pinButton = new PanelButton(QString(), this);
    pinButton->glyph = int(GlyphKind::NestedFrame);
    pinButton->setToolTip(tr("믹서를 떼어 별도 창으로 띄우기 / 다시 붙이기"));
    connect(engineButton, &PanelButton::clicked, this, &AudioMixerPanel::audioEngineRequested);
    connect(pinButton, &PanelButton::clicked, this, &AudioMixerPanel::pinClicked);
    connect(&m_engine, &Engine::metersChanged, this, qOverload<>(&QWidget::update));
    connect(&m_engine, &Engine::inputsChanged, this, qOverload<>(&QWidget::update));
}

void AudioMixerPanel::setCategory(int index)
{
    m_category = index;
    update();
}

void AudioMixerPanel::resizeEvent(QResizeEvent *)
{
    pinButton->setGeometry(width() - 26, 3, 22, 22);
    engineButton->setGeometry(width() - 50, 3, 22, 22);
}

void AudioMixerPanel::paintStrip(QPainter &painter, const QRect &strip, const QUuid &key, const QString &name,
                                 float left, float right, bool muted)
{
    const QColor *colours = themeColours();
    painter.fillRect(strip.adjusted(1, 0, -1, 0), colours[theme::BarBackground]);
    const QRect meters(strip.left() + 20, strip.top() + 6, 24, strip.height() - 32);
    paintLevelBar(painter, QRect(meters.left(), meters.top(), 11, meters.height()), meterFraction(left), muted);
    paintLevelBar(painter, QRect(meters.left() + 13, meters.top(), 11, meters.height()), meterFraction(right), muted);
    painter.setPen(colours[theme::SecondaryText]);
    const QRect label(strip.left() + 2, strip.bottom() - 22, strip.width() - 4, 20);
    painter.drawText(label, Qt::AlignCenter, m_stripNames[key].elided(name, painter.font(), Qt::ElideRight, label.width()));
}

void AudioMixerPanel::paintEvent(QPaintEvent *)
{
    const QColor *colours = themeColours();
    QPainter painter(this);
    painter.fillRect(rect(), colours[theme::WindowBackground]);
    painter.setFont(uiFont(12, true));
    painter.setPen(colours[theme::Text]);
    painter.drawText(QRect(8, 0, width() - 60, headerHeight), Qt::AlignLeft | Qt::AlignVCenter, tr("오디오 믹서"));
    painter.fillRect(QRect(0, headerHeight, width(), 1), colours[theme::Divider]);
    painter.setFont(uiFont(11));
    const int top = headerHeight + 4;
    const int stripHeight = height() - top - 4;
    if (stripHeight < 40)
        return;
    const auto &masterMeters = m_engine.state().mixer.meters;
    int x = 0;
    // The meters repaint many times a second; the names are measured only when they change.
    if (m_stripNames.size() > m_engine.state().inputs.size() + 1)
        m_stripNames.clear();
    paintStrip(painter, QRect(x, top, stripWidth, stripHeight), QUuid(), tr("마스터"), masterMeters[0],
               masterMeters[1], false);
    x += stripWidth;
    for (const InputItem &input : m_engine.state().inputs) {
        if (x + stripWidth > width())
            break;
        if (!input.hasAudio || (m_category > 0 && input.category != m_category))
            continue;
        paintStrip(painter, QRect(x, top, stripWidth, stripHeight), input.key, inputDisplayTitle(input),
                   input.meterF1, input.meterF2, input.muted);
        x += stripWidth;
    }
}

} // namespace kelm::ui
