// The news source page of the input settings window: the credit form's calls, the masks panel,
// the mask designer's drags on the live preview with the masks on program, and the page's record
// through a saved and reopened production.
#include "common/memorysecretstore.h"
#include "common/testmain.h"
#include "news/newsmodule.h"
#include "preset/presetmodule.h"
#include "programpicturerig.h"
#include "tst_inputsettings_rig.h"
#include "ui/inputsettings/maskdesigner.h"
#include "ui/inputsettings/newssourcetab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

using namespace kelm;
using namespace kelm::ui;
using inputsettingstest::ProgramPicture;
using inputsettingstest::SettingsRig;

namespace {

// Position of the news source page in the settings window's tab list. It is a row, not a name, so
// a page added or moved above it changes which page the first test selects.
constexpr int kNewsSourceRow = 12;

// Fractions worked out from pixel positions carry rounding errors, so they are compared with an
// absolute tolerance. 1e-6 is far below one designer pixel, which is 1/480 of the picture's width
// in the page rig.
bool maskNear(double a, double b) { return std::abs(a - b) < 1e-6; }

bool maskRectNear(const QRectF &a, const QRectF &b)
{
    return maskNear(a.x(), b.x()) && maskNear(a.y(), b.y()) && maskNear(a.width(), b.width()) && maskNear(a.height(), b.height());
}

QImage maskTestPicture(QSize size, const QColor &colour)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

void maskMouse(QWidget *widget, QEvent::Type type, QPointF at, Qt::KeyboardModifiers modifiers = {})
{
    // Qt reports a move with no causing button but with the held ones, and a release with the
    // button that caused it but no longer among the held ones. A press has the left button in
    // both.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, modifiers);
    // sendEvent hands the event straight to the widget and returns once it is handled. The result
    // can be checked on the next line, and positions outside the widget still arrive.
    QApplication::sendEvent(widget, &event);
}

// A press, one move and a release, in designer pixels.
void maskDrag(QWidget *widget, QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = {})
{
    maskMouse(widget, QEvent::MouseButtonPress, from, modifiers);
    maskMouse(widget, QEvent::MouseMove, to, modifiers);
    maskMouse(widget, QEvent::MouseButtonRelease, to, modifiers);
}

// Answers the next message box with `button` once it is up.
void answerNextSourceQuestion(QMessageBox::StandardButton button)
{
    // Has to be armed before the step that opens the box: a modal box holds that step in its own
    // event loop, and the timer fires inside it. If no box comes up, the timer keeps polling and
    // would answer a later one.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, button] {
        // While something else, or nothing, is the active modal widget, the cast gives null and
        // the next tick tries again.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The box must have this button, since button() returns null for one it lacks.
        box->button(button)->click();
        // Deleted later, not at once, because this lambda runs inside the timer's own signal.
        timer->deleteLater();
    });
    timer->start();
}

// A page on a 488 x 283 preview of its own: the 1920 x 1080 canvas is 480 x 270 at (4, 6).
struct NewsPageRig : SettingsRig
{
    news::NewsModule &news;
    QWidget preview;
    std::unique_ptr<NewsSourceTab> tab;

    explicit NewsPageRig(int type = InputKind::Colour) : SettingsRig(2, type), news(rig.addModule<news::NewsModule>())
    {
        preview.resize(488, 283);
        // The third argument is the widget the mask designer lies over, so resizing the preview
        // resizes the designer too.
        tab = std::make_unique<NewsSourceTab>(engine(), rig.key(1), &preview);
        preview.show();
        tab->show();
    }
    // Drops the page first, while the preview and the base rig's engine it was given still exist.
    ~NewsPageRig() { tab.reset(); }

