// The event side of the replay panel: the table of the shown list, its filter, the 20 list
// tabs, and selecting, ticking, editing, tagging, cutting, pasting and moving events.
#include "ui/replay/replaypanel.h"

#include "core/engine.h"
#include "replay/replayformat.h"
#include "replay/replaystate.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>

namespace kelm::replay {

namespace {

// What the event table's rows carry when they are dragged.
const char kRowsFormat[] = "application/x-qabstractitemmodeldatalist";
// In, Out, length and speed take columns 0 to 3, so camera c sits in column 4 + c - 1. With 2
// cameras the ticks are in columns 4 and 5, the tags in 6 and the text in 7.
constexpr int kFirstCameraColumn = 4;
const QColor kOpenEventColour(255, 45, 61);
const QColor kChannelACameraColour(60, 210, 110);

// A list tab that takes event rows dragged out of the table.
class ListTabButton : public QPushButton
{
public:
    using QPushButton::QPushButton;
    // Runs after a drop has been accepted; while it is empty a drop has no effect.
    std::function<void()> onDrop;

protected:
    // The format alone decides. The dragged data is not read, because the move acts on the
    // engine's selection, which mirrorSelection has already matched to the table's.
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        if (event->mimeData()->hasFormat(QLatin1String(kRowsFormat)))
            event->acceptProposedAction();
        else
            event->ignore();
    }
    void dropEvent(QDropEvent *event) override
    {
        // Taken as a copy: after a move the table would remove the dragged rows itself, from the
        // rows the move has already rebuilt.
        event->setDropAction(Qt::CopyAction);
        // acceptProposedAction would put the proposed action back in place of the copy set above,
        // so plain accept is used.
        event->accept();
        if (onDrop)
            onDrop();
    }
};

// Counts the table's signal handlers running, for as long as one lives.
struct TableHandler
{
    // A count and not a flag, because one handler can run inside another and the inner one must
    // not end the outer one's protection. The parameter and the member refer to the same counter,
    // so either name changes the panel's own.
    explicit TableHandler(int &depth) : depth(depth) { ++depth; }
    ~TableHandler() { --depth; }
    int &depth;
};

// The header's text is the ID as formatted for display, so the plain number is kept beside it
// under Qt::UserRole. A row without a header item gives -1.
int rowEventId(const QTableWidget *table, int row)
{
    const QTableWidgetItem *header = table->verticalHeaderItem(row);
    return header ? header->data(Qt::UserRole).toInt() : -1;
}

// An event passes on the first match: part of its text in any case, a whole tag in any case, or
// part of the ID as its row header shows it. The filter "goal" finds the text "Own Goal" but not
// the tag "Goals".
bool passesFilter(const ReplayEvent &event, const QString &filter, int idDigits)
{
    if (filter.isEmpty())
        return true;
    if (event.text.contains(filter, Qt::CaseInsensitive))
        return true;
    for (const QString &tag : event.tags) {
        if (tag.compare(filter, Qt::CaseInsensitive) == 0)
            return true;
    }
    return formatEventId(event.id, idDigits).contains(filter);
}

} // namespace

void ReplayPanel::buildListTabs(QHBoxLayout *row)
{
    for (int i = 1; i <= replayEventListCount; ++i) {
        auto *tab = new ListTabButton(QString::number(i), this);
        tab->setObjectName(QStringLiteral("replayListTab%1").arg(i));
        tab->setFixedSize(30, 20);
        // Clicking a tab leaves the keyboard focus where it was.
        tab->setFocusPolicy(Qt::NoFocus);
        tab->setAcceptDrops(true);
        setButtonActive(tab, false, QColor());
        // The select functions count lists from 1 in their names, while the move function takes an
        // index from 0. Tab 3 sends ReplaySelectEvents3 when clicked and ReplayMoveSelectedEvent
        // with "2" when rows are dropped on it.
        connect(tab, &QPushButton::clicked, this,
                [this, i] { sendReplayFunction(QStringLiteral("ReplaySelectEvents%1").arg(i)); });
        tab->onDrop = [this, i] {
            sendReplayFunction(QStringLiteral("ReplayMoveSelectedEvent"), QString::number(i - 1));
        };
        m_listTabs << tab;
        row->addWidget(tab);
    }
}

