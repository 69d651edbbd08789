/*
 * Shows one input's AI camera settings and live status, and sends each edit to the engine as a
 * function call. Two constant tables describe most of the boxes; the constructor creates those
 * boxes first, then places them in the left and right columns. Data flows back through refresh,
 * which copies the engine's settings into the widgets when the engine changes or the page is
 * shown. The loading flag is set during that copy so that the widgets' change signals are not sent
 * back as edits. updateStatus is separate: it only reads, and runs on a timer, on the manager's
 * signal and after each refresh.
 */
#include "ui/inputsettings/aicameratab.h"

#include "core/engine.h"
#include "vision/aicameravalues.h"
#include "ui/callenginefunction.h"
#include "ui/enginewatch.h"
#include "vision/aicameramanager.h"
#include "vision/aicamerainputs.h"
#include "vision/aicameramodule.h"
#include "vision/visionservice.h"

#include <algorithm>

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>
#include <cmath>

namespace kelm::ui {
namespace {

using vision::AiCameraSettings;

constexpr int kAiTrackCategory = 7;
// The page keeps this height whatever it shows, so an added row has to fit inside it.
constexpr int kPageHeight = 310;
constexpr int kBoxWidth = 90;
const char *const kHint = "color: #6b7480;";
const char *const kVisionFpsKey = "ai/visionFps";
const char *const kPreferGpuKey = "ai/preferGpu";

struct NameItem
{
    const char *text;
    // Stored as the combo item's data: it is both what is sent to the engine and what refresh
    // looks up, so it must match what the setting's name function returns.
    const char *name;
};

// The settings chosen by name; rows 0-2 stand in the left column, the on-air rule on the right.
struct NameSetting
{
    const char *property;
    const char *label;
    const char *toolTip; // may be null
    // Member pointer through which refresh reads the setting, so that one loop can serve every row
    // of the table.
    int AiCameraSettings::*field;
    QString (*name)(int);
    // Shot fills all five places and so has no null text at the end; a reader of the list must
    // stop at the array's size as well.
    std::array<NameItem, 5> items; // a null text ends the list
};

const std::array<NameSetting, 4> kNameSettings{{
    {"Mode", QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "방식"),
     QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "PTZ 따라가기는 입력 설정 > PTZ의 장치를 움직입니다."),
     &AiCameraSettings::mode, &vision::aiCameraModeName,
     {{{QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "자동 (PTZ 장치가 있으면 PTZ)"), "Auto"},
       {QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "디지털 (잘라서 확대)"), "Digital"},
       {QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "PTZ 따라가기"), "PTZ"}}}},
    {"Shot", QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "구도"),
     QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab",
                       "크기 맞춤: 오른쪽의 머리 높이와 눈높이에 맞춥니다 (여러 박스 레이아웃에서 인물 크기를 같게)."),
     &AiCameraSettings::shot, &vision::aiCameraShotName,
     {{{QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "클로즈업"), "CloseUp"},
       {QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "바스트"), "Bust"},
       {QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "미디엄"), "Medium"},
       {QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "전신"), "Full"},
       {QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "크기 맞춤 (레이아웃)"), "Custom"}}}},
    {"Subject", QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "대상"), nullptr, &AiCameraSettings::subject,
     &vision::aiCameraSubjectName,
     {{{QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "가장 큰 사람"), "Largest"},
       {QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "가운데 사람"), "Centre"},
       {QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "모두 함께"), "Group"}}}},
    {"OnAir", QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "방송 중(PGM)일 때"),
     QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab",
                       "출력에 나가는 동안의 규칙. 구도를 크게 바꾸는 일은 출력에 없을 때(미리보기 포함) 합니다."),
     &AiCameraSettings::onAir, &vision::aiCameraOnAirName,
     {{{QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "움직이지 않음"), "Hold"},
       {QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "데드존 밖에서만 천천히"), "Slow"}}}},
}};
// Index of the on-air row and also the number of rows before it, which the constructor uses as the
// loop bound for the left column. The row has to stay last, or rows would be missing from that
// column.
constexpr int kOnAirSetting = 3;

