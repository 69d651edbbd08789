/*
 * Shows the generated graphics as an icon list and keeps the current choice, a graphic id plus two
 * colours, in m_selection. Selecting a row replaces the id alone and emits changed; a double click
 * emits activated. setSelection and clearSelection move the highlight with the list's signals
 * blocked, so calls from code are not reported as a user's choice. Highlight and stored choice are
 * separate: clearing the first leaves the second as it was.
 */
#include "ui/addinput/graphicpicker.h"

#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kelm::ui {

QString graphicSelectionText(const graphics::Selection &selection)
{
    const graphics::Palette *palette = graphics::findPalette(selection.paletteName);
    // A known palette name is not enough: once either colour differs from that palette's, the text
    // must carry the colours themselves.
    if (palette && palette->primary == selection.primary && palette->secondary == selection.secondary)
        return selection.graphicId + QLatin1Char('|') + palette->name;
    // The three-argument arg fills all places in one pass, so a percent sign inside the id is not
    // taken for a placeholder.
    return QStringLiteral("%1|%2|%3").arg(selection.graphicId, selection.primary.name(), selection.secondary.name());
}

GraphicPicker::GraphicPicker(QWidget *parent, QSize thumbnailSize) : QWidget(parent), m_selection(graphics::defaultSettings())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("graphicList"));
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(thumbnailSize);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    for (const QString &id : graphics::graphicIds()) {
        QPixmap swatch(thumbnailSize);
        swatch.fill(m_selection.primary);
        QPainter p(&swatch);
        // The lower band shows the secondary colour: for a height of 76 it starts at y 50 and is
        // 25 high.
        p.fillRect(QRect(0, swatch.height() * 2 / 3, swatch.width(), swatch.height() / 3), m_selection.secondary);
        p.end();
        auto *item = new QListWidgetItem(QIcon(swatch), graphics::nameOrDefault(id), m_list);
        item->setData(Qt::UserRole, id);
    }
    layout->addWidget(m_list);
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> selected = m_list->selectedItems();
        // An emptied selection keeps the last graphic id, so the stored choice stays usable.
        if (selected.isEmpty())
            return;
        m_selection.graphicId = selected.constFirst()->data(Qt::UserRole).toString();
        Q_EMIT changed();
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { Q_EMIT activated(); });
}

void GraphicPicker::setSelection(const graphics::Selection &selection)
{
    m_selection = selection;
    // Without the block, setCurrentRow would emit itemSelectionChanged and so changed.
    const QSignalBlocker block(m_list);
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->data(Qt::UserRole).toString() == selection.graphicId) {
            m_list->setCurrentRow(i);
            m_list->scrollToItem(m_list->item(i));
        }
    }
}

void GraphicPicker::clearSelection()
{
    const QSignalBlocker block(m_list);
    m_list->clearSelection();
    m_list->setCurrentRow(-1);
}

bool GraphicPicker::hasSelectedItem() const
{
    return !m_list->selectedItems().isEmpty();
}

} // namespace kelm::ui
