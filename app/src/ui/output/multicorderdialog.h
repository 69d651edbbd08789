// The multi-corder's control window: format and encoder settings, sound, folder and the sources
// to record (the four outputs and the inputs), start and stop, and per source the elapsed time,
// dropped frames and folder of the running or last run. Every change is written to the engine's
// outputs document and stored at once. Modeless; GUI thread.
#pragma once

#include "core/outputsconfig.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

class QCheckBox;
class QComboBox;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class MultiCorderDialog : public QDialog
{
    Q_OBJECT

public:
    // outputManager: the media::OutputManager whose figures the table shows; null when there is none.
    MultiCorderDialog(Engine *engine, QObject *outputManager, QWidget *parent);

private:
    void saveSettings();
    void selectFormat(const QString &format);
    void rebuildTable();
    void onItemChanged(QTableWidgetItem *item);
    void onShowUnsupportedToggled(bool checked);
    void changeFolder();
    void toggleRunning();
    void refreshStatus();
    QString folder() const;

    Engine *m_engine;
    QPointer<QObject> m_outputManager;
    OutputsConfig::MultiCorder m_settings;
    QList<QPushButton *> m_formatButtons;
    bool m_loading = false;
    QTimer m_timer;

    QPushButton *m_start = nullptr;
    QStackedWidget *m_pages = nullptr;
    QComboBox *m_bitrate = nullptr;
    QComboBox *m_profile = nullptr;
    QCheckBox *m_hardware = nullptr;
    QComboBox *m_audioBitrate = nullptr;
    QComboBox *m_quality = nullptr;
    QComboBox *m_codec = nullptr;
    QComboBox *m_videoQuality = nullptr;
    QComboBox *m_audio = nullptr;
    QPushButton *m_wav = nullptr;
    QCheckBox *m_ndiOriginal = nullptr;
    QTableWidget *m_table = nullptr;
    QCheckBox *m_showUnsupported = nullptr;
    QPushButton *m_changeFolder = nullptr;
    QMetaObject::Connection m_itemChanged;
};

} // namespace kelm::ui