// The settings in percent of the frame; the first value of a box with a special text is shown
// as that text (the headroom's -1 sends "-1", the shot's own).
struct PercentSetting
{
    const char *property;
    const char *label;
    const char *toolTip; // may be null
    // Holds a fraction of the frame, while low and high below are whole percent: 0.12 in the
    // settings is 12 in the box.
    double AiCameraSettings::*field;
    int low;
    int high;
    const char *special; // may be null
};

// The order is shared with PercentRow and m_percentBoxes, which are indexed by the same number.
// Adding or moving a row means changing the enum in the same way.
const std::array<PercentSetting, 7> kPercentSettings{{
    {"Headroom", QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "헤드룸"),
     QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "머리 위 여백 (화면 높이의 %)"), &AiCameraSettings::headroom, -1, 40,
     QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "구도 기본값")},
    {"LeadRoom", QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "리드룸"),
     QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "얼굴이 향한 쪽에 더 두는 여백 (화면 너비의 %)"),
     &AiCameraSettings::leadRoom, 0, 30, nullptr},
    {"DeadZone", QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "데드존"),
     QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "인물이 이만큼 벗어나기 전에는 움직이지 않습니다 (떨림 방지)."),
     &AiCameraSettings::deadZone, 0, 30, nullptr},
    {"TargetHead", QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "머리 높이"),
     QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "정수리에서 턱까지의 높이 (화면 높이의 %)"),
     &AiCameraSettings::targetHead, 2, 90, nullptr},
    {"TargetEyeLine", QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "눈높이"), nullptr, &AiCameraSettings::targetEyeLine, 0,
     95, QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "헤드룸으로")},
    {"TargetCentreX", QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "가로 위치"), nullptr, &AiCameraSettings::targetCentreX,
     5, 95, nullptr},
    {"TargetLookRoom", QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab", "시선 여백"),
     QT_TRANSLATE_NOOP("kelm::ui::AiCameraTab",
                       "얼굴이 향한 쪽으로 남기는 여백 (화면 너비의 %). 레이아웃에서는 화면 가운데를 보는 사람만"),
     &AiCameraSettings::targetLookRoom, 0, 30, nullptr},
}};
// Left unscoped because the values serve directly as indexes into kPercentSettings and
// m_percentBoxes.
enum PercentRow { Headroom, LeadRoom, DeadZone, TargetHead, TargetEyeLine, TargetCentreX, TargetLookRoom };

constexpr double kZoomFactors[] = {1.0, 1.5, 2.0, 3.0, 4.0};
constexpr int kResumeSeconds[] = {5, 10, 30, 60};
constexpr int kVisionRates[] = {5, 10, 15};

// Looks table texts up in the class's own context, the one their QT_TRANSLATE_NOOP marks name;
// tr() is not available to these free functions.
QString tabText(const char *text)
{
    return QCoreApplication::translate("kelm::ui::AiCameraTab", text);
}

QString numberText(double value)
{
    // Six significant digits drop binary rounding noise, and QString::number writes a point in
    // every locale. A decimal comma would clash with the comma that sendSetting puts between
    // property and value.
    return QString::number(value, 'g', 6);
}

QString zoomText(double factor)
{
    return QCoreApplication::translate("kelm::ui::AiCameraTab", "%1×").arg(QString::number(factor, 'f', 1));
}

QString resumeText(int seconds)
{
    return QCoreApplication::translate("kelm::ui::AiCameraTab", "%1초 뒤 다시 시작").arg(seconds);
}

// Selects the item whose data equals value, first adding `text` for it when none does.
void selectOrAdd(QComboBox *box, const QVariant &value, const QString &text)
{
    // An added row stays in the box for later calls. A maximum zoom of 2.5, for example, is not in
    // kZoomFactors and gets a row "2.5×" at the end, so the box shows the real setting instead of
    // a wrong neighbour.
    int row = box->findData(value);
    if (row < 0) {
        box->addItem(text, value);
        row = box->count() - 1;
    }
    box->setCurrentIndex(row);
}

