/*
 * Drives the per-input settings window through its real widgets and checks what it shows and which
 * engine calls it sends. A test builds a SettingsRig, opens windows by input number, finds
 * controls by object name, type or look, acts on them, and compares rig.calls with the expected
 * calls built by rig.call. One class covers the window and its pages, the other the general page.
 * The last chosen page, the hooks, the page registry and the category names are shared by the
 * whole process, so tests that change them have to put them back. Closed windows are deleted
 * later, so tests deliver the deferred deletes themselves before checking that a window is gone.
 */
#include "api/apiserver.h"
#include "common/testmain.h"
#include "render/mediacache.h"
#include "tst_inputsettings_rig.h"
#include "ui/inputbar/categories.h"
#include "core/video/videofunctionsmodule.h"
#include "tst_mainwindow_commands_rig.h"
#include "ui/inputsettings/copyfromdialog.h"
#include "ui/inputsettings/inputsettingshooks.h"
#include "ui/notavailable.h"
#include "ui/uiregistry.h"
#include "ui/inputsettings/triggerstab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>

using namespace kelm;
using namespace kelm::ui;
using inputsettingstest::SettingsRig;

namespace {

// The rows of this list match the indexes of the page stack. The current row is -1 while the
// content page of a news input is shown, since that page has a button instead of a row.
QListWidget *pageList(QWidget *dialog)
{
    return dialog->findChild<QListWidget *>(QStringLiteral("inputSettingsTabs"));
}

// The strip that holds the input's name. It shows on row 0, the general page, and is hidden on the
// other rows and on the content page.
QWidget *nameBand(QWidget *dialog)
{
    return dialog->findChild<QWidget *>(QStringLiteral("inputNameBand"));
}

// The preview is the second widget of the splitter, at index 1. The splitter is looked up by name
// and used at once, so the dialog must contain it.
QWidget *previewOf(QWidget *dialog)
{
    return dialog->findChild<QSplitter *>(QStringLiteral("inputSettingsSplit"))->widget(1);
}

// The stack is found by type alone, so this relies on the window's own stack being the one
// findChild meets before any stack inside a page.
QWidget *currentPage(QWidget *dialog)
{
    return dialog->findChild<QStackedWidget *>()->currentWidget();
}

} // namespace

