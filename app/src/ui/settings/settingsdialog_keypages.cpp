// The rows whose own pages this version does not have yet keep a plain editor of their settings
// keys, so that nothing the operator could set before is lost.
#include "ui/settings/settingsdialog.h"

#include "core/settingskeys.h"
#include "ui/settings/controlsettingspages.h"
#include "ui/settings/scriptspage.h"
#include "ui/settings/settingspages.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>
#include <climits>
#include <iterator>
#include <variant>

namespace kelm::ui {

namespace {

// The keys each page shows, by the beginning of their names.
struct KeyRow
{
    // Compared with the page id that hasKeyPage and pageOfKeys receive.
    QLatin1String page;
    // The closing slash is part of the match: "call/" takes "call/x" but not "caller/x".
    const char *prefix;
};
const KeyRow kKeyRows[] = {
    {ActivatorsPage, "activators/"}, {ScriptingPage, "scripting/"}, {CallPage, "call/"},
};

} // namespace

// Tells whether a page id has a row in kKeyRows. It is true for the activators and scripting ids
// too, although pageOfKeys gives those their own pages and never reaches the table for them.
bool SettingsDialog::hasKeyPage(const QString &id)
{
    for (const KeyRow &rule : kKeyRows) {
        if (rule.page == id)
            return true;
    }
    return false;
}

// Returns the page for an id. Scripting and activators get a ready page and leave the page
// argument unused; otherwise one editor row is added for each matching key, on the given page or
// on a new one when it is null.
QWidget *SettingsDialog::pageOfKeys(const QString &id, QWidget *page)
{
    if (id == ScriptingPage) {
        auto *scripts = new ScriptsPage(m_engine, this);
        bindPage(PageOrder::Control, scripts);
        return scripts;
    }
    if (id == ActivatorsPage) {
        // The activators page belongs to an object that also holds its loading and storing, so the
        // bound functions capture that object and not the page.
        ControlSettingsPages *control = ControlSettingsPages::of(this, m_engine);
        bindPage(PageOrder::Control, [control](const Settings &s) { control->loadSettings(s); },
                 [control](Settings &s) { control->storeSettings(s); });
        return control->activatorsPage();
    }
    if (!page)
        page = new QWidget;
    // Created without a parent, because only the end of the function decides whether it becomes
    // the page's layout or part of an existing one.
    auto *form = new QFormLayout;
    form->setContentsMargins(24, 18, 24, 18);
    // The performance id has no row in kKeyRows, so this renderer line is the only row the form
    // gets for it.
    if (id == PerformancePage)
        form->addRow(tr("렌더러"), new QLabel(rendererInUseText(), page));
    for (const detail::SettingKey &key : detail::plainSettingKeys()) {
        const QString name = QString::fromLatin1(key.key);
        // Both conditions must hold in the same table row: the page is the wanted one and the key
        // begins with that row's prefix.
        const bool onRow = std::any_of(std::begin(kKeyRows), std::end(kKeyRows), [&](const KeyRow &rule) {
            return rule.page == id && name.startsWith(QLatin1String(rule.prefix));
        });
        if (!onRow)
            continue;
        // key.member is a variant of pointers to Settings members. The generic lambda is compiled
        // for each pointer type, and if constexpr keeps just the editor that fits the member's
        // value type; whatever is not bool, int or double gets a text line. decltype yields a
        // reference here, which has to be stripped before the types are compared.
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(m_working.*member)>;
                if constexpr (std::is_same_v<Value, bool>) {
                    auto *box = new QCheckBox(page);
                    // The key's name serves as both object name and row label, so it is shown
                    // untranslated.
                    box->setObjectName(name);
                    form->addRow(name, box);
                    // The widget and member pointers are captured by value because the bound
                    // functions run long after this visit has ended.
                    bindPage(PageOrder::Keys, [box, member](const Settings &s) { box->setChecked(s.*member); },
                             [box, member](Settings &s) { s.*member = box->isChecked(); });
                } else if constexpr (std::is_same_v<Value, int>) {
                    auto *spin = new QSpinBox(page);
                    // Ports get the limits of a 16-bit number. A spin box clamps what it is given,
                    // so a loaded port of 70000 would show as 65535.
                    if (key.check == detail::SettingCheck::Port)
                        spin->setRange(0, 65535);
                    else
                        spin->setRange(INT_MIN / 2, INT_MAX / 2);
                    spin->setObjectName(name);
                    form->addRow(name, spin);
                    bindPage(PageOrder::Keys, [spin, member](const Settings &s) { spin->setValue(s.*member); },
                             [spin, member](Settings &s) { s.*member = spin->value(); });
                } else if constexpr (std::is_same_v<Value, double>) {
                    auto *spin = new QDoubleSpinBox(page);
                    // Values are rounded to three places on loading: 0.1234 shows, and reads back,
                    // as 0.123.
                    spin->setDecimals(3);
                    spin->setRange(-1e6, 1e6);
                    spin->setObjectName(name);
                    form->addRow(name, spin);
                    bindPage(PageOrder::Keys, [spin, member](const Settings &s) { spin->setValue(s.*member); },
                             [spin, member](Settings &s) { s.*member = spin->value(); });
                } else {
                    auto *edit = new QLineEdit(page);
                    edit->setObjectName(name);
                    form->addRow(name, edit);
                    bindPage(PageOrder::Keys, [edit, member](const Settings &s) { edit->setText(s.*member); },
                             [edit, member](Settings &s) { s.*member = edit->text(); });
                }
            },
            key.member);
    }
    // A page that already has a box layout takes the form in front of its last item: with five
    // items it goes in at index 4. The form's margins drop to zero because the outer layout has
    // its own. A page passed in needs a box layout or none, since a widget that has a layout does
    // not accept a second one.
    if (auto *column = qobject_cast<QBoxLayout *>(page->layout())) {
        form->setContentsMargins(0, 0, 0, 0);
        column->insertLayout(column->count() - 1, form); // above the page's closing stretch
    }
    else
        page->setLayout(form);
    return page;
}

} // namespace kelm::ui
