/*
 * Builds the replay session form, fills it from a configuration and reads it back. The constructor
 * lays out the controls, loads a default configuration and only then connects signals. setConfig()
 * keeps its argument in m_loaded, which is both the base that config() starts from and the state
 * that applyChanges() compares against. Boxes carry engine values as item data, so the shown
 * labels can be translated freely. A folder change goes through refreshEstimate(), which updates
 * the disk figures, before changed() is emitted.
 */
#include "ui/replay/replaysessionform.h"

#include "core/engine.h"
#include "core/presetvalues.h"
#include "core/inputitem.h"
#include "core/inputkinds.h"
#include "replay/sessionconfig.h"
#include "ui/callenginefunction.h"
#include "ui/theme/fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

namespace kelm::replay {
namespace {

// Holds paths with forward slashes, newest first. chooseFolder() writes the list and buildLayout()
// reads it, for a new session only.
const QString kRecentFoldersKey = QStringLiteral("replay/recentFolders");
constexpr int kRecentFolderLimit = 10;

// Callers give each item its engine value as data. config() reads that data and never the visible
// text, so an item added without data would come back as an empty value.
QComboBox *choiceBox(QWidget *parent, int width)
{
    auto *box = new QComboBox(parent);
    box->setFixedWidth(width);
    return box;
}

// The vertical alignment matters for a caption beside several rows: the camera caption passes
// AlignTop to sit level with the first camera instead of the middle of its cell.
QLabel *caption(const QString &text, QWidget *parent, Qt::Alignment vertical = Qt::AlignVCenter)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | vertical);
    return label;
}

// Decides whether applyChanges() sends a camera. A field added to ReplayCameraSource has to be
// compared here too, or a change in that field alone would not be sent.
bool sameSource(const ReplayCameraSource &a, const ReplayCameraSource &b)
{
    return a.kind == b.kind && a.input == b.input && a.output == b.output;
}

// As sameSource(), for the three transitions: effect and duration travel in one value, so a
// difference in either sends both.
bool sameTransition(const ReplayTransition &a, const ReplayTransition &b)
{
    return a.effect == b.effect && a.durationMs == b.durationMs;
}

} // namespace

// findData() returns -1 for an unknown value. Passing that on to setCurrentIndex() would clear the
// box, and config() would then read an empty value from it.
void selectItemWithData(QComboBox *box, const QVariant &value)
{
    const int found = box->findData(value);
    if (found >= 0)
        box->setCurrentIndex(found);
}

// Any mode other than Configure is taken as NewSession. buildLayout() has to run first because
// everything after it uses the control pointers it sets.
ReplaySessionForm::ReplaySessionForm(Engine &engine, int mode, QWidget *parent)
    : QWidget(parent), m_engine(engine), m_mode(mode == Configure ? Configure : NewSession)
{
    buildLayout();
    // Loading the defaults before the connections below keeps this first filling from emitting
    // changed().
    setConfig(ReplaySessionConfig());
    // The estimate is refreshed first, so a listener to changed() finds the form already showing
    // the new folder's state.
    connect(m_folder, &QComboBox::currentIndexChanged, this, [this] {
        refreshEstimate();
        Q_EMIT changed();
    });
    // changed() comes from the folder, the cameras and the storage dialog. The other controls are
    // not connected to it; their values are picked up when config() is called.
    for (QComboBox *camera : m_cameras)
        connect(camera, &QComboBox::currentIndexChanged, this, &ReplaySessionForm::changed);
    connect(m_browse, &QPushButton::clicked, this, &ReplaySessionForm::browse);
    connect(m_storageButton, &QPushButton::clicked, this, &ReplaySessionForm::configureStorage);
    connect(m_deleteAll, &QPushButton::clicked, this, &ReplaySessionForm::deleteAll);
    // An existing session keeps its folder, resolution and frame rate. applyChanges() has no
    // property for these, so the controls only display them.
    if (m_mode == Configure) {
        // The casts give the braced list a single element type; without them the loop could not
        // deduce one from combo box and button pointers.
        for (QWidget *fixed : {static_cast<QWidget *>(m_folder), static_cast<QWidget *>(m_browse),
                               static_cast<QWidget *>(m_resolution), static_cast<QWidget *>(m_frameRate)})
            fixed->setEnabled(false);
    }
    refreshEstimate();
}