    // The text under which the rig records a SourceSet call for this input, to compare with
    // `calls`.
    QString sourceCall(const QString &json) const { return call(QStringLiteral("SourceSet"), 1, json); }
    // Runs SourceSet on the engine directly, so the page sees a change it did not make itself.
    // False means the engine refused it.
    bool set(const QString &json)
    {
        return engine().executeFunction("SourceSet", keyText(1), json, {}, {}, {}, 0).ok;
    }
    // A reference into the input's current state, which follows later changes. A test that needs
    // the earlier values has to copy them, as pageSurvivesSaveAndOpen does.
    const news::SourceInfo &source() { return rig.input(1).newsGraphics.source; }
    MaskDesigner *designer() const { return tab->designer(); }
    // Turns picture fractions into designer pixels: (0.5, 0.5) becomes 4 + 240 = 244 and 6 + 135 =
    // 141.
    QPointF at(QPointF picture) const
    {
        const QRectF canvas = designer()->canvasRect();
        return QPointF(canvas.left() + picture.x() * canvas.width(), canvas.top() + picture.y() * canvas.height());
    }
    // Gives null unless a child has both this object name and this type, and the callers use the
    // result unchecked.
    template <typename W>
    W *child(const char *name) const
    {
        return tab->findChild<W *>(QLatin1String(name));
    }
    QStringList itemTexts() const
    {
        QStringList texts;
        auto *list = child<QListWidget>("newsSourceMasks");
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
};

} // namespace

class NewsSourceTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after every test function and data row, also when a failed check has
    // returned early, so one test's windows do not stay up for the next.
    void cleanup() { SettingsRig::closeAll(); }

    // In the settings window: a rectangle drawn on the preview becomes a mask, painted solid it
    // covers that part of the program picture, and moved it covers the new place instead.
    void drawnMaskCoversTheProgramPicture()
    {
        SettingsRig rig;
        rig.rig.addModule<news::NewsModule>();
        // With one flat colour in the picture, a single pixel tells whether a mask covers that
        // place.
        ProgramPicture program(rig.engine(), rig.rig.key(1), maskTestPicture(QSize(320, 180), QColor(200, 30, 40)));
        InputSettingsDialog *dialog = rig.open(1, &program.cache);
        dialog->findChild<QListWidget *>(QStringLiteral("inputSettingsTabs"))->setCurrentRow(kNewsSourceRow);
        auto *tab = dialog->findChild<NewsSourceTab *>(QStringLiteral("newsSourceTab"));
        QVERIFY(tab);
        MaskDesigner *designer = tab->designer();
        QVERIFY(designer);
        QTRY_VERIFY(designer->isVisible());
        // The designer fills its parent, so its pixel positions are also the parent's.
        QCOMPARE(designer->geometry(), designer->parentWidget()->rect());

        const QRectF canvas = designer->canvasRect();
        const auto at = [&canvas](double x, double y) {
            return QPointF(canvas.left() + x * canvas.width(), canvas.top() + y * canvas.height());
        };
        // Forgets the calls made while opening the window, so the count below belongs to the drag
        // alone.
        rig.calls.clear();
        // Spans 0.375 - 0.125 = 0.25 of the width and 0.75 - 0.25 = 0.5 of the height. The press,
        // move and release together make one SourceSet call, not one per event.
        maskDrag(designer, at(0.125, 0.25), at(0.375, 0.75));
        QCOMPARE(rig.calls.size(), 1);
        // The text is compared up to the list's start only; the fractions after it come from
        // pixels and are checked with a tolerance below.
        QVERIFY(rig.calls.first().startsWith(QStringLiteral("SourceSet|") + rig.keyText(1) + "|{\"masks\":["));
        const QList<news::SourceMask> masks = rig.rig.input(1).newsGraphics.source.masks;
        QCOMPARE(masks.size(), 1);
        QVERIFY(maskRectNear(masks.first().rect, QRectF(0.125, 0.25, 0.25, 0.5)));
        // A newly drawn mask is selected, which is why the style box below acts on it without a
        // click in the list.
        QCOMPARE(tab->selectedMask(), 0);

        tab->findChild<QComboBox *>(QStringLiteral("newsMaskStyle"))->setCurrentIndex(2); // "단색"
        QCOMPARE(rig.rig.input(1).newsGraphics.source.masks.first().style, 2);
        // As fractions of 320 x 180, (80, 90) is (0.25, 0.5), the middle of the mask, and (240,
        // 90) is (0.75, 0.5), to the right of it.
        QCOMPARE(program.pixel(QPoint(80, 90)), QColor(0, 0, 0));
        QCOMPARE(program.pixel(QPoint(240, 90)), QColor(200, 30, 40));

        // The press lands inside the mask, so it moves that mask instead of drawing another. The
        // shift of 0.5 takes the left edge from 0.125 to 0.625, and the two sampled pixels swap
        // roles.
        maskDrag(designer, at(0.25, 0.5), at(0.75, 0.5));
        QVERIFY(maskRectNear(rig.rig.input(1).newsGraphics.source.masks.first().rect, QRectF(0.625, 0.25, 0.25, 0.5)));
        QCOMPARE(program.pixel(QPoint(80, 90)), QColor(200, 30, 40));
        QCOMPARE(program.pixel(QPoint(240, 90)), QColor(0, 0, 0));

        // Leaving the page hides the designer, so presses on the preview no longer reach it from
        // other pages.
        dialog->findChild<QListWidget *>(QStringLiteral("inputSettingsTabs"))->setCurrentRow(1);
        QVERIFY(!designer->isVisible());
        // The window was opened with a pointer to program.cache, and `program` is destroyed before
        // `rig`. Closing here happens while both are alive.
        SettingsRig::closeAll();
    }

    // Each row drags one mask by `delta`: without Shift the drag moves it, with Shift it resizes
    // it from its top left corner.
    void dragsKeepTheMaskInThePicture_data()
    {
        QTest::addColumn<QRectF>("start");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QPointF>("delta"); // picture fractions
        QTest::addColumn<QRectF>("stored");
        QTest::addRow("move") << QRectF(0.25, 0.25, 0.25, 0.25) << false << QPointF(0.25, 0.125)
                              << QRectF(0.5, 0.375, 0.25, 0.25);
        // 0.5 + 0.5 would put the left edge at 1, so it stops at 1 - 0.25 = 0.75. A move gives up
        // distance, not size.
        QTest::addRow("move past the right edge") << QRectF(0.5, 0.25, 0.25, 0.25) << false << QPointF(0.5, 0)
                                                  << QRectF(0.75, 0.25, 0.25, 0.25);
        // Both edges would come to -0.25 and stop at 0.
        QTest::addRow("move past the top left") << QRectF(0.25, 0.25, 0.25, 0.25) << false << QPointF(-0.5, -0.5)
                                                << QRectF(0, 0, 0.25, 0.25);
        // The width grows to 0.25 + 0.125 = 0.375 and the height to 0.25 + 0.25 = 0.5, with the
        // top left corner unmoved.
        QTest::addRow("resize") << QRectF(0.25, 0.25, 0.25, 0.25) << true << QPointF(0.125, 0.25)
                                << QRectF(0.25, 0.25, 0.375, 0.5);
        // 0.25 - 0.5 is negative, so the width stops at the smallest a resize allows, 0.01, and
        // the mask does not flip over.
        QTest::addRow("resize past its width") << QRectF(0.25, 0.25, 0.25, 0.25) << true << QPointF(-0.5, 0)
                                               << QRectF(0.25, 0.25, 0.01, 0.25);
        // The width becomes 0.25 + 0.5 = 0.75, which from x = 0.5 would end at 1.25. The width is
        // kept and the mask slides left to x = 0.25.
        QTest::addRow("widen past the right edge") << QRectF(0.5, 0.25, 0.25, 0.25) << true << QPointF(0.5, 0)
                                                   << QRectF(0.25, 0.25, 0.75, 0.25);
        // 0.25 + 1.25 = 1.5 is cut to the full width of 1, which leaves x = 0 as the one possible
        // place.
        QTest::addRow("wider than the picture") << QRectF(0.25, 0.25, 0.25, 0.25) << true << QPointF(1.25, 0)
                                                << QRectF(0, 0.25, 1, 0.25);
    }
    void dragsKeepTheMaskInThePicture()
    {
        QFETCH(QRectF, start);
        QFETCH(bool, shift);
        QFETCH(QPointF, delta);
        QFETCH(QRectF, stored);
        NewsPageRig rig;
        // The dragged mask is the second of two. A drag that wrote back to the wrong entry, or
        // stored just its own mask, would show in the checks below.
        QVERIFY(rig.set(QStringLiteral("{\"masks\":[{\"x\":0.75,\"y\":0.75,\"w\":0.125,\"h\":0.125},"
                                       "{\"x\":%1,\"y\":%2,\"w\":%3,\"h\":%4}]}")
                            .arg(start.x())
                            .arg(start.y())
                            .arg(start.width())
                            .arg(start.height())));
        // 0.0625 in from the corner is 30 pixels across and about 17 down, inside the dragged mask
        // and clear of the other one.
        const QPointF press = rig.at(start.topLeft() + QPointF(0.0625, 0.0625));
        QCOMPARE(rig.designer()->hitTest(press), 1);
        // Subtracting the position of (0, 0) removes the canvas offset and leaves a plain
        // distance: (0.25, 0.125) becomes (120, 33.75) pixels. The widest row ends beyond the
        // designer's edge, where the limits have to hold.
        maskDrag(rig.designer(), press, press + rig.at(delta) - rig.at(QPointF(0, 0)),
             shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(rig.tab->selectedMask(), 1);
        QCOMPARE(rig.source().masks.size(), 2);
        QVERIFY2(maskRectNear(rig.source().masks.at(1).rect, stored),
                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(rig.source().masks.at(1).rect.x())
                                .arg(rig.source().masks.at(1).rect.y())
                                .arg(rig.source().masks.at(1).rect.width())
                                .arg(rig.source().masks.at(1).rect.height())));
        // The whole list is sent with the change, so the mask that was not dragged has to come
        // through with the same numbers.
        QVERIFY(maskRectNear(rig.source().masks.at(0).rect, QRectF(0.75, 0.75, 0.125, 0.125)));
    }

    void pressesThatAddNothing_data()
    {
        QTest::addColumn<QSize>("preview");
        QTest::addColumn<QPointF>("from"); // designer pixels
        QTest::addColumn<QPointF>("to");
        // The canvas begins at (4, 6), so the press is outside the picture although the drag ends
        // well inside it. Where the press lands decides.
        QTest::addRow("in the margin") << QSize(488, 283) << QPointF(2, 3) << QPointF(200, 150);
        // A 16:9 canvas in a preview 488 wide is at most 274.5 high. In a height of 400 that
        // leaves over 60 pixels above it when centred, so y = 30 is on the band.
        QTest::addRow("on a letterbox band") << QSize(488, 400) << QPointF(200, 30) << QPointF(300, 200);
        // 4.8 of 480 pixels is a width of 0.01, too little for a new mask even though the height
        // is 100 of 270 pixels.
        QTest::addRow("0.01 wide") << QSize(488, 283) << QPointF(100, 100) << QPointF(104.8, 200);
        QTest::addRow("a click") << QSize(488, 283) << QPointF(100, 100) << QPointF(100, 100);
    }
    void pressesThatAddNothing()
    {
        QFETCH(QSize, preview);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        NewsPageRig rig;
        rig.preview.resize(preview);
        // Checked first, because the pixel positions in the data mean nothing until the designer
        // has taken the new size.
        QCOMPARE(rig.designer()->size(), preview);
        rig.calls.clear();
        maskDrag(rig.designer(), from, to);
        QVERIFY(!rig.designer()->isDrawing());
        // Nothing is sent at all: the designer drops these drags itself and does not leave it to
        // the engine to refuse them.
        QCOMPARE(rig.calls, QStringList());
        QVERIFY(rig.source().masks.isEmpty());
    }

    // The panel's buttons and editors store the whole list and the selection follows.
    void panelEditsTheMasks()
    {
        NewsPageRig rig;
        auto *remove = rig.child<QPushButton>("newsMaskRemove");
        auto *style = rig.child<QComboBox>("newsMaskStyle");
        QVERIFY(!remove->isEnabled());
        QVERIFY(!style->isEnabled());

        rig.calls.clear();
        rig.child<QPushButton>("newsMaskAddRect")->click();
        // A new mask is 0.2 wide and high at 0.4, hence centred: 0.4 + 0.2 + 0.4 = 1. The members
        // stand in alphabetical order, as QJsonObject writes them, and a default strength is not
        // written.
        QCOMPARE(rig.calls, QStringList{rig.sourceCall(
                                "{\"masks\":[{\"h\":0.2,\"shape\":\"rect\",\"style\":\"mosaic\",\"w\":0.2,\"x\":0.4,\"y\":0.4}]}")});
        QCOMPARE(rig.itemTexts(), QStringList{QStringLiteral("1. 모자이크 · 사각형")});
        QCOMPARE(rig.tab->selectedMask(), 0);
        QVERIFY(remove->isEnabled() && style->isEnabled());
        // A strength of 0 shows as a word instead of a number and stands for the default.
        QCOMPARE(rig.child<QSpinBox>("newsMaskStrength")->text(), QStringLiteral("기본"));

        // A width of 0 ends as 0.005, so a mask cannot vanish through the editor. This limit is
        // lower than the 0.01 of a resize by dragging.
        rig.child<QDoubleSpinBox>("newsMaskW")->setValue(0);
        QVERIFY(maskNear(rig.source().masks.first().rect.width(), 0.005));
        rig.child<QSpinBox>("newsMaskStrength")->setValue(40);
        QCOMPARE(rig.source().masks.first().amount, 40.0);
        // Going back to 0 takes `amount` out of the stored form instead of writing a zero.
        rig.child<QSpinBox>("newsMaskStrength")->setValue(0);
        QVERIFY(!masksToJson(rig.source().masks).first().toObject().contains(QLatin1String("amount")));

        // The list is now rectangle, ellipse, rectangle, and the selection is on the one added
        // last, index 2.
        rig.child<QPushButton>("newsMaskAddEllipse")->click();
        rig.child<QPushButton>("newsMaskAddRect")->click();
        QCOMPARE(rig.tab->selectedMask(), 2);
        QCOMPARE(rig.source().masks.at(1).shape, 1);
        // Removing the last entry leaves index 2 without a mask, so the selection steps back to 1,
        // in the page and in the list widget alike.
        remove->click();
        QCOMPARE(rig.source().masks.size(), 2);
        QCOMPARE(rig.tab->selectedMask(), 1);
        QCOMPARE(rig.child<QListWidget>("newsSourceMasks")->currentRow(), 1);

        rig.child<QListWidget>("newsSourceMasks")->setCurrentRow(0);
        QCOMPARE(rig.tab->selectedMask(), 0);
        // After the first removal the selection stays on row 0, now the former second mask, so the
        // second click has something to remove. With the list empty the selection is -1 and the
        // editors are disabled.
        remove->click();
        remove->click();
        QVERIFY(rig.source().masks.isEmpty());
        QCOMPARE(rig.tab->selectedMask(), -1);
        QVERIFY(!remove->isEnabled());
        QVERIFY(!rig.child<QDoubleSpinBox>("newsMaskX")->isEnabled());
    }

    void maskItemTexts_data()
    {
        QTest::addColumn<QString>("second"); // the second mask's members
        QTest::addColumn<QString>("text");
        // The text is built from number, style, shape, the name in parentheses and, for a disabled
        // mask, a closing note.
        QTest::addRow("disabled solid ellipse with a note")
            << "\"style\":\"solid\",\"shape\":\"ellipse\",\"enabled\":false,\"name\":\"얼굴\""
            << "2. 단색 · 타원 (얼굴) — 꺼짐";
        // Without a `shape` member the mask is a rectangle; in the next row a missing `style`
        // gives mosaic.
        QTest::addRow("blur") << "\"style\":\"gaussian\"" << "2. 흐림 · 사각형";
        QTest::addRow("named mosaic") << "\"name\":\"번호판\"" << "2. 모자이크 · 사각형 (번호판)";
    }
    void maskItemTexts()
    {
        QFETCH(QString, second);
        QFETCH(QString, text);
        NewsPageRig rig;
        // The empty object is a valid mask made of defaults. It takes the first row, so the tested
        // one is numbered 2.
        QVERIFY(rig.set(QStringLiteral("{\"masks\":[{},{%1}]}").arg(second)));
        // value() gives an empty text for a missing row, so the comparison fails instead of the
        // index running out of range.
        QCOMPARE(rig.itemTexts().value(1), text);
    }

    // A refused 17th mask leaves the list at 16 and says why.
    void seventeenthMaskIsRefused()
    {
        NewsPageRig rig;
        // A click sends the whole list with one mask more. The last one sends 17, and the refusal
        // leaves the stored 16 as they were.
        for (int i = 0; i < 17; ++i)
            rig.child<QPushButton>("newsMaskAddRect")->click();
        QCOMPARE(rig.source().masks.size(), 16);
        QCOMPARE(rig.child<QLabel>("newsSourceWarning")->text(), QStringLiteral("At most 16 masks per input."));
        QCOMPARE(rig.tab->selectedMask(), 16); // until the next reload
        // Reading the state again limits the selection to the last stored mask, index 15.
        rig.tab->refresh();
        QCOMPARE(rig.tab->selectedMask(), 15);
    }

    void creditFormSendsSourceSet_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("input"); // typed text, or the item's key for a list
        QTest::addColumn<QString>("value");
        QTest::addRow("provider") << "newsSourceProvider" << "한빛시청" << "{\"provider\":\"한빛시청\"}";
        // The blanks around the name are sent as typed, not trimmed.
        QTest::addRow("author as typed") << "newsSourceAuthor" << " 김기자 " << "{\"author\":\" 김기자 \"}";
        QTest::addRow("url") << "newsSourceUrl" << "https://example.com/a" << "{\"url\":\"https://example.com/a\"}";
        // Dots are accepted between the parts and a one-digit month is padded: 2025.3 becomes
        // 2025-03.
        QTest::addRow("date with dots") << "newsSourceDate" << "2025.3" << "{\"date\":\"2025-03\"}";
        // An empty date is not an error: it is sent as an empty text, which removes the stored
        // 2020.
        QTest::addRow("date removed") << "newsSourceDate" << "" << "{\"date\":\"\"}";
        QTest::addRow("kind") << "newsSourceKind" << "cctv" << "{\"kind\":\"cctv\"}";
        QTest::addRow("date style") << "newsSourceDateStyle" << "custom" << "{\"dateStyle\":\"custom\"}";
        QTest::addRow("hide a footage credit") << "newsSourceLabelMode" << "hide" << "{\"label\":\"hide\"}";
    }
    void creditFormSendsSourceSet()
    {
        QFETCH(QString, control);
        QFETCH(QString, input);
        QFETCH(QString, value);
        NewsPageRig rig;
        // Footage with a date gives the rows something to change: the date row has a date to
        // remove, and hiding this credit needs no confirmation, unlike an AI one.
        QVERIFY(rig.set(QStringLiteral("{\"kind\":\"footage\",\"date\":\"2020\"}")));
        rig.calls.clear();
        // The name alone does not tell the kind of control. If no combo box has it, the row is
        // about a line edit.
        if (auto *combo = rig.tab->findChild<QComboBox *>(control)) {
            combo->setCurrentIndex(combo->findData(input));
        } else {
            auto *edit = rig.tab->findChild<QLineEdit *>(control);
            QVERIFY(edit);
            edit->setText(input);
            // setText does not count as the operator's edit; Return commits the text.
            QTest::keyClick(edit, Qt::Key_Return);
        }
        // The object holds just the changed member, so the kind and date set above are not sent
        // again.
        QCOMPARE(rig.calls.value(0), rig.sourceCall(value));
        QCOMPARE(rig.child<QLabel>("newsSourceWarning")->text(), QString());
    }

    void invalidDateIsCaughtBeforeSending()
    {
        NewsPageRig rig;
        auto *date = rig.child<QLineEdit>("newsSourceDate");
        rig.calls.clear();
        // This has the form YYYY-MM, but there is no month 13: the value is checked as well as the
        // pattern.
        date->setText(QStringLiteral("2025-13"));
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(rig.calls, QStringList());
        QCOMPARE(date->styleSheet(), QStringLiteral("QLineEdit { border: 1px solid #b3261e; }"));
        QCOMPARE(rig.child<QLabel>("newsSourceWarning")->text(),
                 QStringLiteral("날짜는 YYYY-MM-DD, YYYY-MM 또는 YYYY로 적습니다."));
        date->setText(QStringLiteral("2025-12-24"));
        QTest::keyClick(date, Qt::Key_Return);
        // The corrected date is the first call of the test, and sending it also takes the red
        // border away.
        QCOMPARE(rig.calls, QStringList{rig.sourceCall(QStringLiteral("{\"date\":\"2025-12-24\"}"))});
        QCOMPARE(date->styleSheet(), QString());
    }

    void hidingAnAiCreditAsksFirst()
    {
        NewsPageRig rig;
        QVERIFY(rig.set(QStringLiteral("{\"kind\":\"ai\"}")));
        auto *warning = rig.child<QLabel>("newsSourceWarning");
        QCOMPARE(warning->text(), QStringLiteral("AI 생성 표시는 늘 보입니다. 숨기려면 확인을 거칩니다."));
        auto *mode = rig.child<QComboBox>("newsSourceLabelMode");
        rig.calls.clear();
        // Armed before the index changes, because setCurrentIndex does not return until the
        // question is answered.
        answerNextSourceQuestion(QMessageBox::No);
        mode->setCurrentIndex(mode->findData(QStringLiteral("hide")));
        QCOMPARE(rig.calls, QStringList());
        // After a No the box goes back to the stored mode. If it stayed on "hide", choosing it
        // again would change no index and ask no question.
        QCOMPARE(mode->currentData().toString(), QStringLiteral("auto"));
        QCOMPARE(rig.source().label, 0);

        answerNextSourceQuestion(QMessageBox::Yes);
        mode->setCurrentIndex(mode->findData(QStringLiteral("hide")));
        // The confirmation travels in the same call as the hidden label, and the engine keeps it
        // with the source.
        QCOMPARE(rig.calls, QStringList{rig.sourceCall(QStringLiteral("{\"confirmHideAi\":true,\"label\":\"hide\"}"))});
        QVERIFY(rig.source().aiHideConfirmed);
        QCOMPARE(warning->text(), QStringLiteral("AI 생성 표시를 숨겼습니다 (운영자 확인)."));
    }

    void warningsAndPreview_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("shown"); // the preview text line; empty: no credit
        // Without a kind, the input's type decides: a video is warned about, while the colour
        // input in the next row is not.
        QTest::addRow("video without a kind") << int(InputKind::Video) << "{}"
                                              << "출처가 없습니다: 이 영상을 송출하면 상태 줄에 경고가 뜹니다." << "";
        QTest::addRow("colour without a kind") << int(InputKind::Colour) << "{}" << "" << "";
        // The shown line is composed of the word for the kind and the provider's name.
        QTest::addRow("footage") << int(InputKind::Video) << "{\"kind\":\"footage\",\"provider\":\"한빛시청\"}" << ""
                                 << "화면에 나가는 글: 자료화면 한빛시청";
    }
    void warningsAndPreview()
    {
        QFETCH(int, type);
        QFETCH(QString, source);
        QFETCH(QString, warning);
        QFETCH(QString, shown);
        NewsPageRig rig(type);
        QVERIFY(rig.set(source));
        QCOMPARE(rig.child<QLabel>("newsSourceWarning")->text(), warning);
        auto *preview = rig.child<QLabel>("newsSourcePreview");
        QCOMPARE(rig.child<QLabel>("newsSourcePreviewText")->text(), shown);
        if (shown.isEmpty()) {
            QCOMPARE(preview->text(), QStringLiteral("(화면에 출처 표시 없음)"));
            QVERIFY(preview->pixmap().isNull());
        } else {
            // A QLabel holds either a text or a picture, so setting the rendered credit has
            // removed the placeholder text.
            QVERIFY(preview->text().isEmpty());
            QVERIFY(!preview->pixmap().isNull());
            QVERIFY(preview->pixmap().width() <= 420);
        }
    }

    // A reload while the operator types in one edit leaves that edit alone and fills the others.
    void reloadLeavesTheTypedEditAlone()
    {
        NewsPageRig rig;
        auto *provider = rig.child<QLineEdit>("newsSourceProvider");
        // A widget gets the keyboard focus only in the active window, and the focus is what
        // protects the edit here.
        QApplication::setActiveWindow(rig.tab.get());
        provider->setFocus();
        QTRY_VERIFY(provider->hasFocus());
        provider->setText(QStringLiteral("한빛"));
        // Changes both fields from outside. The author's new text proves that the page did reload,
        // so the unchanged provider was left alone on purpose.
        QVERIFY(rig.set(QStringLiteral("{\"provider\":\"다른 곳\",\"author\":\"김기자\"}")));
        QCOMPARE(provider->text(), QStringLiteral("한빛"));
        QCOMPARE(rig.child<QLineEdit>("newsSourceAuthor")->text(), QStringLiteral("김기자"));
    }

    // What the page sets goes into the saved production and comes back when it is opened again.
    void pageSurvivesSaveAndOpen()
    {
        NewsPageRig rig;
        QTemporaryDir files;
        MemorySecretStore secrets;
        auto &presets = rig.rig.addModule<preset::PresetModule>();
        presets.secretStore = &secrets;
        // The presets folder and the saved file both lie in the temporary folder, which is deleted
        // with `files`.
        presets.presetsFolder = QDir(files.path()).filePath(QStringLiteral("presets"));
        rig.child<QComboBox>("newsSourceKind")->setCurrentIndex(
            rig.child<QComboBox>("newsSourceKind")->findData(QStringLiteral("courtesy")));
        auto *provider = rig.child<QLineEdit>("newsSourceProvider");
        provider->setText(QStringLiteral("한빛시청"));
        QTest::keyClick(provider, Qt::Key_Return);
        // The new mask, 0.25 wide and 0.125 high, is selected, so the shape box on the next line
        // turns this one into an ellipse.
        maskDrag(rig.designer(), rig.at(QPointF(0.5, 0.5)), rig.at(QPointF(0.75, 0.625)));
        rig.child<QComboBox>("newsMaskShape")->setCurrentIndex(1);
        // A copy, since source() returns the live state, which clearing and opening are about to
        // change.
        const news::SourceInfo before = rig.source();
        QCOMPARE(before.kind, 2);
        QCOMPARE(before.masks.size(), 1);
        QCOMPARE(before.masks.first().shape, 1);

        const QString file = QDir(files.path()).filePath(QStringLiteral("show.vask"));
        QVERIFY(rig.engine().executeFunction("SavePreset", {}, file, {}, {}, {}, OriginUser).ok);
        // Empties the source after saving, so what is found later can only have come from the
        // file.
        QVERIFY(rig.set(QStringLiteral("{\"clear\":true}")));
        QCOMPARE(rig.child<QLineEdit>("newsSourceProvider")->text(), QString());
        const FunctionResult opened = rig.engine().executeFunction("OpenPreset", {}, file, {}, {}, {}, OriginUser);
        QVERIFY2(opened.ok, qPrintable(opened.message));
        // Looked up afresh by its key, because opening a production may have replaced the input
        // that was there.
        const InputItem *input = rig.engine().findInput(rig.rig.key(1));
        QVERIFY(input);
        QCOMPARE(input->newsGraphics.source, before);

        // A page built after the opening has to fill itself from the input. It is given no preview
        // here, so its form and list must work without one.
        NewsSourceTab reopened(rig.engine(), rig.rig.key(1), nullptr);
        QCOMPARE(reopened.findChild<QLineEdit *>(QStringLiteral("newsSourceProvider"))->text(), QStringLiteral("한빛시청"));
        QCOMPARE(reopened.findChild<QComboBox *>(QStringLiteral("newsSourceKind"))->currentData().toString(),
                 QStringLiteral("courtesy"));
        QCOMPARE(reopened.findChild<QListWidget *>(QStringLiteral("newsSourceMasks"))->count(), 1);
    }
};

VASK_TEST_CLASS(NewsSourceTabTest)
#include "tst_newssourcetab.moc"
