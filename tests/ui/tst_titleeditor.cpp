/*
 * Drives the title editor as a user would and checks what reaches the engine. A typical test
 * builds a TitleEditorRig, puts an editor on its title, starts a CallLog and works the widgets,
 * which are mostly found by object name. It then compares the calls sent, the stored title field
 * and, where it matters, the rendered program picture. The log starts after the setup, so that it
 * holds just the calls under test. Dialogs are modal, so their answer has to be queued before the
 * click that opens them; once the click returns, the dialog is done and its calls are in the log.
 */
#include "common/testmain.h"
#include "ui/titleeditorrig.h"

#include "core/inputitem.h"
#include "ui/inputmenus/inputmenuservices.h"
#include "ui/inputmenus/inputtypemenu.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolButton>

using namespace kelm;
using namespace titleeditortest;

namespace {

// The headline's box of kelm.fullscreen (canvas 160,380 1600x180) at a quarter of the canvas.
const QRect kHeadline(40, 95, 400, 45);

// Call this before the click that opens the colour dialog. The colour is captured by value, since
// the handler runs after this function has returned.
void answerColour(const QColor &colour)
{
    testing::answerNextModal<QColorDialog>([colour](QColorDialog *dialog) {
        dialog->setCurrentColor(colour);
        dialog->accept();
    });
}

// Answers the next modal dialog of that object name, then presses its OK button.
void answerDialog(const char *name, std::function<void(QDialog *)> fill)
{
    // Name and fill are copied into the handler, which runs after this function has returned. What
    // fill itself captures by reference must still exist when the dialog opens.
    testing::answerNextModal<QDialog>([name = QString::fromLatin1(name), fill](QDialog *dialog) {
        if (dialog->objectName() != name) {
            // Rejected before QFAIL, because QFAIL returns from the handler at once and a dialog
            // left open would keep the click that opened it waiting.
            dialog->reject();
            QFAIL(qPrintable(QStringLiteral("unexpected dialog %1").arg(dialog->objectName())));
        }
        // A failed QCOMPARE inside fill returns from fill alone. OK is still pressed then, so the
        // dialog closes and the test goes on to its later checks.
        fill(dialog);
        // fill may have closed the dialog itself, in which case there is nothing left to confirm.
        if (dialog->isVisible())
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
}

// Replaces the text by key presses instead of setPlainText(), so that the editor sees separate
// edits. The Delete empties the box first: typing "WWWW" over a text makes five changes, starting
// with the empty one.
void typeInto(QPlainTextEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

} // namespace

// Installing the editor changes process-wide menu services, so init() keeps a copy of them and
// cleanup() puts it back. Without that, the tile menu test would affect the tests after it.
class TitleEditorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_services = ui::inputMenuServices(); }
    void cleanup() { ui::setInputMenuServices(m_services); }

    // One editor at a time: the same title raises it, another title replaces it, and a title
    // that an editor left frozen is released when the editor goes.
    void oneEditorThatOpensLive()
    {
        TitleEditorRig rig;
        // Paused before the editor opens, so that opening has something to resume. The log is
        // created after this call and therefore starts empty.
        QVERIFY(rig.rig.call(QStringLiteral("PauseRender"), rig.key.toString()).ok);
        CallLog log(rig.engine());
        // A QPointer turns null when its object is deleted, which is how this test notices that an
        // editor is gone.
        QPointer<ui::TitleEditor> first = ui::openTitleEditor(rig.engine(), rig.key, nullptr);
        QVERIFY(first && first->isVisible() && first->isLive());
        QCOMPARE(log.functions(), QStringList{"ResumeRender"});
        QVERIFY(!rig.item().renderPaused);
        QCOMPARE(first->windowTitle(), QStringLiteral("타이틀 편집기: %1").arg(rig.item().title));
        // The same title gives the same editor, and the unchanged log shows that raising it sends
        // nothing.
        QCOMPARE(ui::openTitleEditor(rig.engine(), rig.key, nullptr), first.data());
        QCOMPARE(log.functions(), QStringList{"ResumeRender"});

        // Turning live off pauses the title, the frozen state that the first editor leaves behind
        // when it is replaced.
        click(first, "titleLive");
        QVERIFY(rig.item().renderPaused);
        const QUuid second = rig.addTitle(QStringLiteral("kelm.lowerthird.blue"));
        // Drops the pause and whatever adding the title sent, so that the first entry belongs to
        // the replacement.
        log.clear();
        QPointer<ui::TitleEditor> other = ui::openTitleEditor(rig.engine(), second, nullptr);
        // Already null when openTitleEditor() returns: the old editor is deleted during the call,
        // not later from the event loop.
        QVERIFY(!first);
        QVERIFY(!rig.item().renderPaused);
        // The first call resumes the old title, not the newly opened one, and names its input by
        // the key without braces.
        QCOMPARE(log.calls.first().function, QStringLiteral("ResumeRender"));
        QCOMPARE(log.calls.first().input, rig.key.toString(QUuid::WithoutBraces));

        // Closing while live sends nothing; removing the input closes the editor.
        QVERIFY(rig.rig.call(QStringLiteral("RemoveInput"), second.toString()).ok);
        // Waits with the event loop running, so the editor may close some time after the input is
        // removed.
        QTRY_VERIFY(!other);

        // A closed editor is not raised again: a new one opens.
        QPointer<ui::TitleEditor> closed = ui::openTitleEditor(rig.engine(), rig.key, nullptr);
        closed->close();
        QPointer<ui::TitleEditor> fresh = ui::openTitleEditor(rig.engine(), rig.key, nullptr);
        QVERIFY(!closed);
        QVERIFY(fresh && fresh->isVisible());
        // Deleted by hand while the rig's engine still exists.
        delete fresh.data();

        // An input that is not a title and a key that belongs to no input both give a null pointer
        // instead of an editor.
        const QUuid colour = rig.rig.addInput(QStringLiteral("Colour"));
        QVERIFY(!ui::openTitleEditor(rig.engine(), colour, nullptr));
        QVERIFY(!ui::openTitleEditor(rig.engine(), QUuid::createUuid(), nullptr));
    }

    // The tile menu's entry opens the editor once the program has installed it.
    void tileMenuOpensTheEditor()
    {
        TitleEditorRig rig;
        // Changes the menu services for the whole process; cleanup() restores them.
        ui::installTitleEditor();
        QWidget tile;
        QMenu *menu = nullptr;
        // The menu pointer is passed by reference and filled in by the call, so it may be used
        // only once this has succeeded.
        QVERIFY(ui::buildInputTypeMenu(&tile, rig.engine(), rig.item(), menu));
        QAction *entry = menu->actions().constFirst();
        QCOMPARE(entry->text(), QStringLiteral("타이틀 편집기"));
        QVERIFY(entry->isEnabled());
        entry->trigger();
        ui::TitleEditor *editor = nullptr;
        // The menu entry hands back no pointer, so the editor is searched for among the top-level
        // windows. Hidden ones are skipped.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *e = qobject_cast<ui::TitleEditor *>(w); e && e->isVisible())
                editor = e;
        }
        QVERIFY(editor);
        QCOMPARE(editor->inputKey(), rig.key);
        delete editor;
        delete menu;
    }

