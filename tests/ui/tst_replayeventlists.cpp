// The replay panel's event table and list tabs on a real Instant Replay input: the filter,
// the selection the engine takes, camera ticks, texts, tags and speeds from the menu, and
// moving, copying and pasting events between the twenty lists.
#include "common/modalanswer.h"
#include "common/testmain.h"
#include "replay/replaymodule.h"
#include "replaypanelrig.h"
#include "replay/replayformat.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QTableWidget>

using namespace kelm;
using namespace replaypaneltest;

namespace {

constexpr int kTagsColumn = 6; // with two cameras
const char kRowsFormat[] = "application/x-qabstractitemmodeldatalist";

struct EventSpec
{
    int id;
    QString text;
    QStringList tags;
};

// Completed two-second events in list 0 with the given ids, texts and tags, camera 1 each.
void putEvents(ReplayPanelRig &r, const QList<EventSpec> &specs)
{
    const qint64 base = 1'700'000'000'000;
    for (const EventSpec &spec : specs) {
        ReplayEvent event;
        event.id = spec.id;
        event.inMs = base + spec.id * 10'000;
        event.outMs = event.inMs + 2000;
        event.cameras = 1;
        event.text = spec.text;
        event.tags = spec.tags;
        r.list().events << event;
        r.replay().nextEventId = std::max(r.replay().nextEventId, spec.id + 1);
    }
    Q_EMIT r.rig.engine->moduleChanged({replay::change::module, replay::change::changed});
}

QList<int> shownIds(const QTableWidget *table)
{
    QList<int> ids;
    for (int row = 0; row < table->rowCount(); ++row)
        ids << table->verticalHeaderItem(row)->data(Qt::UserRole).toInt();
    return ids;
}

QList<int> idsOf(const ReplayEventList &list)
{
    QList<int> ids;
    for (const ReplayEvent &event : list.events)
        ids << event.id;
    return ids;
}

QPoint cellPoint(const QTableWidget *table, int row, int column)
{
    return table->visualItemRect(table->item(row, column)).center();
}

// The entry of a menu (or, with a path, of its submenus) with this text; null when none.
QAction *entry(QMenu *menu, const QStringList &path)
{
    for (QAction *action : menu->actions()) {
        if (action->text() != path.first())
            continue;
        if (path.size() == 1)
            return action;
        return action->menu() ? entry(action->menu(), path.mid(1)) : nullptr;
    }
    return nullptr;
}

QStringList entryTexts(QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

void selectRows(QTableWidget *table, const QList<int> &rows)
{
    QItemSelection selection;
    for (int row : rows)
        selection.select(table->model()->index(row, 0), table->model()->index(row, table->columnCount() - 1));
    table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

} // namespace

class ReplayEventListsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Text contains the filter in any case, a tag equals it in any case, or the shown id
    // contains it; blanks around the filter do not count.
    void filterPicksEvents_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<int>>("ids");
        QTest::addRow("none") << QString() << QList<int>{1, 2, 3, 10, 12};
        QTest::addRow("text or whole tag") << QStringLiteral("goal") << QList<int>{1, 2};
        QTest::addRow("blanks around") << QStringLiteral("  GOAL ") << QList<int>{1, 2};
        QTest::addRow("part of an id") << QStringLiteral("01") << QList<int>{1, 10, 12};
        QTest::addRow("nothing matches") << QStringLiteral("offside") << QList<int>{};
    }
    void filterPicksEvents()
    {
        QFETCH(QString, filter);
        QFETCH(QList<int>, ids);
        ReplayPanelRig r;
        putEvents(r, {{1, QStringLiteral("Goal by 9"), {}},
                      {2, QString(), {QStringLiteral("GOAL")}},
                      {3, QString(), {QStringLiteral("goals")}},
                      {10, QStringLiteral("save"), {}},
                      {12, QString(), {}}});
        r.panel->filterBox()->setEditText(filter);
        QCOMPARE(shownIds(r.panel->eventTable()), ids);
        r.panel->filterBox()->setEditText(QString());
        QCOMPARE(shownIds(r.panel->eventTable()).size(), 5);
    }

