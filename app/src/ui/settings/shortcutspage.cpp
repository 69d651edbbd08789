/*
 * Shows the shortcut bindings in a table, filters them by kind of trigger and finds the row that
 * uses a pressed key. The page works directly on the caller's list and filter through references.
 * Add, edit, move, duplicate and delete go through the row editor, and the model's signals then
 * bring the filter up to date. Filtering only hides table rows, so a row number is at the same
 * time an index into the list. A key search runs from startFind() through eventFilter() to
 * finishFind(), with an application-wide event filter in place in between.
 */
#include "ui/settings/shortcutspage.h"

#include "control/controlnames.h"
#include "core/engine.h"
#include "ui/notavailable.h"
#include "ui/settings/shortcutdialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kelm::ui {

namespace {

// Position of the function column in the list given to the table model; it has to follow when
// columns are moved.
constexpr int FunctionColumn = 1;

// Decided by exclusion, so an empty key counts as a keyboard key too.
bool isKeyboardKey(const QString &key)
{
    return !control::isMidiControlName(key) && !control::isJoystickControlName(key);
}

bool shownUnder(int filter, const QString &key)
{
    switch (filter) {
    case ShortcutsPage::KeyboardRows:
        return isKeyboardKey(key);
    case ShortcutsPage::MidiRows:
        return control::isMidiControlName(key);
    case ShortcutsPage::SurfaceRows:
        // No key is counted as a control surface's, so this filter leaves the table empty.
        return false;
    case ShortcutsPage::JoystickRows:
        return control::isJoystickControlName(key);
    default:
        return true;
    }
}

// A row's key matches the pressed control when it is that control, or that control with a value or
// type part after a "/" (so MIDI/CC/1/7 finds MIDI/CC/1/7/v=64 but not MIDI/CC/1/70).
bool keyMatches(const QString &key, const QString &pressed)
{
    if (key.compare(pressed, Qt::CaseInsensitive) == 0)
        return true;
    // The length test comes first, as it keeps at() inside the text.
    return key.size() > pressed.size() && key.at(pressed.size()) == QLatin1Char('/')
           && key.startsWith(pressed, Qt::CaseInsensitive);
}

// A keyboard key in the platform's own spelling; controls ("MIDI/...") as written.
QString keyText(const QString &key)
{
    return key.contains(QLatin1Char('/'))
               ? key
               : QKeySequence::fromString(key, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

// Holding Ctrl for Ctrl+K sends a key press of its own first; a search has to wait past it for the
// real key.
bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt
           || key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R || key == Qt::Key_unknown;
}

} // namespace

// Holds references to the list, the filter and the engine, so all three have to outlive the page,
// and an edit changes the caller's list without a separate store step.
ShortcutsPage::ShortcutsPage(QList<Shortcut> &shortcuts, int &filter, Engine &engine, QWidget *parent)
    : QWidget(parent), m_shortcuts(shortcuts), m_filter(filter), m_engine(engine)
{
    auto *filterRow = new QHBoxLayout;
    m_filters = new QButtonGroup(this);
    m_filters->setExclusive(true);
    const QString filterTexts[] = {tr("모두"), tr("키보드"), QStringLiteral("MIDI"), tr("컨트롤 서피스"), tr("조이스틱")};
    // The id serves both as index into filterTexts and as button id, so the texts have to stand in
    // the order of the filter values.
    for (int id = AllRows; id <= JoystickRows; ++id) {
        auto *button = new QPushButton(filterTexts[id], this);
        button->setObjectName(QStringLiteral("shortcutFilter%1").arg(id));
        button->setCheckable(true);
        m_filters->addButton(button, id);
        filterRow->addWidget(button);
    }
    // button() returns null for an unknown id, so a filter value out of range is clamped first:
    // one that is too high checks the last button.
    m_filters->button(qBound(int(AllRows), m_filter, int(JoystickRows)))->setChecked(true);
    markNotAvailable(m_filters->button(SurfaceRows), tr("컨트롤 서피스"));
    filterRow->addStretch();
    m_find = new QPushButton(tr("찾기"), this);
    m_find->setObjectName(QStringLiteral("shortcutFind"));
    m_find->setToolTip(tr("이 버튼을 누른 뒤 키를 누르면 그 키를 쓰는 단축키 줄을 고릅니다"));
    filterRow->addWidget(m_find);

    m_model = new RecordTableModel<Shortcut>(
        m_shortcuts,
        {{tr("키"), [](const Shortcut &s) { return keyText(s.key); }},
         {tr("기능"), [](const Shortcut &s) { return s.function; }},
         {tr("입력"), [this](const Shortcut &s) { return inputText(s); }},
         {tr("값"), [](const Shortcut &s) { return s.value; }},
         {tr("시간"), [](const Shortcut &s) { return QString::number(s.duration); }},
         {tr("범위"), [](const Shortcut &s) { return s.inPreset ? tr("이 프리셋") : tr("전역"); }}},
        this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("shortcutTable"));
    m_table->setModel(m_model);
    m_rows = std::make_unique<RowEditor<Shortcut>>(m_table, m_model);
    m_table->horizontalHeader()->setSectionResizeMode(FunctionColumn, QHeaderView::Stretch);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are not edited in place; a double click opens the dialog instead.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto *buttonRow = new QHBoxLayout;
    const auto addButton = [this, buttonRow](const QString &name, const QString &text) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(name);
        buttonRow->addWidget(button);
        return button;
    };
    QPushButton *up = addButton(QStringLiteral("shortcutUp"), QStringLiteral("\u25b2"));
    QPushButton *down = addButton(QStringLiteral("shortcutDown"), QStringLiteral("\u25bc"));
    QPushButton *add = addButton(QStringLiteral("shortcutAdd"), tr("추가"));
    QPushButton *edit = addButton(QStringLiteral("shortcutEdit"), tr("편집"));
    QPushButton *duplicate = addButton(QStringLiteral("shortcutDuplicate"), tr("복제"));
    QPushButton *remove = addButton(QStringLiteral("shortcutDelete"), tr("삭제"));
    QPushButton *midi = addButton(QStringLiteral("shortcutMidiSettings"), tr("MIDI 설정"));
    QPushButton *templates = addButton(QStringLiteral("shortcutTemplates"), tr("템플릿"));
    markNotAvailable(midi, tr("MIDI 설정"));
    markNotAvailable(templates, tr("템플릿"));
    buttonRow->addStretch();

