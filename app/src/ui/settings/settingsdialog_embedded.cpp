// The rows whose pages other parts of the program build: the audio pages, the alerts, the
// shortcut table and the about page, each loaded and stored through its own operations.
#include "ui/settings/settingsdialog.h"

#include "core/version.h"
#include "ui/audio/alertstab.h"
#include "ui/audio/audiooutputspage.h"
#include "ui/audio/audiosettingspage.h"
#include "ui/settings/settingslabels.h"
#include "ui/settings/settingspages.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kelm::ui {

namespace {

enum ShortcutColumn : int { KeyColumn, FunctionColumn, InputColumn, ValueColumn, DurationColumn, ColumnCount };

} // namespace

QWidget *SettingsDialog::pageAudio()
{
    auto *page = new AudioSettingsPage;
    m_advancedWidgets += page->hiddenWidgets;
    bindPage(PageOrder::Audio, [page](const Settings &s) { page->load(s); }, [page](Settings &s) { page->save(s); });
    return wrapInScrollArea(page);
}

QWidget *SettingsDialog::pageAudioOutputs()
{
    auto *page = new AudioOutputsPage;
    bindPage(PageOrder::AudioOutputs, [page](const Settings &s) { page->load(s); }, [page](Settings &s) { page->save(s); });
    return wrapInScrollArea(page);
}

QWidget *SettingsDialog::pageAlerts()
{
    auto *page = new AlertsTab(m_pages);
    bindPage(PageOrder::Alerts, [page](const Settings &s) { page->load(s); }, [page](Settings &s) { page->save(s); });
    return page;
}

QWidget *SettingsDialog::pageShortcuts()
{
    auto *page = new QWidget;
    m_shortcutTable = new QTableWidget(0, ColumnCount, page);
    m_shortcutTable->setObjectName(QStringLiteral("shortcutTable"));
    m_shortcutTable->setHorizontalHeaderLabels({tr("키"), tr("함수"), tr("입력"), tr("값"), tr("시간 (ms)")});
    m_shortcutTable->horizontalHeader()->setStretchLastSection(true);
    m_shortcutTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_shortcutTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // An edited cell goes straight into its row of the working list.
    connect(m_shortcutTable, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->row() >= m_shortcuts.size())
            return;
        Shortcut &shortcut = m_shortcuts[item->row()];
        const QString text = item->text().trimmed();
        switch (item->column()) {
        case KeyColumn: shortcut.key = text; break;
        case FunctionColumn: shortcut.function = text; break;
        case InputColumn: shortcut.input = text; break;
        case ValueColumn: shortcut.value = text; break;
        default: {
            bool ok = false;
            const int duration = text.toInt(&ok);
            shortcut.duration = ok && duration >= 0 ? duration : 1000;
        }
        }
    });
    auto *add = new QPushButton(tr("추가"), page);
    auto *remove = new QPushButton(tr("삭제"), page);
    connect(add, &QPushButton::clicked, this, [this] {
        m_shortcuts << Shortcut();
        refreshShortcutTable();
        m_shortcutTable->setCurrentCell(int(m_shortcuts.size()) - 1, KeyColumn);
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        const int row = m_shortcutTable->currentRow();
        if (row < 0 || row >= m_shortcuts.size())
            return;
        m_shortcuts.removeAt(row);
        refreshShortcutTable();
    });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(16, 12, 16, 12);
    column->addWidget(m_shortcutTable, 1);
    column->addLayout(buttons);
    return page;
}

void SettingsDialog::refreshShortcutTable()
{
    const QSignalBlocker blocker(m_shortcutTable);
    m_shortcutTable->setRowCount(int(m_shortcuts.size()));
    for (int row = 0; row < m_shortcuts.size(); ++row) {
        const Shortcut &shortcut = m_shortcuts.at(row);
        const QString texts[] = {shortcut.key, shortcut.function, shortcut.input, shortcut.value,
                                 QString::number(shortcut.duration)};
        for (int column = 0; column < ColumnCount; ++column)
            m_shortcutTable->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
}

QList<Shortcut> SettingsDialog::shortcuts() const
{
    // A row added but never filled in binds nothing.
    QList<Shortcut> list;
    for (const Shortcut &shortcut : m_shortcuts) {
        if (!shortcut.key.isEmpty() && !shortcut.function.isEmpty())
            list << shortcut;
    }
    return list;
}

QWidget *SettingsDialog::pageAbout()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(24, 18, 24, 18);
    auto *title = new QLabel(QStringLiteral("VASK %1").arg(appVersionString()), page);
    QFont big = title->font();
    big.setPixelSize(24);
    big.setBold(true);
    title->setFont(big);
    column->addWidget(title);
    column->addWidget(new QLabel(tr("Qt %1").arg(QString::fromLatin1(qVersion())), page));
    column->addStretch(1);
    return wrapInScrollArea(pageOfKeys(AboutPage, page));
}

} // namespace kelm::ui
