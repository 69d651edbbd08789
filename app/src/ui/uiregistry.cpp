/*
 * Holds the pages, forms and menus that the UI folders contribute and gives them out to the
 * windows. Adding goes through replaceOrAdd, so a key is held once per list; the list queries go
 * through ordered, which filters and sorts. The queries return pointers into the registry's own
 * vectors, and a later add can move or overwrite those entries, so adding should be finished
 * before pointers are kept.
 */
#include "ui/uiregistry.h"

#include <QCoreApplication>
#include <QMenu>
#include <algorithm>

namespace kelm::ui {
namespace {

// A replaced entry keeps its place in the vector, and with it its rank among entries of equal
// order.
template <typename Entry, typename Key>
void replaceOrAdd(std::vector<Entry> &entries, Entry entry, Key Entry::*key)
{
    const auto same = std::find_if(entries.begin(), entries.end(),
                                   [&](const Entry &e) { return e.*key == entry.*key; });
    if (same != entries.end())
        *same = std::move(entry);
    else
        entries.push_back(std::move(entry));
}

// Stable: entries of the same order keep the order they were added in.
template <typename Entry, typename Keep>
std::vector<const Entry *> ordered(const std::vector<Entry> &entries, Keep keep)
{
    std::vector<const Entry *> out;
    for (const Entry &entry : entries) {
        if (keep(entry))
            out.push_back(&entry);
    }
    // Orders 20, 10, 10 come out as 10, 10, 20, with the two tens as they were added.
    std::stable_sort(out.begin(), out.end(), [](const Entry *a, const Entry *b) { return a->order < b->order; });
    return out;
}

constexpr auto every = [](const auto &) { return true; };

} // namespace

QString UiText::text() const
{
    // No source gives an empty text; a source without a context is shown untranslated.
    if (!source)
        return QString();
    if (!context)
        return QString::fromUtf8(source);
    return QCoreApplication::translate(context, source, comment);
}

// Wraps a function that makes a complete menu as a builder. The previous menu is deleted first,
// which is harmless for null, and the caller's pointer is set to the new one.
TileMenuBuilder wholeTileMenu(QMenu *(*make)(QWidget *tile, Engine &engine, const InputItem &input))
{
    return [make](QWidget *tile, Engine &engine, const InputItem &input, QMenu *&menu) {
        delete menu;
        menu = make(tile, engine, input);
        return true;
    };
}

void UiRegistry::addInputSettingsPage(InputSettingsPage page)
{
    replaceOrAdd(m_inputSettingsPages, std::move(page), &InputSettingsPage::id);
}

void UiRegistry::addInputForm(AddInputFormEntry form)
{
    replaceOrAdd(m_inputForms, std::move(form), &AddInputFormEntry::type);
}

void UiRegistry::addSettingsPage(SettingsPageEntry page)
{
    replaceOrAdd(m_settingsPages, std::move(page), &SettingsPageEntry::id);
}

void UiRegistry::addInputTileMenu(InputTileMenuEntry menu)
{
    replaceOrAdd(m_inputTileMenus, std::move(menu), &InputTileMenuEntry::id);
}

void UiRegistry::addToolsMenuEntry(ToolsMenuEntry entry)
{
    replaceOrAdd(m_toolsMenu, std::move(entry), &ToolsMenuEntry::id);
}

std::vector<const InputSettingsPage *> UiRegistry::inputSettingsPages(int kind, InputSettingsPage::Place place) const
{
    return ordered(m_inputSettingsPages,
                   [&](const InputSettingsPage &page) { return page.place == place && page.appliesTo(kind); });
}

const InputSettingsPage *UiRegistry::inputSettingsPage(const QString &id) const
{
    for (const InputSettingsPage &page : m_inputSettingsPages) {
        if (page.id == id)
            return &page;
    }
    return nullptr;
}

const AddInputFormEntry *UiRegistry::inputForm(int type) const
{
    for (const AddInputFormEntry &form : m_inputForms) {
        if (form.type == type)
            return &form;
    }
    return nullptr;
}

std::vector<const SettingsPageEntry *> UiRegistry::settingsPages() const
{
    return ordered(m_settingsPages, every);
}

const InputTileMenuEntry *UiRegistry::inputTileMenu(int kind) const
{
    // Several menus may list the same kind: the lowest order wins, and on a tie the one added
    // first.
    const std::vector<const InputTileMenuEntry *> menus =
        ordered(m_inputTileMenus, [kind](const InputTileMenuEntry &menu) { return menu.kinds.contains(kind); });
    return menus.empty() ? nullptr : menus.front();
}

std::vector<const ToolsMenuEntry *> UiRegistry::toolsMenuEntries() const
{
    return ordered(m_toolsMenu, every);
}

UiRegistry &uiRegistry()
{
    // Made on the first call and shared by all callers from then on.
    static UiRegistry registry;
    return registry;
}

} // namespace kelm::ui