    auto *hint = new QLabel(tr("출하 상태에는 단축키가 없습니다. '추가'로 키와 기능을 정하고, '찾기'를 누른 뒤 키를 누르면 "
                               "그 키를 쓰는 줄을 고릅니다."),
                            this);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: #8d959e;"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addLayout(filterRow);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttonRow);
    layout->addWidget(hint);

    connect(m_filters, &QButtonGroup::idClicked, this, [this](int id) {
        // Writes through the reference, so the choice outlasts the page.
        m_filter = id;
        refreshShortcutTable();
    });
    connect(m_find, &QPushButton::clicked, this, &ShortcutsPage::startFind);
    connect(up, &QPushButton::clicked, this, [this] { moveShortcut(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveShortcut(+1); });
    // Passes -1, a row that no binding has, to tell adding from editing.
    connect(add, &QPushButton::clicked, this, [this] { editShortcut(-1); });
    connect(edit, &QPushButton::clicked, this, [this] { editShortcut(selectedRow()); });
    connect(duplicate, &QPushButton::clicked, this, &ShortcutsPage::duplicateShortcut);
    connect(remove, &QPushButton::clicked, this, &ShortcutsPage::deleteShortcut);
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex &index) { editShortcut(index.row()); });
    // A filter hides rows by their keys, wherever a change leaves them.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &ShortcutsPage::applyFilter);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, &ShortcutsPage::applyFilter);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &ShortcutsPage::applyFilter);
    refreshShortcutTable();
}

ShortcutsPage::~ShortcutsPage()
{
    // The page can be closed while a search still waits for its key.
    if (m_finding)
        qApp->removeEventFilter(this);
}

