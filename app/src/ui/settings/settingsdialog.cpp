#include "ui/settings/settingsdialog.h"

#include "core/engine.h"
#include "ui/notavailable.h"
#include "ui/settings/settingslabels.h"
#include "ui/settings/settingspages.h"
#include "ui/settings/settingsstorage.h"
#include "ui/settings/tallylightspage.h"
#include "ui/theme/lightpane.h"
#include "ui/uiregistry.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace kelm::ui {

namespace {

const QColor kSelectedRow(113, 50, 245);
const QColor kStripColour(227, 230, 234);

QPushButton *stripButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setMinimumSize(110, 32);
    return button;
}

// The secrets an export leaves out, by their settings key; an import keeps the dialog's own.
struct SecretField
{
    const char *key;
    QString Settings::*member;
};
const SecretField kSecretFields[] = {
    {"api/password", &Settings::apiPassword},
    {"call/privateKey", &Settings::callPrivateKey},
    {"call/relayKey", &Settings::callRelayKey},
    {"call/roomSecret", &Settings::callRoomSecret},
};

} // namespace

SettingsDialog::SettingsDialog(const Settings &settings, Engine &engine, QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_working(settings)
{
    setWindowTitle(tr("설정"));
    setObjectName(QStringLiteral("settingsDialog"));
    resize(920, 640);

    m_pageList = new QListWidget(this);
    m_pageList->setObjectName(QStringLiteral("settingsPageList"));
    m_pageList->setFixedWidth(200);
    m_pageList->setStyleSheet(QStringLiteral("QListWidget { background: #131619; border: none; color: #e8eaed; "
                                             "font-size: 13px; }QListWidget::item { height: 30px; padding-left: 10px; }"
                                             "QListWidget::item:selected { background: %1; color: white; }")
                                  .arg(kSelectedRow.name()));
    m_pages = new QStackedWidget(this);
    for (const SettingsPageEntry *entry : uiRegistry().settingsPages()) {
        const QString title = entry->title.text();
        m_pageList->addItem(title);
        m_pageIds << entry->id;
        m_pages->addWidget(entry->make ? entry->make(*this) : pageNotAvailable(title));
    }
    connect(m_pageList, &QListWidget::currentRowChanged, m_pages, &QStackedWidget::setCurrentIndex);

    auto *darkStrip = new QWidget(this);
    darkStrip->setStyleSheet(QStringLiteral("background: #131619;"));
    auto *darkRow = new QHBoxLayout(darkStrip);
    darkRow->setContentsMargins(6, 6, 6, 6);
    QPushButton *importButton = new QPushButton(tr("가져오기"), darkStrip);
    QPushButton *exportButton = new QPushButton(tr("내보내기"), darkStrip);
    QPushButton *defaultsButton = new QPushButton(tr("기본값"), darkStrip);
    for (QPushButton *button : {importButton, exportButton, defaultsButton})
        darkRow->addWidget(button);
    connect(importButton, &QPushButton::clicked, this, &SettingsDialog::importSettings);
    connect(exportButton, &QPushButton::clicked, this, &SettingsDialog::exportSettings);
    connect(defaultsButton, &QPushButton::clicked, this, &SettingsDialog::resetToDefaults);
    applyLightPane(m_pages);

    auto *lightStrip = new QWidget(this);
    lightStrip->setObjectName(QStringLiteral("settingsStrip"));
    applyLightPane(lightStrip);
    lightStrip->setStyleSheet(lightStrip->styleSheet()
                              + QStringLiteral("QWidget#settingsStrip { background: %1; }").arg(kStripColour.name()));
    auto *lightRow = new QHBoxLayout(lightStrip);
    lightRow->setContentsMargins(12, 6, 8, 8);
    m_advancedToggle = new QCheckBox(tr("고급 설정 표시"), lightStrip);
    m_advancedToggle->setObjectName(QStringLiteral("advancedToggle"));
    QPushButton *ok = stripButton(tr("확인"), lightStrip);
    QPushButton *cancel = stripButton(tr("취소"), lightStrip);
    ok->setDefault(true);
    lightRow->addWidget(m_advancedToggle);
    lightRow->addStretch(1);
    lightRow->addWidget(ok);
    lightRow->addWidget(cancel);
    connect(m_advancedToggle, &QCheckBox::toggled, this, &SettingsDialog::setAdvancedShown);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->addWidget(m_pageList, 0, 0);
    grid->addWidget(m_pages, 0, 1);
    grid->addWidget(darkStrip, 1, 0);
    grid->addWidget(lightStrip, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);

    // The settings' global bindings, then the production's own, each in its order.
    m_shortcuts = settings.shortcuts;
    for (const Shortcut &shortcut : std::as_const(engine.shortcuts)) {
        if (shortcut.inPreset)
            m_shortcuts << shortcut;
    }
    loadFrom(settings);
    refreshShortcutTable();

    for (QWidget *widget : std::as_const(m_advancedWidgets))
        widget->hide();
    showPage(OptionsPage);
    m_pageList->setFocus();
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::registerOwnPages(UiRegistry &registry)
{
    using Dialog = SettingsDialog;
    const auto keys = [](QLatin1String id) {
        return [id](Dialog &d) -> QWidget * { return wrapInScrollArea(d.pageOfKeys(id)); };
    };
    const struct
    {
        QLatin1String id;
        const char *title;
        SettingsPageMaker make;
    } ownPages[] = {
        {DisplayPage, QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "디스플레이"), &Dialog::pageDisplay},
        {OutputsPage, QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "출력 / NDI / OMT / SRT"), &Dialog::pageOutputs},
        {OptionsPage, QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "옵션"), &Dialog::pageOptions},
        {PerformancePage, QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "성능"), &Dialog::pagePerformance},
        {DecodersPage, QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "디코더"), &Dialog::pageDecoders},
        {RecordingPage, QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "녹화"), &Dialog::pageRecording},
        {ExternalOutputPage, QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "외부 출력"), &Dialog::pageExternalOutputs},
        {AudioPage, QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "오디오"), &Dialog::pageAudio},
        {AudioOutputPage, QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "오디오 출력"), &Dialog::pageAudioOutputs},
        {WebControllerPage, QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "웹 컨트롤러"), &Dialog::pageWebController},
        {TallyPage, QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "탈리 조명"),
         [](Dialog &d) -> QWidget * {
             auto *page = new TallyLightsPage;
             d.bindPage(PageOrder::Control, page);
             return wrapInScrollArea(page);
         }},
        {ShortcutKeysPage, QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "단축키"), &Dialog::pageShortcuts},
        {ActivatorsPage, QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "액티베이터"), keys(ActivatorsPage)},
        {ScriptingPage, QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "스크립팅"), keys(ScriptingPage)},
        {AlertsPage, QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "경고"), &Dialog::pageAlerts},
        {AboutPage, QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "정보"), &Dialog::pageAbout},
        {CallPage, QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "영상 통화"), keys(CallPage)},
        // Pages this version does not have: they say so.
        {DevicesPage, QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "내 기기"), {}},
        {AiPage, QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "AI 연결"), {}},
    };
    int order = 0;
    for (const auto &page : ownPages)
        registry.addSettingsPage({page.id, order += 10, {"kelm::ui::SettingsDialog", page.title}, page.make});
}

