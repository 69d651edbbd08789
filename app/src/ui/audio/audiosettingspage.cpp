/*
 * Binds a column of checkboxes, combos and sliders to fields of the settings record. The switch
 * table drives three places: the constructor makes a checkbox for each entry, load() reads the
 * field through the entry's member pointer and save() writes it the same way. The other stored
 * controls are copied field by field, and the AI group is handed the same record at the end of
 * both calls. save() writes its fields without comparing, so load() has to run first or the
 * widgets' initial values would replace the stored ones.
 */
#include "ui/audio/audiosettingspage.h"

#include "core/settings.h"
#include "ui/audio/aiaudiosettingsgroup.h"
#include "ui/notavailable.h"
#include "ui/settings/settingslabels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace kelm::ui {
namespace {

// The member pointer names a bool field without an object, so one loop can serve every switch; the
// key becomes the checkbox's object name and the text stays untranslated until the constructor
// passes it to tr().
struct Switch
{
    bool Settings::*member;
    const char *key;
    const char *text;
};

// Order matters: an entry's index also picks its checkbox and its row in switchRows, and the
// constructor addresses entries 0 and 6 directly. The translation context has to be the class name
// with its namespaces, or tr() would not find the texts.
const std::array<Switch, 7> switches{{
    {&Settings::audioAutoMixing, "audio/autoMixing", QT_TRANSLATE_NOOP("kelm::ui::AudioSettingsPage", "오디오 자동 믹스")},
    {&Settings::audioShowMasterMeter, "audio/showMasterMeter", QT_TRANSLATE_NOOP("kelm::ui::AudioSettingsPage", "메인 창에 마스터 오디오 미터 표시")},
    {&Settings::audioShowInputMeters, "audio/showInputMeters", QT_TRANSLATE_NOOP("kelm::ui::AudioSettingsPage", "입력 옆에 오디오 미터 표시")},
    {&Settings::audioHideMixersByCategory, "audio/hideMixersByCategory",
     QT_TRANSLATE_NOOP("kelm::ui::AudioSettingsPage", "선택한 카테고리에 따라 오디오 믹서 숨기기")},
    {&Settings::audioDisableMixerScrollWheel, "audio/disableMixerScrollWheel",
     QT_TRANSLATE_NOOP("kelm::ui::AudioSettingsPage", "오디오 믹서에서 마우스 휠 사용 안 함")},
    {&Settings::audioFtbIncludesAudio, "audio/ftbIncludesAudio", QT_TRANSLATE_NOOP("kelm::ui::AudioSettingsPage", "페이드 투 블랙에 오디오 포함")},
    {&Settings::audioNotificationSounds, "audio/notificationSounds",
     QT_TRANSLATE_NOOP("kelm::ui::AudioSettingsPage", "알림 소리 사용 (영상 통화 메시지 등)")},
}};
// Grid rows of the switches; the empty rows between them are spacers.
const std::array<int, 7> switchRows{0, 1, 2, 3, 4, 6, 8};

// These names are both shown and stored: load() looks them up by exact text and save() writes the
// current text, so translating them would change the setting.
const char *const voiceSources[] = {"SystemMicrophone", "Master", "Headphones", "BusA", "BusB",
                                    "BusC", "BusD", "BusE", "BusF", "BusG"};

constexpr int lastRow = 22;

} // namespace

