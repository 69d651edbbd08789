// The triggers page of the input settings window: the input's triggers in a table and an
// editor line; every change goes to the engine as a trigger function and comes back through
// inputsChanged. GUI thread.
#pragma once

#include "core/inputtrigger.h"

#include <QUuid>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

namespace kelm {
class Engine;
}

namespace kelm::ui {

// How a trigger's target reads: "미리보기", "<n> <title>" for an input of the production named by
// number or key, else "<text> 입력".
QString triggerInputText(const Engine &engine, const QString &input);

class TriggersTab : public QWidget
{
    Q_OBJECT

public:
    TriggersTab(Engine &engine, const QUuid &key, QWidget *parent = nullptr);
    ~TriggersTab() override;

    void refresh();
    // The trigger the editor line describes, as definition text.
    QString editorDefinition() const;

private:
    void loadRow(int row);
    void updateEditor();
    void setChosenFunction(const QString &name);
    void pickFunction();
    void add();
    void edit();
    void remove();
    void move(int direction);
    void checkChanged(QTableWidgetItem *item);
    int currentRow() const;
    const InputTrigger *storedTrigger(int row) const;

    Engine &m_engine;
    QUuid m_key;
    QString m_keyText;
    bool m_loading = false;
    QString m_function = QStringLiteral("Fade");

    QTableWidget *m_table = nullptr;
    QComboBox *m_event = nullptr;
    QPushButton *m_functionButton = nullptr;
    QComboBox *m_input = nullptr;
    QSpinBox *m_duration = nullptr;
    QSpinBox *m_delay = nullptr;
    QLabel *m_valueLabel = nullptr;
    QLineEdit *m_value = nullptr;
    QComboBox *m_mix = nullptr;
    QLabel *m_timeLabel = nullptr;
    QSpinBox *m_time = nullptr;
    QLabel *m_message = nullptr;
};

} // namespace kelm::ui