    // Typing sends SetText on every key and a picked colour SetTextColour: program shows both.
    void liveEditsReachProgram()
    {
        TitleEditorRig rig;
        // Declared after the rig, so it is destroyed first and doesn't outlive the engine it works
        // on.
        ui::TitleEditor editor(rig.engine(), rig.key);
        editor.show();
        QCOMPARE(editor.selectedField(), QStringLiteral("Headline.Text"));
        auto *text = child<QPlainTextEdit>(&editor, "titleText");
        QCOMPARE(text->toPlainText(), rig.field(QStringLiteral("Headline.Text")).text);
        const QImage before = rig.program();
        // Shows that the headline really is drawn in white inside kHeadline. Without this, the
        // later check for no white pixels could pass on an empty picture.
        QVERIFY(pixelsNear(before, kHeadline, Qt::white) > 100);

        CallLog log(rig.engine());
        typeInto(text, QStringLiteral("WWWW"));
        // One call per change: the empty text from the Delete, then one for each typed letter.
        QCOMPARE(log.values(QStringLiteral("SetText")), (QStringList{"", "W", "WW", "WWW", "WWWW"}));
        QCOMPARE(log.calls.constLast().selectedName, QStringLiteral("Headline.Text"));
        QCOMPARE(rig.field(QStringLiteral("Headline.Text")).text, QStringLiteral("WWWW"));
        const QImage typed = rig.program();
        QVERIFY(typed != before);
        // No red yet, so the red found later must come from the picked colour.
        QCOMPARE(pixelsNear(typed, kHeadline, Qt::red), 0);

        answerColour(QColor(255, 0, 0));
        click(&editor, "titleTextColour");
        // The call carries the alpha in front: ff for opaque, then ff0000. The button's style
        // sheet below uses the short form without alpha.
        QCOMPARE(log.values(QStringLiteral("SetTextColour")), QStringList{"#ffff0000"});
        QCOMPARE(rig.field(QStringLiteral("Headline.Text")).colour, QColor(255, 0, 0));
        QVERIFY(child<QPushButton>(&editor, "titleTextColour")->styleSheet().contains(QLatin1String("#ff0000")));
        QVERIFY(pixelsNear(rig.program(), kHeadline, Qt::red) > 100);
        // Red was added and no white is left, so the whole headline was recoloured and not just a
        // part of it.
        QCOMPARE(pixelsNear(rig.program(), kHeadline, Qt::white), 0);
    }

