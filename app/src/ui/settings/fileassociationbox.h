// How ".vask" preset files open for this user, with buttons to associate them with this copy of
// the program or to remove that association. Shown on the about page of a copy that was not
// installed. GUI thread.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace kelm::ui {

class FileAssociationBox : public QWidget
{
    Q_OBJECT

public:
    explicit FileAssociationBox(QWidget *parent = nullptr);

    // Reads the association again and shows it.
    void refresh();
    void registerThisCopy();
    void unregisterThisCopy();

private:
    QLabel *m_state = nullptr;
    QPushButton *m_register = nullptr;
    QPushButton *m_unregister = nullptr;
};

} // namespace kelm::ui
