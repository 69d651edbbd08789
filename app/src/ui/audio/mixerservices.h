// What the mixer and the audio settings windows show about an input's AI audio and about the
// held sound of YouTube inputs. GUI thread.
#pragma once

#include <QColor>
#include <QString>
#include <QUuid>

class QMenu;

namespace kelm {
class Engine;
struct InputItem;
struct Settings;
}

namespace kelm::ui {

// The AI accent colour (category colour 7).
QColor aiAccentColour();
// Empty when the input's AI audio is off; "AI " and the role's label when it has a role;
// otherwise "AI: 역할 없음". The settings name the background-music kinds.
QString aiAudioRoleText(const InputItem &input, const Settings &settings);
// Adds "AI 사용" and the input's role choices to the menu; each entry runs its AI audio function.
// Nothing for an unknown input.
void fillAiAudioMenu(QMenu *menu, Engine &engine, const QUuid &key);

// True for a YouTube input off air: its sound goes out only while it is on air.
bool isYouTubeAudioHeld(const Engine &engine, const InputItem &input);
QString youTubeAudioNotice();

} // namespace kelm::ui
