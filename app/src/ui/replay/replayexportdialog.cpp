/*
 * Lets the user choose what to export and how, starts the export through engine functions and
 * shows its progress. The constructor fills the widgets from the replay state and counts the
 * events of the shown channel once. startExport() first stores the settings as properties and then
 * calls the export function, passing only the folder. From there the manager's signals drive the
 * dialog: showProgress() moves the bar and showFinished() reports the result and frees the button
 * for another run.
 */
#include "ui/replay/replayexportdialog.h"

#include "core/engine.h"
#include "core/presetvalues.h"
#include "replay/replayexporter.h"
#include "replay/replaymanager.h"
#include "replay/replaystate.h"
#include "replay/sessionconfig.h"
#include "ui/callenginefunction.h"
#include "ui/replay/replaysessionform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>

namespace kelm::replay {
namespace {

// The names sent as ExportQuality, in the order the combo box shows them; exportQualityLabel()
// supplies the text for each.
const QStringList &exportQualities()
{
    static const QStringList names{QStringLiteral("Avi"), QStringLiteral("MP4High"), QStringLiteral("MP4Medium"),
                                   QStringLiteral("MP4Low")};
    return names;
}

} // namespace

// Any name other than the first three gets the low quality label, an unknown one included. A new
// quality therefore needs its own branch here as well as an entry in exportQualities(). It is a
// free function without tr(), so it names its translation context itself.
QString exportQualityLabel(const QString &quality)
{
    if (quality == QLatin1String("Avi"))
        return QCoreApplication::translate("Replay", "AVI (모션 JPEG, 재압축 없음)");
    if (quality == QLatin1String("MP4High"))
        return QCoreApplication::translate("Replay", "MP4 고화질");
    if (quality == QLatin1String("MP4Medium"))
        return QCoreApplication::translate("Replay", "MP4 중간 화질");
    return QCoreApplication::translate("Replay", "MP4 저화질");
}

ReplayExportDialog::ReplayExportDialog(Engine &engine, QWidget *parent) : ReplayExportDialog(engine, nullptr, parent)
{
}

// The cast leaves m_manager null for a null pointer or an object of another type. The dialog then
// gets no progress or result signals, and the cancel button simply closes it.
ReplayExportDialog::ReplayExportDialog(Engine &engine, QObject *replayManager, QWidget *parent)
    : QDialog(parent), m_engine(engine), m_manager(qobject_cast<ReplayManager *>(replayManager))
{
    setWindowTitle(tr("리플레이 이벤트 내보내기"));
    resize(560, 360);
    const ReplayState &replay = engine.state().replay;
    const ReplayExportOptions &options = replay.exportOptions;

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("내보낼 폴더"), this), 0, 0);
    // Starts as the session's own folder; the choice is not among the stored export options and is
    // passed on with the export call instead.
    m_folder = new QLineEdit(QDir::toNativeSeparators(replay.session.folder), this);
    m_folder->setObjectName(QStringLiteral("exportFolder"));
    grid->addWidget(m_folder, 0, 1);
    auto *browseButton = new QPushButton(tr("찾아보기"), this);
    connect(browseButton, &QPushButton::clicked, this, &ReplayExportDialog::browse);
    grid->addWidget(browseButton, 0, 2);

    grid->addWidget(new QLabel(tr("이름"), this), 1, 0);
    m_name = new QLineEdit(options.name, this);
    m_name->setObjectName(QStringLiteral("exportName"));
    grid->addWidget(m_name, 1, 1, 1, 2);

    grid->addWidget(new QLabel(tr("품질"), this), 2, 0);
    m_quality = new QComboBox(this);
    m_quality->setObjectName(QStringLiteral("exportQuality"));
    // The label is for the user; the item data carries the name that is compared with the stored
    // option and sent to the engine.
    for (const QString &quality : exportQualities())
        m_quality->addItem(exportQualityLabel(quality), quality);
    selectItemWithData(m_quality, options.quality);
    grid->addWidget(m_quality, 2, 1, 1, 2);

    grid->addWidget(new QLabel(tr("오디오 소스"), this), 3, 0);
    m_audioSource = new QComboBox(this);
    m_audioSource->setObjectName(QStringLiteral("exportAudioSource"));
    for (const QString &name : audioSourceNames())
        m_audioSource->addItem(audioSourceLabel(name), name);
    selectItemWithData(m_audioSource, options.audioSource);
    grid->addWidget(m_audioSource, 3, 1, 1, 2);

    grid->addWidget(new QLabel(tr("오디오 채널"), this), 4, 0);
    m_audioChannels = new QComboBox(this);
    m_audioChannels->setObjectName(QStringLiteral("exportAudioChannels"));
    m_audioChannels->addItem(QStringLiteral("2"), 2);
    m_audioChannels->addItem(QStringLiteral("4"), 4);
    selectItemWithData(m_audioChannels, options.audioChannels);
    grid->addWidget(m_audioChannels, 4, 1, 1, 2);

    // The list of the shown channel: B only while the selection is exactly "B".
    const ReplayEventList &list = channelEventList(replay, currentReplayChannel(replay));
    // Selected ids are checked against this set, because the selection may name events the list
    // does not hold. With events 1, 2 and 3 and the selection 2 and 9, the selected count is 1.
    QSet<int> ids;
    int complete = 0;
    for (const ReplayEvent &event : list.events) {
        ids.insert(event.id);
        // An event counts as complete when its out point is not before its in point: in 5000 with
        // out 5000 counts, out 4999 does not. This goes into the figure for exporting everything;
        // the selected figure tests only that the event exists.
        if (event.outMs >= event.inMs)
            ++complete;
    }
    int selected = 0;
    for (const int id : list.selectedIds)
        selected += ids.contains(id) ? 1 : 0;
    grid->addWidget(new QLabel(tr("이벤트"), this), 5, 0);
    auto *which = new QHBoxLayout;
    // Both radio buttons have the dialog as parent, which makes them exclusive, so checking one is
    // enough. The selection is preset when it holds at least one existing event, otherwise the
    // whole list. The figures are not updated while the dialog is open.
    m_selected = new QRadioButton(tr("선택 (%1)").arg(selected), this);
    m_selected->setObjectName(QStringLiteral("exportSelected"));
    m_all = new QRadioButton(tr("모두 (%1)").arg(complete), this);
    m_all->setObjectName(QStringLiteral("exportAll"));
    (selected > 0 ? m_selected : m_all)->setChecked(true);
    which->addWidget(m_selected);
    which->addWidget(m_all);
    which->addStretch(1);
    grid->addLayout(which, 5, 1, 1, 2);

    m_separate = new QCheckBox(tr("이벤트마다 따로 내보내기"), this);
    m_separate->setObjectName(QStringLiteral("exportSeparate"));
    m_separate->setChecked(options.separate);
    grid->addWidget(m_separate, 6, 1, 1, 2);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("exportStatus"));
    m_status->setWordWrap(true);
    auto *bottom = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("exportProgress"));
    // The bar counts in percent; showProgress() converts the numbers of the export to this range.
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_export = new QPushButton(tr("내보내기"), this);
    m_export->setObjectName(QStringLiteral("exportButton"));
    auto *cancelButton = new QPushButton(tr("취소"), this);
    cancelButton->setObjectName(QStringLiteral("exportCancel"));
    bottom->addWidget(m_progress, 1);
    bottom->addWidget(m_export);
    bottom->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_status);
    layout->addStretch(1);
    layout->addLayout(bottom);

    connect(m_export, &QPushButton::clicked, this, &ReplayExportDialog::startExport);
    connect(cancelButton, &QPushButton::clicked, this, &ReplayExportDialog::cancel);
    // The slots do not check who began the export, so they show whatever run the manager reports.
    // Qt drops the connections when the dialog is destroyed.
    if (m_manager) {
        connect(m_manager, &ReplayManager::exportProgress, this, &ReplayExportDialog::showProgress);
        connect(m_manager, &ReplayManager::exportFinished, this, &ReplayExportDialog::showFinished);
    }
}

