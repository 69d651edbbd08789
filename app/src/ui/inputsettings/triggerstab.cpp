/*
 * Edits one input's triggers with a table above and an editor below. Selecting a row copies the
 * stored trigger into the editor, and the buttons send the editor's content back as a text
 * definition through the engine's trigger functions. The table is never changed directly by those
 * actions: the engine's inputsChanged leads to refresh(), which rewrites it from the input. Row
 * numbers double as trigger indexes, so table order must equal list order. m_loading separates
 * changes made by refresh() from those made by the user.
 */
#include "ui/inputsettings/triggerstab.h"

#include "core/engine.h"
#include "ui/callenginefunction.h"
#include "ui/settings/functioncatalogue.h"
#include "ui/settings/functionpicker.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kelm::ui {
namespace {

constexpr int kTriggerInputChoices = 300; // numbers the input combo offers

QString functionButtonText(const QString &function)
{
    return function + QStringLiteral("  \u25be");
}

// Values start at 0 and the arrows are hidden to save width; the constructor turns them back on
// for m_time.
QSpinBox *plainSpinBox(QWidget *parent, int width, int maximum)
{
    auto *box = new QSpinBox(parent);
    box->setFixedWidth(width);
    box->setRange(0, maximum);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return box;
}

// Data that is not in the list selects the first entry, which in the input combo is the preview
// entry.
void selectData(QComboBox *box, const QVariant &data)
{
    const int index = box->findData(data);
    box->setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace

// An empty target means the preview. A target that leads to an existing input gives its number and
// title, and anything else is shown as written: "12" without an input 12 becomes "12 입력".
QString triggerInputText(const Engine &engine, const QString &input)
{
    if (input.isEmpty())
        return QCoreApplication::translate("QObject", "미리보기");
    bool isNumber = false;
    int n = input.toInt(&isNumber);
    // Text that is not a number is resolved to the input's current number, so the label follows
    // the input when it is renumbered.
    if (!isNumber)
        n = control::triggerTargetNumber(engine, input);
    if (n > 0) {
        if (const QUuid *key = engine.inputKeyAt(n))
            return QStringLiteral("%1 %2").arg(n).arg(engine.findInput(*key)->title);
    }
    return QCoreApplication::translate("QObject", "%1 입력").arg(input);
}

TriggersTab::TriggersTab(Engine &engine, const QUuid &key, QWidget *parent)
    : QWidget(parent), m_engine(engine), m_key(key), m_keyText(key.toString(QUuid::WithoutBraces))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 8, 8);
    grid->setHorizontalSpacing(4);

    m_table = new QTableWidget(0, 7, this);
    m_table->setObjectName(QStringLiteral("triggerTable"));
    m_table->setHorizontalHeaderLabels({tr("트리거"), tr("기능"), tr("입력"), tr("시간"), tr("지연"), tr("값"), tr("믹스")});
    const int widths[] = {212, 150, 180, 60, 60, 150, 60};
    for (int c = 0; c < 7; ++c)
        m_table->setColumnWidth(c, widths[c]);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setMinimumHeight(120);
    grid->addWidget(m_table, 0, 0, 1, 6);
    grid->setRowStretch(0, 1);

    auto *arrows = new QVBoxLayout;
    auto *up = new QPushButton(QStringLiteral("\u25b2"), this);
    auto *down = new QPushButton(QStringLiteral("\u25bc"), this);
    up->setObjectName(QStringLiteral("triggerUp"));
    down->setObjectName(QStringLiteral("triggerDown"));
    arrows->addStretch();
    for (QPushButton *button : {up, down}) {
        button->setFixedSize(26, 24);
        arrows->addWidget(button);
    }
    arrows->addStretch();
    grid->addLayout(arrows, 0, 6);

    auto *editor = new QHBoxLayout;
    editor->setSpacing(4);
    m_event = new QComboBox(this);
    m_event->setFixedWidth(212);
    for (const QString &event : control::triggerEventNames())
        m_event->addItem(event, event);
    // The button only displays the choice; the function name itself lives in m_function, as the
    // label has an arrow added to it.
    m_functionButton = new QPushButton(functionButtonText(m_function), this);
    m_functionButton->setObjectName(QStringLiteral("triggerFunction"));
    m_functionButton->setFixedWidth(136);
    m_functionButton->setStyleSheet(QStringLiteral("text-align: left; padding-left: 6px;"));
    m_input = new QComboBox(this);
    m_input->setFixedWidth(176);
    m_duration = plainSpinBox(this, 58, 600000);
    m_duration->setValue(500);
    m_delay = plainSpinBox(this, 54, 30000);
    m_delay->setToolTip(tr("지연 (ms, 최대 30000)"));
    editor->addWidget(m_event);
    editor->addWidget(m_functionButton);
    editor->addWidget(m_input);
    editor->addWidget(m_duration);
    editor->addWidget(m_delay);
    editor->addStretch();
    grid->addLayout(editor, 1, 0, 1, 5);