ReplaySessionForm::~ReplaySessionForm() = default;

// Lays everything out in one grid of columns 0 to 5: captions in column 0, controls from column 1.
// The row numbers are fixed, so inserting a row means shifting those below it, including the
// computed camera and transition rows.
void ReplaySessionForm::buildLayout()
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(20, 8, 20, 12);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnMinimumWidth(0, 150);

    // The link target is only a placeholder. The label does not open links itself, so a click
    // arrives as linkActivated and shows the requirements box.
    auto *requirements = new QLabel(
        QStringLiteral("<a href=\"#\">%1</a>").arg(tr("중요: 인스턴트 리플레이 시스템 요구 사항 보기")), this);
    requirements->setObjectName(QStringLiteral("replayRequirements"));
    requirements->setTextFormat(Qt::RichText);
    requirements->setAlignment(Qt::AlignCenter);
    connect(requirements, &QLabel::linkActivated, this, &ReplaySessionForm::showRequirements);
    grid->addWidget(requirements, 0, 1, 1, 5);

    grid->addWidget(caption(tr("세션 폴더"), this), 1, 0);
    m_folder = new QComboBox(this);
    m_folder->setObjectName(QStringLiteral("replayFolder"));
    m_folder->setMinimumWidth(460);
    // The blank first item stands for "no folder chosen" and is what folderText() returns until
    // one is picked. In Configure mode the list starts empty and setConfig() supplies the
    // session's folder.
    if (m_mode == NewSession) {
        m_folder->addItem(QString(), QString());
        for (const QString &recent : QSettings().value(kRecentFoldersKey).toStringList())
            m_folder->addItem(QDir::toNativeSeparators(recent), recent);
    }
    grid->addWidget(m_folder, 1, 1, 1, 4);
    m_browse = new QPushButton(tr("찾아보기"), this);
    m_browse->setFixedSize(110, 30);
    grid->addWidget(m_browse, 1, 5);

    grid->addWidget(caption(tr("녹화 형식"), this), 2, 0);
    auto *format = new QHBoxLayout;
    m_resolution = choiceBox(this, 166);
    m_resolution->setObjectName(QStringLiteral("replayResolution"));
    for (const QString &name : resolutionNames())
        m_resolution->addItem(name, name);
    m_frameRate = choiceBox(this, 112);
    m_frameRate->setObjectName(QStringLiteral("replayFrameRate"));
    // Text and data differ here: the label is for display, while the plain name is what
    // setConfig() searches for and config() returns.
    for (const QString &name : frameRateNames())
        m_frameRate->addItem(frameRateDisplayText(name), name);
    m_quality = choiceBox(this, 68);
    m_quality->setObjectName(QStringLiteral("replayQuality"));
    for (const QString &name : qualityNames())
        m_quality->addItem(name, name);
    format->addWidget(m_resolution);
    format->addWidget(m_frameRate);
    format->addWidget(m_quality);
    format->addWidget(new QLabel(tr("품질"), this));
    format->addStretch(1);
    grid->addLayout(format, 2, 1, 1, 5);

    // name(HexRgb) gives the colour in style sheet form: QColor(192, 16, 16) becomes "#c01010",
    // QColor(30, 126, 30) becomes "#1e7e1e".
    const auto banner = [this](const QColor &colour) {
        auto *label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(
            QStringLiteral("background: %1; color: white; font-weight: bold;").arg(colour.name(QColor::HexRgb)));
        return label;
    };
    m_time = banner(QColor(192, 16, 16));
    m_time->setObjectName(QStringLiteral("replayRecordableTime"));
    m_time->setFixedHeight(35);
    grid->addWidget(m_time, 3, 1, 1, 4);

    auto *spaceRow = new QHBoxLayout;
    m_space = banner(QColor(30, 126, 30));
    m_space->setObjectName(QStringLiteral("replaySessionSpace"));
    m_deleteAll = new QPushButton(tr("모두 삭제"), this);
    m_deleteAll->setObjectName(QStringLiteral("replayDeleteAll"));
    m_deleteAll->setFixedHeight(33);
    m_deleteAll->setToolTip(tr("세션 폴더의 영상·음성·이벤트를 모두 지웁니다. 음악·태그 같은 설정은 남습니다."));
    spaceRow->addWidget(m_space, 3);
    spaceRow->addWidget(m_deleteAll, 1);
    grid->addLayout(spaceRow, 4, 1, 1, 4);

    m_autoDelete = new QCheckBox(tr("디스크 공간이 부족하면 이전 영상을 자동으로 지우기"), this);
    m_autoDelete->setObjectName(QStringLiteral("replayAutoDelete"));
    m_autoDelete->setToolTip(
        tr("카메라 녹화는 20분 단위로 나뉩니다. 공간이 부족하면 가장 오래된 20분을 지우고 계속 녹화합니다 "
           "(그 구간의 이벤트는 재생할 수 없게 됩니다). 끄면 녹화를 멈추고 알립니다."));
    grid->addWidget(m_autoDelete, 5, 1, 1, 4);

    auto *bufferRow = new QHBoxLayout;
    bufferRow->addWidget(new QLabel(tr("녹화 버퍼:"), this));
    m_buffer = choiceBox(this, 90);
    m_buffer->setObjectName(QStringLiteral("replayBuffer"));
    // The data is an int, matching config.bufferSec in setConfig() and read back with toInt() in
    // config().
    for (int seconds = 1; seconds <= 8; ++seconds)
        m_buffer->addItem(QString::number(seconds), seconds);
    bufferRow->addWidget(m_buffer);
    bufferRow->addWidget(new QLabel(tr("초"), this));
    bufferRow->addSpacing(40);
    m_storageButton = new QPushButton(tr("저장소 구성"), this);
    m_storageButton->setObjectName(QStringLiteral("replayStorage"));
    m_storageButton->setFixedHeight(31);
    m_storageButton->setToolTip(tr("카메라마다 다른 드라이브를 지정합니다. 이미 녹화된 영상의 위치는 바뀌지 않습니다."));
    bufferRow->addWidget(m_storageButton, 1);
    grid->addLayout(bufferRow, 6, 1, 1, 5);
    grid->setRowMinimumHeight(7, 12);

    grid->addWidget(caption(tr("카메라"), this, Qt::AlignTop), 8, 0);
    // Pairs of label and data, shared by all camera boxes. The data has to equal what
    // cameraSourceText() gives for the same source, or setConfig() cannot find the item; config()
    // passes it to parseCameraSource().
    QList<QPair<QString, QString>> sources{{tr("없음"), QStringLiteral("None")}};
    for (int output = 1; output <= 4; ++output)
        sources.append({tr("출력 %1").arg(output), QStringLiteral("Output%1").arg(output)});
    sources.append({tr("클립"), QStringLiteral("Clips")});
    const QList<InputItem> &inputs = m_engine.state().inputs;
    // The label shows the position in the whole input list, not among the captures: captures at
    // indexes 0 and 2 are labelled 1 and 3. The data is the input's key, so the choice does not
    // depend on that position. The list is taken once, when the form is built.
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        if (inputs.at(i).type == InputKind::Capture)
            sources.append({QStringLiteral("%1 %2").arg(i + 1).arg(inputs.at(i).title),
                            inputs.at(i).key.toString(QUuid::WithoutBraces)});
    }
    for (int n = 1; n <= replayCameraCount; ++n) {
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        auto *number = new QLabel(QString::number(n), this);
        number->setFixedSize(16, 16);
        number->setAlignment(Qt::AlignCenter);
        number->setStyleSheet(QStringLiteral("background: #1b2a7a; color: white; font-weight: bold;"));
        QComboBox *camera = choiceBox(this, 240);
        camera->setObjectName(QStringLiteral("replayCamera%1").arg(n));
        for (const auto &[label, data] : std::as_const(sources))
            camera->addItem(label, data);
        m_cameras[size_t(n - 1)] = camera;
        row->addWidget(number);
        row->addWidget(camera);
        row->addStretch(1);
        // Fills two columns of four rows: camera 4 goes to row 11, column 1 and camera 6 to row 9,
        // column 3. A ninth camera would land on camera 5's cell, so a larger replayCameraCount
        // needs a new formula.
        grid->addLayout(row, 8 + (n - 1) % 4, n <= 4 ? 1 : 3, 1, 2);
    }
    grid->setRowMinimumHeight(12, 12);

    grid->addWidget(caption(tr("재생 오디오 소스"), this), 13, 0);
    m_audioSource = choiceBox(this, 166);
    m_audioSource->setObjectName(QStringLiteral("replayAudioSource"));
    for (const QString &name : audioSourceNames())
        m_audioSource->addItem(audioSourceLabel(name), name);
    grid->addWidget(m_audioSource, 13, 1);
    grid->addWidget(caption(tr("마스터 오디오 채널"), this), 13, 2, 1, 2);
    m_masterChannels = choiceBox(this, 195);
    m_masterChannels->setObjectName(QStringLiteral("replayMasterChannels"));
    for (const QString &name : masterChannelNames())
        m_masterChannels->addItem(masterChannelsLabel(name), name);
    grid->addWidget(m_masterChannels, 13, 4);

    // The order start, end, between events is an index contract: m_effects and m_durations are
    // filled in it, and setConfig() and config() list their transitions the same way.
    const QString transitionCaptions[3] = {tr("시작 전환"), tr("종료 전환"), tr("이벤트 사이 전환")};
    const char *transitionNames[3] = {"In", "Out", "Event"};
    for (int t = 0; t < 3; ++t) {
        grid->addWidget(caption(transitionCaptions[t], this), 14 + t, 0);
        auto *row = new QHBoxLayout;
        QComboBox *effect = choiceBox(this, 166);
        effect->setObjectName(QStringLiteral("replay%1Effect").arg(QLatin1String(transitionNames[t])));
        for (const QString &name : transitionChoiceNames())
            effect->addItem(transitionEffectLabel(name), name);
        QComboBox *duration = choiceBox(this, 100);
        duration->setObjectName(QStringLiteral("replay%1Duration").arg(QLatin1String(transitionNames[t])));
        for (const int ms : transitionDurationChoices())
            duration->addItem(QString::number(ms), ms);
        m_effects[size_t(t)] = effect;
        m_durations[size_t(t)] = duration;
        row->addWidget(effect);
        row->addWidget(duration);
        row->addWidget(new QLabel(tr("밀리초"), this));
        // Only the transition between events has the speed option, so the check box is made in the
        // last row alone.
        if (t == 2) {
            row->addSpacing(8);
            m_matchSpeed = new QCheckBox(tr("리플레이 속도에 맞추기"), this);
            m_matchSpeed->setObjectName(QStringLiteral("replayMatchSpeed"));
            m_matchSpeed->setToolTip(tr("켜면 전환 시간도 재생 속도에 맞춰 늘어납니다 (50% 속도에서 200 ms 전환 = 400 ms)."));
            row->addWidget(m_matchSpeed);
        }
        row->addStretch(1);
        grid->addLayout(row, 14 + t, 1, 1, 5);
    }
    grid->setRowStretch(17, 1);
    grid->setColumnStretch(5, 1);
}

