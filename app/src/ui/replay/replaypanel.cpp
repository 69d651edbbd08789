#include "ui/replay/replaypanel.h"

#include "core/engine.h"
#include "ui/theme/fonts.h"
#include "ui/theme/theme.h"

#include <QPainter>

namespace kelm::replay {

ReplayPanel::ReplayPanel(Engine &engine, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_engine, &Engine::replayChanged, this, qOverload<>(&QWidget::update));
}

void ReplayPanel::paintEvent(QPaintEvent *)
{
    const QColor *colours = ui::themeColours();
    QPainter painter(this);
    painter.fillRect(rect(), colours[ui::theme::WindowBackground]);
    painter.setPen(colours[ui::theme::Text]);
    painter.setFont(ui::uiFont(12, true));
    painter.drawText(QRect(8, 0, width() - 16, 28), Qt::AlignLeft | Qt::AlignVCenter, tr("인스턴트 리플레이"));
    painter.fillRect(QRect(0, 28, width(), 1), colours[ui::theme::Divider]);
    painter.setFont(ui::uiFont(12));
    painter.setPen(colours[ui::theme::SecondaryText]);
    const bool recording = m_engine.state().replay.recording;
    painter.drawText(QRect(8, 36, width() - 16, 22), Qt::AlignLeft | Qt::AlignVCenter,
                     recording ? tr("녹화 중") : tr("녹화 대기"));
}

} // namespace kelm::replay