    auto *extra = new QGridLayout;
    m_valueLabel = new QLabel(tr("값"), this);
    m_value = new QLineEdit(this);
    m_value->setFixedWidth(176);
    m_mix = new QComboBox(this);
    m_mix->setFixedWidth(176);
    for (int mix = 1; mix <= 16; ++mix)
        m_mix->addItem(QString::number(mix), mix);
    m_mix->setToolTip(tr("1 = 주 출력. Mix 입력(2~16)은 이 버전에서는 사용할 수 없습니다."));
    m_timeLabel = new QLabel(tr("시간 (ms)"), this);
    // The maximum is one day in milliseconds: 24 * 60 * 60 * 1000 = 86400000.
    m_time = plainSpinBox(this, 100, 86400000);
    m_time->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    extra->addWidget(m_valueLabel, 0, 0);
    extra->addWidget(m_value, 1, 0);
    extra->addWidget(new QLabel(tr("믹스"), this), 0, 1);
    extra->addWidget(m_mix, 1, 1);
    extra->addWidget(m_timeLabel, 0, 2);
    extra->addWidget(m_time, 1, 2);
    extra->setColumnStretch(3, 1);
    grid->addLayout(extra, 2, 0, 1, 5);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("triggerMessage"));
    const std::pair<QWidget *, const char *> names[] = {
        {m_event, "triggerEvent"}, {m_input, "triggerInput"}, {m_duration, "triggerDuration"},
        {m_delay, "triggerDelay"}, {m_value, "triggerValue"},  {m_mix, "triggerMix"},
        {m_time, "triggerTime"}};
    for (const auto &[widget, name] : names)
        widget->setObjectName(QLatin1String(name));
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: #6b7380;"));
    grid->addWidget(m_message, 3, 0, 1, 5);

    auto *actions = new QVBoxLayout;
    auto *addButton = new QPushButton(tr("추가"), this);
    auto *editButton = new QPushButton(tr("편집"), this);
    auto *removeButton = new QPushButton(tr("삭제"), this);
    addButton->setObjectName(QStringLiteral("triggerAdd"));
    editButton->setObjectName(QStringLiteral("triggerEdit"));
    removeButton->setObjectName(QStringLiteral("triggerRemove"));
    for (QPushButton *button : {addButton, editButton, removeButton}) {
        // At least 58 wide, wider when a translation needs it; the column gives all three one width.
        button->setMinimumWidth(58);
        button->setFixedHeight(28);
        actions->addWidget(button);
    }
    actions->addStretch();
    grid->addLayout(actions, 1, 5, 3, 2, Qt::AlignTop | Qt::AlignRight);

    connect(&m_engine, &Engine::inputsChanged, this, &TriggersTab::refresh);
    connect(m_event, &QComboBox::currentIndexChanged, this, &TriggersTab::updateEditor);
    // A row selected again by refresh() must not reach loadRow(), or every engine change would
    // overwrite what the user is typing in the editor.
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!m_loading)
            loadRow(row);
    });
    // Fires for every cell whose text or check state changes, so checkChanged() has to filter.
    connect(m_table, &QTableWidget::itemChanged, this, &TriggersTab::checkChanged);
    connect(m_functionButton, &QPushButton::clicked, this, &TriggersTab::pickFunction);
    connect(addButton, &QPushButton::clicked, this, &TriggersTab::add);
    connect(editButton, &QPushButton::clicked, this, &TriggersTab::edit);
    connect(removeButton, &QPushButton::clicked, this, &TriggersTab::remove);
    connect(up, &QPushButton::clicked, this, [this] { move(-1); });
    connect(down, &QPushButton::clicked, this, [this] { move(1); });
    refresh();
    // Needed once by hand: the event combo was filled before its signal was connected, and
    // refresh() does not touch the visibility of the editor fields.
    updateEditor();
}

TriggersTab::~TriggersTab() = default;

int TriggersTab::currentRow() const
{
    return m_table->currentRow();
}

