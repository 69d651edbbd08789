#include "ui/settings/scriptspage.h"

#include "control/scriptlist.h"
#include "control/scriptrunner.h"
#include "core/engine.h"
#include "ui/settings/scripteditdialog.h"
#include "ui/theme/fonts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace kelm::ui {

QString scriptStatusText(const control::ScriptRunnerImpl *runner, const QString &name)
{
    return scriptRunningText(runner ? runner->runningTime(name) : -1);
}

QString scriptRunningText(qint64 t)
{
    if (t < 0)
        return QStringLiteral("Stopped");
    const auto twoDigits = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("Running %1:%2:%3")
        .arg(twoDigits(t / 3600000), twoDigits(t / 60000 % 60), twoDigits(t / 1000 % 60));
}

ScriptsPage::ScriptsPage(Engine &engine, QDialog *dialog, QWidget *parent) : QWidget(parent), m_engine(engine)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 10, 10);

    m_table = new QTableWidget(0, 2, this);
    m_table->setHorizontalHeaderLabels({tr("이름"), tr("상태")});
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setColumnWidth(0, 200);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setMinimumHeight(200);
    column->addWidget(m_table, 1);

    auto *buttons = new QHBoxLayout;
    auto *add = new QPushButton(tr("추가"), this);
    auto *edit = new QPushButton(tr("편집"), this);
    auto *remove = new QPushButton(tr("제거"), this);
    for (QPushButton *button : {add, edit, remove}) {
        button->setFixedSize(116, 30);
        buttons->addWidget(button);
    }
    buttons->addSpacing(12);
    m_startStop = new QPushButton(tr("시작"), this);
    m_startStop->setFixedSize(100, 30);
    m_startStop->hide();
    buttons->addWidget(m_startStop);
    buttons->addStretch();
    m_stopAll = new QPushButton(tr("모두 중지"), this);
    m_stopAll->setFixedSize(142, 32);
    m_stopAll->setStyleSheet(QStringLiteral("QPushButton { background: #8b1010; color: white; border: none; }"));
    buttons->addWidget(m_stopAll);
    column->addLayout(buttons);

    m_console = new QPlainTextEdit(this);
    m_console->setReadOnly(true);
    m_console->setStyleSheet(QStringLiteral("QPlainTextEdit { background: black; color: #d8d8d8; }"));
    m_console->setFont(monospaceFont());
    m_console->setMinimumHeight(150);
    column->addWidget(m_console, 1);

    connect(add, &QPushButton::clicked, this, [this] { editScript(-1); });
    connect(edit, &QPushButton::clicked, this, [this] { editScript(m_table->currentRow() - 1); });
    connect(remove, &QPushButton::clicked, this, &ScriptsPage::removeCurrentScript);
    connect(m_startStop, &QPushButton::clicked, this, &ScriptsPage::startStopCurrentScript);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (row > 0)
            editScript(row - 1);
    });
    connect(m_table, &QTableWidget::currentCellChanged, this, &ScriptsPage::refreshScripts);

    if (control::ScriptRunnerImpl *scripts = runner()) {
        for (const QString &line : scripts->consoleLines())
            m_console->appendPlainText(line);
        connect(scripts, &control::ScriptRunnerImpl::consoleLine, m_console, &QPlainTextEdit::appendPlainText);
        connect(scripts, &control::ScriptRunnerImpl::runningChanged, this, &ScriptsPage::refreshScripts);
        connect(m_stopAll, &QPushButton::clicked, scripts, &control::ScriptRunnerImpl::stopAll);
    } else {
        m_stopAll->setEnabled(false);
        m_stopAll->setToolTip(tr("이 환경에서는 스크립트를 실행할 수 없습니다."));
    }
    auto *timer = new QTimer(this);
    timer->setInterval(500);
    connect(timer, &QTimer::timeout, this, &ScriptsPage::refreshScripts);
    timer->start();
    if (dialog)
        connect(dialog, &QDialog::accepted, this, &ScriptsPage::applyToEngine);

    m_scripts = m_engine.scripts;
    refreshScripts();
}

control::ScriptRunnerImpl *ScriptsPage::runner() const
{
    return dynamic_cast<control::ScriptRunnerImpl *>(m_engine.services().find<ScriptRunner>());
}