QLabel *aiCameraRowLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

AiCameraTab::AiCameraTab(Engine *engine, const QUuid &inputKey, QWidget *parent)
    : QWidget(parent), engine(engine), inputKey(inputKey)
{
    setFixedHeight(kPageHeight);
    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(16, 8, 16, 6);
    columns->setSpacing(24);

    auto *left = new QGridLayout;
    left->setVerticalSpacing(4);
    m_enabled = new QCheckBox(tr("AI 카메라 사용"), this);
    m_enabled->setObjectName(QStringLiteral("aiCameraEnabled"));
    m_enabled->setToolTip(tr("사람을 찾아 구도를 맞춥니다. PTZ 카메라는 카메라를 움직이고, 그 밖의 입력은 화면을 잘라 확대합니다."));
    left->addWidget(m_enabled, 0, 0, 1, 2);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("aiCameraNote"));
    m_note->setWordWrap(true);
    m_note->setStyleSheet(QLatin1String(kHint));
    left->addWidget(m_note, 1, 0, 1, 2);

    // Both lists are filled before any layout work, because the rows below and buildRightColumn
    // take their boxes from them by index.
    for (int i = 0; i < int(kNameSettings.size()); ++i)
        m_nameBoxes << makeNameCombo(i);
    // Has to run in table order: makePercentSpin takes its table row from the current length of
    // m_percentBoxes.
    for (int i = 0; i < int(kPercentSettings.size()); ++i)
        m_percentBoxes << makePercentSpin(kPercentSettings[size_t(i)].low, kPercentSettings[size_t(i)].high);

    m_maxZoom = new QComboBox(this);
    m_maxZoom->setObjectName(QStringLiteral("aiCameraMaxZoom"));
    // The data 0.0 stands for the automatic limit and is sent as "0"; the other rows carry their
    // factor.
    m_maxZoom->addItem(tr("자동 (화질 유지)"), 0.0);
    for (const double factor : kZoomFactors)
        m_maxZoom->addItem(zoomText(factor), factor);
    // Connected after the items are added, since the first item added to an empty box already
    // changes the current index and would send a setting.
    connect(m_maxZoom, &QComboBox::currentIndexChanged, this, [this] {
        sendSetting(QStringLiteral("MaxZoom"), numberText(m_maxZoom->currentData().toDouble()));
    });

    m_response = new QDoubleSpinBox(this);
    m_response->setObjectName(QStringLiteral("aiCameraResponse"));
    m_response->setRange(0.3, 4.0);
    m_response->setSingleStep(0.1);
    m_response->setDecimals(1);
    m_response->setSuffix(tr(" 초"));
    m_response->setFixedWidth(kBoxWidth);
    // Without this, typing 1.5 would report the steps on the way to it; now the value is reported
    // on Return, when the box loses focus or on a step.
    m_response->setKeyboardTracking(false);
    connect(m_response, &QDoubleSpinBox::valueChanged, this,
            [this](double seconds) { sendSetting(QStringLiteral("Response"), numberText(seconds)); });

    // Pairs a table row with its spin box; the reference stays valid because the table is a
    // namespace-level constant.
    const auto percentRow = [this](PercentRow row) {
        return std::pair<const PercentSetting &, QSpinBox *>(kPercentSettings[size_t(row)], m_percentBoxes.at(row));
    };
    // Rows 0 and 1 of the grid are taken by the check box and the note.
    int row = 2;
    for (int i = 0; i < kOnAirSetting; ++i) {
        const NameSetting &setting = kNameSettings[size_t(i)];
        addRow(left, row++, tabText(setting.label), m_nameBoxes.at(i), setting.toolTip ? tabText(setting.toolTip) : QString());
    }
    for (const PercentRow r : {Headroom, LeadRoom}) {
        const auto [setting, box] = percentRow(r);
        addRow(left, row++, tabText(setting.label), box, setting.toolTip ? tabText(setting.toolTip) : QString());
    }
    addRow(left, row++, tr("최대 확대"), m_maxZoom,
           tr("디지털 확대의 한계. 자동은 원본 해상도까지만 확대합니다 (4K → 1080p는 2배, HD 원본은 1.5배)."));
    {
        // DeadZone has a tool tip in the table, so it is used here without the null check the rows
        // above need.
        const auto [setting, box] = percentRow(DeadZone);
        addRow(left, row++, tabText(setting.label), box, tabText(setting.toolTip));
    }
    addRow(left, row++, tr("반응 시간"), m_response, tr("새 구도로 옮겨 가는 데 걸리는 시간. 길수록 부드럽습니다."));
    left->setColumnStretch(2, 1);
    // The row after the last control takes up the spare height, which keeps the controls together
    // at the top.
    left->setRowStretch(row, 1);

    columns->addLayout(left, 1);
    // Needs the boxes made above and creates widgets that refresh uses, so it stands between the
    // two loops and the refresh at the end.
    columns->addWidget(buildRightColumn(), 1);

    connect(m_enabled, &QCheckBox::toggled, this, &AiCameraTab::switchAiCamera);
    // Any number of engine changes in one turn of the event loop make one reload, after the code
    // that changed the engine has returned; a hidden page reloads when it is shown.
    auto *watch = new EngineWatch(*engine, this, EngineWatch::StateChanges, [this] { refresh(); });
    watch->skipWhileHidden(this);
    // A change reported by the vision module for this input marks the same watch, so it leads to a
    // reload just as an engine state change does. Changes for other inputs are ignored.
    connect(engine, &Engine::moduleChanged, watch, [this, watch](const ModuleChange &change) {
        if (change.is(vision::change::module, vision::change::changed) && change.input == this->inputKey)
            watch->markChanged();
    });
    // Without a manager at this point there is no signal to listen to, and the status then follows
    // the timer alone.
    if (auto *manager = vision::AiCameraManager::instance()) {
        connect(manager, &vision::AiCameraManager::statusChanged, this, [this](const QUuid &key) {
            if (key == this->inputKey)
                updateStatus();
        });
    }
    // Polls twice a second because the analysis figures, such as milliseconds per frame, come from
    // the vision service, to which nothing here is connected.
    m_statusTimer.setInterval(500);
    connect(&m_statusTimer, &QTimer::timeout, this, &AiCameraTab::updateStatus);
    m_statusTimer.start();
    refresh();
}