// The pointer leads into the engine's own list and is null for row -1, a row past the end or a
// missing input. Do not keep it across an engine call that may change the list; copy the trigger
// first.
const InputTrigger *TriggersTab::storedTrigger(int row) const
{
    const InputItem *input = m_engine.findInput(m_key);
    if (!input || row < 0 || row >= input->triggers.size())
        return nullptr;
    return &input->triggers.at(row);
}

void TriggersTab::refresh()
{
    const InputItem *input = m_engine.findInput(m_key);
    if (!input)
        return;
    m_loading = true;
    // The current row and the chosen target are remembered here because the rebuild below can move
    // or clear them.
    const int row = currentRow();
    const QVariant chosenInput = m_input->currentData();

    // Rebuilt in full so that the titles are current. The data is the number as text, and
    // selectData() uses it to restore the choice.
    m_input->clear();
    m_input->addItem(QCoreApplication::translate("QObject", "미리보기"), QString());
    for (int n = 1; n <= kTriggerInputChoices; ++n)
        m_input->addItem(triggerInputText(m_engine, QString::number(n)), QString::number(n));
    selectData(m_input, chosenInput);

    const QString note = tr("이 이벤트는 해당 기능(타이틀 카운트다운·영상 통화·Zoom·리플레이)이 생기면 동작합니다.");
    // Cells are rewritten in place: a check box edit reloads the table from inside its own item's signal.
    const auto cell = [this](int row, int column) {
        // Creates the item on first use and reuses it afterwards. Only column 0 gets a check box,
        // and no column gets the editable flag.
        QTableWidgetItem *item = m_table->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            item->setFlags(column == 0 ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
                                       : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m_table->setItem(row, column, item);
        }
        return item;
    };
    // Shrinking drops the surplus rows at the end, and growing leaves new cells empty for the
    // lambda to fill.
    m_table->setRowCount(int(input->triggers.size()));
    for (int i = 0; i < input->triggers.size(); ++i) {
        const InputTrigger &trigger = input->triggers.at(i);
        QTableWidgetItem *event = cell(i, 0);
        // A timed event shows its time as well, for example "name (5000 ms)" for a stored time of
        // 5000.
        event->setText(control::isTimedTriggerEvent(trigger.event)
                           ? QStringLiteral("%1 (%2 ms)").arg(trigger.event).arg(trigger.time)
                           : trigger.event);
        event->setCheckState(trigger.enabled ? Qt::Checked : Qt::Unchecked);
        event->setToolTip(control::isImplementedTriggerEvent(trigger.event) ? QString() : note);
        const QString cells[] = {trigger.function, triggerInputText(m_engine, trigger.input),
                                 QString::number(trigger.duration), QString::number(trigger.delay), trigger.value,
                                 QString::number(trigger.mix)};
        for (int c = 0; c < 6; ++c)
            cell(i, c + 1)->setText(cells[c]);
    }
    // Selection goes back to the same index, not the same trigger. After the last row is removed
    // the index equals the row count and is skipped.
    if (row >= 0 && row < m_table->rowCount())
        m_table->setCurrentCell(row, 0);
    m_loading = false;
}

// Builds the text that add() and edit() send. Hidden duration and value fields are still included,
// while the time is set to 0 unless the event is a timed one.
QString TriggersTab::editorDefinition() const
{
    InputTrigger trigger;
    trigger.event = m_event->currentData().toString();
    trigger.function = m_function;
    trigger.input = m_input->currentData().toString();
    trigger.duration = m_duration->value();
    trigger.delay = m_delay->value();
    trigger.value = m_value->text();
    trigger.mix = m_mix->currentData().toInt();
    trigger.time = control::isTimedTriggerEvent(trigger.event) ? m_time->value() : 0;
    const InputTrigger *stored = storedTrigger(currentRow());
    // The editor has no control for the enabled state, so it comes from the current row's trigger,
    // or is true when no row is selected.
    trigger.enabled = stored ? stored->enabled : true;
    return control::triggerDefinition(trigger);
}

void TriggersTab::loadRow(int row)
{
    const InputTrigger *stored = storedTrigger(row);
    if (!stored)
        return;
    // Works on a copy because the setters below emit signals, and the values should not depend on
    // the list staying unchanged meanwhile.
    const InputTrigger trigger = *stored;
    selectData(m_event, trigger.event);
    // A target bound to an input's key is chosen by that input's current number.
    const int bound = control::triggerTargetNumber(m_engine, trigger.input);
    // A target bound to the input now numbered 4 selects the entry "4". When no positive number
    // results, the stored text is looked up instead, and empty text matches the preview entry.
    selectData(m_input, bound > 0 ? QString::number(bound) : trigger.input);
    selectData(m_mix, trigger.mix);
    setChosenFunction(trigger.function);
    m_duration->setValue(trigger.duration);
    m_delay->setValue(trigger.delay);
    m_time->setValue(trigger.time);
    m_value->setText(trigger.value);
    // The event combo signals only when its index changes, so two rows with the same event but
    // different functions would otherwise keep the old field visibility.
    updateEditor();
}

