// The session form's disk side: the recordable time and the session's size, the per-camera
// storage drives, deleting the session's recordings, and the system requirements.
#include "ui/replay/replaysessionform.h"

#include "core/engine.h"
#include "replay/replaymanager.h"
#include "replay/replayreader.h"
#include "replay/replaysessionfile.h"
#include "ui/callenginefunction.h"
#include "ui/uilog.h"
#include "platform/threadguard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStorageInfo>
#include <QThreadPool>
#include <QVBoxLayout>

namespace kelm::replay {

// Hours are not wrapped into days, and the minutes are what remains after whole hours: 3725
// seconds give 1 hour, 62 - 60 = 2 minutes and 5 seconds, so "01:02:05".
QString recordableTimeText(qint64 seconds)
{
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 - 60 * hours;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Counts decimal gigabytes of 1e9 bytes. The byte count, not the rounded text, picks the
// precision: 2,500,000,000 gives "2.5", 9,960,000,000 gives "10.0" and 12,600,000,000 gives "13".
QString sessionSpaceText(qint64 bytes)
{
    return QString::number(double(bytes) / 1e9, 'f', bytes < 10'000'000'000LL ? 1 : 0);
}

// Updates the recordable time at once. The session size is immediate only without a folder or from
// the manager; otherwise a pool thread reads it and the old text stays until the result arrives.
void ReplaySessionForm::refreshEstimate()
{
    // Counted up before any return, so clearing the folder or switching to the manager's figure
    // also invalidates a reading still under way.
    ++m_estimateRun;
    const QString folder = folderText();
    if (folder.isEmpty()) {
        m_time->setText(tr("카메라 %1대 @ %2 Mbps 기준 녹화 가능 시간").arg(estimateCameras).arg(estimateMbps));
        m_space->setText(tr("이 세션이 쓰는 디스크 공간 %1 GB").arg(QStringLiteral("0")));
        m_deleteAll->setEnabled(false);
        return;
    }
    const qint64 seconds = recordSecondsForRate(folder, estimateCameras, estimateMbps);
    m_time->setText(tr("카메라 %1대 @ %2 Mbps 기준 녹화 가능 시간 %3")
                        .arg(estimateCameras)
                        .arg(estimateMbps)
                        .arg(recordableTimeText(seconds)));
    // Deleting is blocked while the engine records. The state is sampled here, so the button
    // follows it only when the estimate is refreshed.
    m_deleteAll->setEnabled(!m_engine.state().replay.recording);
    if (m_mode == Configure && m_manager) {
        showSessionSpace(m_manager->sessionBytes());
        return;
    }
    // Reading a session's index can take a while: off the GUI thread, and only the newest
    // reading is shown.
    QPointer<ReplaySessionForm> self(this);
    // The worker keeps its own copy of the number. If it started as run 3 and the folder changed
    // meanwhile, m_estimateRun is 4 and its result is dropped.
    const int run = m_estimateRun;
    QThreadPool::globalInstance()->start(platform::guarded(lcUi(), "replay disk check", [self, run, folder] {
        ReplayReader reader(folder);
        reader.rescan();
        const qint64 bytes = reader.totalBytes();
        // The result is posted to the application object's thread, since widgets may be touched
        // only there. The form may be gone by then, so the QPointer is tested in the posted call,
        // not in the worker.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [self, run, bytes] {
                if (self && self->m_estimateRun == run)
                    self->showSessionSpace(bytes);
            });
    }));
}

void ReplaySessionForm::showSessionSpace(qint64 bytes)
{
    m_space->setText(tr("이 세션이 쓰는 디스크 공간 %1 GB").arg(sessionSpaceText(bytes)));
}

// Works on local combo boxes and copies them into m_storage only after OK, so cancelling changes
// nothing and emits nothing. In Configure mode the engine learns of the new drives later, through
// applyChanges().
void ReplaySessionForm::configureStorage()
{
    QDialog dialog(this);
    dialog.setWindowTitle(tr("저장소 구성"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *note = new QLabel(tr("선택한 드라이브의 '%1' 폴더에 녹화합니다. 비슷한 크기의 드라이브에 카메라를 고르게 "
                               "나누는 것이 좋습니다.")
                                .arg(QCoreApplication::applicationName().toLower() + QStringLiteral("replay")),
                            &dialog);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto *grid = new QGridLayout;
    std::array<QComboBox *, replayCameraCount> drives{};
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (int n = 0; n < replayCameraCount; ++n) {
        grid->addWidget(new QLabel(tr("카메라 %1").arg(n + 1), &dialog), n, 0);
        auto *drive = new QComboBox(&dialog);
        drive->setObjectName(QStringLiteral("storageCamera%1").arg(n + 1));
        // The first item has an empty path, meaning the session folder itself; applyChanges()
        // sends it as "Session".
        drive->addItem(tr("세션"), QString());
        for (const QStorageInfo &volume : volumes) {
            if (volume.isValid() && volume.isReady() && !volume.isReadOnly())
                drive->addItem(QStringLiteral("%1 (%2 GB)")
                                   .arg(QDir::toNativeSeparators(volume.rootPath()))
                                   .arg(volume.bytesAvailable() / 1'000'000'000LL),
                               volume.rootPath());
        }
        // A stored drive that is not in the list, for example because it is unmounted or read-only
        // now, shows as the session entry. Accepting the dialog then stores that entry.
        const int found = drive->findData(m_storage[size_t(n)]);
        drive->setCurrentIndex(found >= 0 ? found : 0);
        drives[size_t(n)] = drive;
        grid->addWidget(drive, n, 1);
    }
    layout->addLayout(grid);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return;
    for (int n = 0; n < replayCameraCount; ++n)
        m_storage[size_t(n)] = drives[size_t(n)]->currentData().toString();
    Q_EMIT changed();
}

// Asks first, then takes one of two ways. In Configure mode the engine does the deletion through
// DeleteAll; for a new session the form works on the files in the chosen folder directly.
void ReplaySessionForm::deleteAll()
{
    const QString folder = folderText();
    if (folder.isEmpty())
        return;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("모두 삭제"),
        tr("이 세션 폴더의 영상·음성·이벤트를 모두 지울까요?\n%1\n\n음악·태그 같은 리플레이 설정은 남습니다.")
            .arg(QDir::toNativeSeparators(folder)),
        QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    QString message;
    if (m_mode == Configure) {
        const FunctionResult result =
            ui::callEngineFunction(m_engine, QStringLiteral("SetReplayProperty"), {}, QStringLiteral("DeleteAll,True"));
        if (!result.ok)
            message = result.message;
    } else {
        deleteRecordingFiles(folder, &message);
        // The events point into the deleted recordings; the options of the session file stay.
        ReplayState session;
        // Only the folder is set before opening. Saving happens only if the open succeeded, so a
        // folder without a usable session file does not get one here.
        session.session.folder = folder;
        if (openSessionFile(session)) {
            for (ReplayEventList &list : session.lists) {
                list.events.clear();
                list.selectedIds.clear();
            }
            // With every list emptied no event holds an id any more, so numbering can start again
            // from 0.
            session.nextEventId = 0;
            saveSessionFile(session);
        }
    }
    if (!message.isEmpty())
        QMessageBox::warning(this, tr("모두 삭제"), message);
    // Runs after a failure too, so that the figures show what is really left on the drive.
    refreshEstimate();
}

void ReplaySessionForm::showRequirements()
{
    QMessageBox::information(this, tr("인스턴트 리플레이 시스템 요구 사항"),
                             tr("· 리플레이 녹화 전용 SSD (카메라마다 1080p59.94 HQ 약 5~10 MB/s)\n"
                                "· 카메라 4대 이상이면 8코어 이상 CPU (JPEG 프레임 인코딩)\n"
                                "· 녹화 형식은 모든 카메라 소스와 같아야 합니다\n"
                                "· 리플레이와 멀티코더는 동시에 녹화할 수 없습니다"));
}

} // namespace kelm::replay
