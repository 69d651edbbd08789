/*
 * Lets the operator narrow the function catalogue by category and search text and pick one name
 * from it. A change of either filter rebuilds the function list through fillFunctions(), and a
 * change of the selected function updates the help text through showHelp(). The constructor fills
 * the lists before it connects these signals, so it makes the first calls itself. Accepting stores
 * the selected name, which the caller reads afterwards.
 */
#include "ui/inputsettings/functionpicker.h"

#include "ui/inputsettings/functioncatalogue.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace kelm::ui {

FunctionPickerDialog::FunctionPickerDialog(const QString &current, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("기능 선택"));
    resize(720, 480);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("functionSearch"));
    m_search->setPlaceholderText(tr("검색"));
    m_search->setClearButtonEnabled(true);
    m_categories = new QListWidget(this);
    m_categories->setObjectName(QStringLiteral("functionCategories"));
    m_categories->setFixedWidth(170);
    m_functions = new QListWidget(this);
    m_functions->setObjectName(QStringLiteral("functionList"));
    m_help = new QLabel(this);
    m_help->setWordWrap(true);
    m_help->setMinimumHeight(40);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto *lists = new QHBoxLayout;
    lists->addWidget(m_categories);
    lists->addWidget(m_functions, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_search);
    layout->addLayout(lists, 1);
    layout->addWidget(m_help);
    layout->addWidget(buttons);

    // Categories in the order they first appear; row 0 shows every function.
    m_categories->addItem(tr("전체"));
    QStringList seen;
    for (const FunctionCatalogueEntry &entry : functionCatalogue()) {
        if (!seen.contains(entry.category)) {
            seen << entry.category;
            m_categories->addItem(entry.category);
        }
    }
    m_categories->setCurrentRow(0);
    fillFunctions();
    // MatchFixedString ignores case, so "fade" preselects an entry spelled "Fade"; with no match
    // the first row stays selected.
    const QList<QListWidgetItem *> found = m_functions->findItems(current, Qt::MatchFixedString);
    if (!found.isEmpty())
        m_functions->setCurrentItem(found.first());

    connect(m_search, &QLineEdit::textChanged, this, &FunctionPickerDialog::fillFunctions);
    connect(m_categories, &QListWidget::currentRowChanged, this, &FunctionPickerDialog::fillFunctions);
    connect(m_functions, &QListWidget::currentTextChanged, this, &FunctionPickerDialog::showHelp);
    connect(m_functions, &QListWidget::itemDoubleClicked, this, &FunctionPickerDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &FunctionPickerDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FunctionPickerDialog::reject);
    // The first selection was made before currentTextChanged was connected, so its help has to be
    // asked for.
    showHelp();
}

void FunctionPickerDialog::fillFunctions()
{
    // Taken before clear() drops the items, so that the selection survives a new filter that still
    // includes it.
    const QString selected = m_functions->currentItem() ? m_functions->currentItem()->text() : QString();
    // An empty category means no category filter; the label of row 0 is no category and must not
    // be compared with the entries.
    const QString category = m_categories->currentRow() > 0 ? m_categories->currentItem()->text() : QString();
    const QString search = m_search->text().trimmed();
    m_functions->clear();
    QStringList shown;
    for (const FunctionCatalogueEntry &entry : functionCatalogue()) {
        if (!category.isEmpty() && entry.category != category)
            continue;
        if (!search.isEmpty() && !entry.name.contains(search, Qt::CaseInsensitive))
            continue;
        if (shown.contains(entry.name)) // the transition effects are listed twice in the catalogue
            continue;
        shown << entry.name;
        m_functions->addItem(entry.name);
    }
    // If the old selection is now at row 2, row 2 is chosen; if it was filtered out, indexOf()
    // gives -1 and row 0 is. On an empty list this selects nothing.
    const int row = int(shown.indexOf(selected));
    m_functions->setCurrentRow(row >= 0 ? row : 0);
}

void FunctionPickerDialog::showHelp()
{
    m_help->setText(m_functions->currentItem() ? functionHelpText(m_functions->currentItem()->text()) : QString());
}

void FunctionPickerDialog::accept()
{
    // With no match in the list there is no current item, and the dialog is accepted with an empty
    // name.
    m_chosen = m_functions->currentItem() ? m_functions->currentItem()->text() : QString();
    QDialog::accept();
}

} // namespace kelm::ui