    // Headers name each camera's source; the configured tags fill the filter's list.
    void columnsAndFilterItems()
    {
        ReplayPanelRig r(QStringLiteral("|Camera3=Output2"));
        QTableWidget *table = r.panel->eventTable();
        QStringList headers;
        for (int column = 0; column < table->columnCount(); ++column)
            headers << table->horizontalHeaderItem(column)->text();
        QCOMPARE(headers, (QStringList{"In", "Out", "길이", "속도", "1 Cam A", "2 Cam B", "3 출력 2", "태그", "텍스트"}));
        QCOMPARE(table->horizontalHeaderItem(4)->foreground().color(), QColor(60, 210, 110));

        QVERIFY(r.rig.call(QStringLiteral("SetReplayProperty"), {}, QStringLiteral("Tags,goal|save")).ok);
        QCOMPARE(r.panel->filterBox()->count(), r.replay().options.tags.size() + 1);
        QCOMPARE(r.panel->filterBox()->itemText(0), QString());
        QCOMPARE(r.panel->filterBox()->itemText(1), QStringLiteral("goal"));
    }

    // The table's selection goes to the engine in one call, ids ascending; the engine's
    // selection comes back on refresh without a call; one selected row jumps to its In.
    void selectionIsMirrored()
    {
        ReplayPanelRig r;
        putEvents(r, {{5, {}, {}}, {2, {}, {}}, {9, {}, {}}, {4, {}, {}}});
        QTableWidget *table = r.panel->eventTable();
        r.calls.clear();
        selectRows(table, {2, 0, 1});
        QCOMPARE(r.valuesOf(QStringLiteral("ReplaySelectEventsByID")), QStringList{QStringLiteral("2,5,9")});
        QCOMPARE(r.list().selectedIds.size(), 3);

        r.calls.clear();
        QVERIFY(r.rig.call(QStringLiteral("ReplaySelectEventsByID"), {}, QStringLiteral("4,5")).ok);
        QCOMPARE(r.panel->selectedEventIds(), (QList<int>{4, 5}));
        QCOMPARE(r.calls, QStringList{QStringLiteral("ReplaySelectEventsByID|4,5")});

        // Pressing another row keeps the rows (the press must be able to start a drag of them).
        const QTableWidgetItem *pressed = table->item(2, 0);
        QTest::mousePress(table->viewport(), Qt::LeftButton, {}, cellPoint(table, 2, 0));
        QCoreApplication::processEvents();
        QCOMPARE(r.list().selectedIds, QList<int>{9});
        QCOMPARE(table->item(2, 0), pressed);
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, cellPoint(table, 2, 0));

