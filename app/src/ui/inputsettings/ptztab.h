// The "PTZ" page of the input settings dialog: binds a pan-tilt-zoom camera to the input (device
// type and address), drives it by hand (eight directions, home, zoom) at the chosen speeds, stores
// the speeds and the preview image option on the input, and makes and updates PTZ virtual inputs.
// It keeps no PTZ state: settings go through "SetInputControlProperty", camera actions through the
// PTZ functions, and it reloads on the engine's inputsChanged. A move or zoom runs while its button
// is held: letting go, losing focus, hiding and closing the tab all stop it. GUI thread.
#pragma once

#include <QPointer>
#include <QUuid>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class PtzTab : public QWidget
{
    Q_OBJECT

public:
    PtzTab(Engine *engine, const QUuid &inputKey, QWidget *parent = nullptr);
    ~PtzTab() override;

    void refresh();
    // (Re)opens the camera of this input through the PTZ manager and shows the outcome.
    void connectDevice();
    void setControlProperty(const QString &property, const QString &value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildPad();
    void runCameraFunction(const QString &function, const QString &value);
    void startHeld(const QString &function, const QString &stopFunction, const QSlider *speed);
    // Sends the stop of the move or zoom in progress, if any.
    void stopHeld();

    QPointer<Engine> m_engine;
    QUuid m_key;
    QString m_keyText;
    bool m_loading = false;
    QString m_heldStop; // the stop function owed to the camera; empty when nothing moves

    QComboBox *m_device = nullptr;
    QLabel *m_addressLabel = nullptr;
    QLineEdit *m_address = nullptr;
    QPushButton *m_connect = nullptr;
    QLabel *m_status = nullptr;
    QWidget *m_pad = nullptr;
    QSlider *m_speed = nullptr;
    QSlider *m_zoomSpeed = nullptr;
    QPushButton *m_createVirtual = nullptr;
    QPushButton *m_updateVirtual = nullptr;
    QCheckBox *m_alwaysPreview = nullptr;
};

} // namespace kelm::ui
