// The small "play by ID" dialog of the replay panel: the operator types event IDs and plays
// them on the replay channel, or straight to the output. The engine reads the IDs; the dialog
// only hands over the text as typed. GUI thread.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kelm {
class Engine;
}

namespace kelm::replay {

class ReplayPlayByIdDialog : public QDialog
{
    Q_OBJECT

public:
    ReplayPlayByIdDialog(Engine &engine, QWidget *parent = nullptr);
    ~ReplayPlayByIdDialog() override;

    QLineEdit *idEdit() const { return m_ids; }
    QLabel *statusLabel() const { return m_status; }
    QPushButton *playButton() const { return m_play; }
    QPushButton *playToOutputButton() const { return m_playToOutput; }

private:
    // Closes as accepted when the engine takes the IDs; else shows its refusal and stays open.
    void play(const QString &function);

    Engine &m_engine;
    QLineEdit *m_ids = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_play = nullptr;
    QPushButton *m_playToOutput = nullptr;
};

} // namespace kelm::replay