    // With live off the program keeps its last picture while every key is still stored;
    // live on again shows the edit.
    void pauseEditResume()
    {
        TitleEditorRig rig;
        ui::TitleEditor editor(rig.engine(), rig.key);
        editor.show();
        // The picture to hold on to: it has to stay identical while the title is paused, although
        // the text changes.
        const QImage before = rig.program();
        CallLog log(rig.engine());
        click(&editor, "titleLive");
        QVERIFY(!editor.isLive());
        QVERIFY(rig.item().renderPaused);
        // The style marks the state: empty while live is off, with a green background colour once
        // it is on again.
        QVERIFY(child<QPushButton>(&editor, "titleLive")->styleSheet().isEmpty());
        typeInto(child<QPlainTextEdit>(&editor, "titleText"), QStringLiteral("MM"));
        QCOMPARE(rig.field(QStringLiteral("Headline.Text")).text, QStringLiteral("MM"));
        // The new text is stored already, yet the rendered picture is still the old one. Both
        // checks are needed, since an edit that was simply lost would also leave the picture
        // alone.
        QCOMPARE(rig.program(), before);
        click(&editor, "titleLive");
        QVERIFY(editor.isLive());
        // Only the first and last call are compared, because the SetText calls of the typing lie
        // between them.
        QCOMPARE(log.functions().first(), QStringLiteral("PauseRender"));
        QCOMPARE(log.functions().constLast(), QStringLiteral("ResumeRender"));
        QVERIFY(child<QPushButton>(&editor, "titleLive")->styleSheet().contains(QLatin1String("#2b964f")));
        QVERIFY(rig.program() != before);
    }

    // Filling the page sends nothing; a clock entry replaces the text with its placeholder.
    void clockEntriesAndLoading()
    {
        TitleEditorRig rig;
        ui::TitleEditor editor(rig.engine(), rig.key);
        CallLog log(rig.engine());
        // Selecting another field fills the text box by code. That must not be taken for typing,
        // or choosing a field would send its own text back to the engine.
        child<QListWidget>(&editor, "titleFields")->setCurrentRow(1);
        QCOMPARE(editor.selectedField(), QStringLiteral("Description.Text"));
        QVERIFY(log.calls.isEmpty());
        QMenu *clock = child<QToolButton>(&editor, "titleClock")->menu();
        QCOMPARE(clock->actions().size(), 11);
        QVERIFY(!clock->actions().constLast()->isEnabled());
        clock->actions().at(5)->trigger();
        // One single SetText: the entry replaces the text in one go, without the empty step that
        // typing goes through.
        QCOMPARE(log.values(QStringLiteral("SetText")), QStringList{"{0:3:00 PM|HH:mm:ss}"});
        QCOMPARE(rig.field(QStringLiteral("Description.Text")).text, QStringLiteral("{0:3:00 PM|HH:mm:ss}"));
    }

