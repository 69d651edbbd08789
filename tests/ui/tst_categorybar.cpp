// The category bar: chip geometry, selection by mouse and keyboard, in-place renaming with its
// commits and cancels, and tiles dropped on chips.
#include "common/testmain.h"
#include "ui/inputbar/categories.h"
#include "ui/inputbar/categorybar.h"
#include "ui/inputbar/inputtile.h"

#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

using kelm::ui::Categories;
using kelm::ui::CategoryBar;

namespace {

// Drives a CategoryBar with mouse, key and drag events and checks its signals and state. BarRig
// puts a bar in a shown host and types into the bar's name editor; each test builds its own. A
// rename runs from startRename through the editor to a commit, which stores the names in
// Categories and emits categoryNamesChanged, or to a cancel, which does neither. The names live in
// a process-wide list, so cleanup empties it after each test.
struct BarRig
{
    QWidget host;
    CategoryBar *bar;
    explicit BarRig(int width = 1200)
        : bar(new CategoryBar(&host))
    {
        host.resize(width, 40);
        bar->setGeometry(0, 0, width, 24);
        host.show();
    }
    // Finds the editor by its object name. type() needs it to exist, so tests call startRename
    // first.
    QLineEdit *editor() const { return bar->findChild<QLineEdit *>(QStringLiteral("categoryNameEditor")); }
    void type(const QString &text) const
    {
        editor()->clear();
        for (const QChar c : text) // one keystroke at a time, through the validator
            editor()->insert(QString(c));
    }
};

} // namespace

class CategoryBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Categories::setUserNames({}); }

    void chipsNarrowForTheReplayTabAndStopAt34()
    {
        BarRig rig(1200);
        const int wide = rig.bar->chipWidth();
        QVERIFY(wide >= 56 && wide <= 110);
        rig.bar->setGeometry(0, 0, 600, 24);
        rig.bar->setReplayTab(true, false);
        QVERIFY(rig.bar->chipWidth() < wide);
        QVERIFY(rig.bar->searchButtonRect().right() < rig.bar->replayTabRect().left());
        rig.bar->setGeometry(0, 0, 200, 24);
        QCOMPARE(rig.bar->chipWidth(), 34);
        // This is position 1, not category 1: the left edge is 2 plus one pitch of 37, which is
        // the 34 px chip and a 3 px gap.
        QCOMPARE(rig.bar->chipRect(1), QRect(2 + 37, 1, 34, 20));
        QCOMPARE(rig.bar->chipAt(rig.bar->chipRect(1).center()), 7); // the AI chip comes second
    }

    void clickSelectsAndKeyboardMovesTheRing()
    {
        BarRig rig;
        QSignalSpy selected(rig.bar, &CategoryBar::categorySelected);
        QTest::mouseClick(rig.bar, Qt::LeftButton, {}, rig.bar->chipRectOf(3).center());
        // takeFirst empties the spy again, so the count below covers the key presses alone.
        QCOMPARE(selected.takeFirst().at(0).toInt(), 3);
        rig.bar->setFocus();
        QTest::keyClick(rig.bar, Qt::Key_End);
        QTest::keyClick(rig.bar, Qt::Key_Right); // stays on the last chip
        QTest::keyClick(rig.bar, Qt::Key_Space);
        QTest::keyClick(rig.bar, Qt::Key_Space); // again, although already current
        // Both presses of Space emit, while End and Right only move the ring.
        QCOMPARE(selected.size(), 2);
        QCOMPARE(selected.at(1).at(0).toInt(), 6);
        QCOMPARE(rig.bar->currentCategory(), 6);
    }

    void renameCommitsCleanedNames()
    {
        BarRig rig;
        QSignalSpy names(rig.bar, &CategoryBar::categoryNamesChanged);
        rig.bar->startRename(2);
        rig.type(QStringLiteral("Clips"));
        QTest::keyClick(rig.editor(), Qt::Key_Return);
        QCOMPARE(names.size(), 1);
        // The signal carries the whole list; index 1 is category 2.
        QCOMPARE(names.at(0).at(0).toStringList().at(1), QStringLiteral("Clips"));
        QCOMPARE(Categories::name(2), QStringLiteral("Clips"));
        QCOMPARE(rig.bar->editingCategory(), -1);
        // The editor is hidden and not deleted at once, so it can still be found here.
        QVERIFY(rig.editor()->isHidden());
    }

    void renameEndings_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("emitted");
        QTest::addRow("escape drops it") << "escape" << 0;
        QTest::addRow("resize commits") << "resize" << 1;
        QTest::addRow("next rename commits") << "next" << 1;
        // The typed default is cleaned to an empty name, which equals the stored entry, so no
        // signal follows.
        QTest::addRow("default name is no change") << "default" << 0;
    }
    void renameEndings()
    {
        QFETCH(QString, ending);
        QFETCH(int, emitted);
        BarRig rig;
        QSignalSpy names(rig.bar, &CategoryBar::categoryNamesChanged);
        rig.bar->startRename(2);
        rig.type(ending == QLatin1String("default") ? Categories::defaultName(2) : QStringLiteral("Clips"));
        if (ending == QLatin1String("escape"))
            QTest::keyClick(rig.editor(), Qt::Key_Escape);
        else if (ending == QLatin1String("resize"))
            rig.bar->setGeometry(0, 0, 1100, 24);
        else if (ending == QLatin1String("next"))
            rig.bar->startRename(3);
        else
            QTest::keyClick(rig.editor(), Qt::Key_Return);
        QCOMPARE(names.size(), emitted);
        QCOMPARE(Categories::hasUserName(2), emitted == 1);
        QCOMPARE(rig.bar->editingCategory(), ending == QLatin1String("next") ? 3 : -1);
    }

    void editorRefusesWideNames()
    {
        BarRig rig;
        rig.bar->startRename(1);
        // Five Hangul syllables need 10 columns. The fifth insert would go past 8, so the
        // validator refuses it and four remain.
        rig.type(QStringLiteral("가나다라마"));
        QCOMPARE(rig.editor()->text(), QStringLiteral("가나다라"));
    }

    void fixedChipsCannotBeRenamed()
    {
        BarRig rig;
        rig.bar->setFocus();
        // Home puts the ring on the first chip, category 0, whose name is fixed like that of 7; F2
        // must then open nothing.
        QTest::keyClick(rig.bar, Qt::Key_Home);
        QTest::keyClick(rig.bar, Qt::Key_F2);
        QCOMPARE(rig.bar->editingCategory(), -1);
        rig.bar->startRename(7);
        QCOMPARE(rig.bar->editingCategory(), -1);
    }

    void droppedTileFilesItsInput()
    {
        BarRig rig;
        QSignalSpy dropped(rig.bar, &CategoryBar::inputDroppedOnCategory);
        const QUuid key = QUuid::createUuid();
        QMimeData mime;
        // The payload is the key as text without braces, which the bar has to turn back into the
        // same QUuid.
        mime.setData(QLatin1String(kelm::ui::kInputKeyMime), key.toString(QUuid::WithoutBraces).toLatin1());
        const QPoint onAi = rig.bar->chipRectOf(7).center();
        QDragEnterEvent enter(onAi, Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(rig.bar, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(onAi, Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(rig.bar, &move);
        QCOMPARE(rig.bar->dropCategory(), 7);
        QDropEvent drop(QPointF(onAi), Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(rig.bar, &drop);
        QCOMPARE(rig.bar->dropCategory(), -1);
        QCOMPARE(dropped.size(), 1);
        QCOMPARE(dropped.at(0).at(0).toUuid(), key);
        QCOMPARE(dropped.at(0).at(1).toInt(), 7);
        QDropEvent outside(QPointF(rig.bar->searchButtonRect().center()), Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(rig.bar, &outside);
        QCOMPARE(dropped.size(), 1);
    }

    void dragOverAChipOutlinesItInWhite()
    {
        BarRig rig;
        QMimeData mime;
        mime.setData(QLatin1String(kelm::ui::kInputKeyMime), QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1());
        const QRect chip = rig.bar->chipRectOf(4);
        QDragEnterEvent enter(chip.center(), Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(rig.bar, &enter); // moves reach only the widget that took the enter
        QDragMoveEvent move(chip.center(), Qt::MoveAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(rig.bar, &move);
        QCOMPARE(rig.bar->dropCategory(), 4);
        // grab() gives device pixels, so the chip's coordinates match the image at a device pixel
        // ratio of 1. The chip's topmost row is the one the outline covers.
        QCOMPARE(rig.bar->grab().toImage().pixelColor(chip.center().x(), chip.top()), QColor(Qt::white));
        QDragLeaveEvent leave;
        // Leaving has to clear the drop mark as a drop does, or the outline would stay after the
        // drag has gone.
        QCoreApplication::sendEvent(rig.bar, &leave);
        QCOMPARE(rig.bar->dropCategory(), -1);
    }
};

VASK_TEST_CLASS(CategoryBarTest)
#include "tst_categorybar.moc"
