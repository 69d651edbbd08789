// The question before a preset opens whose media files are missing: the files, a replacement
// for one of them, a search in a folder for all of them by name, and going on with the rest
// offline. Modal. GUI thread.
#pragma once

#include "preset/missingfiles.h"

#include <QDialog>

class QTableWidget;

namespace kelm::ui {

class MissingFilesDialog : public QDialog
{
    Q_OBJECT

public:
    // Replacements found are written into files, which must outlive the dialog.
    MissingFilesDialog(QList<preset::MissingFile> *files, QWidget *parent = nullptr);
    MissingFilesDialog(QList<preset::MissingFile> &files, QWidget *parent = nullptr)
        : MissingFilesDialog(&files, parent)
    {
    }

    // Asks for the file of one row; files lying next to the chosen one are relinked too.
    void findFile(int row);
    // Asks for a folder and relinks every entry still missing from it.
    void searchFolder();
    // Relinks from folder without asking; returns how many entries it filled.
    int searchFolder(const QString &folder);
    void refreshTable();

private:
    QList<preset::MissingFile> *m_files;
    QTableWidget *m_table = nullptr;
};

} // namespace kelm::ui