QStringList SettingsDialog::pageNames()
{
    return settingsPageNames();
}

void SettingsDialog::showPage(const QString &id)
{
    const int row = int(m_pageIds.indexOf(id));
    if (row >= 0)
        m_pageList->setCurrentRow(row);
}

QString SettingsDialog::currentPage() const
{
    return m_pageIds.value(m_pageList->currentRow());
}

int SettingsDialog::pageCount() const
{
    return m_pageList->count();
}

QStringList SettingsDialog::pageIds() const
{
    return m_pageIds;
}

QWidget *SettingsDialog::pageNotAvailable(const QString &title)
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(24, 18, 24, 18);
    auto *label = new QLabel(notAvailableText(title), page);
    label->setObjectName(QStringLiteral("pageNotAvailable"));
    label->setWordWrap(true);
    column->addWidget(label);
    column->addStretch(1);
    return page;
}

void SettingsDialog::bindPage(PageOrder order, std::function<void(const Settings &)> load,
                              std::function<void(Settings &)> store)
{
    const auto at = std::upper_bound(m_bindings.begin(), m_bindings.end(), order,
                                     [](PageOrder value, const PageBinding &binding) { return value < binding.order; });
    m_bindings.insert(at, PageBinding{order, std::move(load), std::move(store)});
}