    // Colour fields show #AARRGGBB; a picked colour keeps its alpha. A title without pictures
    // keeps its text field on the image tab, which the colour tool still addresses.
    void colourAndImageTabs()
    {
        TitleEditorRig rig;
        ui::TitleEditor editor(rig.engine(), rig.key);
        auto *tabs = child<QTabBar>(&editor, "titleFieldKinds");
        // The tabs are 0 for text, 1 for images and 2 for colours. This title has no image field,
        // so both the selection and the page stay on the text field.
        tabs->setCurrentIndex(1);
        QCOMPARE(editor.selectedField(), QStringLiteral("Headline.Text"));
        QCOMPARE(editor.findChild<QStackedWidget *>()->currentIndex(), 0);
        CallLog log(rig.engine());
        answerColour(QColor(0, 0, 255));
        // The colour tool acts on the selected field. That is still the headline, so the call is
        // SetTextColour although the image tab is in front.
        click(&editor, "titleColour");
        QCOMPARE(log.values(QStringLiteral("SetTextColour")), QStringList{"#ff0000ff"});

        tabs->setCurrentIndex(2);
        QCOMPARE(editor.selectedField(), QStringLiteral("Background.Fill"));
        // Alpha 128 is 80 in hex, which gives #80ff0000. A colour field is sent with SetColor,
        // unlike the text colour above.
        answerColour(QColor(255, 0, 0, 128));
        click(&editor, "titleSwatch");
        QCOMPARE(log.values(QStringLiteral("SetColor")), QStringList{"#80ff0000"});
        // The label shows capitals, while the call and the style sheet use lower case.
        QCOMPARE(child<QLabel>(&editor, "titleColourValue")->text(), QStringLiteral("#80FF0000"));
        QVERIFY(child<QPushButton>(&editor, "titleSwatch")->styleSheet().contains(QLatin1String("#80ff0000")));
    }

    // A picture chosen in the file dialog is sent with SetImage and shown; "지우기" clears it.
    void imageField()
    {
        TitleEditorRig rig(QStringLiteral("kelm.lowerthird.image"));
        // Declared before the editor, so the picture file exists for as long as the editor may
        // read it.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("face.png"));
        QImage face(64, 64, QImage::Format_RGB32);
        face.fill(Qt::green);
        QVERIFY(face.save(path));
        ui::TitleEditor editor(rig.engine(), rig.key);
        editor.show();
        // This title does have an image field, so here the image tab selects it.
        child<QTabBar>(&editor, "titleFieldKinds")->setCurrentIndex(1);
        QCOMPARE(editor.selectedField(), QStringLiteral("Image.Source"));
        answerFile(path);
        click(&editor, "titleImageBrowse");
        // The path is stored as the field's text, just as it was chosen; the label below shows it
        // with the platform's separators.
        QCOMPARE(rig.field(QStringLiteral("Image.Source")).text, path);
        auto *preview = child<QLabel>(&editor, "titleImagePreview");
        // Waited for, so the preview may be loaded after the click has returned.
        QTRY_VERIFY(!preview->pixmap().isNull());
        QCOMPARE(child<QLabel>(&editor, "titleImagePath")->text(), QDir::toNativeSeparators(path));
        click(&editor, "titleImageClear");
        // Clearing empties the stored path as well as the preview, and both labels go back to
        // their placeholder texts.
        QVERIFY(rig.field(QStringLiteral("Image.Source")).text.isEmpty());
        QCOMPARE(preview->text(), QStringLiteral("이미지"));
        QVERIFY(preview->pixmap().isNull());
        QCOMPARE(child<QLabel>(&editor, "titleImagePath")->text(), QStringLiteral("(이미지 없음)"));
    }

