/*
 * Keeps one program-wide set of menu callbacks in a function-local static, and swaps menus for
 * their builders.
 */
#include "ui/inputmenus/inputmenuservices.h"

#include <QMenu>

namespace kelm::ui {

namespace {

InputMenuServices &installedMenuServices()
{
    static InputMenuServices services;
    return services;
}

} // namespace

// Replaces the whole set, so a member left empty drops the earlier one.
void setInputMenuServices(InputMenuServices services)
{
    installedMenuServices() = std::move(services);
}

const InputMenuServices &inputMenuServices()
{
    return installedMenuServices();
}

QMenu *replaceMenu(QMenu *&menu, QWidget *parent)
{
    auto *made = new QMenu(parent);
    delete menu;
    menu = made;
    return made;
}

} // namespace kelm::ui