AiCameraTab::~AiCameraTab() = default;

// Builds the on-air rules, the target group, the status row and the settings common to all inputs.
// It takes over the on-air combo and four spin boxes that the constructor made; the layouts move
// them to their new parent widget.
QWidget *AiCameraTab::buildRightColumn()
{
    auto *column = new QWidget(this);
    auto *right = new QVBoxLayout(column);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(4);

    auto *rules = new QGridLayout;
    rules->setVerticalSpacing(4);
    const NameSetting &onAir = kNameSettings[kOnAirSetting];
    auto *onAirLabel = aiCameraRowLabel(tabText(onAir.label), column);
    onAirLabel->setToolTip(tabText(onAir.toolTip));
    rules->addWidget(onAirLabel, 0, 0);
    rules->addWidget(m_nameBoxes.at(kOnAirSetting), 0, 1);
    m_resume = new QComboBox(column);
    m_resume->setObjectName(QStringLiteral("aiCameraAutoResume"));
    // The data 0 means no automatic resume; the other rows carry their delay in seconds, and a
    // delay that is not listed gets its own row in refresh.
    m_resume->addItem(tr("일시정지한 채로 두기"), 0);
    for (const int seconds : kResumeSeconds)
        m_resume->addItem(resumeText(seconds), seconds);
    connect(m_resume, &QComboBox::currentIndexChanged, this, [this] {
        sendSetting(QStringLiteral("AutoResume"), QString::number(m_resume->currentData().toInt()));
    });
    auto *resumeLabel = aiCameraRowLabel(tr("수동 조작 뒤"), column);
    resumeLabel->setToolTip(tr("PTZ를 직접 움직이거나 위치·자르기를 바꾸거나 PTZ 위치를 불러오면 AI가 그 입력에서 멈춥니다."));
    rules->addWidget(resumeLabel, 1, 0);
    rules->addWidget(m_resume, 1, 1);
    rules->setColumnStretch(2, 1);
    // refresh enables or disables everything in this list together, so a new control that depends
    // on the input being eligible belongs in it. The status row and the global settings are left
    // out and do not follow the input.
    m_eligible << onAirLabel << m_nameBoxes.at(kOnAirSetting) << resumeLabel << m_resume;
    right->addLayout(rules);

    auto *group = new QGroupBox(tr("크기 맞춤 (레이아웃)"), column);
    auto *targets = new QGridLayout(group);
    targets->setVerticalSpacing(3);
    const PercentRow placed[2][2] = {{TargetHead, TargetEyeLine}, {TargetCentreX, TargetLookRoom}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            const PercentSetting &setting = kPercentSettings[size_t(placed[r][c])];
            auto *label = aiCameraRowLabel(tabText(setting.label), group);
            QSpinBox *box = m_percentBoxes.at(placed[r][c]);
            if (setting.toolTip) {
                label->setToolTip(tabText(setting.toolTip));
                box->setToolTip(tabText(setting.toolTip));
            }
            // Each setting takes two grid columns, label then box: c = 1 gives columns 2 and 3.
            // The note below therefore spans four.
            targets->addWidget(label, r, c * 2);
            targets->addWidget(box, r, c * 2 + 1);
        }
    }
    auto *targetNote = new QLabel(tr("이 입력 화면 기준."), group);
    targetNote->setWordWrap(true);
    targetNote->setStyleSheet(QLatin1String(kHint));
    targets->addWidget(targetNote, 2, 0, 1, 4);
    // Adding the group is enough, since disabling it disables the labels and boxes inside.
    m_eligible << group;
    right->addWidget(group);

    auto *statusRow = new QHBoxLayout;
    m_status = new QLabel(column);
    m_status->setObjectName(QStringLiteral("aiCameraStatus"));
    m_status->setWordWrap(true);
    // The status can contain error and detail text from the vision service, which must not be read
    // as rich text.
    m_status->setTextFormat(Qt::PlainText);
    m_status->setMinimumHeight(36);
    statusRow->addWidget(m_status, 1);
    m_resumeButton = new QPushButton(tr("AI 다시 시작"), column);
    m_resumeButton->setObjectName(QStringLiteral("aiCameraResume"));
    m_resumeButton->setToolTip(tr("일시정지한 AI 카메라를 다시 시작합니다."));
    // In a dialog an auto-default button can be pressed by Return, the key that also confirms a
    // typed number in the boxes.
    m_resumeButton->setAutoDefault(false);
    connect(m_resumeButton, &QPushButton::clicked, this, [this] {
        engine->executeFunction(QStringLiteral("AICameraResume"), inputKey.toString(QUuid::WithoutBraces), QString(),
                                QString(), QString(), QString(), OriginUser);
    });
    statusRow->addWidget(m_resumeButton);
    right->addLayout(statusRow);

    auto *global = new QHBoxLayout;
    global->addWidget(new QLabel(tr("분석 속도 (모든 입력)"), column));
    m_rate = new QComboBox(column);
    m_rate->setObjectName(QStringLiteral("aiCameraVisionFps"));
    for (const int fps : kVisionRates)
        m_rate->addItem(tr("%1 fps").arg(fps), fps);
    connect(m_rate, &QComboBox::currentIndexChanged, this, [this] {
        if (loading)
            return;
        const double fps = m_rate->currentData().toDouble();
        // The rate belongs to the application, not to the input: it is stored in QSettings and
        // passed straight to the manager if there is one, without an engine function.
        QSettings().setValue(QLatin1String(kVisionFpsKey), fps);
        if (auto *manager = vision::AiCameraManager::instance())
            manager->setVisionFps(fps);
    });
    global->addWidget(m_rate);
    // The analysis runs on the processor here: the choice is kept for the day it has a GPU path.
    m_gpu = new QCheckBox(tr("GPU로 분석"), column);
    m_gpu->setObjectName(QStringLiteral("aiCameraPreferGpu"));
    m_gpu->setEnabled(false);
    m_gpu->setToolTip(tr("이 프로그램은 AI 분석을 CPU로만 합니다."));
    connect(m_gpu, &QCheckBox::toggled, this, [this](bool on) {
        if (!loading)
            QSettings().setValue(QLatin1String(kPreferGpuKey), on);
    });
    global->addWidget(m_gpu);
    global->addStretch();
    right->addLayout(global);
    right->addStretch();
    return column;
}

