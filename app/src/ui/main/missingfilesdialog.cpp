/*
 * Lets the user point the missing inputs of a preset at files that exist, writing each choice
 * straight into the caller's list. Both ways of searching end in preset::relinkFromFolder and then
 * refreshTable, which fills the table anew from the list, so table row n is list entry n.
 * Accepting and rejecting only close the dialog: replacements already written stay in the list
 * after a cancel, and the result code alone tells the two apart.
 */
#include "ui/main/missingfilesdialog.h"

#include "ui/theme/lightpane.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kelm::ui {
namespace {

const QColor kMissingFileFoundColour(92, 192, 92);
const QColor kMissingFileMissingColour(224, 80, 80);

} // namespace

// files must not be null: the constructor already reads it through refreshTable.
MissingFilesDialog::MissingFilesDialog(QList<preset::MissingFile> *files, QWidget *parent)
    : QDialog(parent)
    , m_files(files)
{
    setWindowTitle(tr("없는 파일"));
    setObjectName(QStringLiteral("missingFilesDialog"));
    resize(760, 360);
    auto *text = new QLabel(tr("프리셋의 일부 입력 파일을 찾을 수 없습니다. 파일을 찾아 지정하거나, 그대로 열면 해당 "
                               "입력은 오프라인 입력으로 추가됩니다."));
    text->setWordWrap(true);
    m_table = new QTableWidget(0, 3);
    m_table->setHorizontalHeaderLabels({tr("입력"), tr("파일"), tr("상태")});
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { findFile(row); });

    auto *buttons = new QDialogButtonBox;
    QPushButton *find = buttons->addButton(tr("파일 찾기..."), QDialogButtonBox::ActionRole);
    QPushButton *search = buttons->addButton(tr("폴더에서 모두 찾기..."), QDialogButtonBox::ActionRole);
    QPushButton *open = buttons->addButton(tr("열기"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("취소"), QDialogButtonBox::RejectRole);
    open->setDefault(true);
    // currentRow() is -1 while no cell is current, which becomes row 0; with an empty list the
    // range check in findFile then stops it.
    connect(find, &QPushButton::clicked, this, [this] { findFile(std::max(m_table->currentRow(), 0)); });
    connect(search, &QPushButton::clicked, this, [this] { searchFolder(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *column = new QVBoxLayout(this);
    column->addWidget(text);
    column->addWidget(m_table, 1);
    column->addWidget(buttons);
    applyLightPane(this);
    // The first fill. Later ones follow a search, so a caller that changes the list itself has to
    // call refreshTable.
    refreshTable();
}

void MissingFilesDialog::findFile(int row)
{
    if (row < 0 || row >= m_files->size())
        return;
    const QFileInfo stored(m_files->at(row).filePath);
    const QString name = stored.fileName();
    // Opens in the folder where the file used to be. The first filter is the old file name itself,
    // the second lets the user pick a file that was renamed.
    const QString chosen = QFileDialog::getOpenFileName(this, tr("%1 찾기").arg(name), stored.path(),
                                                        tr("%1;;모든 파일 (*)").arg(name));
    if (chosen.isEmpty())
        return;
    (*m_files)[row].replacementPath = QDir::cleanPath(chosen);
    // The row's own replacement is stored first, so the search of the same folder is left with the
    // other entries still missing.
    preset::relinkFromFolder(*m_files, QFileInfo(chosen).path());
    refreshTable();
}

void MissingFilesDialog::searchFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("파일이 있는 폴더"), QString(),
                                                             QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    if (searchFolder(folder) == 0)
        QMessageBox::information(this, windowTitle(), tr("이 폴더에서 같은 이름의 파일을 찾지 못했습니다."),
                                 QMessageBox::Ok);
}

int MissingFilesDialog::searchFolder(const QString &folder)
{
    const int found = preset::relinkFromFolder(*m_files, folder);
    refreshTable();
    return found;
}

void MissingFilesDialog::refreshTable()
{
    // Rows that exist already are kept and setItem deletes the item it replaces, so a refresh
    // leaks nothing and the current row stays current.
    m_table->setRowCount(int(m_files->size()));
    for (int row = 0; row < m_files->size(); ++row) {
        const preset::MissingFile &file = m_files->at(row);
        // A replacement path alone marks an entry as found; the disk is not looked at here. With
        // one, the new path shows in green, without one the old path in red.
        const bool found = !file.replacementPath.isEmpty();
        const QString path = found ? file.replacementPath : file.filePath;
        const QStringList cells{file.inputTitle, QDir::toNativeSeparators(path), found ? tr("찾음") : tr("없음")};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            item->setForeground(found ? kMissingFileFoundColour : kMissingFileMissingColour);
            m_table->setItem(row, column, item);
        }
    }
}

} // namespace kelm::ui
