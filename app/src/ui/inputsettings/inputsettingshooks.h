// What the input settings window takes from the other windows of the program: the openers of
// neighbouring windows (its pages come from the UI registry). The program fills them once at
// start; an empty opener leaves its button disabled with that reason.
// GUI thread.
#pragma once

#include <QUuid>
#include <functional>

class QWidget;

namespace kelm {
class Engine;
} // namespace kelm

namespace kelm::ui {

using InputWindowOpener = std::function<void(Engine &, const QUuid &, QWidget *parent)>;

struct InputSettingsHooks
{
    InputWindowOpener openAudioSettings;   // "오디오 설정"
    InputWindowOpener openNewsEditor;      // the editor of a quote or news bar input
};

InputSettingsHooks &inputSettingsHooks();

} // namespace kelm::ui