// Three kinds of text are told apart. A UUID is shown as number and title, such as "2 Camera", or
// as a missing input when the engine has no number for it; findInput() is dereferenced only after
// a number was found. Empty text means the preview, and anything else, such as "Dynamic1" or "3",
// is shown as stored.
QString ShortcutsPage::inputText(const Shortcut &shortcut) const
{
    if (const QUuid key(shortcut.input); !key.isNull()) {
        const int number = m_engine.inputNumber(key);
        return number > 0 ? QStringLiteral("%1 %2").arg(number).arg(m_engine.findInput(key)->title)
                          : tr("(없는 입력)");
    }
    return shortcut.input.isEmpty() ? tr("미리보기") : shortcut.input;
}

void ShortcutsPage::refreshShortcutTable()
{
    m_model->reload();
    // After the reload, because hiding goes by row number and not by binding.
    applyFilter();
}

void ShortcutsPage::applyFilter()
{
    // Sets the state of each row both ways, so a row hidden under the previous filter comes back.
    for (int row = 0; row < m_shortcuts.size(); ++row)
        m_table->setRowHidden(row, !shownUnder(m_filter, m_shortcuts.at(row).key));
}

void ShortcutsPage::editShortcut(int row)
{
    // The lambda gets the binding to start from and returns the edited one, or nullopt when the
    // dialog was cancelled or the result lacks a key or function.
    const int stored = m_rows->edit(row, [this](const Shortcut &start) -> std::optional<Shortcut> {
        ShortcutDialog dialog(start, m_engine, window());
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        const Shortcut edited = dialog.shortcut();
        if (edited.key.isEmpty() || edited.function.isEmpty())
            return std::nullopt;
        return edited;
    });
    // A negative result means nothing was stored, and the selection stays as it is.
    if (stored >= 0)
        selectRow(stored);
}

void ShortcutsPage::moveShortcut(int step)
{
    m_rows->moveSelected(step);
}

void ShortcutsPage::duplicateShortcut()
{
    m_rows->duplicateSelected();
}

void ShortcutsPage::deleteShortcut()
{
    m_rows->removeSelected();
}

int ShortcutsPage::selectedRow() const
{
    return m_rows->selectedRow();
}

void ShortcutsPage::selectRow(int row)
{
    m_rows->selectRow(row);
}

void ShortcutsPage::startFind()
{
    // A second click while waiting changes nothing.
    if (m_finding)
        return;
    m_finding = true;
    m_find->setText(tr("누르세요..."));
    // Installed on the application because a key press goes to whichever widget has the focus, not
    // to this page.
    qApp->installEventFilter(this);
}

// Ends the search in each case, so the filter is removed before the key is looked at. An empty key
// means the search was given up and keeps the selection. Otherwise the first matching row in list
// order is selected, and without a match the selection is cleared, so an old one is not taken for
// the result.
void ShortcutsPage::finishFind(const QString &key)
{
    m_finding = false;
    qApp->removeEventFilter(this);
    m_find->setText(tr("찾기"));
    if (key.isEmpty())
        return;
    for (int row = 0; row < m_shortcuts.size(); ++row) {
        if (keyMatches(m_shortcuts.at(row).key, key)) {
            selectRow(row);
            return;
        }
    }
    m_table->clearSelection();
}

// Acts only during a search and only on the two key events. Qt sends ShortcutOverride first;
// accepting it makes the same key arrive as a KeyPress, which ends the search.
bool ShortcutsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_finding || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return QWidget::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    // The filter sees the events of the whole application. Those for objects that are no widgets
    // or belong to another window pass through, so only keys pressed in the settings dialog count.
    if (!widget || widget->window() != window())
        return QWidget::eventFilter(watched, event);
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Asks for the key as a plain press, so that no button or menu shortcut takes it.
        event->accept();
        return true;
    }
    // Swallowed without ending the search: for Ctrl+K the press of Ctrl is dropped here and the
    // press of K gives "Ctrl+K".
    if (keyEvent->isAutoRepeat() || isModifierKey(keyEvent->key()))
        return true;
    // Escape gives up the search instead of closing the settings dialog.
    if (keyEvent->key() == Qt::Key_Escape && keyEvent->modifiers() == Qt::NoModifier)
        finishFind(QString());
    else
        finishFind(QKeySequence(keyEvent->keyCombination()).toString(QKeySequence::PortableText));
    // Keeps the key from the focused widget, so the search does not also move the table's
    // selection or press a button.
    return true;
}

} // namespace kelm::ui