// The window as a whole: one per input, its pages and the remembered page, its title, removal of
// its input, and the copy dialog.
class InputSettingsDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // lastPage is static and would carry the page chosen in one test into the next. With it empty,
    // a new window of an ordinary input opens on row 0.
    void init() { InputSettingsDialog::lastPage.clear(); }
    // A failed QVERIFY or QCOMPARE returns from the test at once, so windows a failed test leaves
    // behind are closed here.
    void cleanup() { SettingsRig::closeAll(); }

    void oneWindowPerInput()
    {
        SettingsRig rig;
        // A fresh random key names no input, so the request opens nothing.
        openInputSettingsDialog(rig.engine(), nullptr, QUuid::createUuid(), nullptr);
        QVERIFY(openInputSettingsDialogs().isEmpty());

        InputSettingsDialog *first = rig.open(1);
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(!first->isModal());
        QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
        // A second request for the same input returns the window that is already open, so the
        // count stays at 1.
        QCOMPARE(rig.open(1), first);
        QCOMPARE(openInputSettingsDialogs().size(), 1);
        InputSettingsDialog *second = rig.open(2);
        QVERIFY(second && second != first);
        QCOMPARE(openInputSettingsDialogs().size(), 2);

        // A closed window is gone; the next request makes a new one.
        first->close();
        // close() on a window with WA_DeleteOnClose only posts its deletion. No event loop runs
        // between these lines, so the event is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(openInputSettingsDialogs(), QList<InputSettingsDialog *>{second});
        QVERIFY(rig.open(1));
        QCOMPARE(openInputSettingsDialogs().size(), 2);
        QVERIFY(rig.calls.isEmpty()); // opening and closing an unedited window sends nothing
    }

    // Walks through each row of the page list and checks the parts around the page that change
    // with it. Other tests use the same fixed row numbers, so adding or moving a page means
    // updating them too.
    void everyPageAndWhatItShows()
    {
        SettingsRig rig;
        InputSettingsDialog *dialog = rig.open(1);
        QListWidget *list = pageList(dialog);
        QCOMPARE(list->count(), dialog->pageNames().size());
        QCOMPARE(list->count(), 13);
        QCOMPARE(list->item(7)->text(), QStringLiteral("트리거"));
        QCOMPARE(list->item(9)->text(), QStringLiteral("PTZ"));
        // The content button belongs to news inputs; the rig's default inputs have none.
        QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("inputSettingsContent")));
        auto *stack = dialog->findChild<QStackedWidget *>();
        QCOMPARE(stack->count(), 13);
        for (int row = 0; row < list->count(); ++row) {
            list->setCurrentRow(row);
            QCOMPARE(stack->currentIndex(), row);
            QCOMPARE(nameBand(dialog)->isVisible(), row == 0);
            // Rows 7 and 8, triggers and tally, hide the preview beside the page.
            QCOMPARE(previewOf(dialog)->isVisible(), row != 7 && row != 8);
            // Choosing a row is enough to remember its page; the window need not be closed first.
            QCOMPARE(InputSettingsDialog::lastPage, dialog->pageIds().at(row));
            // The splitter can be dragged on row 6 alone, where its handle is 6 pixels wide;
            // elsewhere the width is 0 and leaves nothing to grab.
            QCOMPARE(dialog->findChild<QSplitter *>()->handleWidth(), row == 6 ? 6 : 0);
        }
        list->setCurrentRow(7);
        QVERIFY(qobject_cast<TriggersTab *>(currentPage(dialog)));
    }

    // Each case gives the remembered page id and the row expected in a new window. An empty or
    // unknown id falls back to row 0.
    void newWindowsOpenOnTheLastChosenPage_data()
    {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<int>("row");
        QTest::addRow("effects") << QString(inputpage::effects) << 4;
        QTest::addRow("advanced") << QString(inputpage::advanced) << 10;
        QTest::addRow("none") << QString() << 0;
        QTest::addRow("an id no page has") << "nothing" << 0;
    }
    void newWindowsOpenOnTheLastChosenPage()
    {
        QFETCH(QString, remembered);
        SettingsRig rig;
        InputSettingsDialog *first = rig.open(1);
        // Set after the first window is open, so only the second window can start from it. The
        // first opened with an empty lastPage and must stay on row 0.
        InputSettingsDialog::lastPage = remembered;
        QTEST(pageList(rig.open(2))->currentRow(), "row");
        QCOMPARE(pageList(first)->currentRow(), 0); // open windows keep their page
    }

    // Asking for a page of an input whose window is open switches that window instead of making a
    // second one.
    void openAtSwitchesAnOpenWindow()
    {
        SettingsRig rig;
        InputSettingsDialog *dialog = rig.open(2);
        openInputSettingsDialogAt(rig.engine(), nullptr, rig.rig.key(2), inputpage::triggers, nullptr);
        QCOMPARE(openInputSettingsDialogs().size(), 1);
        QCOMPARE(pageList(dialog)->currentRow(), 7);
        QVERIFY(qobject_cast<TriggersTab *>(currentPage(dialog)));
        // Remembered even for a key that names no input.
        openInputSettingsDialogAt(rig.engine(), nullptr, QUuid::createUuid(), inputpage::colourCorrection, nullptr);
        QCOMPARE(InputSettingsDialog::lastPage, QString(inputpage::colourCorrection));
    }

    // Swaps the maker of the tally page for one that notes the key it was given, to show that the
    // window builds its pages through the registry.
    void tabsComeFromTheirMakers()
    {
        SettingsRig rig;
        QList<QUuid> asked;
        // A copy of the whole registry, so that one assignment undoes the swap.
        const UiRegistry saved = uiRegistry();
        InputSettingsPage standIn = *uiRegistry().inputSettingsPage(inputpage::tally);
        standIn.make = [&asked](const InputSettingsPageContext &context) {
            asked << context.key;
            auto *page = new QLabel(QStringLiteral("tally"));
            page->setObjectName(QStringLiteral("tallyStandIn"));
            return page;
        };
        // The page keeps the id it was copied with, so it takes the place of the existing tally
        // page and still appears at row 8.
        uiRegistry().addInputSettingsPage(standIn);
        InputSettingsDialog *dialog = rig.open(3);
        uiRegistry() = saved;
        // One entry means the maker ran once for this window, and with the key of the window's own
        // input.
        QCOMPARE(asked, QList<QUuid>{rig.rig.key(3)});
        pageList(dialog)->setCurrentRow(8);
        QCOMPARE(currentPage(dialog)->objectName(), QStringLiteral("tallyStandIn"));
        QVERIFY(!previewOf(dialog)->isVisible());
    }

    void newsInputsOpenOnTheirContentPage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("button");
        QTest::addRow("news bar") << int(InputKind::NewsBar) << "내용";
        QTest::addRow("quote") << int(InputKind::Quote) << "내용";
    }
    // News inputs have an extra content page, reached by a button above the listed pages' own
    // selection. It wins over the remembered page when the window opens, and list and button must
    // not both appear selected.
    void newsInputsOpenOnTheirContentPage()
    {
        QFETCH(int, type);
        SettingsRig rig(2, type);
        QList<QUuid> edited;
        // Stands in for the news editor and notes the key it is asked to edit.
        inputSettingsHooks().openNewsEditor = [&edited](Engine &, const QUuid &key, QWidget *) { edited << key; };
        // A remembered page that would open row 4 in an ordinary input; here it must give way to
        // the content page.
        InputSettingsDialog::lastPage = inputpage::effects;
        InputSettingsDialog *dialog = rig.open(1);
        auto *content = dialog->findChild<QPushButton *>(QStringLiteral("inputSettingsContent"));
        QVERIFY(content);
        QTEST(content->text(), "button");
        QVERIFY(content->isChecked());
        QCOMPARE(pageList(dialog)->currentRow(), -1);
        QVERIFY(!nameBand(dialog)->isVisible());
        QVERIFY(previewOf(dialog)->isVisible());
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("inputSettingsContentEdit")), Qt::LeftButton);
        // The hook captures the local list by reference, so it is cleared before the comparison,
        // which may leave the test.
        inputSettingsHooks().openNewsEditor = nullptr;
        QCOMPARE(edited, QList<QUuid>{rig.rig.key(1)});

        // Choosing a row releases the content button and remembers the general page. Clicking the
        // button then clears the row but leaves lastPage at general.
        pageList(dialog)->setCurrentRow(0);
        QVERIFY(!content->isChecked());
        QVERIFY(nameBand(dialog)->isVisible());
        QTest::mouseClick(content, Qt::LeftButton);
        QVERIFY(content->isChecked());
        QCOMPARE(pageList(dialog)->currentRow(), -1);
        QVERIFY(!nameBand(dialog)->isVisible());
        QCOMPARE(InputSettingsDialog::lastPage, QString(inputpage::general)); // the content page is not remembered
    }

    void titleFollowsTheInput()
    {
        SettingsRig rig;
        InputSettingsDialog *dialog = rig.open(3);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Input: 3 Camera 3"));
        // The key is read before the move, because number 3 belongs to another input afterwards.
        // The window follows the key, so its title goes from 3 to 1 while the name stays.
        const QString key = rig.keyText(3);
        QVERIFY(rig.rig.call("MoveInput", key, "1").ok);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Input: 1 Camera 3"));
        QVERIFY(rig.rig.call("SetInputName", key, "Wide").ok);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Input: 1 Wide"));
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("inputSettingsName"))->text(), QStringLiteral("Wide"));
    }

    // Closing a window normally sends a typed name that has not been sent yet. When the input
    // itself is removed there is nothing left to rename, so the pending text must be dropped.
    void removingTheInputClosesItsWindowWithoutSendingAName()
    {
        SettingsRig rig;
        InputSettingsDialog *dialog = rig.open(2);
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("inputSettingsName")), "Renamed");
        // QPointer turns null when the window is destroyed, which lets the test check the deletion
        // without touching a dead object.
        QPointer<InputSettingsDialog> guard(dialog);
        QVERIFY(rig.rig.call("RemoveInput", rig.keyText(2)).ok);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
        QVERIFY(openInputSettingsDialogs().isEmpty());
        QCOMPARE(rig.calls.filter(QStringLiteral("SetInputName")), QStringList());
    }

    // Pages and windows this version lacks say so instead of showing nothing or doing nothing.
    void missingPagesAndWindowsSaySo()
    {
        SettingsRig rig(2, InputKind::NewsBar);
        // Gives the input sound, which the check of the audio button below depends on.
        rig.rig.input(1).hasAudio = true;
        InputSettingsDialog *dialog = rig.open(1);
        auto *stack = dialog->findChild<QStackedWidget *>();
        const QStringList names = dialog->pageNames();
        // Row 10 is the advanced page. Its labels must include the text made from its own name in
        // the list.
        for (int row : {10}) {
            QStringList texts;
            for (QLabel *label : stack->widget(row)->findChildren<QLabel *>())
                texts << label->text();
            QVERIFY2(texts.contains(notAvailableText(names.at(row))), qPrintable(names.at(row)));
        }
        // The audio settings window exists: its button is on for an input with sound.
        QVERIFY(dialog->findChild<QPushButton *>(QStringLiteral("inputSettingsAudio"))->isEnabled());
        auto *edit = dialog->findChild<QPushButton *>(QStringLiteral("inputSettingsContentEdit"));
        // With no news editor hook set, the edit button is off and its tooltip gives the reason.
        // The content page test sets the hook and can click the same button.
        QVERIFY(!edit->isEnabled());
        QCOMPARE(edit->toolTip(), notAvailableText(QStringLiteral("내용 편집")));
        QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("inputSettingsGoShortcut"))->toolTip(),
                 notAvailableText(QStringLiteral("GO 동작 단축키 지정")));
    }

    // "다른 입력에서 복사..." lists the other inputs by number and copies the checked groups.
    void copyButtonCopiesFromAnotherInput_data()
    {
        // The window belongs to input 2, which is left out of its own source list. Row 0 is no
        // source, row 1 is input 1 and row 2 is input 3, so source 2 goes with from 3.
        QTest::addColumn<int>("source"); // row of the source list
        QTest::addColumn<bool>("layers");
        QTest::addColumn<bool>("colour");
        QTest::addColumn<bool>("effects");
        QTest::addColumn<int>("from");   // input whose settings arrive; 0 none
        QTest::addColumn<QString>("groups");
        QTest::addRow("layers, the default") << 1 << true << false << false << 1 << "Layers";
        QTest::addRow("all groups in order") << 2 << true << true << true << 3 << "Layers|Colour|Effects";
        QTest::addRow("colour only") << 1 << false << true << false << 1 << "Colour";
        QTest::addRow("effects only") << 2 << false << false << true << 3 << "Effects";
        // Without a source, or without a checked group, pressing OK sends no call at all.
        QTest::addRow("no source") << 0 << true << true << false << 0 << "";
        QTest::addRow("no group") << 1 << false << false << false << 0 << "";
    }
    void copyButtonCopiesFromAnotherInput()
    {
        QFETCH(int, source);
        QFETCH(bool, layers);
        QFETCH(bool, colour);
        QFETCH(bool, effects);
        QFETCH(int, from);
        QFETCH(QString, groups);
        SettingsRig rig;
        rig.rig.addModule<VideoFunctionsModule>();
        // Inputs 1 and 3 get different values in each group: layers that point at each other,
        // saturation 25 and -50, blue and red keys, one effect and two. The result therefore shows
        // which input was copied.
        rig.rig.input(1).video.layers[0].input = rig.rig.key(3);
        rig.rig.input(3).video.layers[0].input = rig.rig.key(1);
        rig.rig.input(1).video.adjust.saturation = 25;
        rig.rig.input(3).video.adjust.saturation = -50;
        rig.rig.input(1).video.key.colour = QColor(0, 0, 255);
        rig.rig.input(3).video.key.colour = QColor(255, 0, 0);
        rig.rig.input(1).video.effects << VideoEffect();
        rig.rig.input(3).video.effects << VideoEffect() << VideoEffect();
        // The target's key colour and first layer are noted beforehand, so that groups left
        // unchecked can be compared with their old values.
        const QColor keyBefore = rig.rig.input(2).video.key.colour;
        const VideoLayer before = rig.rig.input(2).video.layers[0];
        InputSettingsDialog *dialog = rig.open(2);
        QStringList listed;
        QString title;
        // Must be set up before the click below: the click does not return until the modal dialog
        // has closed, so the dialog has to be worked from this callback.
        commandstest::whenModalOpens([&](QWidget *modal) {
            auto *copy = qobject_cast<CopyFromDialog *>(modal);
            // Another modal window is closed as well, or the click would wait on it. The title
            // then stays empty and the comparison below fails.
            if (!copy) {
                modal->close();
                return;
            }
            title = copy->windowTitle();
            auto *box = copy->findChild<QComboBox *>(QStringLiteral("copySource"));
            for (int i = 0; i < box->count(); ++i)
                listed << box->itemText(i);
            box->setCurrentIndex(source);
            copy->findChild<QCheckBox *>(QStringLiteral("copyLayers"))->setChecked(layers);
            copy->findChild<QCheckBox *>(QStringLiteral("copyColour"))->setChecked(colour);
            copy->findChild<QCheckBox *>(QStringLiteral("copyEffects"))->setChecked(effects);
            QTest::mouseClick(copy->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("inputSettingsCopy")), Qt::LeftButton);
        // Compared out here because a failing QCOMPARE inside the callback would leave the
        // callback and not the test.
        QCOMPARE(title, QStringLiteral("다른 입력에서 입력 설정 복사"));
        QCOMPARE(listed, (QStringList{"없음", "1 Camera 1", "3 Camera 3"}));
        if (!from) {
            QVERIFY(rig.calls.isEmpty());
            return;
        }
        // All checked groups travel in one call, joined by bars in a fixed order. The second row
        // of the data sends the key of input 3, then "Layers|Colour|Effects".
        QCOMPARE(rig.calls, QStringList{rig.call("CopyInputSettings", 2, rig.keyText(from) + "," + groups)});
        const InputItem &target = rig.rig.input(2);
        // From input 3 the layer now points at input 1, saturation is -50 and there are two
        // effects. A group left unchecked keeps the old layer and key colour, saturation 0 and no
        // effects.
        QCOMPARE(target.video.layers[0].input, layers ? rig.rig.input(from).video.layers[0].input : before.input);
        QCOMPARE(target.video.adjust.saturation, colour ? rig.rig.input(from).video.adjust.saturation : 0);
        QCOMPARE(target.video.key.colour, colour ? rig.rig.input(from).video.key.colour : keyBefore);
        QCOMPARE(target.video.effects.size(), effects ? rig.rig.input(from).video.effects.size() : 0);
    }
};

