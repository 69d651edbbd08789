// The window in which the operator prepares one box's material list of a multi-box layout input:
// the entries with pictures and the one on air, reorder by dragging, add files and inputs,
// remove, put an entry on air, step, the material change time and whether drops onto the
// program monitor are allowed. One window per layout input. GUI thread.
#pragma once

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QUuid>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QMimeData;
class QPushButton;
class QSpinBox;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class MaterialListWindow : public QDialog
{
    Q_OBJECT

public:
    MaterialListWindow(Engine &engine, const QUuid &input, int box, QWidget *parent = nullptr);

    // Rereads the input and refills every widget; closes the window once the input or its
    // layout is gone.
    void refresh();
    void selectBox(int box);
    int currentBox() const; // 0-based, at least 0
    // Runs a function on the layout input, then refreshes.
    void runFunction(const QString &function, const QString &value);

    void addFiles();
    // Files become inputs, then every key is appended to the box's list (the engine refuses
    // keys already there); opens the source popup for inputs made from files. True when at
    // least one key was added.
    bool dropMaterials(const QMimeData *mime);
    void removeCurrent();
    void addInput(const QUuid &key);
    void showItem(int row);
    void moveItem(int from, int to);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString boxValue() const; // the box number, from 1
    void fillInputMenu();

    Engine *m_engine;
    QUuid m_input;
    bool m_updating = false;
    QComboBox *m_box = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_position = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_remove = nullptr;
    QSpinBox *m_fade = nullptr;
    QCheckBox *m_programAsks = nullptr;
    QMenu *m_inputMenu = nullptr;
};

// Raises the input's window, or makes one (deleted on close) under widget's top-level window,
// and switches it to box.
MaterialListWindow *openMaterialListWindow(Engine &engine, const QUuid &input, int box, QWidget *widget);

} // namespace kelm::ui