    // The font dialog sends every setting it shows, the weight only when one is chosen; the
    // title is drawn with the new size.
    void fontDialog_data()
    {
        // Weight item 0 stands for the template's weight and sends no FontWeight; item 6 is bold,
        // 700. The other settings are sent in both rows, even Strikeout, which the test leaves
        // off.
        QTest::addColumn<int>("weightIndex");
        QTest::addColumn<QStringList>("sent");
        QTest::addRow("template weight") << 0 << QStringList{"Italic,True", "Underline,True", "Strikeout,False",
                                                             "FontSize,60", "LineSpacing,1.5"};
        QTest::addRow("bold") << 6 << QStringList{"FontWeight,700", "Italic,True", "Underline,True",
                                                  "Strikeout,False", "FontSize,60", "LineSpacing,1.5"};
    }
    void fontDialog()
    {
        QFETCH(int, weightIndex);
        QFETCH(QStringList, sent);
        TitleEditorRig rig;
        ui::TitleEditor editor(rig.engine(), rig.key);
        const QImage before = rig.program();
        CallLog log(rig.engine());
        QString family;
        // Capturing by reference works because the handler runs inside the click below, while
        // family and weightIndex still exist.
        answerDialog("titleFontDialog", [&](QDialog *dialog) {
            // The field has no size of its own yet, so the dialog falls back to the template's.
            QCOMPARE(dialog->findChild<QSpinBox *>()->value(), 110); // the template's size
            // The combo boxes are taken by position, and QFontComboBox counts as one: 0 is the
            // family, 1 the weight, 2 the choice sent as Italic. Adding or moving a box in the
            // dialog shifts these numbers.
            QCOMPARE(dialog->findChildren<QComboBox *>().at(1)->currentIndex(), 0);
            family = dialog->findChild<QFontComboBox *>()->currentFont().family();
            dialog->findChildren<QComboBox *>().at(1)->setCurrentIndex(weightIndex);
            dialog->findChildren<QComboBox *>().at(2)->setCurrentIndex(1);
            dialog->findChildren<QCheckBox *>().at(0)->setChecked(true);
            dialog->findChild<QSpinBox *>()->setValue(60);
            dialog->findChild<QDoubleSpinBox *>()->setValue(1.5);
        });
        click(&editor, "titleFont");
        // The family depends on the fonts of the machine, so it is read from the dialog and put in
        // front of the expected list here.
        sent.prepend(QStringLiteral("FontFamily,%1").arg(family));
        QCOMPARE(log.values(QStringLiteral("SetTitleProperty")), sent);
        const TitleField &f = rig.field(QStringLiteral("Headline.Text"));
        QCOMPARE(f.fontSize, 60);
        // A stored weight of 0 means that none was chosen and the template's applies.
        QCOMPARE(f.fontWeight, weightIndex ? 700 : 0);
        QVERIFY(f.italic && f.underline && !f.strikeout);
        QCOMPARE(f.lineSpacing, 1.5);
        QCOMPARE(f.fontFamily, family);
        QVERIFY(rig.program() != before);
    }

    // Apply keeps the dialog open and its calls stay after Cancel.
    void fontApplyThenCancel()
    {
        TitleEditorRig rig;
        ui::TitleEditor editor(rig.engine(), rig.key);
        CallLog log(rig.engine());
        // Not answerDialog(), which would press OK if the dialog were still open. This handler
        // presses its own buttons and ends with Cancel.
        testing::answerNextModal<QDialog>([](QDialog *dialog) {
            dialog->findChild<QSpinBox *>()->setValue(50);
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            buttons->button(QDialogButtonBox::Apply)->click();
            // The second Apply sends the same values again: unchanged settings are not held back.
            buttons->button(QDialogButtonBox::Apply)->click();
            buttons->button(QDialogButtonBox::Cancel)->click();
        });
        click(&editor, "titleFont");
        // Each Apply also sends the other settings, so the list is narrowed to the font size.
        QCOMPARE(log.values(QStringLiteral("SetTitleProperty")).filter(QStringLiteral("FontSize")),
                 (QStringList{"FontSize,50", "FontSize,50"}));
        QCOMPARE(rig.field(QStringLiteral("Headline.Text")).fontSize, 50);
    }