AudioSettingsPage::AudioSettingsPage(QWidget *parent)
    : QWidget(parent)
{
    QGridLayout *grid = settingsGrid(this);

    for (size_t i = 0; i < switches.size(); ++i) {
        m_switches[i] = new QCheckBox(tr(switches[i].text), this);
        m_switches[i]->setObjectName(QLatin1String(switches[i].key));
        grid->addWidget(m_switches[i], switchRows[i], 1, 1, 3);
    }
    m_switches[0]->setToolTip(tr("새 입력의 소리가 출력(Program)을 따라 켜지고 꺼집니다."));
    markNotAvailable(m_switches[6], tr("알림 소리"));
    grid->setRowMinimumHeight(5, 8);
    grid->setRowMinimumHeight(7, 8);

    m_defaultDelay = new QSpinBox(this);
    // Values outside the range are clamped by the spin box, so a stored 2500 would load as 2000
    // and be saved as 2000.
    m_defaultDelay->setRange(0, 2000);
    m_defaultDelay->setMinimumWidth(200);
    grid->addWidget(settingsRowLabel(tr("기본 입력 오디오 지연:"), this), 9, 0);
    grid->addWidget(m_defaultDelay, 9, 1);
    grid->addWidget(new QLabel(tr("밀리초"), this), 9, 2);

    m_gapHandling = new QComboBox(this);
    m_gapHandling->setMinimumWidth(300);
    // Index 0 is Drop and 1 is Resample; load() sets these positions by number. The mode is kept
    // as item data, which is what save() stores.
    for (const QString &mode : {QStringLiteral("Drop"), QStringLiteral("Resample")})
        m_gapHandling->addItem(mode, mode);
    m_gapHandling->setToolTip(tr("Drop: 모자라면 무음을 넣고 넘치면 버립니다. Resample: 소리를 최대 0.5 % 늘이거나 줄여 끊김 "
                                 "없이 맞춥니다(아주 작은 음높이 변화)."));
    grid->addWidget(settingsRowLabel(tr("오디오 갭 처리:"), this), 10, 0);
    grid->addWidget(m_gapHandling, 10, 1, 1, 2);

    m_soloPfl = new QCheckBox(QStringLiteral("PFL"), this);
    m_metersPreFader = new QCheckBox(tr("미터 프리페이더"), this);
    auto *solo = new QHBoxLayout;
    solo->addWidget(m_soloPfl);
    solo->addSpacing(16);
    solo->addWidget(m_metersPreFader);
    solo->addStretch(1);
    grid->addWidget(settingsRowLabel(tr("기본 입력 솔로 모드:"), this), 11, 0);
    grid->addLayout(solo, 11, 1, 1, 3);
    grid->setRowMinimumHeight(12, 10);

    const QString voiceFeature = tr("음성 단축키");
    m_voiceShortcuts = new QCheckBox(tr("사용"), this);
    grid->addWidget(settingsRowLabel(tr("음성 단축키:"), this), 13, 0);
    grid->addWidget(m_voiceShortcuts, 13, 1);
    m_voiceSource = new QComboBox(this);
    for (const char *source : voiceSources)
        m_voiceSource->addItem(QString::fromLatin1(source));
    auto *test = new QPushButton(tr("테스트"), this);
    grid->addWidget(settingsRowLabel(tr("오디오 소스:"), this), 14, 0);
    grid->addWidget(m_voiceSource, 14, 1, 1, 2);
    grid->addWidget(test, 14, 3, Qt::AlignLeft);
    m_voiceConfidence = new QSlider(Qt::Horizontal, this);
    m_voiceConfidence->setRange(0, 100);
    m_confidenceText = new QLabel(this);
    // The label is the connection's context object, so the lambda stops being called once the
    // label is destroyed.
    connect(m_voiceConfidence, &QSlider::valueChanged, m_confidenceText,
            [label = m_confidenceText](int value) { label->setText(tr("%1 %").arg(value)); });
    grid->addWidget(settingsRowLabel(tr("신뢰도:"), this), 15, 0);
    grid->addWidget(m_voiceConfidence, 15, 1, 1, 2);
    grid->addWidget(m_confidenceText, 15, 3);
    // Named by their settings keys, as the dialog's other pages name their fields.
    const std::pair<QWidget *, const char *> names[] = {
        {m_defaultDelay, "audio/defaultDelayMs"},  {m_gapHandling, "audio/gapHandling"},
        {m_soloPfl, "audio/defaultSoloPFL"},       {m_metersPreFader, "audio/defaultMetersPreFader"},
        {m_voiceShortcuts, "audio/voiceShortcuts"}, {m_voiceSource, "audio/voiceSource"},
        {m_voiceConfidence, "audio/voiceConfidence"}};
    for (const auto &[widget, name] : names)
        widget->setObjectName(QLatin1String(name));
    // The casts give the list one element type; with four different widget classes the loop could
    // not deduce it.
    for (QWidget *voice : {static_cast<QWidget *>(m_voiceShortcuts), static_cast<QWidget *>(m_voiceSource),
                           static_cast<QWidget *>(test), static_cast<QWidget *>(m_voiceConfidence)})
        markNotAvailable(voice, voiceFeature);

    // From here to row 19 the fields show fixed formats: they are locals that load() and save() do
    // not touch.
    auto *rate = new QComboBox(this);
    rate->addItems({QStringLiteral("44100"), QStringLiteral("48000")});
    rate->setCurrentIndex(1);
    addHiddenRow(grid, 16, tr("마스터 샘플 속도:"), rate);
    auto *depth = new QComboBox(this);
    depth->addItems({tr("16비트 PCM"), tr("32비트 부동소수")});
    addHiddenRow(grid, 17, tr("마스터 비트 깊이:"), depth);
    auto *recording = new QComboBox(this);
    recording->addItem(tr("마스터"));
    addHiddenRow(grid, 18, tr("녹화 오디오:"), recording);
    addHiddenRow(grid, 19, tr("형식:"), new QLabel(tr("48000 Hz 16비트 2채널"), this));
    // Hidden in one pass after the rows are complete, labels and fields alike; as_const keeps the
    // loop from detaching the list.
    for (QWidget *hidden : std::as_const(hiddenWidgets))
        hidden->hide();

    grid->addWidget(settingsNoteLabel(tr("새 입력은 기본 지연·솔로 모드를 받습니다. 녹화·송출 오디오 소스 선택과 버스 조합은 "
                                         "출력 기능과 함께 정해집니다."),
                                      this),
                    20, 1, 1, 3);
    grid->setRowMinimumHeight(21, 8);
    m_ai = new AiAudioSettingsGroup(this);
    grid->addWidget(m_ai, lastRow, 0, 1, 4);
    // The empty row below the AI group takes the spare height, so the rows above stay together at
    // the top.
    grid->setRowStretch(lastRow + 1, 1);
}

