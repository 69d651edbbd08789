/*
 * Draws the edited layout scaled to the widget and turns presses and drops back into box numbers.
 * Painting and hit testing both go through canvasRect and boxRect, so the box the user sees is the
 * box that is hit. The layout and the selection are read from the editor each time; the only state
 * kept here is the box under a drag. A drop is tried as an input key first and then offered to the
 * file hooks, which all maps share.
 */
#include "ui/layouteditor/layoutboxmap.h"

#include "layouts/layoutpreview.h"
#include "news/newsmodule.h"
#include "ui/inputkeymime.h"
#include "ui/layouteditor/layouteditor.h"
#include "ui/layouteditor/layoutui.h"
#include "ui/layouteditor/thumbnailprovider.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFontMetricsF>
#include <QMimeData>
#include <QPainter>
#include <algorithm>

namespace kelm::ui {
namespace {

const QColor kEmptyCanvas(16, 18, 22);
const QColor kHintText(160, 166, 173);
const QColor kHoverOutline(255, 176, 32);

LayoutBoxFileDrop &fileDropHooks()
{
    // Made on first use, so the hooks can be installed before any map exists.
    static LayoutBoxFileDrop hooks;
    return hooks;
}

QString editorText(const char *text)
{
    return QCoreApplication::translate("kelm::ui::LayoutEditor", text);
}

void outline(QPainter &painter, const QRectF &rect, const QColor &colour, double width)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(1.5, 1.5, -1.5, -1.5));
}

} // namespace

void setLayoutBoxFileDrop(LayoutBoxFileDrop hooks)
{
    fileDropHooks() = std::move(hooks);
}

LayoutBoxMap::LayoutBoxMap(LayoutEditor *editor)
    : QWidget(editor)
    , m_editor(editor)
{
    setAcceptDrops(true);
    setMinimumSize(320, 180);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QRectF LayoutBoxMap::canvasRect() const
{
    // Leaves 2 pixels on each side, then takes the largest 16:9 area that fits: a 512 by 288
    // widget has 508 by 284 left, the height decides, and the canvas is about 504.9 by 284,
    // centred.
    const double w = width() - 4, h = height() - 4;
    const double canvasW = std::min(w, h * 16.0 / 9.0);
    const double canvasH = canvasW * 9.0 / 16.0;
    return QRectF((width() - canvasW) / 2.0, (height() - canvasH) / 2.0, canvasW, canvasH);
}

QRectF LayoutBoxMap::boxRect(int n) const
{
    const news::Layout layout = m_editor->layout();
    if (n < 0 || n >= layout.boxes.size())
        return QRectF();
    const QRectF canvas = canvasRect();
    // Box rectangles are in units of a picture 1920 wide. One factor serves both axes because the
    // canvas is 16:9: on a canvas 960 wide it is 0.5, and a box at x 100 starts 50 pixels from the
    // canvas's left edge.
    const double s = canvas.width() / 1920.0;
    const QRectF r = layout.boxes.at(n).rect;
    return QRectF(r.x() * s + canvas.left(), r.y() * s + canvas.top(), r.width() * s, r.height() * s);
}

int LayoutBoxMap::boxAt(const QPointF &point) const
{
    for (int i = int(m_editor->layout().boxes.size()) - 1; i >= 0; --i) {
        if (boxRect(i).contains(point))
            return i;
    }
    return -1;
}

void LayoutBoxMap::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const news::Layout layout = m_editor->layout();
    const QRectF canvas = canvasRect();
    Engine &engine = m_editor->engine();
    const QUuid edited = m_editor->inputKey();
    if (layout.preset.isEmpty()) {
        painter.fillRect(canvas, kEmptyCanvas);
        painter.setPen(kHintText);
        painter.drawText(canvas, Qt::AlignCenter | Qt::TextWordWrap,
                         editorText(QT_TRANSLATE_NOOP("kelm::ui::LayoutEditor",
                                                      "위에서 프리셋을 고르면 이 입력의 레이어가 뉴스 화면 구성이 됩니다.")));
        return;
    }
    const auto *news = engine.module<news::NewsModule>();
    // Without the news module the preview falls back to a default theme.
    const news::NewsTheme theme = news ? news->newsTheme() : news::NewsTheme();
    const QSize pictureSize(int(canvas.width()), int(canvas.height()));
    news::paintLayoutPreview(
        painter, canvas, layout.preset, layout.style, layout.gap, theme,
        [&](int box) { return inputThumbnail(boxInputKey(engine, edited, box), pictureSize); }, &layout.backgroundType,
        layout.marginsProfile);

    const int selected = m_editor->selectedBox();
    const QFont plain = font();
    QFont bold = plain;
    bold.setWeight(QFont::Bold);
    for (int i = 0; i < layout.boxes.size(); ++i) {
        const QRectF r = boxRect(i);
        // A selected box under a drag takes the hover colour but keeps its greater width, so both
        // states can be told apart.
        if (i == selected)
            outline(painter, r, i == m_hoverBox ? kHoverOutline : QColor(Qt::white), 3);
        else if (i == m_hoverBox)
            outline(painter, r, kHoverOutline, 2);

        painter.setFont(bold);
        const QRectF badge(r.left() + 6, r.top() + 6, 22, 20);
        painter.fillRect(badge, QColor(0, 0, 0, 170));
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, QString::number(i + 1));

        painter.setFont(plain);
        QString text = inputListLabel(engine, boxInputKey(engine, edited, i));
        if (text.isEmpty())
            text = editorText(QT_TRANSLATE_NOOP("kelm::ui::LayoutEditor", "비어 있음"));
        // Starts after the number badge (6 margin, 22 badge, 4 gap) and leaves 6 at the right: a
        // box 200 wide has 162 for its label. The minimum of 10 keeps the width positive in very
        // narrow boxes.
        const QRectF label(r.left() + 32, r.top() + 6, std::max(r.width() - 38, 10.0), 20);
        const QFontMetricsF metrics(plain);
        const QString elided = metrics.elidedText(text, Qt::ElideRight, int(label.width()) - 8);
        // The backing is only as wide as the shortened text plus 4 pixels on each side.
        painter.fillRect(QRectF(label.left(), label.top(), std::min(metrics.horizontalAdvance(elided) + 8, label.width()),
                                label.height()),
                         QColor(0, 0, 0, 150));
        painter.setPen(Qt::white);
        painter.drawText(label.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, elided);
    }
}