void ReplayPanel::buildEventTable()
{
    m_eventTable = new QTableWidget(this);
    m_eventTable->setObjectName(QStringLiteral("replayEvents"));
    m_eventTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_eventTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_eventTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_eventTable->setContextMenuPolicy(Qt::CustomContextMenu);
    m_eventTable->setDragEnabled(true);
    m_eventTable->setDragDropMode(QAbstractItemView::DragOnly);
    m_eventTable->verticalHeader()->setDefaultSectionSize(20);
    m_eventTable->horizontalHeader()->setStretchLastSection(true);

    // Each handler that sends to the engine holds a TableHandler, so a refresh requested during
    // the call is queued by requestTableRefresh and does not delete the items in use.
    connect(m_eventTable, &QTableWidget::itemSelectionChanged, this, [this] {
        const TableHandler handler(m_tableHandlers);
        mirrorSelection();
    });
    // The selection has been updated by the time the click arrives, so the jump needs no ID. A
    // click that leaves several rows selected, as with Ctrl or Shift, does not jump.
    connect(m_eventTable, &QTableWidget::cellClicked, this, [this] {
        const TableHandler handler(m_tableHandlers);
        if (!m_updating && m_eventTable->selectionModel()->selectedRows().size() == 1)
            sendReplayFunction(QStringLiteral("ReplayJumpToSelectedInPoint"));
    });
    connect(m_eventTable, &QTableWidget::cellDoubleClicked, this, [this] {
        const TableHandler handler(m_tableHandlers);
        if (m_engine.state().replay.options.doubleClickPlay)
            sendReplayFunction(QStringLiteral("ReplayPlaySelectedEventToOutput"));
    });
    // Item changes made by code can arrive here as well as the operator's ticks; applyCameraTicks
    // sorts them out by m_updating and the checkable flag.
    connect(m_eventTable, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        const TableHandler handler(m_tableHandlers);
        applyCameraTicks(item->row(), item->column());
    });
    connect(m_eventTable, &QTableWidget::customContextMenuRequested, this, &ReplayPanel::showEventMenu);
}

void ReplayPanel::refreshFilterItems()
{
    const QStringList &tags = m_engine.state().replay.options.tags;
    // The box holds one empty entry for "no filter" ahead of the tags, hence the 1.
    if (m_filterBox->count() == tags.size() + 1)
        return;
    // Clearing and refilling change the current text, so the box's signals are held back
    // meanwhile. The filter being typed is read before clear wipes it and is put back at the end.
    const QSignalBlocker blocker(m_filterBox);
    const QString text = m_filterBox->currentText();
    m_filterBox->clear();
    m_filterBox->addItem(QString());
    m_filterBox->addItems(tags);
    m_filterBox->setEditText(text);
}

// Cameras count from 1 and the array from 0. Camera 2 on an input titled "Stage" gives "2 Stage";
// without a source, with an input that is not found or with an empty title, it gives just "2".
QString ReplayPanel::cameraHeader(int camera) const
{
    const ReplayCameraSource &source = m_engine.state().replay.session.cameras[size_t(camera - 1)];
    QString name;
    if (source.kind == ReplayCameraSource::Output) {
        name = tr("출력 %1").arg(source.output);
    } else if (source.kind == ReplayCameraSource::Input) {
        if (const InputItem *input = m_engine.findInput(source.input))
            name = input->title;
    }
    return name.isEmpty() ? QString::number(camera) : QStringLiteral("%1 %2").arg(camera).arg(name);
}