// The manager is not owned and has to stay valid while the form can refresh. The refresh here is
// needed because the manager changes where the session size comes from in Configure mode.
void ReplaySessionForm::setManager(ReplayManager *manager)
{
    m_manager = manager;
    refreshEstimate();
}

// Makes the given configuration the new baseline for applyChanges(). An empty folder leaves the
// folder selection as it is, and a value that no item carries leaves its box unchanged.
void ReplaySessionForm::setConfig(const ReplaySessionConfig &config)
{
    m_loaded = config;
    if (!config.folder.isEmpty())
        selectFolder(config.folder);
    // Rebuilds the item data from the size: 1920 by 1080 is looked up as "1920x1080", which
    // config() splits again.
    selectItemWithData(m_resolution, QStringLiteral("%1x%2").arg(config.resolution.width()).arg(config.resolution.height()));
    selectItemWithData(m_frameRate, config.frameRate);
    selectItemWithData(m_quality, config.quality);
    selectItemWithData(m_buffer, config.bufferSec);
    selectItemWithData(m_audioSource, config.audioSource);
    selectItemWithData(m_masterChannels, config.masterChannels);
    for (int n = 0; n < replayCameraCount; ++n)
        selectItemWithData(m_cameras[size_t(n)], cameraSourceText(config.cameras[size_t(n)]));
    m_storage = config.storage;
    const ReplayTransition *transitions[3] = {&config.inTransition, &config.outTransition, &config.eventTransition};
    for (int t = 0; t < 3; ++t) {
        selectItemWithData(m_effects[size_t(t)], transitions[t]->effect);
        QComboBox *duration = m_durations[size_t(t)];
        // Durations outside the standard choices get an item of their own. Otherwise the box would
        // keep its former duration and config() would report that as the operator's choice.
        if (duration->findData(transitions[t]->durationMs) < 0)
            duration->addItem(QString::number(transitions[t]->durationMs), transitions[t]->durationMs);
        selectItemWithData(duration, transitions[t]->durationMs);
    }
    m_autoDelete->setChecked(config.autoDelete);
    m_matchSpeed->setChecked(config.matchSpeed);
    refreshEstimate();
}

