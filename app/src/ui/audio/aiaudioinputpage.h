// The "AI" tab of an input's audio settings window: the input's AI switch, its role (microphone or
// background music), the device channels the AI listens to and what the AI stage does right now.
// Every change is an engine function; the widgets follow the engine's signals. GUI thread.
#pragma once

#include <QUuid>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

namespace kelm {
class Engine;
}

namespace kelm::ui {

// "0.0 dB" below 0.05 in size, else a signed value with one decimal ("−3.2 dB" with U+2212, "+6.0 dB").
QString aiSignedDbText(double value);

// The role chooser: a microphone combo box ("None", MIC1 to MIC10) and a music combo box (the
// kinds of the AI audio settings). The role is one value, so choosing in one resets the other.
class AudioRoleBox : public QWidget
{
    Q_OBJECT

public:
    AudioRoleBox(Engine *engine, const QUuid &inputKey, QWidget *parent = nullptr);

private:
    void refresh();
    void applyChoice(QComboBox *combo);

    Engine *m_engine;
    QUuid m_key;
    bool m_loading = false;
    QComboBox *m_mic = nullptr;
    QComboBox *m_bgm = nullptr;
    QString m_signature; // the music kinds the music combo box was built from
};

class AiAudioInputPage : public QWidget
{
    Q_OBJECT

public:
    AiAudioInputPage(Engine *engine, const QUuid &inputKey, QWidget *parent = nullptr);

private:
    void refresh();
    void updateLive();

    Engine *m_engine;
    QUuid m_key;
    bool m_loading = false;
    QCheckBox *m_enabled = nullptr;
    AudioRoleBox *m_role = nullptr;
    QLabel *m_roleHint = nullptr;
    QWidget *m_channelRow = nullptr;
    QComboBox *m_channels = nullptr;
    QLabel *m_channelInfo = nullptr;
    QLabel *m_live = nullptr;
    QLabel *m_path = nullptr;
    int m_channelCount = -1;
};

} // namespace kelm::ui