    // The size steps start from the stored size, else the template's, and stay within 8-144.
    void sizeSteps_data()
    {
        // A step is 2 points: from the template's 110 the first click gives 112 and the second
        // 114. At a limit the click still sends a call, with the limit itself as its value.
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("sent");
        QTest::addRow("from the template") << 0 << "titleLarger" << QStringList{"FontSize,112", "FontSize,114"};
        QTest::addRow("at the top") << 144 << "titleLarger" << QStringList{"FontSize,144", "FontSize,144"};
        QTest::addRow("at the bottom") << 8 << "titleSmaller" << QStringList{"FontSize,8", "FontSize,8"};
    }
    void sizeSteps()
    {
        QFETCH(int, stored);
        QFETCH(QString, tool);
        QFETCH(QStringList, sent);
        TitleEditorRig rig;
        // 0 means that no size is stored, so the first step starts from the template. Other values
        // are set through the engine before the log starts.
        if (stored)
            QVERIFY(rig.rig.call(QStringLiteral("SetTitleProperty"), rig.key.toString(),
                                 QStringLiteral("FontSize,%1").arg(stored), {}, QStringLiteral("Headline.Text"))
                        .ok);
        ui::TitleEditor editor(rig.engine(), rig.key);
        CallLog log(rig.engine());
        click(&editor, qPrintable(tool));
        click(&editor, qPrintable(tool));
        QCOMPARE(log.values(QStringLiteral("SetTitleProperty")), sent);
    }