// Only disables the field and records both widgets, label first; hiding them is left to the
// caller.
void AudioSettingsPage::addHiddenRow(QGridLayout *grid, int row, const QString &label, QWidget *field)
{
    QLabel *rowLabel = settingsRowLabel(label, this);
    field->setEnabled(false);
    grid->addWidget(rowLabel, row, 0);
    grid->addWidget(field, row, 1, 1, 2);
    hiddenWidgets << rowLabel << field;
}

void AudioSettingsPage::load(const Settings &settings)
{
    for (size_t i = 0; i < switches.size(); ++i)
        m_switches[i]->setChecked(settings.*(switches[i].member));
    m_defaultDelay->setValue(settings.audioDefaultDelayMs);
    // Case is ignored and anything but Resample, an empty string included, becomes Drop. A stored
    // "resample" thus selects index 1 and is saved as "Resample".
    const bool resample = settings.audioGapHandling.compare(QLatin1String("Resample"), Qt::CaseInsensitive) == 0;
    m_gapHandling->setCurrentIndex(resample ? 1 : 0);
    m_soloPfl->setChecked(settings.audioDefaultSoloPfl);
    m_metersPreFader->setChecked(settings.audioDefaultMetersPreFader);
    m_voiceShortcuts->setChecked(settings.audioVoiceShortcuts);
    const int source = m_voiceSource->findText(settings.audioVoiceSource, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (source >= 0)
        m_voiceSource->setCurrentIndex(source);
    m_voiceConfidence->setValue(settings.audioVoiceConfidence);
    // A slider already at the stored value emits nothing.
    m_confidenceText->setText(tr("%1 %").arg(m_voiceConfidence->value()));
    m_ai->load(settings);
}

void AudioSettingsPage::save(Settings &settings) const
{
    for (size_t i = 0; i < switches.size(); ++i)
        settings.*(switches[i].member) = m_switches[i]->isChecked();
    settings.audioDefaultDelayMs = m_defaultDelay->value();
    settings.audioGapHandling = m_gapHandling->currentData().toString();
    settings.audioDefaultSoloPfl = m_soloPfl->isChecked();
    settings.audioDefaultMetersPreFader = m_metersPreFader->isChecked();
    settings.audioVoiceShortcuts = m_voiceShortcuts->isChecked();
    settings.audioVoiceSource = m_voiceSource->currentText();
    settings.audioVoiceConfidence = m_voiceConfidence->value();
    m_ai->save(settings);
}

} // namespace kelm::ui
