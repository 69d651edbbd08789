/*
 * Shows one input's AI audio state in two widgets: a pair of role combo boxes, and a page that
 * puts them beside the AI switch, the device channels and a live status. Neither keeps a copy of
 * the input: a refresh looks it up by key and fills the widgets, and a user's choice goes out as
 * an engine function call. Engine state and settings changes lead to a refresh, while meter
 * updates just renew the two status labels. m_loading is set while a refresh fills the widgets, so
 * that their signals are not sent back as commands.
 */
#include "ui/audio/aiaudioinputpage.h"

#include "audio/audibility.h"
#include "core/aiaudiosettings.h"
#include "core/channelspec.h"
#include "core/engine.h"
#include "media/capturehub.h"
#include "ui/addinput/addinputproviders.h"
#include "ui/audio/aiaudiosettingsgroup.h"
#include "ui/callenginefunction.h"
#include "ui/enginewatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

namespace kelm::ui {
namespace {


// Reason texts of the audibility check, by its code.
const char *const reasonTexts[] = {
    QT_TRANSLATE_NOOP("kelm::ui::AiAudioUi", "출력에 나갑니다"),
    QT_TRANSLATE_NOOP("kelm::ui::AiAudioUi", "소리가 없는 입력"),
    QT_TRANSLATE_NOOP("kelm::ui::AiAudioUi", "음소거되어 있습니다"),
    QT_TRANSLATE_NOOP("kelm::ui::AiAudioUi", "마스터·버스 어디에도 보내지 않습니다"),
    QT_TRANSLATE_NOOP("kelm::ui::AiAudioUi", "지금 출력에 들리지 않습니다 (자동 믹스 / 전환)"),
    QT_TRANSLATE_NOOP("kelm::ui::AiAudioUi", "페이더가 내려가 있습니다"),
    QT_TRANSLATE_NOOP("kelm::ui::AiAudioUi", "마스터가 꺼져 있거나 내려가 있습니다"),
    QT_TRANSLATE_NOOP("kelm::ui::AiAudioUi", "버스가 꺼져 있거나 내려가 있습니다"),
    QT_TRANSLATE_NOOP("kelm::ui::AiAudioUi", "출력으로 나가는 경로가 없습니다"),
    QT_TRANSLATE_NOOP("kelm::ui::AiAudioUi", "출력에서 너무 작습니다"),
};

// The code is the index into reasonTexts, so the order of the table has to match the codes of the
// audibility check: 2 gives the muted text. A code outside the table gives an empty string instead
// of a read past its end.
QString reasonText(int code)
{
    if (code < 0 || code >= int(std::size(reasonTexts)))
        return QString();
    return QCoreApplication::translate("kelm::ui::AiAudioUi", reasonTexts[code]);
}

// The wheel never changes a role: scrolling passes on to the surrounding view.
class NoWheelCombo : public QComboBox
{
public:
    using QComboBox::QComboBox;

protected:
    void wheelEvent(QWheelEvent *event) override { event->ignore(); }
};

void setTextIfChanged(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

// The device's own channels, 0 when it is not there. Read through the add-input device list, the
// one place the interface asks the sound server for devices (tests put theirs there).
int deviceChannelCount(const QString &device)
{
    const QString text = device.trimmed();
    // A blank name and "default" in any case are not searched for in the device list; their count
    // comes from the media layer.
    if (text.isEmpty() || text.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0)
        return media::audioInputChannelCount(text);
    for (const AudioInputDevice &listed : audioInputDevices()) {
        // An id has to match exactly, a description in any case. The clamp gives a listed device
        // at least 1 channel, so that 0 keeps its meaning of not found; 64 channels come back as
        // 32.
        if (listed.id == text || listed.description.compare(text, Qt::CaseInsensitive) == 0)
            return std::clamp(listed.maxChannels, 1, 32);
    }
    return 0;
}

QString inputArgument(const QUuid &key)
{
    return key.toString(QUuid::WithoutBraces);
}

} // namespace

QString aiSignedDbText(double value)
{
    // Values that would round to zero lose their sign, so 0.04 gives "0.0 dB" and not "+0.0 dB".
    // Above the cutoff the sign is added by hand, which is why the number is formatted from its
    // absolute value.
    if (std::abs(value) < 0.05)
        return QStringLiteral("0.0 dB");
    const QString sign = value < 0 ? QStringLiteral("\u2212") : QStringLiteral("+");
    return sign + QString::number(std::abs(value), 'f', 1) + QStringLiteral(" dB");
}

AudioRoleBox::AudioRoleBox(Engine *engine, const QUuid &inputKey, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_key(inputKey)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    m_mic = new NoWheelCombo(this);
    m_mic->setObjectName(QStringLiteral("aiMicRole"));
    m_mic->setToolTip(tr("이 입력이 어떤 마이크인지 정합니다 (AI가 말소리 크기를 맞춤)"));
    m_bgm = new NoWheelCombo(this);
    m_bgm->setObjectName(QStringLiteral("aiBgmRole"));
    m_bgm->setToolTip(tr("이 입력이 어떤 음악인지 정합니다 (말할 때 AI가 줄였다가 되돌림)"));
    grid->addWidget(new QLabel(QStringLiteral("MIC"), this), 0, 0);
    grid->addWidget(m_mic, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("BGM"), this), 1, 0);
    grid->addWidget(m_bgm, 1, 1);
    grid->setColumnStretch(1, 1);

