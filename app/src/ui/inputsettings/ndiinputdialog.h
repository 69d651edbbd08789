// The settings window of one NDI input: which source it receives and how the reception goes
// (state, picture and sound format, frame counts, address, tally, reconnections), a change of
// source by discovered name, typed name or sender address, and the four receive options. Every
// change is an engine function; discovery and the receiver are read through their locked
// accessors. Also the NDI entries of an NDI input's tile menu. Non-modal; at most one window per
// input. GUI thread.
#pragma once

#include <QDialog>
#include <QUuid>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QTimer;

namespace kelm {
class Engine;
struct InputItem;
} // namespace kelm

namespace kelm::ui {

class NdiInputDialog : public QDialog
{
    Q_OBJECT

public:
    NdiInputDialog(Engine &engine, const QUuid &inputKey, QWidget *parent = nullptr);
    ~NdiInputDialog() override;

private:
    void applySource();
    void refillSources();
    void updateStatus();
    void setFlag(const QString &function, bool on);
    // The source name, else the address; empty when the input is gone.
    QString displayedSource() const;

    Engine &engine;
    const QUuid inputKey;
    QComboBox *m_source = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_detail = nullptr;
    QCheckBox *m_lowBandwidth = nullptr;
    QCheckBox *m_audioOnly = nullptr;
    QCheckBox *m_audio = nullptr;
    QCheckBox *m_lowLatency = nullptr;
    QString m_refusal; // why the typed source was refused; kept until the text is edited
    QTimer *m_timer = nullptr; // the status, every 500 ms
};

// Opens the input's window, or brings the open one to the front.
NdiInputDialog *openNdiInputDialog(Engine &engine, const QUuid &inputKey, QWidget *parentWindow);

// The tile menu of an NDI input, a child of widget that the caller shows and owns.
QMenu *ndiInputMenu(QWidget *widget, Engine &engine, const InputItem &input);

// The input settings window's page of an NDI input: the way to its NDI window.
QWidget *makeNdiSettingsPage(Engine &engine, const QUuid &inputKey);

} // namespace kelm::ui