        r.calls.clear();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellPoint(table, 1, 0));
        QCOMPARE(r.calls, (QStringList{QStringLiteral("ReplaySelectEventsByID|2"),
                                       QStringLiteral("ReplayJumpToSelectedInPoint|")}));
        QCOMPARE(r.channel().positionMs, r.list().events.at(1).inMs);

        // A double click plays the selected events to the output only when the option says so.
        r.calls.clear();
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cellPoint(table, 1, 0));
        QVERIFY(r.valuesOf(QStringLiteral("ReplayPlaySelectedEventToOutput")).isEmpty());
        r.replay().options.doubleClickPlay = true;
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cellPoint(table, 1, 0));
        QCOMPARE(r.valuesOf(QStringLiteral("ReplayPlaySelectedEventToOutput")).size(), 1);
    }

    // Ticks set exactly the ticked cameras; the last tick cannot be taken away.
    void cameraTicks()
    {
        ReplayPanelRig r;
        putEvents(r, {{7, {}, {}}});
        QTableWidget *table = r.panel->eventTable();
        table->item(0, 5)->setCheckState(Qt::Checked);
        QCOMPARE(r.valuesOf(QStringLiteral("ReplaySetEventCamerasByID")), QStringList{QStringLiteral("7,1,2")});
        QCOMPARE(r.list().events.at(0).cameras, 3u);
        QTRY_COMPARE(table->item(0, 5)->checkState(), Qt::Checked);

        table->item(0, 4)->setCheckState(Qt::Unchecked);
        QCOMPARE(r.list().events.at(0).cameras, 2u);
        QTRY_COMPARE(table->item(0, 4)->checkState(), Qt::Unchecked);
        table->item(0, 5)->setCheckState(Qt::Unchecked);
        QCOMPARE(r.valuesOf(QStringLiteral("ReplaySetEventCamerasByID")).size(), 2);
        QTRY_COMPARE(table->item(0, 5)->checkState(), Qt::Checked);
        QCOMPARE(r.list().events.at(0).cameras, 2u);
    }

    // The menu of a row: angle text, tags, event text and speed reach the event.
    void menuEditsTheEvent()
    {
        ReplayPanelRig r;
        r.replay().options.tags = QStringList{QStringLiteral("goal"), QStringLiteral("save")};
        putEvents(r, {{3, {}, {QStringLiteral("save")}}});
        QTableWidget *table = r.panel->eventTable();
        selectRows(table, {0});

        std::unique_ptr<QMenu> menu = r.panel->eventMenu(cellPoint(table, 0, 5));
        testing::answerNextModal<QInputDialog>([](QInputDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("앵글 텍스트"));
            dialog->setTextValue(QStringLiteral("Wide, low"));
            dialog->accept();
        });
        entry(menu.get(), {QStringLiteral("앵글 2 텍스트...")})->trigger();
        QCOMPARE(r.valuesOf(QStringLiteral("ReplaySetEventTextCameraByID")), QStringList{QStringLiteral("3,2,Wide, low")});
        QCOMPARE(r.list().events.at(0).angleTexts[1], QStringLiteral("Wide, low"));
        QCOMPARE(table->item(0, 5)->text(), QStringLiteral("Wide, low"));
        QVERIFY(!entry(menu.get(), {QStringLiteral("태그")})); // only on the tags column

        menu = r.panel->eventMenu(cellPoint(table, 0, kTagsColumn));
        QAction *goal = entry(menu.get(), {QStringLiteral("태그"), QStringLiteral("goal")});
        QVERIFY(goal && !goal->isChecked());
        QVERIFY(entry(menu.get(), {QStringLiteral("태그"), QStringLiteral("save")})->isChecked());
        goal->trigger();
        QCOMPARE(r.valuesOf(QStringLiteral("SetReplayProperty")), QStringList{QStringLiteral("EventTags,3,save;goal")});
        QCOMPARE(r.list().events.at(0).tags, (QStringList{QStringLiteral("save"), QStringLiteral("goal")}));
        QCOMPARE(table->item(0, kTagsColumn)->text(), QStringLiteral("save, goal"));

        menu = r.panel->eventMenu(cellPoint(table, 0, 0));
        testing::answerNextModal<QInputDialog>([](QInputDialog *dialog) {
            dialog->setTextValue(QStringLiteral("Header from the corner"));
            dialog->accept();
        });
        entry(menu.get(), {QStringLiteral("텍스트...")})->trigger();
        QCOMPARE(r.list().events.at(0).text, QStringLiteral("Header from the corner"));
        testing::answerNextModal<QInputDialog>([](QInputDialog *dialog) { dialog->reject(); });
        r.calls.clear();
        entry(menu.get(), {QStringLiteral("텍스트...")})->trigger();
        QVERIFY(r.calls.isEmpty());

        entry(menu.get(), {QStringLiteral("속도"), QStringLiteral("50%")})->trigger();
        QCOMPARE(r.valuesOf(QStringLiteral("ReplayUpdateSelectedSpeedFromValue")), QStringList{QStringLiteral("0.5")});
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("50%"));
        menu = r.panel->eventMenu(cellPoint(table, 0, 0));
        entry(menu.get(), {QStringLiteral("속도"), QStringLiteral("--")})->trigger();
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("--"));
    }

    // Moving and copying to a list from the menu; the list's name shows in both submenus.
    void menuMovesAndCopiesBetweenLists()
    {
        ReplayPanelRig r;
        r.replay().options.listNames[1] = QStringLiteral("Goals");
        putEvents(r, {{1, {}, {}}, {2, {}, {}}});
        QTableWidget *table = r.panel->eventTable();
        selectRows(table, {0});
        std::unique_ptr<QMenu> menu = r.panel->eventMenu(cellPoint(table, 0, 0));
        QVERIFY(entry(menu.get(), {QStringLiteral("목록으로 복사"), QStringLiteral("2 Goals")}));
        entry(menu.get(), {QStringLiteral("목록으로 이동"), QStringLiteral("2 Goals")})->trigger();
        QCOMPARE(r.valuesOf(QStringLiteral("ReplayMoveSelectedEvent")), QStringList{QStringLiteral("1")});
        QCOMPARE(idsOf(r.list(1)), QList<int>{1});
        QCOMPARE(shownIds(table), QList<int>{2});

        selectRows(table, {0});
        menu = r.panel->eventMenu(cellPoint(table, 0, 0));
        entry(menu.get(), {QStringLiteral("목록으로 복사"), QStringLiteral("20")})->trigger();
        QCOMPARE(r.list(19).events.size(), 1);
        QCOMPARE(shownIds(table), QList<int>{2});
        QVERIFY(r.messages.isEmpty());
    }

    // Dragged rows dropped on a list tab move there; anything else is refused by the tab.
    void dropOnListTabMovesEvents()
    {
        ReplayPanelRig r;
        putEvents(r, {{1, {}, {}}, {2, {}, {}}, {3, {}, {}}});
        QTableWidget *table = r.panel->eventTable();
        selectRows(table, {0, 2});
        QPushButton *tab5 = r.named("replayListTab5");

        QMimeData rows;
        rows.setData(QLatin1String(kRowsFormat), QByteArray("rows"));
        const QPoint centre = tab5->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction | Qt::MoveAction, &rows, Qt::LeftButton, {});
        QCoreApplication::sendEvent(tab5, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(centre, Qt::CopyAction | Qt::MoveAction, &rows, Qt::LeftButton, {});
        QCoreApplication::sendEvent(tab5, &drop);
        // Ended as a copy, or the table would take the dragged rows out of its rebuilt rows.
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        QCOMPARE(r.valuesOf(QStringLiteral("ReplayMoveSelectedEvent")), QStringList{QStringLiteral("4")});
        QCOMPARE(idsOf(r.list(4)), (QList<int>{1, 3}));
        QCOMPARE(shownIds(table), QList<int>{2});

        QMimeData file;
        file.setUrls({QUrl::fromLocalFile(r.dir.filePath(QStringLiteral("clip.mp4")))});
        QDragEnterEvent fileEnter(centre, Qt::CopyAction, &file, Qt::LeftButton, {});
        QCoreApplication::sendEvent(tab5, &fileEnter);
        QVERIFY(!fileEnter.isAccepted());
    }

    // Cut then paste moves once, and paste is off afterwards; copy pastes as often as asked;
    // below the last row the menu holds only cut and copy (both off) and paste.
    void cutCopyAndPaste()
    {
        ReplayPanelRig r;
        putEvents(r, {{1, {}, {}}, {2, {}, {}}});
        QTableWidget *table = r.panel->eventTable();
        const QPoint below(10, table->viewport()->height() - 3);
        std::unique_ptr<QMenu> menu = r.panel->eventMenu(below);
        QCOMPARE(entryTexts(menu.get()), (QStringList{"잘라내기", "복사", "붙여넣기"}));
        for (QAction *action : menu->actions())
            QVERIFY(!action->isEnabled());

        selectRows(table, {1, 0});
        menu = r.panel->eventMenu(cellPoint(table, 0, 0));
        entry(menu.get(), {QStringLiteral("잘라내기")})->trigger();
        r.named("replayListTab2")->click();
        QCOMPARE(r.channel().listIndex, 1);
        QCOMPARE(r.panel->eventTable()->rowCount(), 0);
        menu = r.panel->eventMenu(below);
        QVERIFY(entry(menu.get(), {QStringLiteral("붙여넣기")})->isEnabled());
        entry(menu.get(), {QStringLiteral("붙여넣기")})->trigger();
        QCOMPARE(r.valuesOf(QStringLiteral("SetReplayProperty")), QStringList{QStringLiteral("PasteEvents,Move,1;2")});
        QCOMPARE(idsOf(r.list(1)), (QList<int>{1, 2}));
        QVERIFY(r.list(0).events.isEmpty());
        menu = r.panel->eventMenu(below);
        QVERIFY(!entry(menu.get(), {QStringLiteral("붙여넣기")})->isEnabled());

        selectRows(table, {0});
        menu = r.panel->eventMenu(cellPoint(table, 0, 0));
        entry(menu.get(), {QStringLiteral("복사")})->trigger();
        r.named("replayListTab3")->click();
        for (int i = 0; i < 2; ++i) {
            menu = r.panel->eventMenu(below);
            entry(menu.get(), {QStringLiteral("붙여넣기")})->trigger();
        }
        QCOMPARE(r.list(2).events.size(), 2);
        QCOMPARE(idsOf(r.list(1)), (QList<int>{1, 2}));
        QVERIFY(r.messages.isEmpty());
    }
};

VASK_TEST_CLASS(ReplayEventListsTest)
#include "tst_replayeventlists.moc"