void LayoutBoxMap::mousePressEvent(QMouseEvent *event)
{
    const int n = boxAt(event->position());
    if (n >= 0)
        m_editor->selectBox(n);
}

void LayoutBoxMap::dragEnterEvent(QDragEnterEvent *event)
{
    const LayoutBoxFileDrop &hooks = fileDropHooks();
    const QMimeData *mime = event->mimeData();
    // Only the content is judged here; whether there is a box under the pointer is decided at each
    // move. The hook is tested first because calling an empty std::function throws.
    if (!droppedInputKey(mime).isNull() || (hooks.accepts && hooks.accepts(mime)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LayoutBoxMap::dragMoveEvent(QDragMoveEvent *event)
{
    const int n = boxAt(event->position());
    setHoverBox(n);
    if (n < 0)
        event->ignore();
    else
        event->acceptProposedAction();
}

void LayoutBoxMap::dragLeaveEvent(QDragLeaveEvent *)
{
    setHoverBox(-1);
}

void LayoutBoxMap::dropEvent(QDropEvent *event)
{
    if (dropMime(event->position(), event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LayoutBoxMap::setHoverBox(int n)
{
    // Drag moves arrive in a stream, and a repaint draws the whole preview, so only a change of
    // box causes one.
    if (n == m_hoverBox)
        return;
    m_hoverBox = n;
    update();
}

bool LayoutBoxMap::dropMime(const QPointF &point, const QMimeData *mime)
{
    const int n = boxAt(point);
    // Cleared before any return: a drop is not followed by a leave event, so the outline would
    // otherwise stay.
    m_hoverBox = -1;
    const QUuid key = droppedInputKey(mime);
    update();
    if (n < 0)
        return false;
    if (!key.isNull()) {
        // Selected first, so that the refresh which setBoxInput ends with already fills the
        // editor's box controls for this box.
        m_editor->selectBox(n);
        m_editor->setBoxInput(n, key);
        return true;
    }
    const LayoutBoxFileDrop &hooks = fileDropHooks();
    QList<QUuid> created;
    // A refused or unhandled drop returns before the selection is touched.
    if (!hooks.drop || !hooks.drop(m_editor->engine(), m_editor->inputKey(), n, mime, &created))
        return false;
    m_editor->selectBox(n);
    // Opened only when the drop made new inputs and the map is on screen to give the popup a
    // position.
    if (!created.isEmpty() && isVisible() && hooks.showSourcePopup)
        hooks.showSourcePopup(m_editor->engine(), created, this, mapToGlobal(point.toPoint()));
    return true;
}

} // namespace kelm::ui
