// The audio bus manager: for every input with sound, a row of cells for the master mix and each
// enabled bus; a click toggles that routing through the engine, the last column opens the
// input's bus sends. It follows the engine live. GUI thread.
#pragma once

#include <QDialog>
#include <QList>

class QComboBox;
class QTableWidget;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class AudioBusManagerDialog : public QDialog
{
    Q_OBJECT

public:
    AudioBusManagerDialog(Engine &engine, QWidget *parent = nullptr);
    void refresh();
    void toggleCell(int row, int column);

private:
    Engine &m_engine;
    QComboBox *m_filter = nullptr;
    QTableWidget *m_table = nullptr;
    QList<int> m_busColumns;
    bool m_refreshing = false;
};

// Shows the one bus manager of the process, creating it when none is open.
AudioBusManagerDialog *showAudioBusManager(Engine &engine, QWidget *parent);

} // namespace kelm::ui
