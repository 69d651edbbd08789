/*
 * Hosts the layout editor in a dialog and builds the layout part of a tile's menu. The menu reads
 * the layout once while it is built, for ticks and bold text; each entry that changes something
 * keeps its function name, input and value and passes them to callEngineFunction when triggered.
 * The dialog leaves editing to LayoutEditor and itself only watches for its input to disappear.
 * The material entries come from a callback that must be installed before the menu is built.
 */
#include "ui/layouteditor/layoutwindow.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "layouts/layoutpresets.h"
#include "layouts/layoutsmodule.h"
#include "layouts/layoutstylechoices.h"
#include "news/layoutkeys.h"
#include "ui/callenginefunction.h"
#include "ui/layouteditor/layouteditor.h"
#include "ui/showonce.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelm::ui {
namespace {

// Has no row in kBackgroundEntries; addLayoutMenu handles this kind separately.
constexpr int kStudioKind = 3;

struct BackgroundEntry
{
    const char *text;
    int kind;
};
// The order is that of the menu, not of the kinds. Each kind is compared with the layout's
// backgroundType and turned into the function's value by layoutBackgroundKey.
const BackgroundEntry kBackgroundEntries[] = {
    {QT_TRANSLATE_NOOP("LayoutUi", "그래픽"), 1},
    {QT_TRANSLATE_NOOP("LayoutUi", "흐림 (자료 화면)"), 2},
    {QT_TRANSLATE_NOOP("LayoutUi", "단색 (틈 색)"), 4},
    {QT_TRANSLATE_NOOP("LayoutUi", "없음"), 0},
};

// Takes texts marked with QT_TRANSLATE_NOOP; the context here has to match the one in the marks or
// the translation is not found.
QString uiText(const char *text)
{
    return QCoreApplication::translate("LayoutUi", text);
}

MaterialBoxMenuEntries &materialEntries()
{
    // Built on first use, so the callback can be installed at any point of start-up. It is empty
    // until then, and addLayoutMenu tests for that.
    static MaterialBoxMenuEntries entries;
    return entries;
}

} // namespace