// Puts a right-aligned label and its control in one grid row, gives both the tool tip, and
// registers both in m_eligible so that they are greyed out together.
void AiCameraTab::addRow(QGridLayout *grid, int row, const QString &label, QWidget *control, const QString &toolTip)
{
    auto *title = aiCameraRowLabel(label, this);
    grid->addWidget(title, row, 0);
    grid->addWidget(control, row, 1, Qt::AlignLeft);
    if (!toolTip.isEmpty()) {
        title->setToolTip(toolTip);
        control->setToolTip(toolTip);
    }
    m_eligible << title << control;
}

QSpinBox *AiCameraTab::makePercentSpin(int low, int high)
{
    // The box being made is not in the list yet, so the list's length is its own table index. The
    // caller must append the result before asking for the next box.
    const int index = int(m_percentBoxes.size());
    const PercentSetting &setting = kPercentSettings[size_t(index)];
    auto *box = new QSpinBox(this);
    box->setObjectName(QLatin1String("aiCamera") + QLatin1String(setting.property));
    box->setRange(low, high);
    box->setSuffix(QStringLiteral(" %"));
    box->setKeyboardTracking(false);
    // Qt shows the special text in place of the minimum: at -1 for the headroom and at 0 for the
    // eye line.
    if (setting.special)
        box->setSpecialValueText(tabText(setting.special));
    // Wide enough for the special text in every language ("Shot default" was cut to "hot default").
    box->setFixedWidth(std::max(kBoxWidth, box->sizeHint().width()));
    const QString property = QLatin1String(setting.property);
    connect(box, &QSpinBox::valueChanged, this, [this, property](int percent) {
        // The box's -1 is a marker and goes out unscaled; dividing it would send -0.01. Other
        // values become fractions: 12 is sent as "0.12".
        sendSetting(property, percent < 0 ? QStringLiteral("-1") : numberText(percent / 100.0));
    });
    return box;
}

