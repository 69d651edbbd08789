// The options page: UI language, start-up, confirmations, switching, transition buttons, quick
// play and fade-to-black times, and the options of features this version does not have.
#include "ui/settings/settingsdialog.h"

#include "core/vocabulary.h"
#include "ui/notavailable.h"
#include "ui/settings/settingslabels.h"
#include "ui/theme/fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <iterator>

namespace kelm::ui {

namespace {

// The languages offered, in offer order, with the name each gives itself.
struct OfferedLanguage
{
    // Stored as uiLanguage and kept as the combo's item data; the spelling must match exactly, so
    // "zh-CN" would not find "zh_CN".
    const char *code;
    // UTF-8 text, shown as it is and never passed through tr, so speakers can find their language
    // whatever the current one is.
    const char *nativeName;
};
const OfferedLanguage kLanguages[] = {
    {"ko", "한국어"}, {"en", "English"}, {"ja", "日本語"}, {"zh_CN", "简体中文"},
    {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"},
};

// Tells loadOptions whether the stored code can be shown as it is or needs a substitute.
bool isOfferedLanguage(const QString &code)
{
    for (const OfferedLanguage &language : kLanguages) {
        if (code == QLatin1String(language.code))
            return true;
    }
    return false;
}

// The options' check boxes in page order; the group ends where the page puts its next block.
struct OptionFlag
{
    // A pointer to the setting, which lets loadOptions and storeOptions handle the whole table in
    // one loop each.
    bool Settings::*member;
    // Used on this page as the check box's object name.
    const char *key;
    // Marked here for the translation tools and translated by tr when the page is built. The
    // context given in the macro has to stay the class's full name, or tr finds no translation.
    const char *text;
    // False marks the box as not available. Its value is still loaded and stored, so a saved
    // choice survives.
    bool enabled;
};
// Each of these constants is the index of the first option after its group: 8 is autoPlayActive,
// 11 is showQuickPlay and 17 is quickPlayOnPreviewClick. Adding or removing a row above one of
// them means moving it too.
constexpr int kStartGroupEnd = 8;
constexpr int kSwitchingGroupEnd = 11;
constexpr int kButtonsGroupEnd = 17;
const OptionFlag kOptionFlags[] = {
    {&Settings::optionsStartAdvanced, "options/startAdvanced", QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "고급 모드로 시작"), true},
    {&Settings::optionsStartFullscreen, "options/startFullscreen", QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "전체 화면 디스플레이로 시작"), true},
    {&Settings::optionsStartMaximised, "options/startMaximised", QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "최대화로 시작"), true},
    {&Settings::optionsStartExternal, "options/startExternal", QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "외부 출력 시작"), true},
    {&Settings::optionsStartSrt, "options/startSrt", QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "SRT 출력 시작"), true},
    {&Settings::optionsRememberWindowPosition, "options/rememberWindowPosition", QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "창 위치 기억"), true},
    {&Settings::optionsConfirmRecording, "options/confirmRecording",
     QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "녹화·외부 출력·송출·멀티코더 버튼에 확인 표시"), true},
    {&Settings::optionsConfirmInputClose, "options/confirmInputClose", QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "입력 닫기 버튼에 확인 표시"), true},
    {&Settings::optionsAutoPlayActive, "options/autoPlayActive",
     QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "전환할 때 출력 입력을 자동으로 재생"), true},
    {&Settings::optionsAutoRestartActive, "options/autoRestartActive",
     QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "전환할 때 출력 입력을 자동으로 처음부터 재생"), true},
    {&Settings::optionsAutoPausePreview, "options/autoPausePreview",
     QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "전환 뒤 미리보기 입력을 자동으로 일시정지"), true},
    {&Settings::optionsShowQuickPlay, "options/showQuickPlay", QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "빠른 재생"), true},
    {&Settings::optionsShowTransitions24, "options/showTransitions24", QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "전환 2-4"), true},
    {&Settings::optionsShowFtb, "options/showFtb", QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "FTB"), true},
    {&Settings::optionsShowOverlayButtons, "options/showOverlayButtons", QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "오버레이"), true},
    {&Settings::optionsShowTBar, "options/showTBar", QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "T-바"), true},
    {&Settings::optionsShowProductionClocks, "options/showProductionClocks", QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "프로덕션 시계"), false},
    {&Settings::optionsQuickPlayOnPreviewClick, "options/quickPlayOnPreviewClick",
     QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "미리보기 창을 클릭하면 빠른 재생"), false},
    {&Settings::optionsViscaOverNdi, "options/viscaOverNdi", QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "NDI로 Sony VISCA over IP 사용"), false},
    {&Settings::optionsTbarTriggers, "options/tbarTriggers", QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "T-바 전환에서도 트리거 실행"), false},
    {&Settings::optionsControlSurface, "options/controlSurface", QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "컨트롤 서피스 사용"), false},
    {&Settings::optionsControllerPlugAndPlay, "options/controllerPlugAndPlay",
     QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "컨트롤러 플러그 앤 플레이"), false},
    {&Settings::optionsDataSourcesGlobal, "options/dataSourcesGlobal", QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "데이터 소스를 전역 설정에 저장"), true},
    {&Settings::optionsMultipleInstances, "options/multipleInstances", QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "여러 인스턴스 사용"), true},
};
// The last row, index 23 of the 24. New options go above it, otherwise pageOptions would put the
// wrong box among the advanced widgets.
constexpr int kMultipleInstancesFlag = int(std::size(kOptionFlags)) - 1;

