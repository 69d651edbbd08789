// The graphic picker on its own: the gallery and tabs of the catalogue, thumbnails that follow
// the colours only while shown, palette buttons and hand-picked colours, and a silent
// setSelection.
#include "common/modalanswer.h"
#include "common/testmain.h"
#include "core/graphicscatalogue.h"
#include "ui/graphicpicker/graphicpicker.h"

#include <QColorDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using namespace kelm;
using namespace kelm::ui;

namespace {

// Finds the list by its object name on each call. findChild returns null when no child has that
// name, and the callers use the result unchecked, so renaming the widget breaks this whole test
// class.
QListWidget *galleryOf(GraphicPicker &picker)
{
    return picker.findChild<QListWidget *>(QStringLiteral("graphicGallery"));
}

// Compares the id kept under Qt::UserRole, not the visible text. Rows hidden by a category tab
// still count and are still found. Returns null for an id without a row, which
// setSelectionIsSilent never asks for: it looks up "news.waves" even after selecting "no.such".
QListWidgetItem *itemOf(GraphicPicker &picker, const QString &id)
{
    QListWidget *gallery = galleryOf(picker);
    for (int row = 0; row < gallery->count(); ++row) {
        if (gallery->item(row)->data(Qt::UserRole).toString() == id)
            return gallery->item(row);
    }
    return nullptr;
}

// The click goes to the viewport because that is the widget an item view takes mouse input on, and
// visualItemRect is given in its coordinates. The rectangle comes from the layout, so the picker
// has to be shown first and the item must exist and lie inside the viewport.
void clickItem(GraphicPicker &picker, const QString &id)
{
    QListWidget *gallery = galleryOf(picker);
    QTest::mouseClick(gallery->viewport(), Qt::LeftButton, {}, gallery->visualItemRect(itemOf(picker, id)).center());
}

// Lists the palette ids of the checked tool buttons. Comparing the result with a list of one name
// therefore proves two things at once: that button is checked and no other one is.
QStringList checkedPalettes(GraphicPicker &picker)
{
    QStringList names;
    for (QToolButton *button : picker.findChildren<QToolButton *>()) {
        if (button->isChecked())
            names << button->property("graphicPaletteId").toString();
    }
    return names;
}

// QColor::name() gives "#rrggbb" without alpha, so the key is two such names run together: #101010
// and #202020 give "#101010#202020". It has to match, letter for letter, what the picker stores
// beside each thumbnail.
QString pairKey(const graphics::Palette &palette)
{
    return palette.primary.name() + palette.secondary.name();
}

// Counts the rows whose Qt::UserRole + 1 text equals the key of a colour pair. 0 means no
// thumbnail was made for that pair; gallery->count() means the whole gallery has been drawn in it.
int renderedWith(GraphicPicker &picker, const QString &key)
{
    QListWidget *gallery = galleryOf(picker);
    int n = 0;
    for (int row = 0; row < gallery->count(); ++row)
        n += gallery->item(row)->data(Qt::UserRole + 1).toString() == key ? 1 : 0;
    return n;
}

} // namespace

class GraphicPickerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void galleryAndTabsFollowTheCatalogue()
    {
        GraphicPicker picker;
        QListWidget *gallery = galleryOf(picker);
        const QList<graphics::CatalogueEntry> &catalogue = graphics::catalogue();
        // Checked before the loop because a failed QCOMPARE leaves the test here; the loop reads
        // catalogue.at(row) for each gallery row and would otherwise run past the end of a shorter
        // catalogue.
        QCOMPARE(gallery->count(), int(catalogue.size()));
        for (int row = 0; row < gallery->count(); ++row)
            QCOMPARE(gallery->item(row)->data(Qt::UserRole).toString(), catalogue.at(row).id);
        auto *tabs = picker.findChild<QTabBar *>(QStringLiteral("graphicGroups"));
        // One tab for the whole catalogue at index 0, then the seven categories, so category n
        // sits at tab n + 1.
        QCOMPARE(tabs->count(), 8);
        QCOMPARE(tabs->tabToolTip(0), QStringLiteral("그래픽 %1개 모두").arg(catalogue.size()));
        for (int category = 0; category < 7; ++category) {
            QCOMPARE(tabs->tabData(category + 1).toString(), graphics::categoryKey(category));
            QCOMPARE(tabs->tabToolTip(category + 1), QStringLiteral("%1: 그래픽 %2개")
                                                         .arg(graphics::categoryLabel(category))
                                                         .arg(graphics::entriesInCategory(category).size()));
        }
        // Tab 5 stands for category 4, hence the 4 in the comparison below. Rows of other
        // categories are hidden rather than removed, so a row number still matches its place in
        // the catalogue.
        tabs->setCurrentIndex(5); // sports
        for (int row = 0; row < gallery->count(); ++row)
            QCOMPARE(gallery->item(row)->isHidden(), catalogue.at(row).category != 4);
        tabs->setCurrentIndex(0);
        for (int row = 0; row < gallery->count(); ++row)
            QVERIFY(!gallery->item(row)->isHidden());
        // The picker holds tool buttons that are no palette buttons, such as the scroll buttons
        // QTabBar makes for itself; the isValid test leaves them out. The comparison at the end is
        // ordered, so the buttons must also be created in the order of palettes().
        QStringList buttons;
        for (QToolButton *button : picker.findChildren<QToolButton *>()) {
            if (button->property("graphicPaletteId").isValid())
                buttons << button->property("graphicPaletteId").toString();
        }
        QStringList names;
        for (const graphics::Palette &palette : graphics::palettes())
            names << palette.name;
        QCOMPARE(buttons, names);
    }

    // Thumbnails are made only while the picker is shown, and again only for another colour pair.
    void thumbnailsFollowTheColoursWhileShown()
    {
        GraphicPicker picker;
        const graphics::Palette &first = graphics::palettes().at(0);
        const graphics::Palette &other = graphics::palettes().at(2);
        // Nothing is drawn by the constructor: before the first show no row carries even the first
        // palette's key.
        QCOMPARE(renderedWith(picker, pairKey(first)), 0);
        // click() works on a hidden button too, so the pair changes here while no thumbnail may be
        // made yet.
        picker.findChild<QToolButton *>(QStringLiteral("graphicPalette_") + other.name)->click();
        QCOMPARE(renderedWith(picker, pairKey(other)), 0); // hidden: nothing rendered
        picker.resize(700, 400);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QListWidget *gallery = galleryOf(picker);
        // Polls instead of comparing once, since the thumbnails may be finished only after the
        // window is exposed. They must come in the pair chosen while hidden, not in the first
        // palette.
        QTRY_COMPARE(renderedWith(picker, pairKey(other)), gallery->count());
        // The cache key changes when an icon is replaced, even by one that looks the same, so
        // keeping the keys shows later whether a thumbnail was made again.
        QList<qint64> icons;
        for (int row = 0; row < gallery->count(); ++row)
            icons << gallery->item(row)->icon().cacheKey();

        // The click has to be reported although the pair is unchanged; the spy separates "reported
        // but not redrawn" from "ignored".
        QSignalSpy palettes(&picker, &GraphicPicker::paletteClicked);
        picker.findChild<QToolButton *>(QStringLiteral("graphicPalette_") + other.name)->click(); // the same pair
        QCOMPARE(palettes.size(), 1);
        for (int row = 0; row < gallery->count(); ++row)
            QCOMPARE(gallery->item(row)->icon().cacheKey(), icons.at(row));

        picker.findChild<QToolButton *>(QStringLiteral("graphicPalette_") + first.name)->click();
        QTRY_COMPARE(renderedWith(picker, pairKey(first)), gallery->count());
        for (int row = 0; row < gallery->count(); ++row)
            QVERIFY(gallery->item(row)->icon().cacheKey() != icons.at(row));
        // The thumbnail shows the palette: its upper left is drawn from the primary colour.
        const QImage shot = gallery->item(0)->icon().pixmap(QSize(136, 76)).toImage();
        // Samples two pixels in from the corner, and compares the hue with a tolerance because the
        // style may shade the colour. The difference does not wrap at 360: hues 355 and 5 would
        // count as 350 apart.
        const QColor corner = shot.pixelColor(2, 2);
        QVERIFY2(qAbs(corner.hue() - first.primary.hue()) < 12, qPrintable(corner.name()));
    }

    // One row per palette, named after it, so a new palette is tested without touching this code.
    // The row passes the index and the test looks the palette up again.
    void paletteButtonChoosesItsPair_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < graphics::palettes().size(); ++i)
            QTest::addRow("%s", qPrintable(graphics::palettes().at(i).name)) << i;
    }
    void paletteButtonChoosesItsPair()
    {
        QFETCH(int, index);
        const graphics::Palette &palette = graphics::palettes().at(index);
        GraphicPicker picker;
        // Starts from a custom pair, so that no button is checked and the click must replace the
        // palette name and both colours. The graphic id is set to show that a palette click leaves
        // it alone.
        picker.setSelection({QStringLiteral("news.waves"), QStringLiteral("custom"), QColor(1, 2, 3), QColor(4, 5, 6)});
        QVERIFY(checkedPalettes(picker).isEmpty());
        QSignalSpy clicked(&picker, &GraphicPicker::paletteClicked);
        QSignalSpy changed(&picker, &GraphicPicker::changed);
        picker.findChild<QToolButton *>(QStringLiteral("graphicPalette_") + palette.name)->click();
        // One click gives one paletteClicked and one changed; a second changed would mean that the
        // name and the colours were applied in separate steps.
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().first().toString(), palette.name);
        QCOMPARE(changed.size(), 1);
        const graphics::Selection chosen = picker.selection();
        QCOMPARE(chosen.graphicId, QStringLiteral("news.waves"));
        QCOMPARE(chosen.paletteName, palette.name);
        QCOMPARE(chosen.primary, palette.primary);
        QCOMPARE(chosen.secondary, palette.secondary);
        QCOMPARE(checkedPalettes(picker), QStringList{palette.name});
        QCOMPARE(picker.findChild<QLabel *>(QStringLiteral("graphicPaletteLabel"))->toolTip(),
                 graphics::paletteDisplayName(palette.name));
    }

    // A hand-picked pair that equals a palette's is that palette; any other pair is "custom";
    // the colour always comes back opaque; a cancelled dialog changes nothing.
    void handPickedColours_data()
    {
        // findPalette returns a pointer that is dereferenced at once, so these tests rely on a
        // palette called "crimson" being present.
        const graphics::Palette &crimson = *graphics::findPalette(QStringLiteral("crimson"));
        QTest::addColumn<bool>("secondary");
        QTest::addColumn<QColor>("picked");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("palette");
        // The same red, green and blue as the palette's primary but with alpha 40: the pair must
        // still be recognised as crimson.
        QColor seeThrough = crimson.primary;
        seeThrough.setAlpha(40);
        QTest::addRow("completes a palette") << false << crimson.primary << true << "crimson";
        QTest::addRow("see-through colour") << false << seeThrough << true << "crimson";
        // Replaces the secondary, which was crimson's, while the primary stays at 9, 9, 9. Neither
        // half fits a palette now, so the name remains "custom".
        QTest::addRow("another pair") << true << QColor(0x12, 0x34, 0x56) << true << "custom";
        QTest::addRow("cancelled") << false << crimson.primary << false << "custom";
    }
    void handPickedColours()
    {
        QFETCH(bool, secondary);
        QFETCH(QColor, picked);
        QFETCH(bool, accept);
        QFETCH(QString, palette);
        const graphics::Palette &crimson = *graphics::findPalette(QStringLiteral("crimson"));
        GraphicPicker picker;
        // Half of crimson: the secondary is already the palette's own, the primary is not. Picking
        // crimson's primary is then the one step that completes the pair.
        const graphics::Selection start{QStringLiteral("studio.beams"), QStringLiteral("custom"), QColor(9, 9, 9),
                                        crimson.secondary};
        picker.setSelection(start);
        QSignalSpy colours(&picker, &GraphicPicker::colourPicked);
        QSignalSpy changed(&picker, &GraphicPicker::changed);
        QColor initial;
        // Set up before the click, because the modal dialog opens inside click() and holds it
        // until answered. The lambda captures by reference, which works as it has run by the time
        // click() returns and initial is read.
        testing::answerNextModal<QColorDialog>([&](QColorDialog *dialog) {
            initial = dialog->currentColor();
            dialog->setCurrentColor(picked);
            accept ? dialog->accept() : dialog->reject();
        });
        picker.findChild<QPushButton *>(secondary ? QStringLiteral("graphicSecondary") : QStringLiteral("graphicPrimary"))
            ->click();
        // The dialog must open on the colour being edited. rgb() is compared, not the QColor
        // itself, so that neither alpha nor the way the colour is stored matters.
        QCOMPARE(initial.rgb(), (secondary ? start.secondary : start.primary).rgb());
        QCOMPARE(picker.selection().paletteName, palette);
        QCOMPARE(checkedPalettes(picker), palette == QLatin1String("custom") ? QStringList() : QStringList{palette});
        if (!accept) {
            QCOMPARE(picker.selection(), start);
            // Both sizes are at least 0, so a sum of 0 means that neither signal was sent.
            QCOMPARE(colours.size() + changed.size(), 0);
            return;
        }
        QCOMPARE(colours.size(), 1);
        QCOMPARE(colours.first().at(0).toBool(), secondary);
        const QColor sent = colours.first().at(1).value<QColor>();
        // In the row with alpha 40 the signal must still carry 255. The next line passes for that
        // row too, since rgb() leaves alpha out.
        QCOMPARE(sent.alpha(), 255);
        QCOMPARE(sent.rgb(), picked.rgb());
        QCOMPARE((secondary ? picker.selection().secondary : picker.selection().primary), sent);
        QCOMPARE(changed.size(), 1);
    }

    // setSelection emits nothing; a graphic hidden by the category brings back "전체"; an id
    // without an item keeps the current item but takes the colours.
    void setSelectionIsSilent()
    {
        GraphicPicker picker;
        picker.resize(700, 400);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        auto *tabs = picker.findChild<QTabBar *>(QStringLiteral("graphicGroups"));
        // Puts "news.waves" out of sight before the selection is set. The spies are made after
        // this, so whatever the tab change itself sends is not counted.
        tabs->setCurrentIndex(5); // sports
        QSignalSpy changed(&picker, &GraphicPicker::changed);
        QSignalSpy styles(&picker, &GraphicPicker::styleClicked);
        const graphics::Palette &slate = *graphics::findPalette(QStringLiteral("slate"));
        picker.setSelection({QStringLiteral("news.waves"), slate.name, slate.primary, slate.secondary});
        // Selecting a hidden graphic has to switch back to the first tab; otherwise the current
        // item would be one the operator cannot see.
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(galleryOf(picker)->currentItem(), itemOf(picker, QStringLiteral("news.waves")));
        QVERIFY(picker.hasSelection());
        QCOMPARE(checkedPalettes(picker), QStringList{slate.name});
        // The id is unknown but the colours are not refused: slate's button loses its check mark
        // while the gallery stays on "news.waves".
        picker.setSelection({QStringLiteral("no.such"), QStringLiteral("custom"), QColor(1, 1, 1), QColor(2, 2, 2)});
        QCOMPARE(galleryOf(picker)->currentItem(), itemOf(picker, QStringLiteral("news.waves")));
        QVERIFY(checkedPalettes(picker).isEmpty());
        picker.clearSelection();
        QVERIFY(!picker.hasSelection());
        // Counted once at the end, so it covers both setSelection calls and clearSelection.
        QCOMPARE(changed.size() + styles.size(), 0);
    }

    void everyStyleClickIsReported()
    {
        GraphicPicker picker;
        // The picker needs a size and a real layout, because the click positions are taken from
        // the item rectangles.
        picker.resize(700, 400);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QSignalSpy styles(&picker, &GraphicPicker::styleClicked);
        QSignalSpy activated(&picker, &GraphicPicker::activated);
        clickItem(picker, QStringLiteral("sports.stripes"));
        // The item is already current, so a signal tied to a change of the current item would stay
        // silent here; styleClicked must come a second time.
        clickItem(picker, QStringLiteral("sports.stripes"));
        QCOMPARE(styles.size(), 2);
        QCOMPARE(styles.last().first().toString(), QStringLiteral("sports.stripes"));
        QCOMPARE(picker.selection().graphicId, QStringLiteral("sports.stripes"));
        QListWidget *gallery = galleryOf(picker);
        // Taken once, so that the single and the double click land on the same point.
        const QPoint waves = gallery->visualItemRect(itemOf(picker, QStringLiteral("news.waves"))).center();
        QTest::mouseClick(gallery->viewport(), Qt::LeftButton, {}, waves);
        QTest::mouseDClick(gallery->viewport(), Qt::LeftButton, {}, waves);
        // Three single clicks and one double click were sent, and activated has come once: a
        // single click chooses, a double click confirms.
        QCOMPARE(activated.size(), 1);
    }
};

VASK_TEST_CLASS(GraphicPickerTest)
#include "tst_graphicpicker.moc"
