/*
 * Lists the triggers of all inputs in one table, one row per trigger, and rebuilds it whenever the
 * engine watch reports input changes. Each row keeps its input's key in the first cell, and
 * openCurrentInput() passes that key to a handler shared by the whole process. The handler lives
 * outside any dialog, so it can be set before one is created.
 */
#include "ui/inputsettings/triggersmanager.h"

#include "core/engine.h"
#include "ui/enginewatch.h"
#include "ui/inputsettings/triggerstab.h"
#include "ui/showonce.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kelm::ui {

TriggersManagerDialog::TriggersManagerDialog(Engine &engine, QWidget *parent) : QDialog(parent), m_engine(engine)
{
    setWindowTitle(tr("트리거 관리자"));
    resize(900, 420);
    m_table = new QTableWidget(0, 8, this);
    m_table->setHorizontalHeaderLabels(
        {tr("원본 입력"), tr("트리거"), tr("기능"), tr("입력"), tr("시간"), tr("지연"), tr("값"), tr("믹스")});
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    auto *open = new QPushButton(tr("입력 설정으로 이동"), this);
    open->setObjectName(QStringLiteral("triggersManagerOpen"));
    auto *close = new QPushButton(tr("닫기"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(open);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    connect(open, &QPushButton::clicked, this, &TriggersManagerDialog::openCurrentInput);
    connect(close, &QPushButton::clicked, this, &TriggersManagerDialog::close);
    // Created with the dialog as its parent, and the callback uses the dialog, so the watch must
    // not outlive it.
    new EngineWatch(m_engine, this, EngineWatch::InputChanges, [this] { refresh(); });
    refresh();
}

TriggersManagerDialog::~TriggersManagerDialog() = default;

void TriggersManagerDialog::showFor(Engine &engine, QWidget *parent)
{
    showOnce<TriggersManagerDialog>(QUuid(), [&] { return new TriggersManagerDialog(engine, parent); });
}

void TriggersManagerDialog::setOpenInputHandler(OpenInputHandler handler)
{
    openInputHandler() = std::move(handler);
}

// Returns a reference to a function-local static, which setOpenInputHandler() assigns through.
// Until then the std::function is empty and tests false.
TriggersManagerDialog::OpenInputHandler &TriggersManagerDialog::openInputHandler()
{
    static OpenInputHandler handler;
    return handler;
}

// Starts over from zero rows, so the previous current row is not carried across a reload.
void TriggersManagerDialog::refresh()
{
    m_table->setRowCount(0);
    const QList<InputItem> &inputs = m_engine.state().inputs;
    // Inputs are numbered from 1 while the list starts at 0, hence at(n - 1); the first input's
    // rows begin with "1".
    for (int n = 1; n <= inputs.size(); ++n) {
        const InputItem &input = inputs.at(n - 1);
        for (const InputTrigger &trigger : input.triggers) {
            const int row = m_table->rowCount();
            m_table->insertRow(row);
            auto *owner = new QTableWidgetItem(QStringLiteral("%1 %2").arg(n).arg(input.title));
            // The key is kept because the number in the text changes when inputs are reordered.
            owner->setData(Qt::UserRole, input.key);
            m_table->setItem(row, 0, owner);
            // The order must match header columns 1 to 7, since cell c goes to column c + 1;
            // column 0 is the owner set above.
            const QString cells[] = {trigger.enabled ? trigger.event : tr("%1 (꺼짐)").arg(trigger.event),
                                     trigger.function,
                                     triggerInputText(m_engine, trigger.input),
                                     QString::number(trigger.duration),
                                     QString::number(trigger.delay),
                                     trigger.value,
                                     QString::number(trigger.mix)};
            for (int c = 0; c < 7; ++c)
                m_table->setItem(row, c + 1, new QTableWidgetItem(cells[c]));
        }
    }
}

void TriggersManagerDialog::openCurrentInput()
{
    const int row = m_table->currentRow();
    if (row < 0 || !openInputHandler())
        return;
    // Column 0 can be used without a null check because refresh() fills it for every row it
    // inserts.
    openInputHandler()(m_table->item(row, 0)->data(Qt::UserRole).toUuid());
}

} // namespace kelm::ui
