// What the layout widgets share: the input-key drag payload, engine calls from widgets, input
// labels, the preset grid's columns and header tiles, the box-style choices and the thumbnail slot.
#include "common/testmain.h"
#include "layoutuirig.h"

#include "layouts/layoutstylechoices.h"
#include "ui/callenginefunction.h"
#include "ui/inputkeymime.h"
#include "ui/layouteditor/layoutui.h"
#include "ui/layouteditor/thumbnailprovider.h"

#include <QListView>
#include <QMimeData>
#include <QTest>

using namespace kelm;
using layoutui::LayoutUiRig;

// Covers helpers that layout widgets share, so the tests compare return values and build no layout
// panel. Those that need an engine start from a LayoutUiRig, which holds the edited input at
// position 1, another at 2, and A, B and C at 3 to 5.
class LayoutUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void payloadIsTheBareKey()
    {
        const QUuid key = QUuid::fromString(QStringLiteral("{1b4e28ba-2fa1-11d2-883f-0016d3cca427}"));
        QCOMPARE(ui::inputKeyPayload(key), QByteArray("1b4e28ba-2fa1-11d2-883f-0016d3cca427"));
        // The caller owns the returned object. No drag takes it over here, so the test has to
        // delete it.
        std::unique_ptr<QMimeData> mime(ui::inputKeyMimeData(key));
        // The key is offered in this one format and not as text, so a plain text field has nothing
        // to accept from the drag.
        QCOMPARE(mime->formats(), QStringList{QStringLiteral("application/x-kelm-input-key")});
        QCOMPARE(mime->data(QStringLiteral("application/x-kelm-input-key")).size(), 36);
        QCOMPARE(ui::droppedInputKey(mime.get()), key);
    }

    // Reading is more lenient than writing: a key in braces is accepted too. Text that is no UUID,
    // an empty payload and a missing format all come back as a null key, which callers can test
    // with isNull().
    void readingPayloads_data()
    {
        QTest::addColumn<bool>("hasFormat");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QUuid>("key");
        const QUuid key = QUuid::fromString(QStringLiteral("1b4e28ba-2fa1-11d2-883f-0016d3cca427"));
        QTest::addRow("bare") << true << QByteArray("1b4e28ba-2fa1-11d2-883f-0016d3cca427") << key;
        QTest::addRow("braces") << true << QByteArray("{1b4e28ba-2fa1-11d2-883f-0016d3cca427}") << key;
        QTest::addRow("letters") << true << QByteArray("abcd") << QUuid();
        QTest::addRow("empty") << true << QByteArray() << QUuid();
        QTest::addRow("no format") << false << QByteArray() << QUuid();
    }
    void readingPayloads()
    {
        QFETCH(bool, hasFormat);
        QFETCH(QByteArray, payload);
        QFETCH(QUuid, key);
        QMimeData mime;
        if (hasFormat)
            mime.setData(QStringLiteral("application/x-kelm-input-key"), payload);
        else
            mime.setText(QStringLiteral("1b4e28ba-2fa1-11d2-883f-0016d3cca427"));
        QCOMPARE(ui::droppedInputKey(&mime), key);
    }

    // A newly created UUID matches no input, so the call fails and the engine's message must reach
    // the caller unchanged. The second call, for the edited input, shows that success is passed on
    // and the gap is really stored.
    void callsReportTheEnginesAnswer()
    {
        LayoutUiRig rig(QStringLiteral("pm40"));
        const QString missing = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const FunctionResult gone = ui::callEngineFunction(*rig.engine, QStringLiteral("LayoutGap"), missing,
                                                           QStringLiteral("4"));
        QVERIFY(!gone.ok);
        QCOMPARE(gone.message, QStringLiteral("Input not found: %1").arg(missing));
        const FunctionResult set = ui::callEngineFunction(*rig.engine, QStringLiteral("LayoutGap"), rig.editedText(),
                                                          QStringLiteral("4"));
        QVERIFY2(set.ok, qPrintable(set.message));
        QCOMPARE(rig.layout().gap, 4);
    }

    // The number in a label is the input's current position, not a fixed part of it. Once A is
    // taken from index 2, B moves from 4 to 3, and the key of A, now unknown, gives an empty
    // label.
    void inputLabels()
    {
        LayoutUiRig rig;
        QCOMPARE(ui::inputListLabel(*rig.engine, rig.a), QStringLiteral("3  A"));
        const QUuid a = rig.a;
        rig.engine->mutableState().inputs.removeAt(2);
        QCOMPARE(ui::inputListLabel(*rig.engine, a), QString());
        QCOMPARE(ui::inputListLabel(*rig.engine, rig.b), QStringLiteral("3  B"));
    }

    // The edited input has the t11 layout and input 2 is given pip, so both drop out as layouts. A
    // is missing because it is the input being asked for, which leaves B and C.
    void boxCandidatesLeaveOutLayouts()
    {
        LayoutUiRig rig(QStringLiteral("t11"));
        rig.call(QStringLiteral("LayoutSet"), QStringLiteral("2"), QStringLiteral("pip"), QStringLiteral("0"));
        QList<QUuid> keys;
        for (const InputItem *input : ui::boxCandidateInputs(*rig.engine, rig.a))
            keys << input->key;
        QCOMPARE(keys, (QList<QUuid>{rig.b, rig.c}));
    }

    // Cells are 116 wide, so two need 232, yet a viewport of exactly 232 still counts as one
    // column and 233 is the first to hold two. With a spacing of 8, 240 is not enough for two
    // either. An empty viewport gives 1, so the result can be used as a divisor.
    void gridColumns_data()
    {
        QTest::addColumn<int>("viewport");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("columns");
        QTest::addRow("two fit") << 233 << 0 << 2;
        QTest::addRow("one short of two") << 232 << 0 << 1;
        QTest::addRow("spacing counts") << 240 << 8 << 1;
        QTest::addRow("empty") << 0 << 0 << 1;
        QTest::addRow("five") << 600 << 0 << 5;
    }
    void gridColumns()
    {
        QFETCH(int, viewport);
        QFETCH(int, spacing);
        QFETCH(int, columns);
        QListView view;
        view.setViewMode(QListView::IconMode);
        view.setGridSize(QSize(116, 100));
        view.setSpacing(spacing);
        // Sizes the viewport itself, because the width under test leaves out the view's frame. The
        // view is never shown, so no layout pass changes it again.
        view.viewport()->resize(viewport, 300);
        QCOMPARE(ui::presetGridColumns(&view), columns);
    }

    // The small tile has a 4 pixel bar and a title that shrinks from 11 to 8; the large one has a
    // 6 pixel bar and goes from 15 to 9. The long titles are repeated so that they cannot fit at
    // the starting size.
    void headerTiles_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("titleSize");
        const QString longTitle = QStringLiteral("위아래 여백 · 높은형 위아래 여백 · 높은형 위아래 여백 · 높은형");
        QTest::addRow("small fits") << QSize(100, 56) << QString() << QStringLiteral("AB") << 4 << 11;
        QTest::addRow("small too long") << QSize(100, 56) << QString() << longTitle.repeated(3) << 4 << 8;
        QTest::addRow("large fits") << QSize(200, 100) << QStringLiteral("묶음") << QStringLiteral("AB") << 6 << 15;
        QTest::addRow("large too long") << QSize(200, 100) << QStringLiteral("묶음") << longTitle.repeated(6) << 6 << 9;
    }
    void headerTiles()
    {
        QFETCH(QSize, size);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(int, bar);
        QFETCH(int, titleSize);
        QCOMPARE(ui::styleHeaderTitlePixelSize(caption, title, size), titleSize);
        const QIcon icon = ui::styleHeaderIcon(caption, title, size);
        // Qt greys an icon for the Disabled mode unless it is given its own pixmap, so both modes
        // are checked for the same colours.
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            // The ratio of 1.0 keeps the pixmap in plain pixels, so its size and the coordinates
            // below hold on a scaled screen as well.
            const QImage tile = icon.pixmap(size, 1.0, mode).toImage();
            QCOMPARE(tile.size(), size);
            // The last column of the bar and the first one after it pin its width exactly: x 3 and
            // 4 for a bar of 4. The row near the bottom edge stays clear of the title.
            QCOMPARE(tile.pixelColor(bar - 1, size.height() - 2), QColor(30, 120, 224));
            QCOMPARE(tile.pixelColor(bar, size.height() - 2), QColor(20, 27, 38));
        }
    }

    // The choices run from 0 to 3; an index on either side of that range gives an empty text.
    void styleDescriptions()
    {
        QVERIFY(ui::layoutStyleChoiceDescription(-1).isEmpty());
        QVERIFY(ui::layoutStyleChoiceDescription(4).isEmpty());
        for (int i = 0; i < 4; ++i)
            QVERIFY(!ui::layoutStyleChoiceDescription(i).isEmpty());
    }

    // Style 0 is bleed, 1 card and 2 margins; profile 0 is automatic, 1 standard and 2 tall. The
    // index joins both, with 2 for standard margins and 3 for tall. An automatic profile depends
    // on the preset: pm30 gives 2, but t11 gives 3.
    void styleChoices_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("profile");
        QTest::addColumn<int>("index");
        QTest::addRow("unknown preset") << "nine" << 1 << 0 << -1;
        QTest::addRow("bleed") << "pm30" << 0 << 2 << 0;
        QTest::addRow("card") << "single" << 1 << 0 << 1;
        QTest::addRow("margins auto") << "pm30" << 2 << 0 << 2;
        QTest::addRow("margins auto on t11 is tall") << "t11" << 2 << 0 << 3;
        QTest::addRow("margins tall") << "g22" << 2 << 2 << 3;
        // An explicit standard profile overrides the tall one that t11 gets automatically, and the
        // preset name is matched without regard to case.
        QTest::addRow("margins standard") << "T11" << 2 << 1 << 2;
        // pip has no margins variant, so the choice falls back to 0, bleed.
        QTest::addRow("margins not offered") << "pip" << 2 << 2 << 0;
    }
    void styleChoices()
    {
        QFETCH(QString, preset);
        QFETCH(int, style);
        QFETCH(int, profile);
        QFETCH(int, index);
        QCOMPARE(news::layoutStyleChoiceIndex(preset, style, profile), index);
    }

    // Margins are not offered for single and pip, which is why 12 presets for bleed become 10
    // here. The order of the style texts must match the choice indexes, since an index is used to
    // pick the text.
    void presetsPerChoice()
    {
        QCOMPARE(news::layoutStyleChoices().size(), 4);
        QCOMPARE(news::presetsForStyleChoice(0).size(), 12);
        const QStringList margins = news::presetsForStyleChoice(3);
        QCOMPARE(margins.size(), 10);
        QVERIFY(!margins.contains(QStringLiteral("single")) && !margins.contains(QStringLiteral("pip")));
        QCOMPARE(margins.first(), QStringLiteral("pm30"));
        QVERIFY(news::presetsForStyleChoice(4).isEmpty());
        QVERIFY(news::layoutStyleChoiceLabel(-1).isEmpty());
        const QStringList texts{QStringLiteral("bleed"), QStringLiteral("card"), QStringLiteral("margins,standard"),
                                QStringLiteral("margins,tall")};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(news::layoutStyleChoices().at(i).style.toString(), texts.at(i));
        // An unknown preset is refused for margins but not for card.
        QVERIFY(!news::styleOfferedForPreset(QStringLiteral("nine"), 2));
        QVERIFY(news::styleOfferedForPreset(QStringLiteral("nine"), 1));
    }

    // The provider is shared by the whole process, so the test empties the slot first and does not
    // depend on what ran before it.
    void thumbnailSlot()
    {
        ui::setInputThumbnailProvider({});
        const QUuid key = QUuid::createUuid();
        QVERIFY(ui::inputThumbnail(key, QSize(64, 36)).isNull());
        QSize asked;
        ui::setInputThumbnailProvider([&asked](const QUuid &, const QSize &size) {
            asked = size;
            return QImage(size, QImage::Format_RGB32);
        });
        QVERIFY(ui::inputThumbnail(QUuid(), QSize(64, 36)).isNull());
        // A default QSize is invalid, so this shows that a null key is answered without asking the
        // provider at all.
        QVERIFY(!asked.isValid());
        QCOMPARE(ui::inputThumbnail(key, QSize(64, 36)).size(), QSize(64, 36));
        QCOMPARE(asked, QSize(64, 36));
        // The lambda holds a reference to the local variable asked, so it must be taken out of the
        // slot before this function returns.
        ui::setInputThumbnailProvider({});
        QVERIFY(ui::inputThumbnail(key, QSize(64, 36)).isNull());
    }
};

VASK_TEST_CLASS(LayoutUiTest)
#include "tst_layoutui.moc"