// Starting from the loaded configuration carries through whatever has no control on the form; the
// controls then overwrite their own fields.
ReplaySessionConfig ReplaySessionForm::config() const
{
    ReplaySessionConfig config = m_loaded;
    config.folder = folderText();
    // With no current item the text is empty and splits into one part, so the loaded resolution
    // stays instead of becoming 0 by 0.
    const QStringList size = m_resolution->currentData().toString().split(QLatin1Char('x'));
    if (size.size() == 2)
        config.resolution = QSize(size.at(0).toInt(), size.at(1).toInt());
    config.frameRate = m_frameRate->currentData().toString();
    config.quality = m_quality->currentData().toString();
    config.autoDelete = m_autoDelete->isChecked();
    config.bufferSec = m_buffer->currentData().toInt();
    for (int n = 0; n < replayCameraCount; ++n)
        config.cameras[size_t(n)] = parseCameraSource(m_cameras[size_t(n)]->currentData().toString());
    config.storage = m_storage;
    config.audioSource = m_audioSource->currentData().toString();
    config.masterChannels = m_masterChannels->currentData().toString();
    ReplayTransition *transitions[3] = {&config.inTransition, &config.outTransition, &config.eventTransition};
    for (int t = 0; t < 3; ++t)
        *transitions[t] = ReplayTransition{m_effects[size_t(t)]->currentData().toString(),
                                           m_durations[size_t(t)]->currentData().toInt()};
    config.matchSpeed = m_matchSpeed->isChecked();
    return config;
}

