/*
 * Adds titles through the main window's add-input dialog and its template menu and checks that a
 * title editor opens for the input just added. The rig supplies the main window, the title modules
 * and a catalogue of built-in templates. Dialog and menu are worked from a handler set before they
 * open. The editor is then looked up among the application's top-level windows, and each test
 * deletes it at the end.
 */
#include "common/testmain.h"
#include "tst_mainwindow_commands_rig.h"
#include "ui/addinput/addinputproviders.h"
#include "ui/addinput/inputselectdialog.h"
#include "ui/addinput/titlecatalogue.h"
#include "titles/titlecatalogue.h"
#include "ui/titleeditorrig.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace kelm;
using namespace commandstest;

namespace {

// Null as long as no editor is visible, so callers poll it with QTRY_VERIFY. It returns the first
// one found, which is why an editor left open by an earlier test would be mistaken for the new
// one.
ui::TitleEditor *shownEditor()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *editor = qobject_cast<ui::TitleEditor *>(w); editor && editor->isVisible())
            return editor;
    }
    return nullptr;
}

QAction *entryNamed(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

ui::TitleChoice choiceOf(const TitleTemplate &t)
{
    return ui::TitleChoice{t.id, t.name, t.category, t.family, t.sourcePath};
}

// The built-in titles in the add-input dialog and menu, as the program lists them.
struct TitleWindowRig : WindowRig
{
    titleeditortest::InstalledRenderer renderer;
    ui::TitleCatalogue previous;
    TitleWindowRig()
    {
        engineRig.addModule<TitleFunctionsModule>();
        engineRig.addModule<titles::TitlesModule>();
        ui::TitleCatalogue catalogue;
        catalogue.builtIns = [] {
            QList<ui::TitleChoice> choices;
            for (const TitleTemplate &t : titles::builtInTemplates())
                choices << choiceOf(t);
            return choices;
        };
        catalogue.find = [](const QString &text) -> std::optional<ui::TitleChoice> {
            // An unknown template becomes an empty optional, so no half-filled choice can reach
            // the caller.
            const auto found = titles::findTemplate(text, nullptr);
            return found ? std::optional<ui::TitleChoice>(choiceOf(*found)) : std::nullopt;
        };
        previous = ui::setTitleCatalogue(std::move(catalogue));
    }
    ~TitleWindowRig() { ui::setTitleCatalogue(std::move(previous)); }
};

} // namespace

// A title added from the main window opens at once in the title editor.
class TitleEditorWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Empty device lists keep the dialog independent of the microphones and cameras of the
        // machine.
        ui::AddInputProviders quiet;
        quiet.audioInputs = [] { return QList<ui::AudioInputDevice>(); };
        quiet.cameras = [] { return QList<ui::CameraDevice>(); };
        m_previous = ui::setAddInputProviders(quiet);
    }
    void cleanupTestCase() { ui::setAddInputProviders(std::move(m_previous)); }

    void fromTheAddInputDialog()
    {
        TitleWindowRig rig;
        whenModalOpens([](QWidget *modal) {
            auto *dialog = qobject_cast<ui::InputSelectDialog *>(modal);
            QVERIFY(dialog);
            dialog->selectType(19);
            dialog->presetPage(19, QStringLiteral("kelm.fullscreen"));
            dialog->accept();
            // If accept() is refused the dialog stays open, and rejecting it lets
            // showAddInputDialog() return, so the test fails below and does not hang.
            if (dialog->isVisible())
                dialog->reject();
        });
        rig.main().showAddInputDialog();
        QTRY_VERIFY(shownEditor());
        ui::TitleEditor *editor = shownEditor();
        QCOMPARE(editor->inputKey(), rig.engine().lastAddedInput);
        QCOMPARE(rig.engine().findInput(editor->inputKey())->titleTemplate, QStringLiteral("kelm.fullscreen"));
        delete editor;
    }

    void fromTheTemplateMenu()
    {
        TitleWindowRig rig;
        whenModalOpens([](QWidget *popup) {
            auto *menu = qobject_cast<QMenu *>(popup);
            QVERIFY(menu);
            QAction *titles = entryNamed(menu, QStringLiteral("타이틀"));
            // Null when the entry or its submenu is absent. The menu is closed before the check,
            // since a failing QVERIFY leaves the handler at once and would keep the popup open.
            QMenu *family = titles && titles->menu() ? titles->menu()->actions().constFirst()->menu() : nullptr;
            menu->close();
            QVERIFY(family);
            family->actions().constFirst()->trigger();
        });
        rig.main().showAddInputMenu();
        QTRY_VERIFY(shownEditor());
        ui::TitleEditor *editor = shownEditor();
        const InputItem *added = rig.engine().findInput(editor->inputKey());
        QVERIFY(added && added->type == InputKind::Title);
        QCOMPARE(editor->inputKey(), rig.engine().lastAddedInput);
        // Deleted while the rig still exists, because the editor belongs to an input of the rig's
        // engine.
        delete editor;
    }

private:
    ui::AddInputProviders m_previous;
};

VASK_TEST_CLASS(TitleEditorWindowTest)
#include "tst_titleeditor_window.moc"
