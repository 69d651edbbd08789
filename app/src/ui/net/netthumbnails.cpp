#include "ui/net/netthumbnails.h"

#include "netvideo/ndipicture.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPainter>

namespace kelm::ui {

namespace {

const QColor kPlaceholderFill(48, 53, 60);
const QColor kPlaceholderLine(154, 161, 169);

template<typename Draw>
QIcon placeholder(Draw draw)
{
    QPixmap pixmap = blankThumbnail(kPlaceholderFill);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kPlaceholderLine, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    draw(painter);
    // The painter has to let go of the pixmap before the icon takes a copy of it.
    painter.end();
    return QIcon(pixmap);
}

} // namespace

QPixmap blankThumbnail(const QColor &colour)
{
    QPixmap pixmap(kSourceTileSize);
    pixmap.fill(colour);
    return pixmap;
}

QIcon cameraPlaceholderIcon()
{
    static const QIcon icon = placeholder([](QPainter &painter) {
        painter.drawRoundedRect(QRectF(42, 20, 34, 24), 3, 3);
        const QPointF lens[] = {{76, 27}, {88, 21}, {88, 43}, {76, 37}};
        painter.drawPolygon(lens, 4);
        painter.drawLine(QPointF(59, 44), QPointF(59, 54));
        painter.drawLine(QPointF(46, 54), QPointF(72, 54));
    });
    return icon;
}

QIcon screenPlaceholderIcon()
{
    static const QIcon icon = placeholder([](QPainter &painter) {
        painter.drawRoundedRect(QRectF(40, 18, 48, 30), 3, 3);
        painter.drawLine(QPointF(56, 54), QPointF(72, 54));
    });
    return icon;
}

QIcon sourceTileIcon(const QImage &picture)
{
    QPixmap pixmap = blankThumbnail(Qt::black);
    const QImage fitted = picture.scaled(kSourceTileSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&pixmap);
    // Half of the unused space goes on each side: a 640x480 picture becomes 96x72 and starts at x
    // = 16, while 1920x1080 fills the tile exactly.
    painter.drawImage((kSourceTileSize.width() - fitted.width()) / 2, (kSourceTileSize.height() - fitted.height()) / 2,
                      fitted);
    painter.end();
    return QIcon(pixmap);
}

void setUpSourceList(QListWidget *list)
{
    list->setViewMode(QListView::IconMode);
    list->setIconSize(kSourceTileSize);
    list->setGridSize(QSize(176, 118));
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    list->setWordWrap(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
}

// The picture is shrunk while the lambda's captures are built, so on the calling thread; only the
// small copy waits in the GUI thread's queue.
void postSourceThumbnail(const QImage &picture, std::function<void(const QImage &)> deliver)
{
    // The application object, not the page, carries the call: the page may be gone by now.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [small = ndi::thumbnailPicture(picture, QSize(256, 144)), deliver = std::move(deliver)] { deliver(small); },
        Qt::QueuedConnection);
}

} // namespace kelm::ui
