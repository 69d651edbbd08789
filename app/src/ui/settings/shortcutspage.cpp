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
#include <QTableWidget>
#include <QVBoxLayout>

namespace kelm::ui {

namespace {

enum Column : int { KeyColumn, FunctionColumn, InputColumn, ValueColumn, DurationColumn, ScopeColumn, ColumnCount };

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
    return key.size() > pressed.size() && key.at(pressed.size()) == QLatin1Char('/')
           && key.startsWith(pressed, Qt::CaseInsensitive);
}

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt
           || key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R || key == Qt::Key_unknown;
}

} // namespace

ShortcutsPage::ShortcutsPage(QList<Shortcut> &shortcuts, int &filter, Engine &engine, QWidget *parent)
    : QWidget(parent), m_shortcuts(shortcuts), m_filter(filter), m_engine(engine)
{
    auto *filterRow = new QHBoxLayout;
    m_filters = new QButtonGroup(this);
    m_filters->setExclusive(true);
    const QString filterTexts[] = {tr("모두"), tr("키보드"), QStringLiteral("MIDI"), tr("컨트롤 서피스"), tr("조이스틱")};
    for (int id = AllRows; id <= JoystickRows; ++id) {
        auto *button = new QPushButton(filterTexts[id], this);
        button->setObjectName(QStringLiteral("shortcutFilter%1").arg(id));
        button->setCheckable(true);
        m_filters->addButton(button, id);
        filterRow->addWidget(button);
    }
    m_filters->button(qBound(int(AllRows), m_filter, int(JoystickRows)))->setChecked(true);
    markNotAvailable(m_filters->button(SurfaceRows), tr("컨트롤 서피스"));
    filterRow->addStretch();
    m_find = new QPushButton(tr("찾기"), this);
    m_find->setObjectName(QStringLiteral("shortcutFind"));
    m_find->setToolTip(tr("이 버튼을 누른 뒤 키를 누르면 그 키를 쓰는 단축키 줄을 고릅니다"));
    filterRow->addWidget(m_find);

    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("shortcutTable"));
    m_table->setHorizontalHeaderLabels({tr("키"), tr("기능"), tr("입력"), tr("값"), tr("시간"), tr("범위")});
    m_table->horizontalHeader()->setSectionResizeMode(FunctionColumn, QHeaderView::Stretch);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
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
        m_filter = id;
        refreshShortcutTable();
    });
    connect(m_find, &QPushButton::clicked, this, &ShortcutsPage::startFind);
    connect(up, &QPushButton::clicked, this, [this] { moveShortcut(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveShortcut(+1); });
    connect(add, &QPushButton::clicked, this, [this] { editShortcut(-1); });
    connect(edit, &QPushButton::clicked, this, [this] { editShortcut(selectedRow()); });
    connect(duplicate, &QPushButton::clicked, this, &ShortcutsPage::duplicateShortcut);
    connect(remove, &QPushButton::clicked, this, &ShortcutsPage::deleteShortcut);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int row) { editShortcut(row); });
    refreshShortcutTable();
}

ShortcutsPage::~ShortcutsPage()
{
    if (m_finding)
        qApp->removeEventFilter(this);
}

void ShortcutsPage::refreshShortcutTable()
{
    m_table->setRowCount(int(m_shortcuts.size()));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const Shortcut &shortcut = m_shortcuts.at(row);
        QString input = shortcut.input;
        if (const QUuid key(shortcut.input); !key.isNull()) {
            const int number = m_engine.inputNumber(key);
            input = number > 0 ? QStringLiteral("%1 %2").arg(number).arg(m_engine.findInput(key)->title)
                               : tr("(없는 입력)");
        } else if (input.isEmpty()) {
            input = tr("미리보기");
        }
        const QString key = shortcut.key.contains(QLatin1Char('/'))
                                ? shortcut.key
                                : QKeySequence::fromString(shortcut.key, QKeySequence::PortableText)
                                      .toString(QKeySequence::NativeText);
        const QString texts[ColumnCount] = {key, shortcut.function, input, shortcut.value,
                                            QString::number(shortcut.duration),
                                            shortcut.inPreset ? tr("이 프리셋") : tr("전역")};
        for (int column = 0; column < ColumnCount; ++column)
            m_table->setItem(row, column, new QTableWidgetItem(texts[column]));
        m_table->setRowHidden(row, !shownUnder(m_filter, shortcut.key));
    }
}

void ShortcutsPage::editShortcut(int row)
{
    if (row < -1 || row >= m_shortcuts.size())
        return;
    Shortcut shortcut;
    if (row >= 0)
        shortcut = m_shortcuts.at(row);
    ShortcutDialog dialog(shortcut, m_engine, window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Shortcut edited = dialog.shortcut();
    if (edited.key.isEmpty() || edited.function.isEmpty())
        return;
    // The list may have changed under the modal loop only through this page, which it blocks.
    if (row >= 0 && row < m_shortcuts.size()) {
        m_shortcuts[row] = edited;
    } else {
        m_shortcuts.append(edited);
        row = int(m_shortcuts.size()) - 1;
    }
    refreshShortcutTable();
    selectRow(row);
}

void ShortcutsPage::moveShortcut(int step)
{
    const int row = selectedRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= m_shortcuts.size())
        return;
    m_shortcuts.swapItemsAt(row, target);
    refreshShortcutTable();
    selectRow(target);
}

void ShortcutsPage::duplicateShortcut()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    m_shortcuts.insert(row + 1, m_shortcuts.at(row));
    refreshShortcutTable();
    selectRow(row + 1);
}

void ShortcutsPage::deleteShortcut()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    m_shortcuts.removeAt(row);
    refreshShortcutTable();
}

int ShortcutsPage::selectedRow() const
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    const int row = rows.isEmpty() ? -1 : rows.first().row();
    return row < m_shortcuts.size() ? row : -1;
}

void ShortcutsPage::selectRow(int row)
{
    m_table->clearSelection();
    if (row < 0)
        return;
    m_table->setCurrentCell(row, KeyColumn);
    m_table->selectRow(row);
}

void ShortcutsPage::startFind()
{
    if (m_finding)
        return;
    m_finding = true;
    m_find->setText(tr("누르세요..."));
    qApp->installEventFilter(this);
}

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

bool ShortcutsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_finding || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return QWidget::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != window())
        return QWidget::eventFilter(watched, event);
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Asks for the key as a plain press, so that no button or menu shortcut takes it.
        event->accept();
        return true;
    }
    if (keyEvent->isAutoRepeat() || isModifierKey(keyEvent->key()))
        return true;
    // Escape gives up the search instead of closing the settings dialog.
    if (keyEvent->key() == Qt::Key_Escape && keyEvent->modifiers() == Qt::NoModifier)
        finishFind(QString());
    else
        finishFind(QKeySequence(keyEvent->keyCombination()).toString(QKeySequence::PortableText));
    return true;
}

} // namespace kelm::ui