QString ReplaySessionForm::description() const
{
    return sessionDescription(config());
}

// Collects all differences as "Name,Value" texts before sending any, so the calls go out in the
// fixed order of the comparisons below.
QString ReplaySessionForm::applyChanges()
{
    const ReplaySessionConfig now = config();
    const ReplaySessionConfig &was = m_loaded;
    QStringList values;
    if (now.quality != was.quality)
        values << QStringLiteral("Quality,") + now.quality;
    if (now.autoDelete != was.autoDelete)
        values << QStringLiteral("AutoDelete,") + trueFalseText(now.autoDelete);
    if (now.bufferSec != was.bufferSec)
        values << QStringLiteral("Buffer,%1").arg(now.bufferSec);
    // Property names count cameras from 1. An empty storage path is sent as "Session": clearing
    // the drive at index 1 gives "Storage2,Session".
    for (int n = 0; n < replayCameraCount; ++n) {
        const size_t i = size_t(n);
        if (!sameSource(now.cameras[i], was.cameras[i]))
            values << QStringLiteral("Camera%1,%2").arg(n + 1).arg(cameraSourceText(now.cameras[i]));
        if (now.storage[i] != was.storage[i])
            values << QStringLiteral("Storage%1,%2")
                          .arg(n + 1)
                          .arg(now.storage[i].isEmpty() ? QStringLiteral("Session") : now.storage[i]);
    }
    if (now.audioSource != was.audioSource)
        values << QStringLiteral("AudioSource,") + now.audioSource;
    if (now.masterChannels != was.masterChannels)
        values << QStringLiteral("MasterChannels,") + now.masterChannels;
    // Each key is paired with a pointer to its member, so one loop can read the same field from
    // both configurations.
    const std::pair<const char *, const ReplayTransition ReplaySessionConfig::*> transitions[] = {
        {"InTransition", &ReplaySessionConfig::inTransition},
        {"OutTransition", &ReplaySessionConfig::outTransition},
        {"EventTransition", &ReplaySessionConfig::eventTransition}};
    for (const auto &[key, field] : transitions) {
        if (!sameTransition(now.*field, was.*field))
            values << QStringLiteral("%1,%2").arg(QLatin1String(key), transitionText(now.*field));
    }
    if (now.matchSpeed != was.matchSpeed)
        values << QStringLiteral("MatchSpeed,") + trueFalseText(now.matchSpeed);

    // Stops at the first refusal without undoing the calls before it. m_loaded is not updated
    // here, so another call sends every difference again until setConfig() loads a new baseline.
    for (const QString &value : std::as_const(values)) {
        const FunctionResult result = ui::callEngineFunction(m_engine, QStringLiteral("SetReplayProperty"), {}, value);
        if (!result.ok)
            return result.message;
    }
    return {};
}