ReplayExportDialog::~ReplayExportDialog() = default;

// The settings go first because the export call carries only the folder. All five are sent each
// time, changed or not. The first refusal ends the attempt with its message in the status line,
// before any export starts; properties sent before it are not taken back.
void ReplayExportDialog::startExport()
{
    const QStringList properties{
        QStringLiteral("ExportName,") + m_name->text(),
        QStringLiteral("ExportQuality,") + m_quality->currentData().toString(),
        QStringLiteral("ExportAudioSource,") + m_audioSource->currentData().toString(),
        QStringLiteral("ExportAudioChannels,%1").arg(m_audioChannels->currentData().toInt()),
        QStringLiteral("ExportSeparate,") + trueFalseText(m_separate->isChecked()),
    };
    for (const QString &value : properties) {
        const FunctionResult result = ui::callEngineFunction(m_engine, QStringLiteral("SetReplayProperty"), {}, value);
        if (!result.ok) {
            m_status->setText(result.message);
            return;
        }
    }
    const QString function = m_selected->isChecked() ? QStringLiteral("ReplayExportSelectedEvents")
                                                     : QStringLiteral("ReplayExportAllEvents");
    // The folder is trimmed and given forward slashes again, undoing the native form used for
    // display.
    const FunctionResult started =
        ui::callEngineFunction(m_engine, function, {}, QDir::fromNativeSeparators(m_folder->text().trimmed()));
    // The export button has not been disabled yet at this point, so the user can correct the input
    // and try again.
    if (!started.ok) {
        m_status->setText(tr("실패: %1").arg(started.message));
        return;
    }
    // Stays off until showFinished(), so that a second export cannot be started from here while
    // one runs.
    m_export->setEnabled(false);
    m_progress->setValue(0);
    m_status->setText(tr("내보내는 중..."));
}

// Has two meanings. While an export runs it only asks the exporter to stop and leaves the dialog
// open, so that showFinished() can still report the outcome; pressed when none is running, it
// closes the dialog.
void ReplayExportDialog::cancel()
{
    if (m_manager && m_manager->exporter().isRunning()) {
        m_manager->exporter().requestCancel();
        return;
    }
    reject();
}

void ReplayExportDialog::browse()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("내보낼 폴더"), m_folder->text().trimmed(),
                                                             QFileDialog::ShowDirsOnly);
    // An empty result means the user cancelled, and the folder typed before stays.
    if (!folder.isEmpty())
        m_folder->setText(QDir::toNativeSeparators(folder));
}

void ReplayExportDialog::showProgress(int done, int total)
{
    // Whole percent, rounded down: 3 of 8 gives 300 / 8 = 37. A total of zero shows 0 and avoids
    // the division.
    m_progress->setValue(total > 0 ? done * 100 / total : 0);
}

// Sets the bar outright, to 100 on success whatever the last progress was and back to 0 on
// failure. The dialog stays open with the message.
void ReplayExportDialog::showFinished(bool ok, const QString &message)
{
    m_export->setEnabled(true);
    m_progress->setValue(ok ? 100 : 0);
    m_status->setText(ok ? tr("완료: %1").arg(message) : tr("실패: %1").arg(message));
}

} // namespace kelm::replay
