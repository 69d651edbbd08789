// The capture source dialogs: sound (an input device, one program's sound or the whole system
// sound) and camera (device, format and an optional sound device). Embedded they are pages of the
// add-input dialog without buttons; standalone they are modal with OK and Cancel. The device lists
// are read once, when the dialog is built. GUI thread.
#pragma once

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QWidget;

namespace kelm::ui {

QDialogButtonBox *okCancelButtons(QDialog *dialog);
// firstText with empty data, then one item per audio input device (description, id).
void fillAudioInputDevices(QComboBox *box, const QString &firstText);

class AudioInputDialog : public QDialog
{
    Q_OBJECT

public:
    AudioInputDialog(QWidget *parent, bool embedded);

    QString inputDescription() const;
    bool hasChoice() const;

Q_SIGNALS:
    void deviceChanged();

private:
    void fillApplications();
    void updateDeviceRows();

    QFormLayout *m_form = nullptr;
    QComboBox *m_device = nullptr;
    QLabel *m_format = nullptr;
    QComboBox *m_applications = nullptr;
    QWidget *m_applicationRow = nullptr;
    QComboBox *m_channels = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

class CameraInputDialog : public QDialog
{
    Q_OBJECT

public:
    CameraInputDialog(QWidget *parent, bool embedded);

    QString inputDescription() const;
    bool hasCamera() const { return m_hasCamera; }
    void refreshFormats();

private:
    QComboBox *m_device = nullptr;
    QComboBox *m_format = nullptr;
    QComboBox *m_audio = nullptr;
    QLabel *m_hint = nullptr;
    bool m_hasCamera = false;
};

} // namespace kelm::ui
