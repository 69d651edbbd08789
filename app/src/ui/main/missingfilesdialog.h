// The question before a preset opens whose media files are missing: the files, a search in a
// folder for files of the same name, and going on with the rest offline. Modal. GUI thread.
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
    MissingFilesDialog(QList<preset::MissingFile> &files, QWidget *parent = nullptr);

    // Gives the entries without a replacement the file of the same name in folder.
    int searchFolder(const QString &folder);

private:
    void refresh();

    QList<preset::MissingFile> &m_files;
    QTableWidget *m_table = nullptr;
};

} // namespace kelm::ui