// The item data holds the path with forward slashes; the visible text uses native separators and
// would not match the stored folders.
QString ReplaySessionForm::folderText() const
{
    return m_folder->currentData().toString();
}

// Converts separators first, so that the same folder written either way finds one item instead of
// adding a second.
void ReplaySessionForm::selectFolder(const QString &path)
{
    const QString folder = QDir::fromNativeSeparators(path);
    int index = m_folder->findData(folder);
    if (index < 0) {
        // A new session keeps the blank item at index 0, so the folder goes in behind it.
        // Configure mode has no blank item.
        index = m_mode == NewSession ? 1 : 0;
        m_folder->insertItem(index, QDir::toNativeSeparators(folder), folder);
    }
    m_folder->setCurrentIndex(index);
    // setCurrentIndex() emits nothing when the index is already current, so the refresh is also
    // called directly. When both run, the run counter discards the older reading.
    refreshEstimate();
}

void ReplaySessionForm::chooseFolder(const QString &path)
{
    if (path.isEmpty())
        return;
    selectFolder(path);
    const QString folder = QDir::fromNativeSeparators(path);
    QSettings settings;
    QStringList recent = settings.value(kRecentFoldersKey).toStringList();
    // Removing the folder before prepending it keeps entries unique: choosing the fourth of ten
    // moves it to the front and the count stays ten. A folder not yet listed makes eleven, and the
    // limit drops the oldest.
    recent.removeAll(folder);
    recent.prepend(folder);
    settings.setValue(kRecentFoldersKey, recent.mid(0, kRecentFolderLimit));
}

// Starts at the selected folder, or at the engine's recording folder when none is selected.
// Cancelling returns an empty path, which chooseFolder() ignores.
void ReplaySessionForm::browse()
{
    QString start = folderText();
    if (start.isEmpty())
        start = m_engine.settings().effectiveRecordingFolder();
    chooseFolder(QFileDialog::getExistingDirectory(this, tr("리플레이 세션 폴더"), start, QFileDialog::ShowDirsOnly));
}

} // namespace kelm::replay
