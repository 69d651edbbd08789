// The performance page of the settings dialog: the graphics adapter in use, the capture, NDI
// discovery and status bar options, and a block of advanced options shown only in advanced
// mode. Of the advanced options only the process priority acts; the page says which. GUI thread.
#pragma once

#include <QList>
#include <QScrollArea>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;

namespace kelm {
struct Settings;
}

namespace kelm::ui {

class PerformanceSettingsPage : public QScrollArea
{
    Q_OBJECT

public:
    static const QStringList displayMethods;
    static const QStringList priorityNames;

    explicit PerformanceSettingsPage(QWidget *parent = nullptr);

    void loadFrom(const Settings &settings);
    void storeInto(Settings &settings) const;
    // Everything of the advanced block, in order; the settings dialog shows them in advanced mode.
    QList<QWidget *> advancedWidgets() const { return m_advancedWidgets; }

private:
    void addAdvancedRow(QFormLayout *form, const QString &label, QWidget *field);
    QCheckBox *addAdvancedCheck(QFormLayout *form, const QString &text);
    void showAdapterHelp();

    QLineEdit *m_renderer = nullptr;
    QLineEdit *m_ndiExtraIps = nullptr;
    QLineEdit *m_ndiGroups = nullptr;
    QCheckBox *m_lowLatencyCapture = nullptr;
    QCheckBox *m_highInputMode = nullptr;
    QCheckBox *m_ndiThumbnails = nullptr;
    QCheckBox *m_disableWindowsUpdate = nullptr;
    QCheckBox *m_gpuCpuAlerts = nullptr;
    QCheckBox *m_statusNetwork = nullptr;
    QList<QCheckBox *> m_advancedChecks; // in the order of the settings they edit
    QComboBox *m_displayMethod = nullptr;
    QComboBox *m_renderAdapter = nullptr;
    QComboBox *m_outputFormat = nullptr;
    QComboBox *m_videoRenderer = nullptr;
    QComboBox *m_previewSkip = nullptr;
    QComboBox *m_priority = nullptr;
    QSpinBox *m_clockAdjust = nullptr;
    QList<QWidget *> m_advancedWidgets;
};

} // namespace kelm::ui