    // Item 0 is no role and item n is MICn, so refresh() can use the microphone number as the
    // index. The item data is the text that goes to SetAudioRole.
    m_mic->addItem(tr("없음"), QStringLiteral("None"));
    for (int n = 1; n <= 10; ++n)
        m_mic->addItem(QStringLiteral("MIC%1").arg(n), QStringLiteral("MIC%1").arg(n));
    // activated fires for a user's choice and not for setCurrentIndex, so filling the boxes from
    // the engine sends nothing.
    connect(m_mic, &QComboBox::activated, this, [this] { applyChoice(m_mic); });
    connect(m_bgm, &QComboBox::activated, this, [this] { applyChoice(m_bgm); });
    // The role comes from the engine's inputs and the names of the music kinds from its settings,
    // so changes of either have to lead to refresh().
    new EngineWatch(*m_engine, this, EngineWatch::StateChanges, [this] { refresh(); });
    connect(m_engine, &Engine::settingsChanged, this, &AudioRoleBox::refresh);
    refresh();
}

void AudioRoleBox::refresh()
{
    const InputItem *input = m_engine->findInput(m_key);
    if (!input)
        return;
    m_loading = true;
    const AiAudio::Settings ai = AiAudio::cachedSettings(m_engine->settings());
    const AiAudio::ChannelPick &role = input->audioRole;
    // The signature holds the id and shown name of each music kind, such as "u1=Jazz;". The music
    // box is rebuilt just when it differs; a change of role among known kinds only moves the
    // selection.
    QString signature;
    for (const AiAudio::BgmEntry &entry : ai.bgm)
        signature += entry.id + QLatin1Char('=') + entry.displayName() + QLatin1Char(';');
    // A role can name a kind that the settings do not hold. Its id joins the signature after a
    // '?', so the extra item appears with such a role and goes away again with it.
    const bool unknown = role.kind == AiAudio::ChannelPick::Music && !ai.findEntry(role.bgmId);
    if (unknown)
        signature += QLatin1Char('?') + role.bgmId;
    if (signature != m_signature) {
        m_signature = signature;
        m_bgm->clear();
        m_bgm->addItem(tr("없음"), QStringLiteral("None"));
        for (const AiAudio::BgmEntry &entry : ai.bgm)
            m_bgm->addItem(entry.displayName(), QString(QStringLiteral("BGM:") + entry.id));
        // The empty data makes applyChoice() ignore this item, and the fallback to the last index
        // below relies on its place at the end.
        if (unknown)
            m_bgm->addItem(tr("(설정에 없는 종류)"), QString());
    }
    m_mic->setCurrentIndex(role.kind == AiAudio::ChannelPick::Microphone ? std::clamp(role.micNumber, 0, 10) : 0);
    int music = 0;
    if (role.kind == AiAudio::ChannelPick::Music) {
        music = m_bgm->findData(QString(QStringLiteral("BGM:") + role.bgmId), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (music < 0)
            music = m_bgm->count() - 1;
    }
    m_bgm->setCurrentIndex(music);
    m_loading = false;
}

void AudioRoleBox::applyChoice(QComboBox *combo)
{
    if (m_loading)
        return;
    const QString text = combo->currentData().toString();
    if (text.isEmpty())
        return;
    bool send = true;
    if (text == QLatin1String("None")) {
        // "없음" in one box never clears a role chosen in the other.
        const InputItem *input = m_engine->findInput(m_key);
        // The kind that the changed box stands for. With MIC3 set, "None" in the music box sends
        // nothing, while "None" in the microphone box clears the role.
        const int own = combo == m_mic ? AiAudio::ChannelPick::Microphone : AiAudio::ChannelPick::Music;
        send = input && input->audioRole.kind == own;
    }
    if (send)
        callEngineFunction(*m_engine, QStringLiteral("SetAudioRole"), inputArgument(m_key), text);
    // Also runs when nothing was sent: the boxes go back to the role the engine holds, and the box
    // that does not own it returns to item 0.
    refresh();
}

AiAudioInputPage::AiAudioInputPage(Engine *engine, const QUuid &inputKey, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_key(inputKey)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 14, 18, 14);
    column->setSpacing(8);
    m_enabled = new QCheckBox(tr("AI 사용"), this);
    m_enabled->setObjectName(QStringLiteral("aiEnabled"));
    column->addWidget(m_enabled);
    column->addWidget(aiHintLabel(tr("기본은 꺼짐(수동 믹스)입니다. 켜면 AI가 페이더 앞의 단계에서만 이 입력의 크기를 "
                                     "맞춥니다. 페이더는 움직이지 않으며 최종 크기는 페이더 × AI 단계입니다."),
                                  this));

    QList<QLabel *> rowLabels;
    const auto row = [this, &rowLabels](const QString &label, QWidget *content) {
        auto *layout = new QHBoxLayout;
        layout->setSpacing(10);
        auto *caption = new QLabel(label, this);
        caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
        layout->addWidget(caption, 0, Qt::AlignTop);
        layout->addWidget(content, 1);
        rowLabels << caption;
        return layout;
    };

    m_role = new AudioRoleBox(m_engine, m_key, this);
    m_role->setMinimumWidth(240);
    auto *roleRow = new QWidget(this);
    auto *roleLayout = new QHBoxLayout(roleRow);
    roleLayout->setContentsMargins(0, 0, 0, 0);
    roleLayout->addWidget(m_role);
    roleLayout->addStretch(1);
    column->addLayout(row(tr("역할"), roleRow));
    m_roleHint = aiHintLabel(QString(), this);
    column->addWidget(m_roleHint);

    m_channelRow = new QWidget(this);
    auto *channelContent = new QWidget(m_channelRow);
    auto *channelLayout = new QHBoxLayout(channelContent);
    channelLayout->setContentsMargins(0, 0, 0, 0);
    m_channels = new QComboBox(channelContent);
    m_channels->setObjectName(QStringLiteral("aiDeviceChannels"));
    m_channels->setMinimumWidth(140);
    m_channelInfo = new QLabel(channelContent);
    channelLayout->addWidget(m_channels);
    channelLayout->addWidget(m_channelInfo, 1);
    QHBoxLayout *channelRow = row(tr("장치 채널"), channelContent);
    channelRow->setContentsMargins(0, 0, 0, 0);
    // Installing the layout makes the caption a child of m_channelRow too, so refresh() hides the
    // caption and the content together by hiding this one widget.
    m_channelRow->setLayout(channelRow);
    column->addWidget(m_channelRow);

    m_live = new QLabel(this);
    m_live->setObjectName(QStringLiteral("aiLive"));
    column->addLayout(row(tr("지금"), m_live));
    m_path = aiHintLabel(QString(), this);
    m_path->setObjectName(QStringLiteral("aiOutputPath"));
    column->addWidget(m_path);
    column->addStretch(1);

    // Each row is a layout of its own, so nothing aligns their contents by itself. Giving the
    // captions the width of the widest one lines them up.
    int width = 0;
    for (QLabel *label : std::as_const(rowLabels))
        width = std::max(width, label->sizeHint().width());
    for (QLabel *label : std::as_const(rowLabels))
        label->setFixedWidth(width);

    // toggled also fires when refresh() calls setChecked. Without the m_loading test, a switch
    // made elsewhere would be sent back to the engine as a new command.
    connect(m_enabled, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_loading)
            callEngineFunction(*m_engine, on ? QStringLiteral("AudioAIOn") : QStringLiteral("AudioAIOff"), inputArgument(m_key));
    });
    connect(m_channels, &QComboBox::activated, this, [this] {
        if (!m_loading)
            callEngineFunction(*m_engine, QStringLiteral("SetAudioInputChannels"), inputArgument(m_key),
                               m_channels->currentData().toString());
    });
    new EngineWatch(*m_engine, this, EngineWatch::StateChanges, [this] { refresh(); });
    connect(m_engine, &Engine::settingsChanged, this, &AiAudioInputPage::refresh);
    // Meter updates renew the two status labels alone; a full refresh would also ask for the
    // device's channel count each time.
    connect(m_engine, &Engine::metersChanged, this, &AiAudioInputPage::updateLive);
    refresh();
}

