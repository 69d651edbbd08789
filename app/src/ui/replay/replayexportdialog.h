// The export of replay events into files: destination, name, format and sound, the selected or
// all events of the shown list. The choices are stored as replay properties, the export runs in
// the replay engine, and the dialog follows its progress until the manager reports the end.
// Shown without blocking; closing it leaves a running export alone. GUI thread.
#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace kelm {
class Engine;
}

namespace kelm::replay {

class ReplayManager;

// The label of an export quality ("Avi", "MP4High", "MP4Medium", "MP4Low"), context "Replay".
QString exportQualityLabel(const QString &quality);

class ReplayExportDialog : public QDialog
{
    Q_OBJECT

public:
    // replayManager: the replay manager whose export signals the dialog follows; null shows no
    // progress and makes cancel close the dialog.
    ReplayExportDialog(Engine &engine, QObject *replayManager, QWidget *parent = nullptr);
    explicit ReplayExportDialog(Engine &engine, QWidget *parent = nullptr);
    ~ReplayExportDialog() override;

private:
    void startExport();
    void cancel();
    void browse();
    void showProgress(int done, int total);
    void showFinished(bool ok, const QString &message);

    Engine &m_engine;
    QPointer<ReplayManager> m_manager;
    QLineEdit *m_folder = nullptr;
    QLineEdit *m_name = nullptr;
    QComboBox *m_quality = nullptr;
    QComboBox *m_audioSource = nullptr;
    QComboBox *m_audioChannels = nullptr;
    QRadioButton *m_selected = nullptr;
    QRadioButton *m_all = nullptr;
    QCheckBox *m_separate = nullptr;
    QPushButton *m_export = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_status = nullptr;
};

} // namespace kelm::replay
