// The shortcuts page of the settings dialog: a table of every binding (keys, MIDI and
// game-controller controls; global rows and the open production's local rows), filters by kind of
// trigger, a key press that finds its row, and adding, editing, duplicating, deleting and
// reordering rows. It edits the dialog's working list and filter mode in place; nothing reaches
// the settings or the engine before the dialog is accepted. GUI thread.
#pragma once

#include "core/settings.h"

#include "ui/recordmodel.h"

#include <QList>
#include <QWidget>
#include <memory>

class QButtonGroup;
class QPushButton;
class QTableView;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class ShortcutsPage : public QWidget
{
    Q_OBJECT

public:
    // Filter modes, the ids of the filter buttons.
    enum Filter : int { AllRows = 0, KeyboardRows = 1, MidiRows = 2, SurfaceRows = 3, JoystickRows = 4 };

    // `shortcuts` and `filter` belong to the settings dialog and outlive the page.
    ShortcutsPage(QList<Shortcut> &shortcuts, int &filter, Engine &engine, QWidget *parent = nullptr);
    ~ShortcutsPage() override;

    // Rebuilds the table from the working list; the selection is left to the caller.
    void refreshShortcutTable();
    // Edits row `row` in the shortcut dialog, or adds a binding for -1; other rows do nothing.
    void editShortcut(int row);
    // Moves the selected row one place up (-1) or down (+1).
    void moveShortcut(int step);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The input column: "<number> <title>", "(없는 입력)" or "미리보기".
    QString inputText(const Shortcut &shortcut) const;
    void applyFilter();
    int selectedRow() const;
    void selectRow(int row);
    void duplicateShortcut();
    void deleteShortcut();
    void startFind();
    void finishFind(const QString &key);

    QList<Shortcut> &m_shortcuts;
    int &m_filter;
    Engine &m_engine;
    QButtonGroup *m_filters = nullptr;
    QTableView *m_table = nullptr;
    RecordTableModel<Shortcut> *m_model = nullptr;
    std::unique_ptr<RowEditor<Shortcut>> m_rows;
    QPushButton *m_find = nullptr;
    bool m_finding = false; // the next key pressed in this window selects its row
};

} // namespace kelm::ui
