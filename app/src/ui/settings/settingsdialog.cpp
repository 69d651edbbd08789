#include "ui/settings/settingsdialog.h"

#include "core/engine.h"
#include "core/settingskeys.h"
#include "core/version.h"
#include "ui/audio/alertstab.h"
#include "ui/audio/audiooutputspage.h"
#include "ui/audio/audiosettingspage.h"
#include "ui/notavailable.h"
#include "ui/settings/settingspages.h"
#include "ui/theme/lightpane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <climits>

namespace kelm::ui {

namespace {

// The languages the UI offers; an empty code follows the system.
const char *const languageCodes[] = {"", "ko", "en", "ja", "zh_CN", "de", "fr", "es"};

enum ShortcutColumn : int { KeyColumn, FunctionColumn, InputColumn, ValueColumn, DurationColumn, ColumnCount };

QWidget *scrolled(QWidget *page)
{
    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(page);
    return area;
}

} // namespace

SettingsDialog::SettingsDialog(const Settings &settings, Engine &engine, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
{
    setWindowTitle(tr("설정"));
    setObjectName(QStringLiteral("settingsDialog"));
    resize(860, 620);
    m_pageList = new QListWidget;
    m_pageList->setFixedWidth(200);
    m_pages = new QStackedWidget;
    const QStringList names = settingsPageNames();
    for (int page = 0; page < names.size(); ++page) {
        m_pageList->addItem(names.at(page));
        QWidget *content = page == ShortcutsPage     ? buildShortcutsPage(engine.shortcuts)
                           : page == AboutPage       ? buildAboutPage()
                           : page == AudioOutputPage ? buildEditorPage(new AudioOutputsPage)
                           : page == AudioPage       ? buildAudioPage()
                           : page == AlertsPage      ? buildEditorPage(new AlertsTab)
                                                     : buildKeyPage(page);
        m_pages->addWidget(scrolled(content));
    }
    connect(m_pageList, &QListWidget::currentRowChanged, m_pages, &QStackedWidget::setCurrentIndex);
    m_pageList->setCurrentRow(0);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("확인"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("취소"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *row = new QHBoxLayout;
    row->addWidget(m_pageList);
    row->addWidget(m_pages, 1);
    auto *column = new QVBoxLayout(this);
    column->addLayout(row, 1);
    column->addWidget(buttons);
    applyLightPane(this);
}

void SettingsDialog::setCurrentPage(int page)
{
    if (page >= 0 && page < m_pageList->count())
        m_pageList->setCurrentRow(page);
}

int SettingsDialog::currentPage() const
{
    return m_pageList->currentRow();
}

int SettingsDialog::pageCount() const
{
    return m_pageList->count();
}

template <typename Page>
QWidget *SettingsDialog::buildEditorPage(Page *page)
{
    page->load(m_settings);
    m_writers.push_back([page](Settings &s) { page->save(s); });
    return page;
}

QWidget *SettingsDialog::buildAudioPage()
{
    auto *page = new AudioSettingsPage;
    m_hiddenWidgets += page->hiddenWidgets;
    buildEditorPage(page);
    for (QWidget *hidden : std::as_const(m_hiddenWidgets))
        hidden->hide();
    return page;
}

QWidget *SettingsDialog::buildKeyPage(int page)
{
    auto *content = new QWidget;
    auto *form = new QFormLayout(content);
    if (page == PerformancePage)
        form->addRow(tr("렌더러"), new QLabel(rendererInUseText()));
    for (const detail::SettingKey &key : detail::plainSettingKeys()) {
        const QString name = QString::fromLatin1(key.key);
        if (settingsPageOfKey(name) != page)
            continue;
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(m_settings.*member)>;
                const Value current = m_settings.*member;
                if constexpr (std::is_same_v<Value, bool>) {
                    auto *box = new QCheckBox;
                    box->setChecked(current);
                    box->setObjectName(name);
                    form->addRow(name, box);
                    m_writers.push_back([box, member](Settings &s) { s.*member = box->isChecked(); });
                } else if constexpr (std::is_same_v<Value, int>) {
                    auto *spin = new QSpinBox;
                    if (key.check == detail::SettingCheck::Port)
                        spin->setRange(0, 65535);
                    else
                        spin->setRange(INT_MIN / 2, INT_MAX / 2);
                    spin->setValue(current);
                    spin->setObjectName(name);
                    form->addRow(name, spin);
                    m_writers.push_back([spin, member](Settings &s) { s.*member = spin->value(); });
                } else if constexpr (std::is_same_v<Value, double>) {
                    auto *spin = new QDoubleSpinBox;
                    spin->setDecimals(3);
                    if (key.check == detail::SettingCheck::FrameRate)
                        spin->setRange(0.001, 240.0);
                    else
                        spin->setRange(-1e6, 1e6);
                    spin->setValue(current);
                    spin->setObjectName(name);
                    form->addRow(name, spin);
                    m_writers.push_back([spin, member](Settings &s) { s.*member = spin->value(); });
                } else if (name == QLatin1String("ui/language")) {
                    auto *combo = new QComboBox;
                    for (const char *code : languageCodes)
                        combo->addItem(*code ? QString::fromLatin1(code) : tr("시스템 언어"), QString::fromLatin1(code));
                    combo->setCurrentIndex(qMax(0, combo->findData(current)));
                    combo->setObjectName(name);
                    form->addRow(name, combo);
                    m_writers.push_back([combo, member](Settings &s) { s.*member = combo->currentData().toString(); });
                } else {
                    auto *edit = new QLineEdit(current);
                    edit->setObjectName(name);
                    form->addRow(name, edit);
                    m_writers.push_back([edit, member](Settings &s) { s.*member = edit->text(); });
                }
            },
            key.member);
    }
    if (page == WebControllerPage) {
        // A secret: shown masked, kept in the secret store by Settings::save.
        auto *password = new QLineEdit(m_settings.apiPassword);
        password->setEchoMode(QLineEdit::Password);
        password->setObjectName(QStringLiteral("api/password"));
        form->addRow(QStringLiteral("api/password"), password);
        m_writers.push_back([password](Settings &s) { s.apiPassword = password->text(); });
    }
    if (form->rowCount() == 0)
        form->addRow(new QLabel(notAvailableText(settingsPageNames().value(page))));
    return content;
}

QWidget *SettingsDialog::buildShortcutsPage(const QList<Shortcut> &list)
{
    auto *content = new QWidget;
    m_shortcutTable = new QTableWidget(0, ColumnCount);
    m_shortcutTable->setHorizontalHeaderLabels({tr("키"), tr("함수"), tr("입력"), tr("값"), tr("시간 (ms)")});
    m_shortcutTable->horizontalHeader()->setStretchLastSection(true);
    const auto addRow = [table = m_shortcutTable](const Shortcut &shortcut) {
        const int row = table->rowCount();
        table->insertRow(row);
        const QStringList texts = {shortcut.key, shortcut.function, shortcut.input, shortcut.value,
                                   QString::number(shortcut.duration)};
        for (int column = 0; column < ColumnCount; ++column)
            table->setItem(row, column, new QTableWidgetItem(texts.at(column)));
        // The flags the table does not show travel with the row.
        table->item(row, KeyColumn)->setData(Qt::UserRole, shortcut.inPreset);
        table->item(row, KeyColumn)->setData(Qt::UserRole + 1, shortcut.inputByNumber);
    };
    for (const Shortcut &shortcut : list)
        addRow(shortcut);
    auto *add = new QPushButton(tr("추가"));
    auto *remove = new QPushButton(tr("삭제"));
    connect(add, &QPushButton::clicked, this, [addRow] { addRow(Shortcut()); });
    connect(remove, &QPushButton::clicked, this, [table = m_shortcutTable] {
        if (table->currentRow() >= 0)
            table->removeRow(table->currentRow());
    });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    auto *column = new QVBoxLayout(content);
    column->addWidget(m_shortcutTable, 1);
    column->addLayout(buttons);
    return content;
}

QWidget *SettingsDialog::buildAboutPage()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    auto *title = new QLabel(QStringLiteral("VASK %1").arg(appVersionString()));
    QFont big = title->font();
    big.setPixelSize(24);
    big.setBold(true);
    title->setFont(big);
    column->addWidget(title);
    column->addWidget(new QLabel(tr("Qt %1").arg(QString::fromLatin1(qVersion()))));
    column->addStretch(1);
    return content;
}

Settings SettingsDialog::settings() const
{
    Settings edited = m_settings;
    for (const auto &write : m_writers)
        write(edited);
    edited.shortcuts = shortcuts();
    for (qsizetype i = edited.shortcuts.size() - 1; i >= 0; --i) {
        if (edited.shortcuts.at(i).inPreset)
            edited.shortcuts.removeAt(i); // the production's own, never in the store
    }
    return edited;
}

QList<Shortcut> SettingsDialog::shortcuts() const
{
    QList<Shortcut> list;
    for (int row = 0; row < m_shortcutTable->rowCount(); ++row) {
        const auto text = [this, row](int column) {
            const QTableWidgetItem *item = m_shortcutTable->item(row, column);
            return item ? item->text().trimmed() : QString();
        };
        Shortcut shortcut;
        shortcut.key = text(KeyColumn);
        shortcut.function = text(FunctionColumn);
        if (shortcut.key.isEmpty() || shortcut.function.isEmpty())
            continue;
        shortcut.input = text(InputColumn);
        shortcut.value = text(ValueColumn);
        bool ok = false;
        const int duration = text(DurationColumn).toInt(&ok);
        shortcut.duration = ok && duration >= 0 ? duration : 1000;
        if (const QTableWidgetItem *key = m_shortcutTable->item(row, KeyColumn)) {
            shortcut.inPreset = key->data(Qt::UserRole).toBool();
            shortcut.inputByNumber = key->data(Qt::UserRole + 1).toBool();
        }
        list << shortcut;
    }
    return list;
}

} // namespace kelm::ui
