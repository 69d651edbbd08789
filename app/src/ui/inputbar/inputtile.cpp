#include "ui/inputbar/inputtile.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "render/framesource.h"
#include "ui/callenginefunction.h"
#include "ui/operatorlock.h"
#include "ui/theme/fonts.h"
#include "ui/theme/glyphs.h"
#include "ui/theme/theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace kelm::ui {

namespace {

constexpr int kDefaultWidth = 208;

} // namespace

QStringList InputTile::sizeNames()
{
    return {QStringLiteral("208x156"), QStringLiteral("232x174"), QStringLiteral("240x180"),
            QStringLiteral("288x216"), QStringLiteral("320x240"), QStringLiteral("400x300")};
}

int InputTile::widthForSizeName(const QString &sizeName)
{
    if (!sizeNames().contains(sizeName))
        return kDefaultWidth;
    return sizeName.section(QLatin1Char('x'), 0, 0).toInt();
}

int InputTile::heightFor(int width)
{
    return int(std::lround(width * 9.0 / 16.0)) + footerHeight;
}

InputTile::InputTile(Engine &engine, FrameSource *frames, const QUuid &key, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_frames(frames)
    , m_key(key)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setTileWidth(kDefaultWidth);
}

void InputTile::setTileWidth(int width)
{
    resize(width, heightFor(width));
    update();
}

void InputTile::setBasicMode(bool basic)
{
    m_basic = basic;
    update();
}

void InputTile::checkPicture()
{
    if (m_frames && m_frames->serial(m_key) != m_paintedSerial)
        update();
}

QRect InputTile::closeRect() const
{
    return QRect(width() - 22, height() - footerHeight + 2, 20, 18);
}

QRect InputTile::settingsRect() const
{
    return QRect(width() - 44, height() - footerHeight + 2, 20, 18);
}

void InputTile::paintEvent(QPaintEvent *)
{
    const QColor *colours = themeColours();
    QPainter painter(this);
    const int pictureHeight = height() - footerHeight;
    const QRect picture(0, 0, width(), pictureHeight);
    painter.fillRect(picture, Qt::black);
    if (m_frames) {
        m_paintedSerial = m_frames->serial(m_key);
        const QImage &image = m_frames->image(m_key);
        if (!image.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(picture, image);
        }
    }
    const QRect footer(0, pictureHeight, width(), footerHeight);
    const InputItem *input = m_engine.findInput(m_key);
    const SwitcherState &state = m_engine.state();
    QColor footerColour = colours[theme::TileFooter];
    if (m_key == state.output)
        footerColour = programColour();
    else if (m_key == state.preview)
        footerColour = previewColour();
    painter.fillRect(footer, footerColour);
    if (input && input->category > 0)
        painter.fillRect(QRect(0, pictureHeight, 4, footerHeight), categoryColour(input->category));
    const QColor text = contrastTextColour(footerColour);
    painter.setPen(text);
    painter.setFont(uiFont(12, true));
    const int number = m_engine.inputNumber(m_key);
    painter.drawText(QRect(8, pictureHeight + 2, 40, 18), Qt::AlignLeft | Qt::AlignVCenter, QString::number(number));
    painter.setFont(uiFont(12));
    const QString title = input ? inputDisplayTitle(*input) : QString();
    painter.drawText(QRect(8, pictureHeight + 20, width() - 16, 19), Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(title, Qt::ElideRight, width() - 16));
    if (!m_basic)
        paintGlyph(painter, GlyphKind::Gear, centredSquare(settingsRect(), 0.8), text);
    paintGlyph(painter, GlyphKind::Close, centredSquare(closeRect(), 0.7), text);
}

void InputTile::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const QString key = m_key.toString(QUuid::WithoutBraces);
    if (closeRect().contains(point)) {
        if (!operatorLocked)
            callEngineFunction(m_engine, QStringLiteral("RemoveInput"), key);
        return;
    }
    if (!m_basic && settingsRect().contains(point)) {
        Q_EMIT settingsRequested(m_key);
        return;
    }
    callEngineFunction(m_engine, QStringLiteral("PreviewInput"), key);
}

} // namespace kelm::ui
