// Edits one script: name, the production-only flag, language and code; imports and exports the
// code as a text file and checks the script on "저장", marking the faulty line. The scripts page
// takes the script back only when "저장" accepted the name at least once. GUI thread, modal.
#pragma once

#include "core/controldefs.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kelm::ui {

class ScriptEditDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ScriptEditDialog(const ScriptDef &script, QWidget *parent = nullptr);
    ~ScriptEditDialog() override;

    // The script as the widgets show it now.
    ScriptDef script() const;
    bool isSaved() const { return m_saved; }

    void save();
    void importScript();
    void exportScript();

private:
    QLineEdit *m_name = nullptr;
    QCheckBox *m_local = nullptr;
    QComboBox *m_language = nullptr;
    QPlainTextEdit *m_code = nullptr;
    QLabel *m_status = nullptr;
    bool m_saved = false;
};

} // namespace kelm::ui
