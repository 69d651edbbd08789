// The network settings of an existing Stream input: type, address, buffering, SRT options,
// audio track, decoder and the address to listen on. It never writes the input record: OK sends
// one SetStreamProperty per changed field, in a fixed order, and shows the failures together.
// Modal, GUI thread.
#pragma once

#include "ui/addinput/streamfields.h"

#include <QDialog>
#include <QUuid>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class StreamSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    StreamSettingsDialog(Engine &engine, const QUuid &key, QWidget *parent = nullptr);

    void updateRows();
    // Sends what differs from the input's settings at this moment; failures in one warning box.
    void apply();

private:
    void sendIfChanged(const QString &property, const QString &text, const QString &stored, QStringList *failures);
    void setRowShown(QWidget *field, bool shown);

    Engine &m_engine;
    QUuid m_key;
    QFormLayout *m_form = nullptr;
    QComboBox *m_type = nullptr;
    QLineEdit *m_url = nullptr;
    QSpinBox *m_buffer = nullptr;
    QCheckBox *m_lowLatency = nullptr;
    SrtFields m_srt;
    QComboBox *m_audioTrack = nullptr;
    QCheckBox *m_hardwareDecoder = nullptr;
    QLineEdit *m_bindAddress = nullptr;
};

} // namespace kelm::ui
