/*
 * Builds the tabs once, then fills them by polling: the timer, the refresh button, the reset
 * button and a newly set output manager all end in refresh, which reads its sources again and
 * rewrites the tables. Rows are gathered as string lists and handed to fillStatisticsTable, which
 * reuses the existing cells. refresh builds the overview and the recording row itself,
 * collectOutputRows adds the rows of the outputs to the same lists, and refreshVision handles the
 * last tab. The source pointers are borrowed and tested for null before use. A reset leaves the
 * engine's counters alone: it stores their present values in audioBaseline, which later refreshes
 * subtract.
 */
#include "ui/settings/statisticsdialog.h"

#include "audio/audioengine.h"
#include "core/engine.h"
#include "media/outputs/outputmanager.h"
#include "media/outputs/recorder.h"
#include "render/renderengine.h"
#include "ui/settings/statisticsrows.h"
#include "vision/aicameramanager.h"
#include "vision/visionservice.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kelm::ui {

namespace {

// Frames per second, used to turn the fill of a sound buffer into milliseconds.
constexpr int kSampleRate = 48000;

// The table starts with no rows; its column count comes from the headers, so a row given to it
// later must have its texts in the same order and number. Users can neither edit nor select cells,
// since the next refresh would overwrite whatever they typed.
QTableWidget *makeStatisticsTable(const QStringList &headers, QWidget *parent)
{
    auto *table = new QTableWidget(0, int(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    return table;
}

// Reuses the cells' items: a steady table allocates nothing from refresh to refresh.
void setStatisticsRow(QTableWidget *table, int row, const QStringList &texts)
{
    // The table owns an item once setItem has taken it. Cells to the right of the last text are
    // not touched and would keep old content, so a row needs a text for each column, an empty one
    // where there is nothing to show.
    for (int column = 0; column < texts.size(); ++column) {
        if (QTableWidgetItem *item = table->item(row, column))
            item->setText(texts.at(column));
        else
            table->setItem(row, column, new QTableWidgetItem(texts.at(column)));
    }
}

void fillStatisticsTable(QTableWidget *table, const QList<QStringList> &rows)
{
    // The row count has to be set first: item() finds nothing and setItem() has no effect outside
    // the table. Going from five rows to three deletes the items of the last two, and growing adds
    // empty rows that setStatisticsRow then fills.
    table->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        setStatisticsRow(table, row, rows.at(row));
}

} // namespace

StatisticsDialog::StatisticsDialog(Engine *engine, RenderEngine *renderEngine, media::AudioEngine *audioEngine,
                                   media::Recorder *recorder, QWidget *parent)
    : QDialog(parent)
    , engine(engine)
    , renderEngine(renderEngine)
    , audioEngine(audioEngine)
    , recorder(recorder)
{
    // Object names give style sheets and findChild a stable handle that does not change with the
    // translated titles.
    setObjectName(QStringLiteral("statisticsDialog"));
    setWindowTitle(tr("통계"));
    resize(900, 360);
    auto *column = new QVBoxLayout(this);
    auto *tabs = new QTabWidget(this);
    column->addWidget(tabs, 1);

    overviewTable = makeStatisticsTable({tr("입력"), tr("소스 드롭"), tr("렌더러 드롭"), tr("재동기"), tr("대기열"),
                                         tr("비디오"), tr("오디오")},
                                        tabs);
    overviewTable->setObjectName(QStringLiteral("overviewTable"));
    tabs->addTab(overviewTable, tr("개요"));
    srtTable = makeStatisticsTable({tr("연결", "SRT statistics column: the connection"), tr("시간"), tr("대역폭"),
                                    tr("패킷 손실"), tr("총 데이터"), tr("RTT(ms)")},
                                   tabs);
    srtTable->setObjectName(QStringLiteral("srtTable"));
    tabs->addTab(srtTable, tr("SRT"));
    encoderTable = makeStatisticsTable(
        {tr("이름"), tr("소스"), tr("오디오"), tr("해상도"), tr("코덱"), tr("FPS"), tr("드롭 프레임")}, tabs);
    encoderTable->setObjectName(QStringLiteral("encoderTable"));
    tabs->addTab(encoderTable, tr("인코더"));
    // Held in a local, unlike the other four tables, because refresh does not write to it; its
    // parent widget owns it.
    QTableWidget *omtTable = makeStatisticsTable(
        {tr("이름"), tr("대역폭(mbps)"), tr("FPS"), tr("드롭 프레임"), tr("프레임당 처리 시간")}, tabs);
    omtTable->setObjectName(QStringLiteral("omtTable"));
    tabs->addTab(omtTable, tr("OMT"));

    auto *visionPage = new QWidget(tabs);
    auto *visionColumn = new QVBoxLayout(visionPage);
    visionColumn->setContentsMargins(0, 4, 0, 0);
    visionSummary = new QLabel(visionPage);
    visionSummary->setObjectName(QStringLiteral("visionSummary"));
    visionSummary->setWordWrap(true);
    visionColumn->addWidget(visionSummary);
    visionTable = makeStatisticsTable(
        {tr("입력"), tr("상태"), tr("방식"), tr("분석 fps"), tr("프레임당 ms"), tr("드롭"), tr("사람")}, visionPage);
    visionTable->setObjectName(QStringLiteral("visionTable"));
    visionColumn->addWidget(visionTable, 1);
    tabs->addTab(visionPage, tr("AI 비전"));

    auto *bottom = new QHBoxLayout;
    auto *refreshButton = new QPushButton(tr("새로 고침"), this);
    refreshButton->setObjectName(QStringLiteral("statisticsRefresh"));
    auto *resetButton = new QPushButton(tr("초기화"), this);
    resetButton->setObjectName(QStringLiteral("statisticsReset"));
    bottom->addWidget(refreshButton);
    bottom->addWidget(resetButton);
    bottom->addStretch();
    auto *note = new QLabel(tr("SRT 패킷 손실·RTT와 OMT는 측정하지 않습니다."), this);
    note->setStyleSheet(QStringLiteral("color: #8d959e;"));
    bottom->addWidget(note);
    column->addLayout(bottom);

    // Connected after the tables and the summary label exist, as refresh writes to them without a
    // null check.
    connect(refreshButton, &QPushButton::clicked, this, &StatisticsDialog::refresh);
    connect(resetButton, &QPushButton::clicked, this, &StatisticsDialog::resetCounters);
    refreshTimer.setInterval(1000);
    connect(&refreshTimer, &QTimer::timeout, this, &StatisticsDialog::refresh);
    refreshTimer.start();
    // Fills the tables now instead of leaving them empty for the first second. No output manager
    // is set yet, so this pass shows no stream, multi-corder or SRT rows.
    refresh();
}

// Widgets go with their parent and the timer stops as a member; the engines, the recorder and the
// output manager are not deleted here. They have to outlive the dialog or at least its last
// refresh.
StatisticsDialog::~StatisticsDialog() = default;

// Null is accepted and removes the output rows again, since collectOutputRows then returns early.
void StatisticsDialog::setOutputManager(media::OutputManager *manager)
{
    outputManager = manager;
    refresh();
}

// Rebuilds all rows from current values, so an input or output that has gone leaves no stale row.
// It keeps no state between calls apart from the baseline that resetCounters stores.
void StatisticsDialog::refresh()
{
    // Indexed by input key so that the loop over the inputs finds its record directly, without
    // searching the mixer's list for each one.
    QHash<QUuid, audio::InputAudioStats> audioByInput;
    if (audioEngine) {
        for (const audio::InputAudioStats &stats : audioEngine->mixer().statistics())
            audioByInput.insert(stats.input, stats); // a later record of a key wins
    }

    QList<QStringList> overview;
    if (renderEngine) {
        overview.append({QStringLiteral("Output"), QStringLiteral("0"), QString::number(renderEngine->droppedFrames()),
                         QStringLiteral("0"), QStringLiteral("0"),
                         tr("%1 fps · 렌더 %2 ms")
                             .arg(renderEngine->measuredFps(), 0, 'f', 2)
                             .arg(renderEngine->renderMs(), 0, 'f', 1),
                         QString()});
    }
    if (engine) {
        int number = 0;
        for (const InputItem &input : engine->state().inputs) {
            // Counting before the type test keeps the numbers equal to the position in the
            // production. If only the second and fourth inputs are videos, their rows read 2 and
            // 4, not 1 and 2.
            ++number; // every input counts, shown or not
            if (input.type != InputKind::Video)
                continue;
            // Stays empty when the mixer has no record for this input or there is no audio engine.
            QString audioCell;
            const auto stats = audioByInput.constFind(input.key);
            if (stats != audioByInput.constEnd()) {
                // value() yields zeros for an input that was not in the mixer at the reset, so its
                // counts are shown from their own start. Without any reset the same zeros apply to
                // all inputs.
                const AudioCounterBase base =
                    audioBaseline ? audioBaseline->value(input.key) : AudioCounterBase();
                // The fill is widened to 64 bits before the multiplication so that the product
                // cannot overflow an int. 2400 frames give 2400 * 1000 / 48000 = 50 ms; the
                // division drops fractions, so 2430 frames also show 50. With 130 underruns now
                // and 100 in the baseline, the cell shows 30.
                audioCell = tr("%1/%2 ms 드롭: %3/%4 리샘플: 0/0")
                                .arg(qint64(stats->fill) * 1000 / kSampleRate)
                                .arg(50)
                                .arg(stats->underruns - base.underrunFrames)
                                .arg(stats->dropped - base.droppedFrames);
            }
            overview.append({QStringLiteral("%1 %2").arg(number).arg(input.title), QStringLiteral("0"),
                             QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                             input.playing ? tr("재생 중") : tr("일시정지"), audioCell});
        }
    }
    fillStatisticsTable(overviewTable, overview);

    QList<QStringList> encoderRows;
    QList<QStringList> srtRows;
    if (recorder) {
        // An empty row means there is no recording to report and must be left out, or the table
        // would show a blank line.
        const QStringList row =
            statistics::recordingRow(recorder->isRecording(), recorder->currentInfo(), recorder->settings.displayOutputSize);
        if (!row.isEmpty())
            encoderRows.append(row);
    }
    // Appends behind the recording row, which therefore stays first in the encoder table.
    collectOutputRows(encoderRows, srtRows);
    fillStatisticsTable(encoderTable, encoderRows);
    fillStatisticsTable(srtTable, srtRows);
    refreshVision();
}

// Works only on the lists passed in and leaves the tables to the caller. The engine is needed as
// well as the manager, because qualities, formats and SRT settings come from its configuration.
void StatisticsDialog::collectOutputRows(QList<QStringList> &encoderRows, QList<QStringList> &srtRows) const
{
    if (!outputManager || !engine)
        return;
    const Settings &settings = engine->settings();
    const OutputsConfig &config = settings.outputs;
    const QString resolution = statistics::resolutionText(settings.displayOutputSize);
    // Channels that are off are asked too; appendStreamRows drops them. The index stays zero-based
    // here and becomes a one-based number in the row's name.
    for (int channel = 0; channel < streamChannelCount; ++channel)
        statistics::appendStreamRows(channel, outputManager->streamInfo(channel), config.streamQuality(channel),
                                     encoderRows, srtRows);
    for (const media::MultiCorderRow &row : outputManager->multiCorderStatus())
        statistics::appendMultiCorderRow(row, config.multiCorder.format, resolution, encoderRows);
    for (int output = 0; output < srtOutputCount; ++output) {
        // The running test has to be made here, since appendSrtOutputRows adds its rows
        // unconditionally.
        if (engine->state().srtOutputs[size_t(output)].running)
            statistics::appendSrtOutputRows(output, config.net[size_t(output)], resolution, encoderRows, srtRows);
    }
}

void StatisticsDialog::refreshVision()
{
    // Looked up on each refresh and not stored, so the page follows a service that appears or goes
    // while the window is open.
    const vision::VisionService *service = vision::VisionService::instance();
    if (!service) {
        visionSummary->setText(tr("AI 비전이 이 실행에 없습니다."));
        visionTable->setRowCount(0);
        return;
    }
    // One copy of the status feeds both the summary and the rows below, so their figures belong
    // together.
    const vision::VisionStatus status = service->status();
    const auto decimal = [](double value, int decimals) { return QString::number(value, 'f', decimals); };
    switch (service->state()) {
    case vision::VisionService::Idle:
        visionSummary->setText(tr("AI 비전: 분석하는 입력 없음"));
        break;
    case vision::VisionService::Starting:
        visionSummary->setText(tr("AI 비전: 준비 중…"));
        break;
    case vision::VisionService::Ready:
        // The first call fills %1 to %5 in a single pass, and the second puts the dropped count
        // into %6. The label before the busy figure depends on the backend: a name starting with
        // "CPU", in capitals, is labelled as analysis time, any other as GPU time.
        visionSummary->setText(tr("AI 비전: %1 · CPU %2 % · %3 %4 % · 프레임당 %5 ms · 드롭 %6")
                                   .arg(status.backend, decimal(status.cpuPercent, 1),
                                        status.backend.startsWith(QLatin1String("CPU")) ? tr("분석 시간")
                                                                                        : tr("GPU 사용 시간"),
                                        decimal(status.busyPercent, 1), decimal(status.msPerFrame, 1))
                                   .arg(status.dropped));
        break;
    case vision::VisionService::Unavailable:
        visionSummary->setText(tr("AI 비전을 쓸 수 없습니다: %1").arg(status.error));
        break;
    default:
        visionSummary->clear();
        break;
    }
    // Indexed by the numeric camera state, so the order must follow that enumeration; a state
    // inserted in the middle would shift the texts after it. QT_TR_NOOP only marks the texts for
    // translation, and tr() below translates them.
    static const char *const stateNames[] = {
        QT_TR_NOOP("꺼짐"),          QT_TR_NOOP("준비하는 중"),  QT_TR_NOOP("런타임 없음"), QT_TR_NOOP("사람 찾는 중"),
        QT_TR_NOOP("추적 중"),       QT_TR_NOOP("방송 중 고정"), QT_TR_NOOP("AI 일시정지"),
    };
    const vision::AiCameraManager *manager = vision::AiCameraManager::instance();
    QList<QStringList> rows;
    for (const vision::VisionInputStatus &entry : status.rows) {
        // Skips entries whose input the engine no longer finds. A non-null input also proves that
        // engine is non-null, which the row below relies on.
        const InputItem *input = engine ? engine->findInput(entry.key) : nullptr;
        if (!input)
            continue;
        const vision::AiCameraStatus camera = manager ? manager->statusFor(entry.key) : vision::AiCameraStatus();
        const int state = int(camera.state);
        // A state outside the array leaves the cell empty instead of reading past its end.
        const bool named = state >= 0 && state < int(std::size(stateNames));
        // The rate cell holds results per second against the entry's rate, both without decimals:
        // 14.6 and 30 show as "15 / 30".
        rows << QStringList{QStringLiteral("%1 %2").arg(engine->inputNumber(entry.key)).arg(input->title),
                            named ? tr(stateNames[state]) : QString(),
                            camera.ptz ? QStringLiteral("PTZ") : tr("디지털"),
                            QStringLiteral("%1 / %2").arg(decimal(entry.resultsPerSecond, 0), decimal(entry.rate, 0)),
                            decimal(entry.avgInferenceMs, 1), QString::number(entry.dropped),
                            QString::number(entry.subjects)};
    }
    fillStatisticsTable(visionTable, rows);
}

// Without an audio engine the baseline stays null and the reset amounts to a refresh.
void StatisticsDialog::resetCounters()
{
    audioBaseline.reset();
    if (audioEngine) {
        audioBaseline = std::make_unique<QHash<QUuid, AudioCounterBase>>();
        // Takes the same two counters that refresh subtracts from, so both places must change
        // together. The refresh that follows shows the new zero point at once.
        for (const audio::InputAudioStats &stats : audioEngine->mixer().statistics())
            audioBaseline->insert(stats.input, AudioCounterBase{stats.underruns, stats.dropped});
    }
    refresh();
}

} // namespace kelm::ui
