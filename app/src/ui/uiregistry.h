// What the windows of the program show that the UI folders contribute, each entry under its own
// id: the pages of the input settings window, the add-input forms, the pages of the settings
// dialog, the menus of input tiles and the entries of the Tools menu. The UI folders fill it at
// start (installUiModules); the windows read it, each list in the order of its entries' `order`.
// GUI thread.
#pragma once

#include <QList>
#include <QString>
#include <QUuid>
#include <functional>
#include <vector>

class QMenu;
class QWidget;

namespace kelm {
class Engine;
class MediaCache;
class RenderEngine;
struct InputItem;
} // namespace kelm

namespace kelm::ui {

class InputForm;
class InputSettingsDialog;
class SettingsDialog;

// A text translated when it is shown: source in the translation context, or shown as it is
// when there is no context.
struct UiText
{
    const char *context = nullptr;
    const char *source = nullptr;
    const char *comment = nullptr;
    QString text() const;

    // For a text marked with QT_TRANSLATE_NOOP3, which gives the source and its comment.
    struct Marked
    {
        const char *source;
        const char *comment;
    };
    static UiText withComment(const char *context, Marked marked) { return {context, marked.source, marked.comment}; }
};

struct InputSettingsPageContext
{
    Engine &engine;
    MediaCache *cache; // may be null
    QUuid key;
    QWidget *preview;  // the window's live preview, for pages that draw over it
    InputSettingsDialog &window;
};

// Returns a new page without a parent; null when it has none for this input.
using InputSettingsPageMaker = std::function<QWidget *(const InputSettingsPageContext &)>;

struct InputSettingsPage
{
    enum Place {
        List,    // a row of the page list
        Content, // the button above the list, chosen when the window opens
    };
    QString id{};
    int order = 0;
    UiText title{};      // the row, or the content button
    QList<int> kinds{};  // the input kinds that have the page; empty: every kind
    InputSettingsPageMaker make{}; // empty: a page saying this version lacks it
    Place place = List;
    bool fixedHeight = false;    // kept at the height of the page area
    bool resizable = false;      // its height follows a splitter, remembered as "inputSettings/<id>Height"
    bool showsNameBand = false;  // the input's name band above the page
    bool showsPreview = true;    // the live preview below the page

    bool appliesTo(int kind) const { return kinds.isEmpty() || kinds.contains(kind); }
};

using AddInputFormMaker = std::function<InputForm *(int type, QWidget *parent)>;

struct AddInputFormEntry
{
    int type = 0; // the add-input type (AddInputType)
    AddInputFormMaker make;
};

// Returns the new page without a parent; the dialog binds its load and store itself.
using SettingsPageMaker = std::function<QWidget *(SettingsDialog &)>;

struct SettingsPageEntry
{
    QString id;
    int order = 0;
    UiText title;
    SettingsPageMaker make;
};

// (tile, engine, input, the caller's menu) -> handled; replaces and deletes the caller's menu
// whenever it makes one.
using TileMenuBuilder = std::function<bool(QWidget *, Engine &, const InputItem &, QMenu *&)>;

// A builder that always makes the whole menu, in place of the caller's.
TileMenuBuilder wholeTileMenu(QMenu *(*make)(QWidget *tile, Engine &engine, const InputItem &input));

// The whole tile menu of the inputs of some kinds, built by another subsystem.
struct InputTileMenuEntry
{
    QString id;
    int order = 0;
    QList<int> kinds;
    TileMenuBuilder build;
};

struct ToolsMenuContext
{
    Engine &engine;
    RenderEngine *renderEngine; // may be null
    QWidget *window;            // the main window, parent of what an entry opens
};

struct ToolsMenuEntry
{
    QString id; // the action's object name is "tools" followed by the id, its first letter raised
    int order = 0;
    UiText title;
    std::function<void(const ToolsMenuContext &)> run;
};

class UiRegistry
{
public:
    // Each add replaces an entry of the same id (or type), so a folder may install twice.
    void addInputSettingsPage(InputSettingsPage page);
    void addInputForm(AddInputFormEntry form);
    void addSettingsPage(SettingsPageEntry page);
    void addInputTileMenu(InputTileMenuEntry menu);
    void addToolsMenuEntry(ToolsMenuEntry entry);

    // By order; the input settings pages of one kind and place.
    std::vector<const InputSettingsPage *> inputSettingsPages(int kind, InputSettingsPage::Place place) const;
    const InputSettingsPage *inputSettingsPage(const QString &id) const;
    const AddInputFormEntry *inputForm(int type) const;
    std::vector<const SettingsPageEntry *> settingsPages() const;
    // The first tile menu, by order, for the kind; null when the kind has none.
    const InputTileMenuEntry *inputTileMenu(int kind) const;
    std::vector<const ToolsMenuEntry *> toolsMenuEntries() const;

private:
    std::vector<InputSettingsPage> m_inputSettingsPages;
    std::vector<AddInputFormEntry> m_inputForms;
    std::vector<SettingsPageEntry> m_settingsPages;
    std::vector<InputTileMenuEntry> m_inputTileMenus;
    std::vector<ToolsMenuEntry> m_toolsMenu;
};

// The program's registry, filled once at start by installUiModules.
UiRegistry &uiRegistry();

} // namespace kelm::ui
