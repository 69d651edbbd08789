#include "ui/main/streamstatuspanel.h"

#include "core/engine.h"
#include "ui/theme/fonts.h"
#include "ui/theme/theme.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace kelm::ui {
namespace {

constexpr int kLineHeight = 18;

QString stateText(int state)
{
    switch (state) {
    case 1: return QCoreApplication::translate("StreamStatusPanel", "연결 중");
    case 2: return QCoreApplication::translate("StreamStatusPanel", "송출 중");
    case 3: return QCoreApplication::translate("StreamStatusPanel", "다시 연결 중");
    case 4: return QCoreApplication::translate("StreamStatusPanel", "오류");
    default: return QString();
    }
}

} // namespace

StreamStatusPanel::StreamStatusPanel(Engine &engine, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
{
    connect(&m_engine, &Engine::stateChanged, this, qOverload<>(&QWidget::update));
}

void StreamStatusPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor *theme = themeColours();
    p.setFont(uiFont(11, false));
    int y = 0;
    const auto &streams = m_engine.state().streams;
    for (int slot = 0; slot < int(streams.size()) && y + kLineHeight <= height(); ++slot) {
        if (streams[slot].state == 0)
            continue;
        p.setPen(streams[slot].state == 2 ? programColour() : theme[theme::SecondaryText]);
        p.drawText(QRect(0, y, width(), kLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1 %2").arg(slot + 1).arg(stateText(streams[slot].state)));
        y += kLineHeight;
    }
}

void StreamStatusPanel::mousePressEvent(QMouseEvent *event)
{
    int line = int(event->position().y()) / kLineHeight;
    const auto &streams = m_engine.state().streams;
    for (int slot = 0; slot < int(streams.size()); ++slot) {
        if (streams[slot].state == 0)
            continue;
        if (line-- == 0) {
            Q_EMIT streamClicked(slot);
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

} // namespace kelm::ui
