// Modal picker of a script function from the function catalogue: a search field, the
// categories and the functions of the chosen one. GUI thread.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;

namespace kelm::ui {

class FunctionPickerDialog : public QDialog
{
    Q_OBJECT

public:
    // `current` is preselected when the catalogue lists it.
    explicit FunctionPickerDialog(const QString &current, QWidget *parent = nullptr);

    // The function chosen when the dialog was accepted; empty when none was.
    QString chosenFunction() const { return m_chosen; }

    void accept() override;

private:
    void fillFunctions();
    void showHelp();

    QLineEdit *m_search = nullptr;
    QListWidget *m_categories = nullptr;
    QListWidget *m_functions = nullptr;
    QLabel *m_help = nullptr;
    QString m_chosen;
};

} // namespace kelm::ui
