#include "ui/main/missingfilesdialog.h"

#include "ui/theme/lightpane.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kelm::ui {

MissingFilesDialog::MissingFilesDialog(QList<preset::MissingFile> &files, QWidget *parent)
    : QDialog(parent)
    , m_files(files)
{
    setWindowTitle(tr("찾지 못한 파일"));
    setObjectName(QStringLiteral("missingFilesDialog"));
    auto *text = new QLabel(tr("프리셋이 가리키는 파일 %1개를 찾지 못했습니다. 폴더에서 찾거나, 그대로 열면 "
                               "그 입력은 오프라인이 됩니다.")
                                .arg(files.size()));
    text->setWordWrap(true);
    m_table = new QTableWidget(0, 3);
    m_table->setHorizontalHeaderLabels({tr("입력"), tr("파일"), tr("찾은 파일")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *buttons = new QDialogButtonBox;
    QPushButton *search = buttons->addButton(tr("폴더에서 찾기..."), QDialogButtonBox::ActionRole);
    buttons->addButton(tr("열기"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("취소"), QDialogButtonBox::RejectRole);
    connect(search, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, tr("폴더에서 찾기"));
        if (!folder.isEmpty())
            searchFolder(folder);
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *column = new QVBoxLayout(this);
    column->addWidget(text);
    column->addWidget(m_table, 1);
    column->addWidget(buttons);
    resize(680, 360);
    applyLightPane(this);
    refresh();
}

int MissingFilesDialog::searchFolder(const QString &folder)
{
    const int found = preset::findMissingFilesInFolder(m_files, folder);
    refresh();
    return found;
}

void MissingFilesDialog::refresh()
{
    m_table->setRowCount(int(m_files.size()));
    for (int row = 0; row < m_files.size(); ++row) {
        const preset::MissingFile &file = m_files.at(row);
        m_table->setItem(row, 0, new QTableWidgetItem(file.inputTitle));
        m_table->setItem(row, 1, new QTableWidgetItem(QDir::toNativeSeparators(file.filePath)));
        m_table->setItem(row, 2, new QTableWidgetItem(QDir::toNativeSeparators(file.replacementPath)));
    }
}

} // namespace kelm::ui
