// The form that edits a replay session's configuration. On the add-input dialog's replay page it
// gives the AddInput description of a new session; in the configure dialog it sends what the
// operator changed as SetReplayProperty calls. It also shows how long the drive can record and
// how much the session occupies, and deletes the session's recordings. GUI thread.
#pragma once

#include "core/replaystate.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace kelm {
class Engine;
}

namespace kelm::replay {

class ReplayManager;

// "%1:%2:%3" with hours (two digits at least), minutes and seconds.
QString recordableTimeText(qint64 seconds);
// Gigabytes with one decimal below 10 GB, none from there on.
QString sessionSpaceText(qint64 bytes);
// The replay forms' rule for values from the engine: a value no item carries keeps the current item.
void selectItemWithData(QComboBox *box, const QVariant &value);

class ReplaySessionForm : public QWidget
{
    Q_OBJECT

public:
    enum Mode { NewSession = 0, Configure = 1 };

    // Camera sources the disk estimate assumes, at their rate in Mbit/s.
    static constexpr int estimateCameras = 4;
    static constexpr int estimateMbps = 288;

    ReplaySessionForm(Engine &engine, int mode, QWidget *parent = nullptr);
    ~ReplaySessionForm() override;

    // Configure mode takes the session's byte count from the manager; null reads the folder.
    void setManager(ReplayManager *manager);
    void setConfig(const ReplaySessionConfig &config);
    ReplaySessionConfig config() const;
    // The AddInput description, or empty while no folder is chosen.
    QString description() const;
    // Sends the settings that differ from the loaded configuration; the first refusal, or empty.
    QString applyChanges();

    // Selects the folder, adding it to the folder list when it is not there.
    void selectFolder(const QString &path);
    // As a folder chosen by browsing: selected and put at the front of the recent folders.
    void chooseFolder(const QString &path);
    void refreshEstimate();

Q_SIGNALS:
    void changed();

private:
    void buildLayout();
    void browse();
    void configureStorage();
    void deleteAll();
    void showRequirements();
    void showSessionSpace(qint64 bytes);
    QString folderText() const;

    Engine &m_engine;
    int m_mode = NewSession;
    ReplayManager *m_manager = nullptr;
    ReplaySessionConfig m_loaded;
    std::array<QString, replayCameraCount> m_storage{};
    int m_estimateRun = 0;

    QComboBox *m_folder = nullptr;
    QPushButton *m_browse = nullptr;
    QComboBox *m_resolution = nullptr;
    QComboBox *m_frameRate = nullptr;
    QComboBox *m_quality = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_space = nullptr;
    QPushButton *m_deleteAll = nullptr;
    QCheckBox *m_autoDelete = nullptr;
    QComboBox *m_buffer = nullptr;
    QPushButton *m_storageButton = nullptr;
    std::array<QComboBox *, replayCameraCount> m_cameras{};
    QComboBox *m_audioSource = nullptr;
    QComboBox *m_masterChannels = nullptr;
    std::array<QComboBox *, 3> m_effects{};
    std::array<QComboBox *, 3> m_durations{};
    QCheckBox *m_matchSpeed = nullptr;
};

} // namespace kelm::replay