LayoutWindow::LayoutWindow(Engine &engine, const QUuid &inputKey, QWidget *parent)
    : QDialog(parent)
    , m_inputKey(inputKey)
{
    const InputItem *input = engine.findInput(inputKey);
    setWindowTitle(tr("화면 구성 - %1").arg(input ? input->title : QString()));
    resize(1180, 680);
    auto *box = new QVBoxLayout(this);
    m_editor = new LayoutEditor(engine, inputKey, this);
    box->addWidget(m_editor, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *closeButton = new QPushButton(tr("닫기"), this);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(closeButton);
    box->addLayout(buttons);
    // Looks the input up by key at each change, since a pointer kept from the constructor could
    // dangle. Without this the editor would stay open on a removed input.
    connect(&engine, &Engine::inputsChanged, this, [this, &engine] {
        if (!engine.findInput(m_inputKey))
            close();
    });
}

LayoutWindow *showLayoutWindow(Engine &engine, const QUuid &inputKey, QWidget *widget)
{
    return showOnce<LayoutWindow>(inputKey, [&] {
        // The parent is the widget's top-level window, so the dialog does not depend on the life
        // of a single tile. A null widget gives a window without parent.
        return new LayoutWindow(engine, inputKey, widget ? widget->window() : nullptr);
    });
}

void setMaterialBoxMenuEntries(MaterialBoxMenuEntries entries)
{
    // Replaces the earlier callback; an empty one removes the material entries from menus built
    // afterwards.
    materialEntries() = std::move(entries);
}

// The menu pointer is in and out: null on entry becomes a new menu owned by the tile, but it stays
// null when the input is missing or has no layout, so callers must test it before showing the
// menu.
void addLayoutMenu(QMenu *&menu, QWidget *tile, Engine &engine, const QUuid &inputKey)
{
    const InputItem *input = engine.findInput(inputKey);
    if (!input || input->newsGraphics.layout.preset.isEmpty())
        return;
    const news::Layout &layout = input->newsGraphics.layout;
    QMenu *into = nullptr;
    if (menu) {
        menu->addSeparator();
        into = menu->addMenu(uiText(QT_TRANSLATE_NOOP("LayoutUi", "뉴스 화면 구성")));
    } else {
        menu = new QMenu(tile);
        into = menu;
    }
    Engine *target = &engine;
    const QString keyText = inputKey.toString(QUuid::WithoutBraces);
    // Actions fire after this function has returned, so the closures hold copies of the strings
    // and a pointer to the engine, never the layout reference. The tile as context drops the
    // connection when the tile is destroyed.
    const auto send = [target, tile](QAction *action, const QString &function, const QString &input, const QString &value) {
        QObject::connect(action, &QAction::triggered, tile,
                         [target, function, input, value] { callEngineFunction(*target, function, input, value); });
    };

    QMenu *presets = into->addMenu(uiText(QT_TRANSLATE_NOOP("LayoutUi", "뉴스 화면 구성 프리셋")));
    // The choice depends on preset, style and margins profile together. If it matches no index in
    // the loop, no group is bold and no preset is ticked.
    const int currentChoice = news::layoutStyleChoiceIndex(layout.preset, layout.style, layout.marginsProfile);
    const news::LayoutPreset *currentPreset = news::findLayoutPreset(layout.preset);
    for (int choice = 0; choice < news::layoutStyleChoices().size(); ++choice) {
        QMenu *group = presets->addMenu(news::layoutStyleChoiceLabel(choice));
        if (choice == currentChoice) {
            QFont bold = group->menuAction()->font();
            bold.setWeight(QFont::Bold);
            group->menuAction()->setFont(bold);
        }
        const QString styleText = news::layoutStyleChoices().at(choice).style.toString();
        for (const QString &id : news::presetsForStyleChoice(choice)) {
            QAction *entry = group->addAction(news::layoutPresetLabel(id));
            entry->setCheckable(true);
            // Compares the id of the preset that was found, not the stored text, and also requires
            // the current style; a preset offered under several styles is thus ticked in one group
            // only.
            entry->setChecked(choice == currentChoice && currentPreset && currentPreset->id == id);
            // The value is the preset id, a comma and the style text, so one call sets both preset
            // and style.
            send(entry, QStringLiteral("LayoutSet"), keyText, id + QLatin1Char(',') + styleText);
        }
    }

    QAction *edit = into->addAction(uiText(QT_TRANSLATE_NOOP("LayoutUi", "화면 구성 편집...")));
    QObject::connect(edit, &QAction::triggered, tile,
                     [target, inputKey, tile] { showLayoutWindow(*target, inputKey, tile); });
    // Runs while the menu is being built, so the material entries land between the edit entry and
    // the background submenu.
    if (materialEntries())
        materialEntries()(into, tile, engine, inputKey);

    into->addSeparator();
    QMenu *background = into->addMenu(uiText(QT_TRANSLATE_NOOP("LayoutUi", "배경")));
    for (const BackgroundEntry &row : kBackgroundEntries) {
        QAction *entry = background->addAction(uiText(row.text));
        entry->setCheckable(true);
        entry->setChecked(layout.backgroundType == row.kind);
        send(entry, QStringLiteral("LayoutBackground"), keyText, news::layoutBackgroundKey(row.kind));
    }
    // A studio background needs an input, which this menu cannot pick. It is shown ticked but
    // disabled, as otherwise no background would appear chosen.
    if (layout.backgroundType == kStudioKind) {
        QAction *studio = background->addAction(uiText(QT_TRANSLATE_NOOP("LayoutUi", "스튜디오 (고른 입력)")));
        studio->setCheckable(true);
        studio->setChecked(true);
        studio->setEnabled(false);
    }

    into->addSeparator();
    QAction *tags = into->addAction(uiText(QT_TRANSLATE_NOOP("LayoutUi", "이름표")));
    tags->setCheckable(true);
    tags->setChecked(layout.nameTags);
    // The value is empty: the entry does not pass on its new check state.
    send(tags, QStringLiteral("LayoutNameTagsOnOff"), keyText, QString());
    QAction *guides = into->addAction(uiText(QT_TRANSLATE_NOOP("LayoutUi", "인물 크기 안내선 (미리보기)")));
    guides->setCheckable(true);
    const auto *layouts = engine.module<news::LayoutsModule>();
    // The guides' state belongs to the layouts module and not to this layout, so the function is
    // sent without an input. Without the module the entry is unticked.
    guides->setChecked(layouts && layouts->layoutSizeGuidesOn());
    send(guides, QStringLiteral("LayoutSizeGuides"), QString(), QString());

    into->addSeparator();
    send(into->addAction(uiText(QT_TRANSLATE_NOOP("LayoutUi", "뉴스 화면 구성 해제 (레이어는 그대로)"))),
         QStringLiteral("LayoutClear"), keyText, QString());
}

} // namespace kelm::ui