QComboBox *AiCameraTab::makeNameCombo(int index)
{
    const NameSetting &setting = kNameSettings[size_t(index)];
    auto *box = new QComboBox(this);
    box->setObjectName(QLatin1String("aiCamera") + QLatin1String(setting.property));
    // Checks every place in the array instead of stopping at the first null text, so a full list
    // needs no end mark.
    for (const NameItem &item : setting.items) {
        if (item.text)
            box->addItem(tabText(item.text), QLatin1String(item.name));
    }
    const QString property = QLatin1String(setting.property);
    // Connected after the items are in, so filling the box sends nothing.
    connect(box, &QComboBox::currentIndexChanged, this,
            [this, box, property] { sendSetting(property, box->currentData().toString()); });
    return box;
}

// The path from the setting boxes to the engine: the property and its value travel as one
// argument, for example "DeadZone,0.05". Calls made while refresh fills the widgets are dropped;
// otherwise each reload would send back what it had just read.
void AiCameraTab::sendSetting(const QString &property, const QString &value)
{
    if (loading)
        return;
    callEngineFunction(*engine, QStringLiteral("SetAICamera"), inputKey.toString(QUuid::WithoutBraces),
                       property + QLatin1Char(',') + value);
}

// Turning the AI camera on or off has its own engine functions and does not go through
// SetAICamera. The loading check matters here too, because refresh sets the check box.
void AiCameraTab::switchAiCamera(bool on)
{
    if (loading)
        return;
    engine->executeFunction(on ? QStringLiteral("AICameraOn") : QStringLiteral("AICameraOff"),
                            inputKey.toString(QUuid::WithoutBraces), QString(), QString(), QString(), QString(),
                            OriginUser);
}

void AiCameraTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The watch skips a hidden page, so the widgets may be out of date when it appears.
    refresh();
}

// Copies the input's settings from the engine into the widgets. If the input no longer exists it
// returns before loading is set, leaving the widgets as they were and the flag untouched.
void AiCameraTab::refresh()
{
    const InputItem *input = engine->findInput(inputKey);
    if (!input)
        return;
    ++m_reloads;
    loading = true;
    const AiCameraSettings &settings = input->aiCamera;
    // Whether the input can carry an AI camera at all, which is a different question from whether
    // it is switched on; it decides what can be edited.
    const bool eligible = vision::canCarryAiCamera(*input);
    // A number box being typed in keeps the typed text: it is sent on Return or when the box is left.
    const auto free = [](const QAbstractSpinBox *box) { return !box->hasFocus(); };

    m_enabled->setEnabled(eligible);
    m_enabled->setChecked(settings.enabled);
    // Shown in two cases: an input that cannot use the AI camera gets the reason, and an eligible
    // one in the AI track category learns that the box need not be checked. For any other input
    // the text is set but hidden.
    m_note->setVisible(input->category == kAiTrackCategory || !eligible);
    m_note->setText(eligible ? tr("AI트랙 카테고리의 카메라 입력은 이 상자를 켜지 않아도 AI 카메라가 동작합니다.")
                             : tr("이 입력은 AI 카메라를 쓸 수 없습니다 (카메라·영상·이미지·스트림·통화 입력에서 동작)."));
    for (QWidget *control : std::as_const(m_eligible))
        control->setEnabled(eligible);

    for (int i = 0; i < int(kNameSettings.size()); ++i) {
        const NameSetting &setting = kNameSettings[size_t(i)];
        QComboBox *box = m_nameBoxes.at(i);
        // Goes from the stored number to its name and from the name to the row. If the name is not
        // in the box, the selection stays as it is.
        const int row = box->findData(setting.name(settings.*(setting.field)));
        if (row >= 0)
            box->setCurrentIndex(row);
    }
    for (int i = 0; i < int(kPercentSettings.size()); ++i) {
        const PercentSetting &setting = kPercentSettings[size_t(i)];
        QSpinBox *box = m_percentBoxes.at(i);
        const double value = settings.*(setting.field);
        // Rounds instead of truncating: 0.29 * 100 is slightly below 29 in floating point and
        // would become 28. Any negative headroom is shown as -1, the box's special value.
        if (free(box))
            box->setValue(i == Headroom && value < 0 ? -1 : int(std::lround(value * 100)));
    }
    // These two can hold values outside the preset lists, so a missing value is added to the box.
    selectOrAdd(m_maxZoom, settings.maxZoom, zoomText(settings.maxZoom));
    selectOrAdd(m_resume, settings.autoResume, resumeText(settings.autoResume));
    if (free(m_response))
        m_response->setValue(settings.response);

    QSettings store;
    // Uses 10 when nothing is stored. A stored rate that is not offered, such as 12, leaves the
    // selection alone.
    const int rate = m_rate->findData(int(std::lround(store.value(QLatin1String(kVisionFpsKey), 10.0).toDouble())));
    if (rate >= 0)
        m_rate->setCurrentIndex(rate);
    m_gpu->setChecked(store.value(QLatin1String(kPreferGpuKey), true).toBool());
    // Cleared only after the last widget is set; while it is on, user edits would be dropped as
    // well.
    loading = false;
    updateStatus();
}