// Keeps m_function and the button label in step. It does not adjust the fields, so callers follow
// it with updateEditor().
void TriggersTab::setChosenFunction(const QString &name)
{
    m_function = name;
    m_functionButton->setText(functionButtonText(name));
}

// Shows only the fields the chosen function and event use. A function that is not in the catalogue
// gets both duration and value, so neither is hidden by mistake.
void TriggersTab::updateEditor()
{
    const FunctionCatalogueEntry *entry = findFunctionCatalogueEntry(m_function);
    m_duration->setVisible(!entry || entry->parameters.contains(QLatin1String("Duration")));
    const bool value = !entry || entry->parameters.contains(QLatin1String("Value"));
    m_value->setVisible(value);
    m_valueLabel->setVisible(value);
    const bool timed = control::isTimedTriggerEvent(m_event->currentData().toString());
    m_time->setVisible(timed);
    m_timeLabel->setVisible(timed);
    // The same label shows engine errors, so this also replaces an earlier error message.
    m_message->setText(functionDescription(m_function));
}

void TriggersTab::pickFunction()
{
    FunctionPickerDialog picker(m_function, this);
    // Cancelling, or accepting without a selection, keeps the current function.
    if (picker.exec() != QDialog::Accepted || picker.selectedFunction.isEmpty())
        return;
    setChosenFunction(picker.selectedFunction);
    updateEditor();
}

void TriggersTab::add()
{
    const FunctionResult result = callEngineFunction(m_engine, QStringLiteral("TriggerAdd"), m_keyText, editorDefinition());
    // Counts on inputsChanged having refreshed the table before the call returned, so that the
    // last row is the new trigger.
    if (result.ok)
        m_table->setCurrentCell(m_table->rowCount() - 1, 0);
    else
        m_message->setText(result.message);
}

void TriggersTab::edit()
{
    const int row = currentRow();
    if (row < 0)
        return;
    // The row index comes first, separated by a bar, as in "2|" followed by the definition for the
    // third row.
    const FunctionResult result = callEngineFunction(m_engine, QStringLiteral("TriggerEdit"), m_keyText,
                                                     QStringLiteral("%1|%2").arg(row).arg(editorDefinition()));
    if (!result.ok)
        m_message->setText(result.message);
    m_table->setCurrentCell(row, 0);
}

void TriggersTab::remove()
{
    // With no current row nothing is sent. After a removal refresh() keeps the index, so the next
    // trigger takes over the selection.
    const int row = currentRow();
    if (row >= 0)
        callEngineFunction(m_engine, QStringLiteral("TriggerRemove"), m_keyText, QString::number(row));
}

// The direction is -1 for up and 1 for down; moving row 2 up sends "2,-1".
void TriggersTab::move(int direction)
{
    const int row = currentRow();
    if (row < 0)
        return;
    const FunctionResult result = callEngineFunction(m_engine, QStringLiteral("TriggerMove"), m_keyText,
                                                     QStringLiteral("%1,%2").arg(row).arg(direction));
    // Selection follows the moved trigger, from row 2 to row 1 in that case. On failure, it stays
    // where it was.
    if (result.ok)
        m_table->setCurrentCell(row + direction, 0);
}

// Handles a click on a check box in column 0. The m_loading test keeps the text and check states
// written by refresh() from being sent back as edits.
void TriggersTab::checkChanged(QTableWidgetItem *item)
{
    if (m_loading || item->column() != 0)
        return;
    const InputTrigger *stored = storedTrigger(item->row());
    if (!stored)
        return;
    // Starts from the stored trigger and not from the editor, so ticking a box does not save
    // unfinished edits. The copy also leaves the engine's list untouched until the call below.
    InputTrigger trigger = *stored;
    trigger.enabled = item->checkState() == Qt::Checked;
    // The reload this causes may run before the call returns, so the item is read only while the
    // arguments are built.
    callEngineFunction(m_engine, QStringLiteral("TriggerEdit"), m_keyText,
                       QStringLiteral("%1|%2").arg(item->row()).arg(control::triggerDefinition(trigger)));
}

} // namespace kelm::ui