void SettingsDialog::loadFrom(const Settings &settings)
{
    for (const PageBinding &binding : m_bindings)
        binding.load(settings);
    // The example follows the stem of the record loaded last, never an unsaved edit elsewhere.
    m_working.recordingStem = settings.recordingStem;
    updateRecordingExample();
}

Settings SettingsDialog::storeInto() const
{
    Settings stored = m_working;
    for (const PageBinding &binding : m_bindings)
        binding.store(stored);
    stored.shortcuts.clear();
    for (const Shortcut &shortcut : shortcuts()) {
        if (!shortcut.inPreset)
            stored.shortcuts << shortcut;
    }
    return stored;
}

QString SettingsDialog::runningActivities() const
{
    const SwitcherState &state = m_engine.state();
    const auto anyStreamLive = std::any_of(state.streams.begin(), state.streams.end(),
                                           [](const StreamChannelState &s) { return s.state >= 1 && s.state <= 3; });
    const auto anySrt = std::any_of(state.srtOutputs.begin(), state.srtOutputs.end(),
                                    [](const SrtOutputState &s) { return s.running; });
    const std::pair<bool, const char *> activities[] = {
        {state.recording || state.secondRecording, QT_TR_NOOP("녹화")},
        {anyStreamLive, QT_TR_NOOP("송출")},
        {state.multiCorder, QT_TR_NOOP("멀티코더")},
        {state.external, QT_TR_NOOP("외부 출력")},
        {anySrt, QT_TR_NOOP("SRT 출력")},
        {state.replay.recording, QT_TR_NOOP("리플레이 녹화")},
        {state.fullscreen, QT_TR_NOOP("전체 화면 출력")},
    };
    QStringList running;
    for (const auto &[on, name] : activities) {
        if (on)
            running << tr(name);
    }
    return running.join(QStringLiteral(", "));
}

void SettingsDialog::setAdvancedShown(bool shown)
{
    if (shown
        && QMessageBox::question(this, windowTitle(), tr("고급 설정은 문제 해결 안내를 받았을 때만 바꾸세요. 계속할까요?"),
                                 QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes) {
        const QSignalBlocker blocker(m_advancedToggle);
        m_advancedToggle->setChecked(false);
        return;
    }
    for (QWidget *widget : std::as_const(m_advancedWidgets))
        widget->setVisible(shown);
}

void SettingsDialog::importSettings()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("설정 가져오기"), QString(), tr("VASK 설정 (*.ini)"));
    if (path.isEmpty())
        return;
    Settings imported;
    if (!importSettingsFile(path, imported)) {
        QMessageBox::warning(this, windowTitle(), tr("VASK 설정 파일이 아니거나 읽을 수 없습니다."));
        return;
    }
    const QSettings file(path, QSettings::IniFormat);
    for (const SecretField &secret : kSecretFields) {
        if (!file.contains(QLatin1String(secret.key)))
            imported.*secret.member = m_working.*secret.member;
    }
    loadFrom(imported);
}

void SettingsDialog::exportSettings()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("설정 내보내기"), QStringLiteral("VASK-settings.ini"),
                                                      tr("VASK 설정 (*.ini)"));
    if (path.isEmpty())
        return;
    if (!exportSettingsFile(storeInto(), path))
        QMessageBox::warning(this, windowTitle(), tr("설정 파일을 쓸 수 없습니다."));
}

void SettingsDialog::resetToDefaults()
{
    if (QMessageBox::question(this, windowTitle(), tr("모든 설정을 처음 설치한 상태로 되돌릴까요? (확인을 누르면 저장됩니다)"),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    Settings defaults;
    defaults.shortcuts.clear();
    loadFrom(defaults);
    m_shortcuts.removeIf([](const Shortcut &shortcut) { return !shortcut.inPreset; });
    refreshShortcutTable();
}

} // namespace kelm::ui