    // The countdown dialog shows how the stopped countdown reads, renames the offset row for a
    // count-up, and on OK sets all five properties; ▶ then runs it on the engine's clock.
    void countdown()
    {
        TitleEditorRig rig;
        ui::TitleEditor editor(rig.engine(), rig.key);
        CallLog log(rig.engine());
        // The answers run in order, with checks between them, since the texts in the dialog have
        // to follow the inputs while it is open.
        answerDialog("titleCountdownDialog", [](QDialog *dialog) {
            auto *duration = child<QTimeEdit>(dialog, "countdownDuration");
            auto *shown = child<QCheckBox>(dialog, "countdownShowWhenStopped");
            auto *format = child<QComboBox>(dialog, "countdownFormat");
            auto *reverse = child<QCheckBox>(dialog, "countdownReverse");
            auto *offsetLabel = child<QLabel>(dialog, "countdownOffsetLabel");
            QCOMPARE(duration->time(), QTime(0, 0));
            QCOMPARE(format->currentText(), QStringLiteral("HH:mm:ss"));
            duration->setTime(QTime(0, 5));
            format->setCurrentText(QStringLiteral("mm:ss"));
            // Five minutes are 05:00 in minutes and seconds. With "ss" alone the minutes are not
            // dropped but counted in, giving 300.
            QCOMPARE(shown->text(), QStringLiteral("정지 중에 05:00 표시"));
            format->setCurrentText(QStringLiteral("ss"));
            QCOMPARE(shown->text(), QStringLiteral("정지 중에 300 표시"));
            // Switched on and off again: the label has to change in both directions, and the
            // count-up must not reach the calls below.
            reverse->setChecked(true);
            QCOMPARE(offsetLabel->text(), QStringLiteral("시작 시각"));
            reverse->setChecked(false);
            QCOMPARE(offsetLabel->text(), QStringLiteral("정지 시각"));
            format->setCurrentText(QStringLiteral("mm:ss"));
            shown->setChecked(true);
        });
        child<QPushButton>(&editor, "titleCountdownSettings")->click();
        // The five properties go out in a fixed order, including the stop time and the direction,
        // which still have their initial values.
        QCOMPARE(log.values(QStringLiteral("SetTitleProperty")),
                 (QStringList{"CountdownDuration,00:05:00", "CountdownStopTime,00:00:00", "CountdownFormat,mm:ss",
                              "CountdownReverse,False", "CountdownShowWhenStopped,True"}));
        const CountdownState &state = rig.field(QStringLiteral("Headline.Text")).countdown;
        QVERIFY(state.enabled);
        // In milliseconds: 5 x 60 x 1000.
        QCOMPARE(state.duration, 300'000);
        // "Show when stopped" is on, so the headline reads as the full duration before the
        // countdown has started.
        QCOMPARE(child<QPlainTextEdit>(&editor, "titleText")->toPlainText(), QStringLiteral("05:00"));

        const QImage standing = rig.program();
        // Read before the start, so the ticks below can be given as engine times relative to it.
        // No real time has to pass.
        const qint64 start = rig.engine().nowMs();
        click(&editor, "titleCountdownStart");
        // Two seconds in, 05:00 has become 04:58.
        rig.rig.tickAt(start + 2'000);
        QCOMPARE(rig.field(QStringLiteral("Headline.Text")).text, QStringLiteral("04:58"));
        QVERIFY(rig.program() != standing);
        click(&editor, "titleCountdownPause");
        // Seven more seconds pass while paused, and the text has to stay at 04:58.
        rig.rig.tickAt(start + 9'000);
        QCOMPARE(rig.field(QStringLiteral("Headline.Text")).text, QStringLiteral("04:58"));
        click(&editor, "titleCountdownStop");
        // Keeps the three function names that contain "Countdown"; the property calls of the
        // dialog are named SetTitleProperty and drop out.
        QCOMPARE(log.functions().filter(QStringLiteral("Countdown")),
                 (QStringList{"StartCountdown", "PauseCountdown", "StopCountdown"}));
    }

    void countdownCancelSendsNothing()
    {
        TitleEditorRig rig;
        ui::TitleEditor editor(rig.engine(), rig.key);
        CallLog log(rig.engine());
        // Closes whatever dialog opens without touching it, so a call in the log could only come
        // from opening or cancelling.
        testing::answerNextModal<QDialog>([](QDialog *dialog) { dialog->reject(); });
        child<QPushButton>(&editor, "titleCountdownSettings")->click();
        QVERIFY(log.calls.isEmpty());
    }

    // The typed ticker speed is rounded, and what is below 1 is sent as 0; the engine refuses
    // what is out of range. A direction written in another case falls back to the first item.
    void ticker_data()
    {
        // A comma is accepted as the decimal sign, so "2,5" is 2.5 and rounds up to 3. 1500 is
        // passed on as typed; the engine refuses it and the stored speed stays at 4.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<int>("stored");
        QTest::addRow("decimal comma") << "2,5" << "3" << 3;
        QTest::addRow("negative") << "-4" << "0" << 0;
        QTest::addRow("not a number") << "abc" << "0" << 0;
        QTest::addRow("out of range") << "1500" << "1500" << 4;
    }
    void ticker()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QFETCH(int, stored);
        TitleEditorRig rig;
        // Written straight into the field, because the test needs a stored spelling that differs
        // in case from the dialog's items.
        rig.engine().findInputForWrite(rig.key)->titleFields[0].tickerDirection = QStringLiteral("left");
        ui::TitleEditor editor(rig.engine(), rig.key);
        CallLog log(rig.engine());
        // typed is captured by value. The speed box has to be editable, since setEditText() enters
        // a text that needs no matching item.
        answerDialog("titleTickerDialog", [typed](QDialog *dialog) {
            QCOMPARE(child<QComboBox>(dialog, "tickerSpeed")->currentText(), QStringLiteral("4"));
            QCOMPARE(child<QComboBox>(dialog, "tickerDirection")->currentIndex(), 0);
            child<QComboBox>(dialog, "tickerSpeed")->setEditText(typed);
            // Item 3 of the directions is Bottom and item 1 of the types is Add, as the calls
            // below show.
            child<QComboBox>(dialog, "tickerDirection")->setCurrentIndex(3);
            child<QComboBox>(dialog, "tickerType")->setCurrentIndex(1);
        });
        click(&editor, "titleTicker");
        // Speed has a function of its own, while direction and type go through SetTitleProperty.
        QCOMPARE(log.values(QStringLiteral("SetTickerSpeed")), QStringList{sent});
        QCOMPARE(log.values(QStringLiteral("SetTitleProperty")),
                 (QStringList{"TickerDirection,Bottom", "TickerType,Add"}));
        const TitleField &f = rig.field(QStringLiteral("Headline.Text"));
        QCOMPARE(f.tickerSpeed, stored);
        QCOMPARE(f.tickerDirection, QStringLiteral("Bottom"));
        // The type is stored as a flag, and Add is its true value.
        QVERIFY(f.tickerType);
    }

private:
    // A copy taken before each test, not a reference, so it keeps the old services while a test
    // installs others.
    ui::InputMenuServices m_services;
};

// The class carries Q_OBJECT and is defined in a .cpp file, so the code that moc generates for it
// has to be included below, after the complete class.
VASK_TEST_CLASS(TitleEditorTest)
#include "tst_titleeditor.moc"
