// The input strip inside the main window: a tile dropped on a chip files its input under that
// category and the chip then filters the tiles; renamed chips are stored in the settings' form.
#include "common/testmain.h"
#include "mainwindowrig.h"
#include "ui/inputbar/categories.h"
#include "ui/inputbar/categorybar.h"
#include "ui/inputbar/inputbar.h"
#include "ui/inputbar/inputtile.h"

#include <QLineEdit>
#include <QMimeData>
#include <QTest>

using mainwindowtest::MainWindowRig;
using kelm::ui::Categories;
using kelm::ui::CategoryBar;
using kelm::ui::InputBar;

class InputBarWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Category names are set through Categories itself and not through a rig, so without this
    // reset a renamed chip would carry over into the next test.
    void cleanup() { Categories::setUserNames({}); }

    void tileDroppedOnAChipIsFiledAndFiltered()
    {
        MainWindowRig rig;
        rig.makeSized(QSize(1600, 900));
        auto *chips = rig.child<CategoryBar>(QStringLiteral("categoryBar"));
        auto *bar = rig.child<InputBar>(QStringLiteral("inputBar"));
        QVERIFY(chips && bar);
        const QUuid second = rig.rig.key(2);
        QMimeData mime;
        mime.setData(QLatin1String(kelm::ui::kInputKeyMime), second.toString(QUuid::WithoutBraces).toLatin1());
        const QPoint onChip = chips->chipRectOf(5).center();
        // Both events go straight to the widget, so no real drag runs; the enter comes before the
        // drop, as Qt orders them.
        QDragEnterEvent enter(onChip, Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(chips, &enter);
        QDropEvent drop(QPointF(onChip), Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(chips, &drop);
        QCOMPARE(rig.rig.engine->findInput(second)->category, 5);

        // The click lands on the point of the drop, so the same chip is shown both to file and to
        // filter.
        QTest::mouseClick(chips, Qt::LeftButton, {}, onChip);
        QCOMPARE(bar->categoryFilter(), 5);
        QStringList shown;
        for (kelm::ui::InputTile *tile : bar->tiles()) {
            // isVisibleTo looks only at hiding between the tile and its container, so the result
            // does not depend on the window being on screen.
            if (tile->isVisibleTo(bar->tileContainer()))
                shown << rig.rig.engine->findInput(tile->key())->title;
        }
        QCOMPARE(shown, QStringList{QStringLiteral("Camera 2")});
    }

    void renamedChipsAreStoredAsJson()
    {
        MainWindowRig rig;
        rig.makeSized(QSize(1600, 900));
        auto *chips = rig.child<CategoryBar>(QStringLiteral("categoryBar"));
        chips->startRename(2);
        auto *editor = chips->findChild<QLineEdit *>(QStringLiteral("categoryNameEditor"));
        editor->setText(QStringLiteral("Clips"));
        chips->finishRename();
        // One string per chip, counted from 1: chip 2 fills the second place and the five unnamed
        // chips stay empty.
        QCOMPARE(QSettings().value(QStringLiteral("ui/categoryNames")).toString(),
                 QStringLiteral("[\"\",\"Clips\",\"\",\"\",\"\",\"\"]"));
        // The editor found during the first rename is used again here, so finishRename must leave
        // that widget alive.
        chips->startRename(2);
        editor->setText(QString()); // back to the default name: nothing left to store
        chips->finishRename();
        QVERIFY(!QSettings().contains(QStringLiteral("ui/categoryNames")));
    }
};

VASK_TEST_CLASS(InputBarWindowTest)
#include "tst_inputbar_window.moc"