// Composes the status text and its colour from the input, the manager and the vision service. It
// sends nothing and touches only the status label and the resume button, so it can run at any
// time, even while a box is being edited.
void AiCameraTab::updateStatus()
{
    const InputItem *input = engine->findInput(inputKey);
    if (!input)
        return;
    const vision::AiCameraManager *manager = vision::AiCameraManager::instance();
    // Without a manager a default-constructed status is used, so the code below needs no further
    // null check for it.
    const vision::AiCameraStatus status = manager ? manager->statusFor(inputKey) : vision::AiCameraStatus();
    const vision::VisionService *service = vision::VisionService::instance();
    const bool running = vision::supportsAiCamera(*input);
    QString colour = QStringLiteral("#3a434e");
    QString text;
    if (!running) {
        text = tr("상태: 꺼짐");
    } else if (input->aiPaused) {
        text = tr("AI 일시정지 (수동 조작: %1)").arg(input->aiPauseReason);
        colour = QStringLiteral("#c25e00");
    } else {
        switch (status.state) {
        // The braces are needed for the local error text; without them the later case labels would
        // jump past its initialization.
        case vision::AiCameraState::NoRuntime: {
            const QString error = service ? service->errorText() : QString();
            text = error.isEmpty() ? tr("상태: AI 비전을 쓸 수 없습니다") : tr("상태: AI 비전을 쓸 수 없습니다 (%1)").arg(error);
            colour = QStringLiteral("#b00020");
            break;
        }
        case vision::AiCameraState::Searching:
            text = tr("상태: 사람을 찾는 중");
            break;
        case vision::AiCameraState::Tracking:
            text = status.ptz ? tr("상태: 따라가는 중 (PTZ)")
                              : tr("상태: 구도 맞추는 중 (디지털, %1배)").arg(QString::number(status.zoom, 'f', 2));
            colour = QStringLiteral("#1e7d32");
            break;
        case vision::AiCameraState::Holding:
            text = tr("상태: 방송 중이라 움직이지 않음");
            break;
        // Reached when the manager reports a pause that the input does not record; the reason then
        // comes from the status, and the text keeps the normal colour.
        case vision::AiCameraState::Paused:
            text = tr("AI 일시정지 (수동 조작: %1)").arg(status.text);
            break;
        // The camera is meant to run at this point, so even Off is shown as getting ready and not
        // as switched off.
        case vision::AiCameraState::Off:
        case vision::AiCameraState::Starting:
            text = tr("상태: AI 비전을 준비하는 중…");
            break;
        default:
            break;
        }
        // Compares by enum order: the people count and notes are added for the states from
        // Searching to Holding. A state inserted between those two would get them too.
        if (status.state >= vision::AiCameraState::Searching && status.state <= vision::AiCameraState::Holding) {
            text += tr(" · 사람 %1명").arg(status.people);
            if (status.onAir)
                text += tr(" · 방송 중");
            if (status.limited)
                text += tr(" · 확대 한계");
        }
    }
    // Depends on the service being ready, not on the camera's state, so a paused input also shows
    // the analysis figures.
    if (service && service->state() == vision::VisionService::Ready && running) {
        const vision::VisionStatus vision = service->status();
        // Stays 0 when the service has no row for this input.
        double perSecond = 0.0;
        for (const vision::VisionInputStatus &row : vision.rows) {
            if (row.key == inputKey)
                perSecond = row.resultsPerSecond;
        }
        text += QLatin1Char('\n')
                + tr("분석: %1, 프레임당 %2 ms, 초당 %3회")
                      .arg(vision.backend, QString::number(vision.msPerFrame, 'f', 1), QString::number(perSecond, 'f', 0));
        // Why the detection models are not in use, or which providers they fell back from.
        if (!vision.detail.isEmpty())
            text += QLatin1Char('\n') + vision.detail;
    }
    m_status->setText(text);
    m_status->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    // Follows the input's own pause flag, so a pause reported only by the manager does not show
    // the button.
    m_resumeButton->setVisible(input->aiPaused);
}

} // namespace kelm::ui
