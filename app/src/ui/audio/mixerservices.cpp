/*
 * Words an input's AI audio role for display and builds the menu that changes it. The menu reads
 * the input once, while it is filled; its handlers change nothing themselves but send a named
 * function with the input's key through callEngineFunction. The label and the menu share
 * microphoneText and the cached background-music entries, so a role reads the same in both. The
 * YouTube helpers at the end are independent of this.
 */
#include "ui/audio/mixerservices.h"

#include "core/aiaudiosettings.h"
#include "core/engine.h"
#include "core/inputitem.h"
#include "ui/callenginefunction.h"
#include "ui/theme/theme.h"

#include <QCoreApplication>
#include <QMenu>

namespace kelm::ui {
namespace {

QString microphoneText(int number)
{
    return QCoreApplication::translate("kelm::ui::AiAudioUi", "마이크 %1").arg(number);
}

// Expects a role other than None, which would fall through to the music lookup; aiAudioRoleText
// sorts None out first.
QString roleLabel(const AiAudio::ChannelPick &role, const Settings &settings)
{
    if (role.kind == AiAudio::ChannelPick::Microphone)
        return microphoneText(role.micNumber);
    return AiAudio::cachedSettings(settings).entryFor(role.bgmId).displayName();
}

} // namespace

QColor aiAccentColour()
{
    return categoryColour(7);
}

QString aiAudioRoleText(const InputItem &input, const Settings &settings)
{
    if (!input.aiAudio)
        return QString();
    if (input.audioRole.kind == AiAudio::ChannelPick::None)
        return QCoreApplication::translate("kelm::ui::AiAudioUi", "AI: 역할 없음");
    return QStringLiteral("AI ") + roleLabel(input.audioRole, settings);
}

void fillAiAudioMenu(QMenu *menu, Engine &engine, const QUuid &key)
{
    const InputItem *input = engine.findInput(key);
    if (!input)
        return;
    // The handlers capture the key as text, not the input pointer, since the input may be gone by
    // the time an entry is clicked. The engine is captured by reference and must outlive the menu.
    const QString id = key.toString(QUuid::WithoutBraces);
    QAction *on = menu->addAction(QCoreApplication::translate("kelm::ui::AiAudioUi", "AI 사용"));
    on->setCheckable(true);
    on->setChecked(input->aiAudio);
    // The new check state is not passed on: the function gets the key and no value.
    QObject::connect(on, &QAction::triggered, menu, [&engine, id] { callEngineFunction(engine, QStringLiteral("AudioAI"), id); });
    menu->addSeparator();
    // (label, value of SetAudioRole, this choice is the input's role)
    struct Choice
    {
        QString label;
        QString value;
        bool current;
    };
    QList<Choice> choices{{QCoreApplication::translate("kelm::ui::AiAudioUi", "역할 없음"), QStringLiteral("None"),
                           input->audioRole.kind == AiAudio::ChannelPick::None}};
    for (int n = 1; n <= AiAudio::maxMicNumber; ++n) {
        // Microphone 2 sends "MIC2" and is ticked when the input's role is microphone number 2.
        // The ticks show the role as it was when the menu was filled.
        choices.append({microphoneText(n), QStringLiteral("MIC%1").arg(n),
                        input->audioRole.kind == AiAudio::ChannelPick::Microphone && input->audioRole.micNumber == n});
    }
    // A role whose music entry is no longer in this list leaves every choice unticked.
    for (const AiAudio::BgmEntry &entry : AiAudio::cachedSettings(engine.settings()).bgm) {
        choices.append({entry.displayName(), QStringLiteral("BGM:") + entry.id,
                        input->audioRole.kind == AiAudio::ChannelPick::Music && input->audioRole.bgmId == entry.id});
    }
    for (const Choice &choice : choices) {
        QAction *action = menu->addAction(choice.label);
        action->setCheckable(true);
        action->setChecked(choice.current);
        QObject::connect(action, &QAction::triggered, menu, [&engine, id, value = choice.value] {
            callEngineFunction(engine, QStringLiteral("SetAudioRole"), id, value);
        });
    }
}

bool isYouTubeAudioHeld(const Engine &engine, const InputItem &input)
{
    // Depends on the current engine state, so the answer must be asked for again after each
    // change.
    return input.type == InputKind::YouTube && !isOnAir(engine.state(), input.key);
}

QString youTubeAudioNotice()
{
    return QCoreApplication::translate("YouTubeUi", "YouTube 소리는 화면이 송출될 때만 나갑니다. 오디오 자동 믹스를 켜면 "
                                                    "송출할 때 켜지고, 끄면 송출 중에 직접 켭니다.");
}

} // namespace kelm::ui
