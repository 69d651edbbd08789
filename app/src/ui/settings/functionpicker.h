// Modal picker of a function from the function catalogue: a search field, the categories and the
// functions of the chosen one, the description of the highlighted one; functions the engine does
// not provide are greyed. A single click on a function chooses it. GUI thread.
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
    // `current` (may be empty) decides the category shown first and is highlighted when listed.
    explicit FunctionPickerDialog(const QString &current, QWidget *parent = nullptr);

    // The chosen function name once the dialog was accepted; empty when nothing was chosen.
    QString selectedFunction;

private:
    void refill();

    QListWidget *m_categories = nullptr;
    QListWidget *m_functions = nullptr;
    QLineEdit *m_search = nullptr;
    QLabel *m_description = nullptr;
};

} // namespace kelm::ui