// The general page: what each control sends, what it shows, and that loading sends nothing.
class InputSettingsGeneralTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { InputSettingsDialog::lastPage.clear(); }
    void cleanup() { SettingsRig::closeAll(); }

    // Check box rows expect the opposite of the box's starting state, because the test clicks
    // once. "AudioAuto,False" thus also relies on audio auto being on in a new input.
    void controlsSendTheirProperty_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("choice"); // item text of a box; empty: toggle the check box
        QTest::addColumn<QString>("value");
        QTest::addRow("aspect") << "inputSettingsAspect" << "Widescreen" << "AspectRatio,Widescreen";
        QTest::addRow("click action") << "inputSettingsClickAction" << "Overlay3" << "ClickAction,Overlay3";
        QTest::addRow("GO action") << "inputSettingsGoAction" << "Transition2" << "GoAction,Transition2";
        QTest::addRow("mirror on") << "inputSettingsMirror" << "" << "Mirror,True";
        QTest::addRow("sharpen on") << "inputSettingsSharpen" << "" << "Sharpen,True";
        QTest::addRow("deinterlace blend on") << "inputSettingsDeinterlaceBlend" << "" << "DeinterlaceBlend,True";
        QTest::addRow("flatten layers on") << "inputSettingsFlattenLayers" << "" << "FlattenLayers,True";
        QTest::addRow("audio auto off") << "inputSettingsAudioAuto" << "" << "AudioAuto,False";
        QTest::addRow("auto play off") << "inputSettingsAutoPlay" << "" << "AutoPlay,False";
        QTest::addRow("auto restart on") << "inputSettingsAutoRestart" << "" << "AutoRestart,True";
        QTest::addRow("auto pause off") << "inputSettingsAutoPause" << "" << "AutoPause,False";
    }
    // Changes one control, then checks three things: the control keeps its new state, exactly one
    // call was sent, and the engine's record holds the value.
    void controlsSendTheirProperty()
    {
        QFETCH(QString, control);
        QFETCH(QString, choice);
        QFETCH(QString, value);
        SettingsRig rig;
        InputSettingsDialog *dialog = rig.open(2);
        QVERIFY(rig.calls.isEmpty()); // filling the controls sent nothing
        if (choice.isEmpty()) {
            auto *box = dialog->findChild<QCheckBox *>(control);
            QVERIFY(box);
            box->click();
            // The engine's answer reloads the page: the box keeps the new state, nothing is echoed.
            QCOMPARE(box->isChecked(), value.endsWith(QLatin1String("True")));
        } else {
            auto *box = dialog->findChild<QComboBox *>(control);
            QVERIFY(box);
            box->setCurrentText(choice);
            QCOMPARE(box->currentText(), choice);
        }
        // A second entry here would mean that the reload after the engine's answer was taken for
        // another user edit.
        QCOMPARE(rig.calls, QStringList{rig.call("SetInputProperty", 2, value)});
        // The record changed as the value says.
        const InputItem &input = *rig.engine().findInput(rig.rig.key(2));
        // Splits at the first comma: "Mirror,True" gives the property "Mirror" and the wanted
        // value "True".
        const QString property = value.section(QLatin1Char(','), 0, 0);
        const QString wanted = value.section(QLatin1Char(','), 1);
        const QMap<QString, QString> record = {
            {"AspectRatio", input.aspectRatio},
            {"ClickAction", input.clickAction},
            {"GoAction", input.goAction},
            {"Mirror", input.mirror ? "True" : "False"},
            {"Sharpen", input.sharpen ? "True" : "False"},
            {"DeinterlaceBlend", input.deinterlaceBlend ? "True" : "False"},
            {"FlattenLayers", input.flattenLayers ? "True" : "False"},
            {"AudioAuto", input.audioAuto ? "True" : "False"},
            {"AutoPlay", input.autoPlay ? "True" : "False"},
            {"AutoRestart", input.autoRestart ? "True" : "False"},
            {"AutoPause", input.autoPause ? "True" : "False"},
        };
        // A property missing from the map gives an empty string, which fails against the wanted
        // value, so a new data row needs its entry above.
        QCOMPARE(record.value(property), wanted);
    }

    // Clicks category swatches and checks the call, the stored category, the label and the
    // tooltips.
    void swatchesSendTheCategory()
    {
        SettingsRig rig;
        InputSettingsDialog *dialog = rig.open(1);
        auto *name = dialog->findChild<QLabel *>(QStringLiteral("categoryName"));
        QCOMPARE(name->text(), QStringLiteral("카테고리 없음"));
        // Swatches in display order: none, 7, then 1 to 6.
        QList<QWidget *> swatches;
        // The swatches are picked out by look, 24 by 24 pixels with a hand cursor. Changing either
        // in the window empties this list, and the count check below stops the test before it is
        // indexed.
        for (QWidget *child : dialog->findChildren<QWidget *>()) {
            if (child->size() == QSize(24, 24) && child->cursor().shape() == Qt::PointingHandCursor)
                swatches << child;
        }
        QCOMPARE(swatches.size(), 8);
        // Index 3 is category 2, as the order is none, 7, 1, 2.
        QTest::mouseClick(swatches.at(3), Qt::RightButton); // any button
        QCOMPARE(rig.calls.last(), rig.call("SetInputProperty", 1, "Category,2"));
        QCOMPARE(rig.engine().findInput(rig.rig.key(1))->category, 2);
        QCOMPARE(name->text(), Categories::name(2));
        QTest::mouseClick(swatches.at(3), Qt::LeftButton); // the selected one sends again
        QTest::mouseClick(swatches.at(0), Qt::LeftButton);
        // mid(1) skips the call of the right click checked above.
        QCOMPARE(rig.calls.mid(1), (QStringList{rig.call("SetInputProperty", 1, "Category,2"),
                                                rig.call("SetInputProperty", 1, "Category,0")}));
        QCOMPARE(name->text(), QStringLiteral("카테고리 없음"));
        QCOMPARE(swatches.at(0)->toolTip(), QStringLiteral("카테고리 없음"));

        // New category names reach the tooltips and the label.
        const QStringList saved = Categories::userNames();
        // Selects category 2 again, so that the label as well as the tooltip has a new name to
        // show.
        QTest::mouseClick(swatches.at(3), Qt::LeftButton);
        // The names start at category 1, so the second entry, "Guests", belongs to category 2.
        Categories::setUserNames({QString(), QStringLiteral("Guests")});
        dialog->refreshCategoryNames();
        const QString shown = swatches.at(3)->toolTip();
        const QString label = name->text();
        // The texts were read into locals first, so the shared names are restored before a
        // comparison can end the test.
        Categories::setUserNames(saved);
        QCOMPARE(shown, QStringLiteral("Guests"));
        QCOMPARE(label, QStringLiteral("Guests"));
    }

    // Changes made outside the window must show in its controls without being sent back to the
    // engine.
    void engineChangesReloadWithoutSending()
    {
        SettingsRig rig;
        InputSettingsDialog *dialog = rig.open(1);
        QVERIFY(rig.rig.call("SetInputProperty", rig.keyText(1), "Mirror,True").ok);
        QVERIFY(rig.rig.call("SetInputProperty", rig.keyText(1), "ClickAction,Cut").ok);
        QVERIFY(dialog->findChild<QCheckBox *>(QStringLiteral("inputSettingsMirror"))->isChecked());
        QCOMPARE(dialog->findChild<QComboBox *>(QStringLiteral("inputSettingsClickAction"))->currentText(),
                 QStringLiteral("Cut"));
        QCOMPARE(rig.calls.size(), 2); // only the two calls of the test itself
        // A stored value the box does not list leaves the box as it was.
        rig.rig.input(1).aspectRatio = QStringLiteral("Square");
        // The record was written directly, not through an engine function, so the change has to be
        // announced for the window to reload.
        rig.engine().markInputsChanged();
        QCOMPARE(dialog->findChild<QComboBox *>(QStringLiteral("inputSettingsAspect"))->currentText(),
                 QStringLiteral("Source"));
        QCOMPARE(rig.calls.size(), 2);
    }

    // Surrounding spaces are trimmed before the name is judged. Three spaces become empty and "
    // Camera 1 " becomes the present title, so neither is sent.
    void nameIsSentWhenTheWindowCloses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent"); // empty: nothing
        QTest::addRow("trimmed") << "  Host desk  " << "Host desk";
        QTest::addRow("only spaces") << "   " << "";
        QTest::addRow("same title") << " Camera 1 " << "";
    }
    void nameIsSentWhenTheWindowCloses()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        SettingsRig rig;
        InputSettingsDialog *dialog = rig.open(1);
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("inputSettingsName"));
        // Selects the present name so that typing replaces it instead of adding to it.
        name->selectAll();
        QTest::keyClicks(name, typed);
        name->clearFocus();
        // Another edit reloads the page; the typed text stays.
        dialog->findChild<QCheckBox *>(QStringLiteral("inputSettingsMirror"))->click();
        QCOMPARE(name->text(), typed);
        // Neither losing focus nor the reload sends the name; it waits until the window closes.
        QVERIFY(rig.calls.filter(QStringLiteral("SetInputName")).isEmpty());
        QPointer<InputSettingsDialog> guard(dialog);
        dialog->reject(); // Escape: done(), which may close the window as well
        // reject() may already have destroyed the window, so the pointer is tested before close()
        // is called on it.
        if (guard)
            dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
        QStringList expected;
        if (!sent.isEmpty())
            expected << rig.call("SetInputName", 1, sent);
        QCOMPARE(rig.calls.filter(QStringLiteral("SetInputName")), expected);
        if (!sent.isEmpty()) {
            // The new name must also reach the title attribute of the state the API hands out, not
            // just the call list.
            const QString xml = ApiServer::buildStateXml(rig.engine());
            QVERIFY2(xml.contains(QStringLiteral("title=\"%1\"").arg(sent)), qPrintable(xml));
        }
    }

    // Input 1 stays silent and input 2 gets sound, so the two windows show the audio button off
    // and on.
    void buttonsOpenAndCreate()
    {
        SettingsRig rig;
        rig.rig.input(2).hasAudio = true;
        QList<QUuid> opened;
        inputSettingsHooks().openAudioSettings = [&opened](Engine &, const QUuid &key, QWidget *) { opened << key; };
        InputSettingsDialog *silent = rig.open(1);
        InputSettingsDialog *sounding = rig.open(2);
        QVERIFY(!silent->findChild<QPushButton *>(QStringLiteral("inputSettingsAudio"))->isEnabled());
        QTest::mouseClick(sounding->findChild<QPushButton *>(QStringLiteral("inputSettingsAudio")), Qt::LeftButton);
        // Cleared before the comparison, as the hook refers to the local list.
        inputSettingsHooks().openAudioSettings = nullptr;
        QCOMPARE(opened, QList<QUuid>{rig.rig.key(2)});
        QVERIFY(!silent->findChild<QPushButton *>(QStringLiteral("inputSettingsGoShortcut"))->isEnabled());
        QTest::mouseClick(silent->findChild<QPushButton *>(QStringLiteral("inputSettingsVirtual")), Qt::LeftButton);
        // This is the sole call recorded: opening the audio settings goes through the hook and
        // sends nothing to the engine.
        QCOMPARE(rig.calls, QStringList{rig.call("CreateVirtualInput", 1)});
    }

    // Graphic and colour inputs show the 1280x720 and 29.97 set up by the test. Capture shows its
    // own size and rate, an image the size of its file, and a dash stands for what is not known.
    void sourceFacts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("fps");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("rate");
        QTest::addRow("graphic") << int(InputKind::Graphic) << QSize() << 0.0 << "" << "1280x720" << "29.97p";
        QTest::addRow("colour") << int(InputKind::Colour) << QSize() << 0.0 << "" << "1280x720" << "29.97p";
        QTest::addRow("capture") << int(InputKind::Capture) << QSize(1920, 1080) << 59.94 << "" << "1920x1080" << "59.94p";
        QTest::addRow("capture, nothing known") << int(InputKind::Capture) << QSize() << 0.0 << "" << "-" << "-";
        QTest::addRow("image") << int(InputKind::Image) << QSize() << 0.0 << "picture.png" << "40x30" << "29.97p";
        QTest::addRow("unreadable image") << int(InputKind::Image) << QSize() << 0.0 << "missing.png" << "-" << "29.97p";
        QTest::addRow("video") << int(InputKind::Video) << QSize() << 0.0 << "" << "-" << "-";
    }
    void sourceFacts()
    {
        QFETCH(int, type);
        QFETCH(QSize, size);
        QFETCH(double, fps);
        QFETCH(QString, file);
        QTemporaryDir folder;
        // Just the size of this picture matters, so its pixels are left unset. The file
        // missing.png is not created, which makes the unreadable case.
        QImage(40, 30, QImage::Format_RGB32).save(folder.filePath(QStringLiteral("picture.png")));
        Settings settings;
        settings.displayFrameRate = 29.97;
        // Starts without inputs, so the display frame rate is in place before the one tested input
        // is added as number 1.
        SettingsRig rig(0);
        rig.rig.engine->applySettings(settings);
        rig.rig.addInput(QStringLiteral("Source"), type);
        rig.rig.input(1).size = size;
        rig.rig.input(1).fps = fps;
        if (!file.isEmpty())
            rig.rig.input(1).file = folder.filePath(file);
        // Declared after the rig and therefore destroyed before it, so the cache does not outlive
        // the engine it was given.
        MediaCache cache(rig.engine(), QSize(1280, 720));
        InputSettingsDialog *dialog = rig.open(1, &cache);
        QStringList texts;
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            // The value labels are told apart from the captions by their minimum width of 180, and
            // the checks below rely on the order in which they are found.
            if (label->minimumWidth() == 180)
                texts << label->text();
        }
        // Stops the test before at() could read past the end if a label is missing.
        QCOMPARE(texts.size(), 4); // source aspect, resolution, frame rate, deinterlacing
        QCOMPARE(texts.at(0), QStringLiteral("Widescreen"));
        QTEST(texts.at(1), "resolution");
        QTEST(texts.at(2), "rate");
        QCOMPARE(texts.at(3), QStringLiteral("None"));
        SettingsRig::closeAll(); // before the cache goes
    }
};

// Each test class needs its own line here. The moc file is included at the end because the
// Q_OBJECT classes are defined in this source file and not in a header.
VASK_TEST_CLASS(InputSettingsDialogTest)
VASK_TEST_CLASS(InputSettingsGeneralTest)
#include "tst_inputsettings.moc"