void ScriptsPage::loadFrom(const Settings &s)
{
    m_scripts = scriptsWithProductionScripts(s.scriptingList, m_engine.scripts);
    refreshScripts();
}

void ScriptsPage::storeInto(Settings &s) const
{
    s.scriptingList = scriptsToJson(m_scripts);
}

void ScriptsPage::applyToEngine()
{
    m_engine.setScripts(m_scripts);
}

void ScriptsPage::refreshScripts()
{
    const int current = m_table->currentRow();
    const bool blocked = m_table->blockSignals(true);
    control::ScriptRunnerImpl *scripts = runner();
    m_table->setRowCount(int(m_scripts.size()) + 1);
    const auto setRow = [this, scripts](int row, const QString &name) {
        for (int column = 0; column < 2; ++column) {
            QTableWidgetItem *item = m_table->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                m_table->setItem(row, column, item);
            }
            item->setText(column == 0 ? name : scriptStatusText(scripts, name));
        }
    };
    setRow(0, QStringLiteral("Dynamic"));
    for (int column = 0; column < 2; ++column)
        m_table->item(0, column)->setForeground(QColor(153, 153, 153));
    for (int i = 0; i < m_scripts.size(); ++i) {
        setRow(i + 1, m_scripts.at(i).name);
        QFont font = m_table->item(i + 1, 0)->font();
        font.setBold(m_scripts.at(i).inPreset);
        m_table->item(i + 1, 0)->setFont(font);
    }
    if (current >= 0 && current < m_table->rowCount())
        m_table->setCurrentCell(current, 0);

    const int row = m_table->currentRow();
    if (row < 0) {
        m_startStop->hide();
    } else {
        const QString name = row == 0 ? QStringLiteral("Dynamic") : m_scripts.at(row - 1).name;
        const bool running = scripts && scripts->isRunning(name);
        m_startStop->setVisible(row > 0 || running);
        m_startStop->setEnabled(scripts != nullptr);
        if (running) {
            m_startStop->setText(tr("중지"));
            m_startStop->setStyleSheet(QStringLiteral("QPushButton { background: #b01818; color: white; border: none; }"));
        } else {
            m_startStop->setText(tr("시작"));
            m_startStop->setStyleSheet(QStringLiteral("QPushButton { background: #15853a; color: white; border: none; }"));
        }
        m_startStop->setToolTip(scripts ? QString() : m_stopAll->toolTip());
    }
    m_table->blockSignals(blocked);
}

void ScriptsPage::startStopCurrentScript()
{
    control::ScriptRunnerImpl *scripts = runner();
    const int row = m_table->currentRow();
    if (!scripts || row < 0)
        return;
    const QString name = row == 0 ? QStringLiteral("Dynamic") : m_scripts.at(row - 1).name;
    if (scripts->isRunning(name)) {
        scripts->stop(name);
    } else if (row > 0) {
        QString error;
        if (!scripts->start(m_scripts.at(row - 1), &error))
            QMessageBox::warning(this, tr("스크립팅"), error);
    }
    refreshScripts();
}

void ScriptsPage::removeCurrentScript()
{
    const int index = m_table->currentRow() - 1;
    if (index < 0 || index >= m_scripts.size())
        return;
    const QString question = tr("스크립트 \"%1\"을(를) 완전히 지울까요?").arg(m_scripts.at(index).name);
    if (QMessageBox::question(this, tr("스크립팅"), question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    m_scripts.removeAt(index);
    refreshScripts();
}

void ScriptsPage::editScript(int index)
{
    if (index >= m_scripts.size())
        return;
    ScriptDef script;
    if (index < 0) {
        int n = 1;
        const auto taken = [this](const QString &name) {
            return std::any_of(m_scripts.cbegin(), m_scripts.cend(), [&](const ScriptDef &s) { return s.name == name; });
        };
        while (taken(QStringLiteral("Script%1").arg(n)))
            ++n;
        script.name = QStringLiteral("Script%1").arg(n);
    } else {
        script = m_scripts.at(index);
    }
    ScriptEditDialog dialog(script, m_table);
    dialog.exec();
    if (!dialog.isSaved())
        return;
    if (index < 0)
        m_scripts << dialog.script();
    else
        m_scripts[index] = dialog.script();
    refreshScripts();
}

} // namespace kelm::ui
