/*
 * Lets the user pick a function from the catalogue by category and search text. The function list
 * is rebuilt by refill whenever either filter changes, while the chosen name lives in
 * selectedFunction and so survives the rebuild. Selecting an item updates that name and the
 * description; clicking an enabled item also accepts the dialog.
 */
#include "ui/settings/functionpicker.h"

#include "ui/settings/functioncatalogue.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelm::ui {

// The choice starts as the current function, so accepting without touching the list keeps it.
FunctionPickerDialog::FunctionPickerDialog(const QString &current, QWidget *parent)
    : QDialog(parent), selectedFunction(current)
{
    setWindowTitle(tr("기능 선택"));
    resize(720, 480);
    m_categories = new QListWidget(this);
    m_categories->setObjectName(QStringLiteral("functionCategories"));
    m_categories->setFixedWidth(170);
    m_functions = new QListWidget(this);
    m_functions->setObjectName(QStringLiteral("functionList"));
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("functionSearch"));
    m_search->setPlaceholderText(tr("검색"));
    m_search->setClearButtonEnabled(true);
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("functionDescription"));
    m_description->setWordWrap(true);
    m_description->setMinimumHeight(48);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("확인"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("취소"), QDialogButtonBox::RejectRole);

    auto *lists = new QHBoxLayout;
    lists->addWidget(m_categories, 0);
    lists->addWidget(m_functions, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_search);
    layout->addLayout(lists, 1);
    layout->addWidget(m_description);
    layout->addWidget(buttons);

    // Categories in the order they first appear; row 0 shows every function.
    m_categories->addItem(tr("모두"));
    // Runs parallel to the rows of the category list, shifted by one for the row that shows
    // everything: index 2 here is row 3 there.
    QStringList categories;
    for (const FunctionCatalogueEntry &entry : functionCatalogue()) {
        if (!categories.contains(entry.category)) {
            categories << entry.category;
            m_categories->addItem(entry.category);
        }
    }
    // The rows are set before the signals are connected, so refill does not run for these changes.
    // An unknown or empty current function leaves row 0 selected.
    m_categories->setCurrentRow(0);
    if (!current.isEmpty()) {
        if (const FunctionCatalogueEntry *entry = findFunctionCatalogueEntry(current))
            m_categories->setCurrentRow(int(categories.indexOf(entry->category)) + 1);
    }

    connect(m_search, &QLineEdit::textChanged, this, &FunctionPickerDialog::refill);
    connect(m_categories, &QListWidget::currentRowChanged, this, &FunctionPickerDialog::refill);
    // Without a current item the choice and its description stay, so a filter that hides the
    // chosen function does not discard it.
    connect(m_functions, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (!item)
            return;
        selectedFunction = item->data(Qt::UserRole).toString();
        m_description->setText(functionDescription(selectedFunction));
    });
    connect(m_functions, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (!(item->flags() & Qt::ItemIsEnabled))
            return;
        // Clicking the item that is already current sends no currentItemChanged, so the name is
        // read here again.
        selectedFunction = item->data(Qt::UserRole).toString();
        accept();
    });
    connect(m_functions, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (item->flags() & Qt::ItemIsEnabled)
            accept();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Runs after the connections, so that selecting the current function in the list also fills in
    // its description.
    refill();
}

// An entry must pass both filters. The search ignores case and looks in the name and the summary,
// not in the parameter text.
void FunctionPickerDialog::refill()
{
    const QString search = m_search->text().trimmed();
    // Row 0 and -1 (no row) both give an empty category, which means no category filter.
    const int row = m_categories->currentRow();
    const QString category = row > 0 ? m_categories->item(row)->text() : QString();
    // Deletes the old items, so the one to select has to be found again among the new ones.
    m_functions->clear();
    QListWidgetItem *current = nullptr;
    for (const FunctionCatalogueEntry &entry : functionCatalogue()) {
        if (!category.isEmpty() && entry.category != category)
            continue;
        if (!search.isEmpty() && !entry.name.contains(search, Qt::CaseInsensitive)
            && !entry.summary.contains(search, Qt::CaseInsensitive))
            continue;
        auto *item = new QListWidgetItem(entry.implemented ? entry.name : tr("%1 (미구현)").arg(entry.name));
        // Holds the plain name, because the visible text of an unimplemented function carries a
        // suffix.
        item->setData(Qt::UserRole, entry.name);
        // Without these flags the item is shown greyed, and the click handlers ignore it.
        if (!entry.implemented)
            item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        m_functions->addItem(item);
        // A name listed twice (the transition effects) ends on its later item.
        if (entry.name == selectedFunction)
            current = item;
    }
    // Done after the loop, so that currentItemChanged reports the final match and not an earlier
    // one of the same name. If the filters hide the chosen function, nothing is selected here.
    if (current)
        m_functions->setCurrentItem(current);
}

} // namespace kelm::ui