void AiAudioInputPage::refresh()
{
    const InputItem *input = m_engine->findInput(m_key);
    if (!input)
        return;
    m_loading = true;
    m_enabled->setChecked(input->aiAudio);
    switch (input->audioRole.kind) {
    case AiAudio::ChannelPick::Microphone:
        m_roleHint->setText(tr("MIC: 말소리를 다른 AI 마이크와 같은 크기(목표 %1 LUFS)로 맞춥니다. 말할 때만 배우고 쉬는 동안은 "
                               "그대로 둡니다.")
                                .arg(QString::number(AiAudio::cachedSettings(m_engine->settings()).targetLufs, 'f', 0)));
        break;
    case AiAudio::ChannelPick::Music:
        m_roleHint->setText(tr("BGM: 출력에 나가는 AI 마이크에서 말소리가 나오면 줄였다가, 말이 끝나면 되돌립니다 (설정 > "
                               "오디오 > AI 오디오)."));
        break;
    default:
        m_roleHint->setText(tr("MIC 또는 BGM을 고르면 AI가 동작합니다. 역할이 없으면 AI를 켜도 아무것도 바꾸지 않습니다."));
    }
    const bool microphone = input->hasMicrophone();
    m_channelRow->setVisible(microphone);
    if (microphone) {
        const QString device = input->type == InputKind::Capture ? input->audioDeviceId : input->deviceId;
        const int count = deviceChannelCount(device);
        // m_channelCount starts at -1, which is no real count, so the first pass fills the box. A
        // missing device counts as 0 and still gets the choices of a two-channel device.
        if (count != m_channelCount) {
            m_channelCount = count;
            m_channels->clear();
            for (const audio::ChannelSpec &spec : audio::channelSpecChoices(std::max(count, 2))) {
                const QString text = audio::channelSpecText(spec);
                m_channels->addItem(tr("채널 %1").arg(text), text);
            }
            m_channelInfo->setText(count < 1 ? tr("장치를 찾을 수 없습니다") : tr("이 장치: %1채널").arg(count));
        }
        const QString chosen = audio::channelSpecText(input->deviceChannels);
        int index = m_channels->findData(chosen, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // The input's channels may be missing from the choices, for instance when its device now
        // has fewer channels. They are added as an extra item, so that the box shows the setting
        // in force and not another one. The item stays until the channel count changes and the box
        // is rebuilt.
        if (index < 0) {
            m_channels->addItem(tr("채널 %1").arg(chosen), chosen);
            index = m_channels->count() - 1;
        }
        m_channels->setCurrentIndex(index);
    }
    m_loading = false;
    updateLive();
}

void AiAudioInputPage::updateLive()
{
    const InputItem *input = m_engine->findInput(m_key);
    if (!input)
        return;
    QString live;
    // Gets a text just for a microphone with AI on. In the other cases it stays empty, which
    // clears the line left from an earlier role.
    QString path;
    const QString dot = QStringLiteral(" \u00B7 ");
    if (!input->aiAudio) {
        live = tr("AI 꺼짐: 소리를 바꾸지 않습니다");
    } else if (input->audioRole.kind == AiAudio::ChannelPick::None) {
        live = tr("역할이 없어 AI가 동작하지 않습니다");
    } else if (input->audioRole.kind == AiAudio::ChannelPick::Microphone) {
        live = tr("AI 게인 %1").arg(aiSignedDbText(input->aiGainDb)) + dot
               + (input->aiSpeech ? tr("말소리 감지") : tr("조용함 (게인 유지)"));
        const audio::AudibilityReport report =
            audio::diagnoseInputAudibility(m_engine->state(), m_engine->settings(), *input);
        path = report.audible ? tr("출력에 나갑니다: 말하면 BGM을 줄입니다")
                              : tr("BGM을 줄이지 않습니다: %1").arg(reasonText(report.code));
    } else {
        live = tr("AI 단계 %1").arg(aiSignedDbText(input->aiGainDb)) + dot
               + (input->aiDucked ? tr("말소리 아래로 줄임") : tr("말소리 없음"));
    }
    setTextIfChanged(m_live, live);
    setTextIfChanged(m_path, path);
}

} // namespace kelm::ui
