// What the input settings window takes from the other windows of the program: the makers of
// its tab pages and the openers of neighbouring windows. The program fills them once at start;
// an empty maker leaves its row a page saying this version lacks it, an empty opener leaves its
// button disabled with that reason.
// GUI thread.
#pragma once

#include <QUuid>
#include <array>
#include <functional>

class QWidget;

namespace kelm {
class Engine;
class MediaCache;
} // namespace kelm

namespace kelm::ui {

struct InputSettingsPageContext
{
    Engine &engine;
    MediaCache *cache;  // may be null
    QUuid key;
    QWidget *preview;   // the window's live preview, for tabs that draw over it
};

// Returns a new page without a parent; null when it has none for this input.
using InputSettingsPageMaker = std::function<QWidget *(const InputSettingsPageContext &)>;
using InputWindowOpener = std::function<void(Engine &, const QUuid &, QWidget *parent)>;

struct InputSettingsHooks
{
    static constexpr int rowCount = 13;
    // By list row. Rows 0 (general), 7 (triggers) and 10 (advanced) are the window's own and
    // ignore their entry; rows 1 to 4 are the colour adjust, colour key, colour correction
    // and effects tabs, row 5 the position tab, row 8 the tally tab, row 9 the PTZ tab.
    std::array<InputSettingsPageMaker, rowCount> pages;
    InputSettingsPageMaker graphicPage;    // content page of a Graphic input
    InputSettingsPageMaker connectionPage; // content page of a call input; null: it has none
    InputWindowOpener openAudioSettings;   // "오디오 설정"
    InputWindowOpener openNewsEditor;      // the editor of a quote or news bar input
};

InputSettingsHooks &inputSettingsHooks();

} // namespace kelm::ui