// Everything the table would show is first gathered as text and compared with what it shows now;
// the items are rebuilt only when the two differ.
void ReplayPanel::refreshEventTable()
{
    refreshFilterItems();
    const ReplayState &replay = m_engine.state().replay;
    m_tableChannel = shownChannel();
    m_tableList = replay.channels[size_t(m_tableChannel)].listIndex;
    const ReplayEventList &list = channelEventList(replay, m_tableChannel);
    const int cameras = cameraCount();
    const QString filter = m_filterBox->currentText().trimmed();
    const int digits = replay.options.idDigits;
    // A camera beyond the last one marks the last column. There must be at least one camera, since
    // clamp needs an upper bound that is not below the lower.
    const int channelACamera = std::clamp(replay.channels[0].camera, 1, cameras);

    QStringList headers{tr("In"), tr("Out"), tr("길이"), tr("속도")};
    for (int camera = 1; camera <= cameras; ++camera)
        headers << cameraHeader(camera);
    headers << tr("태그") << tr("텍스트");
    struct Row
    {
        // Points into the engine's list, so it holds only while this function runs and must not be
        // kept.
        const ReplayEvent *event;
        QStringList texts;
        bool selected;
    };
    QList<Row> rows;
    // One flat list stands for the whole table. The channel A camera and the open event's ID only
    // change colours, so they are added here to make such a change count as a difference.
    QStringList content = headers;
    content << QString::number(channelACamera) << QString::number(replay.openEventId);
    for (const ReplayEvent &event : list.events) {
        if (!passesFilter(event, filter, digits))
            continue;
        // An Out before the In marks an event still open, whose Out and length stay blank. An Out
        // equal to the In is a finished event of length zero.
        const bool open = event.outMs < event.inMs;
        QStringList texts{formatTimeOfDay(event.inMs), open ? QString() : formatTimeOfDay(event.outMs),
                          open ? QString() : formatDuration(event.outMs - event.inMs),
                          formatSpeedPercent(event.speed)};
        for (int camera = 1; camera <= cameras; ++camera)
            texts << event.angleTexts[size_t(camera - 1)];
        texts << event.tags.join(QStringLiteral(", ")) << event.text;
        // Kept out of content on purpose: a change of selection alone then takes the short path
        // below and leaves the items in place.
        const bool selected = list.selectedIds.contains(event.id);
        content << formatEventId(event.id, digits) << QString::number(event.cameras) << texts;
        rows.append({&event, texts, selected});
    }
    // Rows that would show the same stay: rows being pressed or dragged keep their place, and
    // the view its scroll position; only the selection is brought back to the engine's.
    if (content == m_shownTable) {
        QItemSelection selection;
        QList<int> selectedIds;
        for (int row = 0; row < rows.size(); ++row) {
            if (!rows[row].selected)
                continue;
            selectedIds << rows[row].event->id;
            selection.select(m_eventTable->model()->index(row, 0),
                             m_eventTable->model()->index(row, m_eventTable->columnCount() - 1));
        }
        // selectedEventIds returns its IDs in rising order, while these were gathered in row
        // order, so they are sorted before the two are compared.
        std::sort(selectedIds.begin(), selectedIds.end());
        if (selectedEventIds() != selectedIds) {
            // Without this flag mirrorSelection would send the engine its own selection back.
            m_updating = true;
            m_eventTable->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
            m_updating = false;
        }
        return;
    }
    m_shownTable = content;

    // Held through the whole rebuild, because clearing, filling and selecting rows raise the same
    // signals as the operator's actions and would be sent to the engine as edits.
    m_updating = true;
    m_eventTable->clear();
    m_eventTable->setRowCount(0);
    m_eventTable->setColumnCount(int(headers.size()));
    m_eventTable->setHorizontalHeaderLabels(headers);
    // The header item exists only because the labels were set just before. With channel A on
    // camera 2 this is column 4 + 2 - 1 = 5.
    m_eventTable->horizontalHeaderItem(kFirstCameraColumn + channelACamera - 1)->setForeground(kChannelACameraColour);
    const int tagsColumn = kFirstCameraColumn + cameras;
    for (const Row &shown : std::as_const(rows)) {
        const ReplayEvent &event = *shown.event;
        const int row = m_eventTable->rowCount();
        m_eventTable->insertRow(row);
        auto *header = new QTableWidgetItem(formatEventId(event.id, digits));
        header->setData(Qt::UserRole, event.id);
        m_eventTable->setVerticalHeaderItem(row, header);
        for (int column = 0; column < shown.texts.size(); ++column) {
            auto *item = new QTableWidgetItem(shown.texts[column]);
            // Without the editable flag a cell cannot be typed into. The checkable flag goes to
            // camera cells only, and applyCameraTicks relies on it to tell them from the others.
            Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
            if (column >= kFirstCameraColumn && column < tagsColumn) {
                flags |= Qt::ItemIsUserCheckable;
                const int camera = column - kFirstCameraColumn + 1;
                // Bit 0 stands for camera 1. A value of 5, binary 101, ticks cameras 1 and 3.
                item->setCheckState(event.cameras & (1u << (camera - 1)) ? Qt::Checked : Qt::Unchecked);
            }
            item->setFlags(flags);
            if (event.id == replay.openEventId)
                item->setForeground(kOpenEventColour);
            m_eventTable->setItem(row, column, item);
        }
        // Each selected row is added to those before it; the clear above has already emptied the
        // old selection.
        if (shown.selected) {
            m_eventTable->selectionModel()->select(m_eventTable->model()->index(row, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    m_eventTable->resizeColumnsToContents();
    m_updating = false;
}

void ReplayPanel::onReplayChanged()
{
    rebuildCameraButtons();
    requestTableRefresh();
    refreshControls();
}

// A queued refresh runs once control is back in the event loop and reads the engine's state at
// that time. When several are queued, the later ones find the content unchanged and only compare
// the selection.
void ReplayPanel::requestTableRefresh()
{
    // Inside one of the table's own signals the rows it works on must outlive the handler.
    if (m_tableHandlers > 0)
        QMetaObject::invokeMethod(this, &ReplayPanel::refreshEventTable, Qt::QueuedConnection);
    else
        refreshEventTable();
}

// The selection model gives rows in no order to rely on, so the IDs are sorted; refreshEventTable
// compares this list with the engine's.
QList<int> ReplayPanel::selectedEventIds() const
{
    QList<int> ids;
    for (const QModelIndex &index : m_eventTable->selectionModel()->selectedRows())
        ids << rowEventId(m_eventTable, index.row());
    std::sort(ids.begin(), ids.end());
    return ids;
}

void ReplayPanel::mirrorSelection()
{
    if (m_updating)
        return;
    const QList<int> ids = selectedEventIds();
    // An emptied selection is not sent on. The engine keeps its own, and the next refresh selects
    // those rows again where they are shown.
    if (ids.isEmpty())
        return;
    QStringList texts;
    for (int id : ids)
        texts << QString::number(id);
    // Selection signals raised while the engine call runs are not sent a second time.
    m_updating = true;
    sendReplayFunction(QStringLiteral("ReplaySelectEventsByID"), texts.join(QLatin1Char(',')));
    m_updating = false;
}

void ReplayPanel::applyCameraTicks(int row, int column)
{
    const QTableWidgetItem *changed = m_eventTable->item(row, column);
    if (m_updating || !changed || !(changed->flags() & Qt::ItemIsUserCheckable))
        return;
    // The engine is given the full set of cameras, not the one tick that changed, so the whole row
    // is read. Event 12 with cameras 1 and 3 ticked sends "12,1,3".
    QStringList cameras;
    for (int camera = 1; camera <= cameraCount(); ++camera) {
        const QTableWidgetItem *item = m_eventTable->item(row, kFirstCameraColumn + camera - 1);
        if (item && item->checkState() == Qt::Checked)
            cameras << QString::number(camera);
    }
    // The stored content is cleared first, since the engine's event has not changed and the
    // refresh would otherwise find nothing to rebuild. It is queued because the changed item is
    // still in use by its signal.
    if (cameras.isEmpty()) {
        // An event keeps at least one camera: the engine's ticks come back.
        m_shownTable.clear();
        QMetaObject::invokeMethod(this, &ReplayPanel::refreshEventTable, Qt::QueuedConnection);
        return;
    }
    sendReplayFunction(QStringLiteral("ReplaySetEventCamerasByID"),
                       QStringLiteral("%1,%2").arg(rowEventId(m_eventTable, row)).arg(cameras.join(QLatin1Char(','))));
}

// Searches all lists, not just the shown one. The pointer leads into the engine's state and may
// not outlive a change there, so callers keep the ID and look it up again; null means no list
// holds it.
const ReplayEvent *ReplayPanel::eventById(int id) const
{
    for (const ReplayEventList &list : m_engine.state().replay.lists) {
        for (const ReplayEvent &event : list.events) {
            if (event.id == id)
                return &event;
        }
    }
    return nullptr;
}

// exec returns only after the menu has closed and the chosen action has run, so the menu lives
// long enough for its actions.
void ReplayPanel::showEventMenu(const QPoint &viewportPos)
{
    const std::unique_ptr<QMenu> menu = eventMenu(viewportPos);
    menu->exec(m_eventTable->viewport()->mapToGlobal(viewportPos));
}

// Over empty space the menu ends after cut, copy and paste, with the first two disabled. The
// position is in viewport coordinates, as indexAt expects.
std::unique_ptr<QMenu> ReplayPanel::eventMenu(const QPoint &viewportPos)
{
    auto menu = std::make_unique<QMenu>(this);
    const QModelIndex index = m_eventTable->indexAt(viewportPos);
    const bool valid = index.isValid();
    if (valid)
        addEventEditEntries(*menu, rowEventId(m_eventTable, index.row()), index.column());

    // Cutting takes nothing out of the list yet; it only notes the IDs and that the paste is to
    // move them.
    QAction *cut = menu->addAction(tr("잘라내기"), this, [this] { storeClipboard(true); });
    cut->setEnabled(valid);
    QAction *copy = menu->addAction(tr("복사"), this, [this] { storeClipboard(false); });
    copy->setEnabled(valid);
    QAction *paste = menu->addAction(tr("붙여넣기"), this, &ReplayPanel::paste);
    // Depends on the clipboard and not on a row, so pasting also works in an empty list.
    paste->setEnabled(!m_clipboardIds.isEmpty());
    if (!valid)
        return menu;

    addFunctionActions(*menu, {{QT_TR_NOOP("복제"), "ReplayDuplicateSelectedEvent"},
                               {QT_TR_NOOP("삭제"), "ReplayDeleteSelectedEvent"},
                               {QT_TR_NOOP("위로"), "ReplayMoveSelectedEventUp"},
                               {QT_TR_NOOP("아래로"), "ReplayMoveSelectedEventDown"}});
    addListEntries(*menu);
    menu->addSeparator();
    addFunctionActions(*menu, {{QT_TR_NOOP("In을 현재 위치로"), "ReplayUpdateSelectedInPoint"},
                               {QT_TR_NOOP("Out을 현재 위치로"), "ReplayUpdateSelectedOutPoint"},
                               {QT_TR_NOOP("In으로 이동"), "ReplayJumpToSelectedInPoint"},
                               {QT_TR_NOOP("Out으로 이동"), "ReplayJumpToSelectedOutPoint"}});
    return menu;
}

void ReplayPanel::addEventEditEntries(QMenu &menu, int eventId, int column)
{
    const int cameras = cameraCount();
    // Column 5 gives camera 2. Columns 0 to 3 give zero or less, and the tag and text columns give
    // more than the camera count, so neither gets the angle entry.
    const int camera = column - kFirstCameraColumn + 1;
    if (camera >= 1 && camera <= cameras) {
        // The ID is captured instead of the event, which is looked up when the entry is chosen. If
        // it is gone by then, the prompt starts empty.
        menu.addAction(tr("앵글 %1 텍스트...").arg(camera), this, [this, eventId, camera] {
            const ReplayEvent *event = eventById(eventId);
            const QString current = event ? event->angleTexts[size_t(camera - 1)] : QString();
            bool ok = false;
            const QString text =
                QInputDialog::getText(this, tr("앵글 텍스트"), tr("텍스트:"), QLineEdit::Normal, current, &ok);
            // Cancelling sends nothing, while an empty text confirmed with OK is sent. The text is
            // the last one filled in, so a "%1" typed in it is not taken for a placeholder.
            if (ok)
                sendReplayFunction(QStringLiteral("ReplaySetEventTextCameraByID"),
                                   QStringLiteral("%1,%2,%3").arg(eventId).arg(camera).arg(text));
        });
    }
    const QStringList &tags = m_engine.state().replay.options.tags;
    if (column == kFirstCameraColumn + cameras && !tags.isEmpty()) {
        QMenu *tagMenu = menu.addMenu(tr("태그"));
        const ReplayEvent *event = eventById(eventId);
        // A copy of the event's tags from when the menu was built. Each action sends the complete
        // new list made from it: with A and B set, ticking C sends "A;B;C" and unticking A sends
        // "B". Tags the options no longer offer are carried along.
        const QStringList shown = event ? event->tags : QStringList();
        for (const QString &tag : tags) {
            QAction *action = tagMenu->addAction(tag);
            action->setCheckable(true);
            action->setChecked(shown.contains(tag));
            connect(action, &QAction::triggered, this, [this, eventId, shown, tag](bool checked) {
                QStringList next = shown;
                if (checked)
                    next << tag;
                else
                    next.removeAll(tag);
                sendReplayFunction(QStringLiteral("SetReplayProperty"),
                                   QStringLiteral("EventTags,%1,%2").arg(eventId).arg(next.join(QLatin1Char(';'))));
            });
        }
    }
    // From here on the entries act on the engine's selection and not on eventId, so the prompt
    // starts empty instead of showing one event's text.
    menu.addAction(tr("텍스트..."), this, [this] {
        bool ok = false;
        const QString text = QInputDialog::getText(this, tr("이벤트 텍스트"), tr("텍스트:"), QLineEdit::Normal,
                                                   QString(), &ok);
        if (ok)
            sendReplayFunction(QStringLiteral("ReplaySetSelectedEventText"), text);
    });
    QMenu *speedMenu = menu.addMenu(tr("속도"));
    speedMenu->addAction(QStringLiteral("--"), this,
                         [this] { sendReplayFunction(QStringLiteral("ReplayUpdateSelectedSpeedDefault")); });
    speedMenu->addAction(tr("현재 속도"), this,
                         [this] { sendReplayFunction(QStringLiteral("ReplayUpdateSelectedSpeed")); });
    for (int percent : replaySpeedPresets) {
        // The function takes a factor, not a percentage: 50 becomes "0.5" and 100 becomes "1".
        // QString::number writes a dot whatever the system's language.
        const QString value = QString::number(percent / 100.0, 'g', 6);
        speedMenu->addAction(QStringLiteral("%1%").arg(percent), this, [this, value] {
            sendReplayFunction(QStringLiteral("ReplayUpdateSelectedSpeedFromValue"), value);
        });
    }
    menu.addSeparator();
}

void ReplayPanel::addListEntries(QMenu &menu)
{
    const auto &names = m_engine.state().replay.options.listNames;
    // QT_TR_NOOP only marks the texts for translation; tr looks them up below, when the submenus
    // are built.
    const FunctionEntry targets[] = {{QT_TR_NOOP("목록으로 이동"), "ReplayMoveSelectedEvent"},
                                     {QT_TR_NOOP("목록으로 복사"), "ReplayCopySelectedEvent"}};
    for (const FunctionEntry &target : targets) {
        QMenu *sub = menu.addMenu(tr(target.text));
        const QString function = QLatin1String(target.function);
        for (int k = 0; k < replayEventListCount; ++k) {
            const QString &name = names[size_t(k)];
            const QString label =
                name.isEmpty() ? QString::number(k + 1) : QStringLiteral("%1 %2").arg(k + 1).arg(name);
            // Labels count lists from 1 and the value sent from 0, so the entry labelled 3 sends
            // "2". The function name is captured as a copy, as the table above is gone when the
            // entry is chosen.
            sub->addAction(label, this, [this, function, k] { sendReplayFunction(function, QString::number(k)); });
        }
    }
}

// Only IDs are kept, so a paste works on the events as they are by then. The earlier clipboard is
// replaced, even by an empty selection.
void ReplayPanel::storeClipboard(bool moves)
{
    m_clipboardIds = selectedEventIds();
    m_pasteMoves = moves;
}

void ReplayPanel::paste()
{
    if (m_clipboardIds.isEmpty())
        return;
    QStringList ids;
    for (int id : std::as_const(m_clipboardIds))
        ids << QString::number(id);
    // Cut events can be pasted once, copied ones repeatedly. The IDs are already in text form
    // here, so clearing the clipboard does not affect what is sent. Cut events 4 and 7 go out as
    // "PasteEvents,Move,4;7".
    const bool moves = m_pasteMoves;
    if (moves)
        m_clipboardIds.clear();
    sendReplayFunction(QStringLiteral("SetReplayProperty"),
                       QStringLiteral("PasteEvents,%1,%2")
                           .arg(moves ? QStringLiteral("Move") : QStringLiteral("Copy"), ids.join(QLatin1Char(';'))));
}

} // namespace kelm::replay
