/*
 * Builds the widgets of a source page and keeps its two ways of choosing apart: selecting a tile
 * empties the address field, and typing an address clears the selection. A selection change emits
 * changed(), which also makes showRefusal() ask the derived page for its refusalText() again.
 * Tiles are found by the name in Qt::UserRole, ignoring case, and icons are cached by lower-case
 * name, so a tile added again through addItem() gets back the picture that showThumbnail() stored
 * earlier.
 */
#include "ui/net/sourcepage.h"

#include "ui/net/netthumbnails.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace kelm::ui {

SourcePage::SourcePage(const QString &prefix, QWidget *parent)
    : QWidget(parent)
{
    m_list = new QListWidget(this);
    m_list->setObjectName(prefix + QStringLiteral("Sources"));
    setUpSourceList(m_list);
    m_status = new QLabel(this);
    m_status->setObjectName(prefix + QStringLiteral("Status"));
    m_status->setWordWrap(true);
    m_refusal = new QLabel(this);
    m_refusal->setObjectName(prefix + QStringLiteral("Refusal"));
    m_refusal->setWordWrap(true);
    m_refusal->setStyleSheet(QStringLiteral("color: rgb(255, 45, 61);"));
    m_refusal->hide();
    m_address = new QLineEdit(this);
    m_address->setObjectName(prefix + QStringLiteral("Address"));

    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        // The two handlers trigger each other, and their emptiness tests end the loop: clearing
        // the address sends an empty text, which leaves the new selection alone, and clearing the
        // selection sends an empty selection, which leaves the typed text alone.
        if (!m_list->selectedItems().isEmpty())
            m_address->clear();
        Q_EMIT changed();
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &SourcePage::activated);
    connect(m_address, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!text.trimmed().isEmpty())
            m_list->clearSelection();
    });
    // refusalText() is pure virtual here, so the constructor only connects showRefusal() and must
    // not call it.
    connect(this, &SourcePage::changed, this, &SourcePage::showRefusal);
}

void SourcePage::addListAndStatus(QBoxLayout *layout)
{
    layout->addWidget(m_list, 1);
    layout->addWidget(m_status);
    layout->addWidget(m_refusal);
}

QListWidgetItem *SourcePage::selectedItem() const
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

QString SourcePage::selectedText(int role) const
{
    const QListWidgetItem *item = selectedItem();
    return item ? item->data(role).toString() : QString();
}

bool SourcePage::selectListed(const QString &text)
{
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        if (item->data(Qt::UserRole).toString().compare(text, Qt::CaseInsensitive) == 0) {
            m_list->setCurrentItem(item);
            item->setSelected(true);
            return true;
        }
    }
    return false;
}

QListWidgetItem *SourcePage::addItem(const QString &name, const QString &label, const QIcon &placeholder,
                                     const QString &remembered)
{
    auto *item = new QListWidgetItem(m_thumbnails.value(name.toLower(), placeholder), label);
    item->setData(Qt::UserRole, name);
    // The item has to be in the list before setSelected(), which has no effect on an item without
    // a list.
    m_list->addItem(item);
    if (!remembered.isEmpty() && remembered.compare(name, Qt::CaseInsensitive) == 0)
        item->setSelected(true);
    return item;
}

void SourcePage::showThumbnail(const QString &name, const QImage &picture)
{
    const QIcon icon = sourceTileIcon(picture);
    // Cached even when no tile has this name now, so that a later addItem() finds it.
    m_thumbnails.insert(name.toLower(), icon);
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        if (item->data(Qt::UserRole).toString().compare(name, Qt::CaseInsensitive) == 0)
            item->setIcon(icon);
    }
}

QString SourcePage::barRefusal()
{
    return tr("이 소스 이름에는 \"|\"가 들어 있어 입력으로 추가할 수 없습니다.");
}

void SourcePage::showRefusal()
{
    const QString text = refusalText();
    m_refusal->setText(text);
    m_refusal->setVisible(!text.isEmpty());
}

} // namespace kelm::ui