// Makes a spin box for a time from 0 to 60000 ms, one minute. The name becomes its object name.
QSpinBox *millisecondBox(QWidget *parent, const char *name)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(0, 60000);
    spin->setSuffix(QStringLiteral(" ms"));
    return spin;
}

} // namespace

// Lays the page out as one column while walking kOptionFlags. The boxes of the middle group go
// into a row of their own, followed by the transition times, so the table's order is also the
// page's order.
QWidget *SettingsDialog::pageOptions()
{
    auto *page = new QWidget;
    // Together with the column's spacing of 0 this packs the many check boxes tightly; the gaps
    // between groups are added by hand in the loop.
    page->setStyleSheet(QStringLiteral("QCheckBox { padding: 0px; min-height: 18px; max-height: 20px; }"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(24, 10, 24, 10);
    column->setSpacing(0);

    auto *languageRow = new QHBoxLayout;
    m_language = new QComboBox(page);
    m_language->setObjectName(QStringLiteral("ui/language"));
    for (const OfferedLanguage &language : kLanguages)
        m_language->addItem(QString::fromUtf8(language.nativeName), QString::fromLatin1(language.code));
    m_language->setToolTip(tr("VASK를 다시 시작하면 적용됩니다"));
    languageRow->addWidget(new QLabel(tr("언어:"), page));
    languageRow->addWidget(m_language, 1);
    column->addLayout(languageRow);

    auto *buttonsRow = new QHBoxLayout;
    buttonsRow->setSpacing(14);
    for (int i = 0; i < int(std::size(kOptionFlags)); ++i) {
        const OptionFlag &flag = kOptionFlags[i];
        QCheckBox *box = makeCheckBox(tr(flag.text), page);
        box->setObjectName(QLatin1String(flag.key));
        if (!flag.enabled)
            markNotAvailable(box);
        // Every box is appended, wherever it is placed on the page, so that index i here and in
        // kOptionFlags means the same option. Loading, storing and kMultipleInstancesFlag rely on
        // this.
        m_optionFlags << box;
        // The gap goes in before the box of the new group. At index 11 it ends up above the row of
        // buttons, as that row joins the column only at index 16.
        if (i == kStartGroupEnd || i == kSwitchingGroupEnd)
            column->addSpacing(6);
        if (i == kSwitchingGroupEnd)
            buttonsRow->addWidget(new QLabel(tr("전환 표시:"), page));
        // Indices 11 to 16 stand side by side in buttonsRow; the continue below keeps them from
        // being added to the column as well.
        if (i >= kSwitchingGroupEnd && i < kButtonsGroupEnd) {
            buttonsRow->addWidget(box);
            // Index 16 closes the row. The row is added to the column first and the grid of times
            // after it, which puts both above the box of index 17.
            if (i == kButtonsGroupEnd - 1) {
                buttonsRow->addStretch(1);
                column->addLayout(buttonsRow);
                auto *times = new QGridLayout;
                m_quickPlayEffect = new QComboBox(page);
                m_quickPlayEffect->setObjectName(QStringLiteral("options/quickPlayEffect"));
                m_quickPlayEffect->addItems(transitionEffectNames());
                m_quickPlayTime = millisecondBox(page, "options/quickPlayDuration");
                m_ftbTime = millisecondBox(page, "options/ftbDuration");
                times->addWidget(new QLabel(tr("빠른 재생 전환:"), page), 0, 0);
                times->addWidget(m_quickPlayEffect, 0, 1);
                times->addWidget(new QLabel(tr("시간:"), page), 0, 2);
                times->addWidget(m_quickPlayTime, 0, 3);
                times->addWidget(new QLabel(tr("페이드 투 블랙 시간:"), page), 1, 0);
                times->addWidget(m_ftbTime, 1, 1);
                // The empty fifth column takes the spare width, so the fields stay next to their
                // labels.
                times->setColumnStretch(4, 1);
                column->addLayout(times);
            }
            continue;
        }
        column->addWidget(box);
    }
    // The box is a normal option for loading and storing; the list only adds it to the widgets
    // treated as advanced.
    m_advancedWidgets << m_optionFlags.at(kMultipleInstancesFlag);
    column->addStretch(1);

    bindPage(PageOrder::Options, [this](const Settings &s) { loadOptions(s); }, [this](Settings &s) { storeOptions(s); });
    return wrapInScrollArea(page);
}

void SettingsDialog::loadOptions(const Settings &settings)
{
    // Two values are kept: the stored code as it was and the code the combo shows. storeOptions
    // needs both to tell a choice by the operator from a substitute, so a load has to come before
    // a store.
    m_loadedLanguage = settings.uiLanguage;
    // A code that is not offered is replaced for display by the language in use. With "pt" stored
    // and uiLanguage() giving "en", the combo shows English while m_loadedLanguage keeps "pt".
    m_shownLanguage = isOfferedLanguage(settings.uiLanguage) ? settings.uiLanguage : uiLanguage();
    // Falls back to the first language when the code has no entry, so that some entry is selected.
    m_language->setCurrentIndex(qMax(0, m_language->findData(m_shownLanguage)));
    // Index i picks the same option in both lists, as pageOptions appended one box per table row.
    for (int i = 0; i < m_optionFlags.size(); ++i)
        m_optionFlags.at(i)->setChecked(settings.*kOptionFlags[i].member);
    // An effect name that is not in the list leaves the combo's selection alone, because setting
    // index -1 would clear it.
    const int effect = m_quickPlayEffect->findText(settings.optionsQuickPlayEffect);
    if (effect >= 0)
        m_quickPlayEffect->setCurrentIndex(effect);
    // The spin box clamps the value to its range: a stored 90000 shows as 60000.
    m_quickPlayTime->setValue(settings.optionsQuickPlayDuration);
    m_ftbTime->setValue(settings.optionsFtbDuration);
}

void SettingsDialog::storeOptions(Settings &settings) const
{
    // An untouched combo keeps the stored text: empty follows the system, an unknown code stays.
    const QString chosen = m_language->currentData().toString();
    // With "pt" stored and English shown, leaving the combo alone writes "pt" back, and choosing
    // Deutsch writes "de". Going to Deutsch and back to English counts as untouched.
    settings.uiLanguage = chosen == m_shownLanguage ? m_loadedLanguage : chosen;
    // Boxes marked as not available are written as well, giving back the value they were loaded
    // with.
    for (int i = 0; i < m_optionFlags.size(); ++i)
        settings.*kOptionFlags[i].member = m_optionFlags.at(i)->isChecked();
    settings.optionsQuickPlayEffect = m_quickPlayEffect->currentText();
    settings.optionsQuickPlayDuration = m_quickPlayTime->value();
    settings.optionsFtbDuration = m_ftbTime->value();
}

} // namespace kelm::ui
