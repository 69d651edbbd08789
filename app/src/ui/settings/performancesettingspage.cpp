/*
 * Builds the performance form and copies its values from and to a Settings object. The constructor
 * creates the rows in display order and fills the choice lists, but applies no stored value;
 * loadFrom does that, and storeInto reads the widgets back, so loadFrom has to run first or the
 * widgets' initial states get stored. Advanced rows go through addAdvancedRow and
 * addAdvancedCheck, which also collect them in m_advancedWidgets so that they can be shown or
 * hidden as a block. The ten advanced check boxes are tied to their settings by position alone.
 * Storing changes only the Settings object; nothing here applies the values.
 */
#include "ui/settings/performancesettingspage.h"

#include "core/settings.h"
#include "ui/settings/decoderssettingspage.h"
#include "ui/settings/settingspages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QToolButton>

#include <array>

namespace kelm::ui {

// These strings are both the texts in the combo box and the values written to the settings, which
// is why they are not translated.
const QStringList PerformanceSettingsPage::displayMethods = {QStringLiteral("Auto"), QStringLiteral("LowLatency"),
                                                             QStringLiteral("Smooth"), QStringLiteral("Legacy")};
// Each name has to be one that priorityNiceValue knows, since the stored text is a priority name.
// The order is only that of the combo box, not of rising priority.
const QStringList PerformanceSettingsPage::priorityNames = {QStringLiteral("Normal"), QStringLiteral("Idle"),
                                                            QStringLiteral("High"), QStringLiteral("BelowNormal"),
                                                            QStringLiteral("AboveNormal")};

namespace {

// The advanced check boxes' settings, in page order.
using BoolField = bool Settings::*;
// Entry i belongs to the check box at index i of m_advancedChecks, which follows the checks array
// in the constructor. Index 7, for example, is performanceHighPower here and the eighth text
// there. Add, remove or move entries in both places together: a mismatch in order silently swaps
// settings, and a mismatch in length leaves a box without a setting or indexes past the end of the
// list.
constexpr std::array<BoolField, 10> advancedFields = {
    &Settings::performanceYuvRange,      &Settings::performanceDisableInputEffects, &Settings::performanceFlipExFullscreen,
    &Settings::performanceFlipExPreview, &Settings::performanceSyncRefresh,         &Settings::performanceGtSurfaceLock,
    &Settings::performanceMemoryLock,    &Settings::performanceHighPower,           &Settings::performanceOptimus,
    &Settings::performanceFeim,
};

QCheckBox *performanceCheck(const QString &text, const QString &tip, QWidget *parent)
{
    auto *check = new QCheckBox(text, parent);
    if (!tip.isEmpty())
        check->setToolTip(tip);
    return check;
}

} // namespace

PerformanceSettingsPage::PerformanceSettingsPage(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("performanceSettingsPage"));
    QWidget *content = makeScrollPage(this);
    const QString app = QCoreApplication::applicationName();
    auto *form = new QFormLayout(content);
    form->setContentsMargins(24, 18, 24, 18);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Read once while the page is built; the same text fills the read-only field here and supplies
    // the second entry of the adapter list below.
    const QString inUse = rendererInUseText();
    m_renderer = new QLineEdit(inUse.isEmpty() ? tr("사용 중: (렌더러 정보 없음)") : inUse, content);
    m_renderer->setObjectName(QStringLiteral("rendererInUse"));
    m_renderer->setReadOnly(true);
    auto *help = new QToolButton(content);
    help->setText(QStringLiteral("?"));
    help->setToolTip(tr("그래픽 어댑터 안내"));
    connect(help, &QToolButton::clicked, this, [this] { showAdapterHelp(); });
    auto *rendererRow = new QHBoxLayout;
    rendererRow->addWidget(m_renderer, 1);
    rendererRow->addWidget(help);
    form->addRow(tr("그래픽 어댑터:"), rendererRow);

    m_lowLatencyCapture = performanceCheck(
        tr("낮은 지연 캡처"),
        tr("카메라 입력 지연을 약 1프레임 줄이지만 GPU 부하가 크게 늘어납니다 (저장만: VASK 카메라 경로는 이미 최소 버퍼)"),
        content);
    // The empty label keeps the check box in the field column, in line with the fields of the
    // labelled rows.
    form->addRow(QString(), m_lowLatencyCapture);
    m_highInputMode = performanceCheck(tr("높은 입력 성능 모드"), tr("카메라가 8대를 넘고 입력이 많을 때 (저장만)"), content);
    auto *memoryNote = new QLabel(tr("3GB 이상 메모리 그래픽 카드 전용"), content);
    memoryNote->setStyleSheet(QStringLiteral("color: #1f5aa3;"));
    auto *highInputRow = new QHBoxLayout;
    highInputRow->addWidget(m_highInputMode);
    highInputRow->addSpacing(40);
    highInputRow->addWidget(memoryNote);
    highInputRow->addStretch();
    form->addRow(QString(), highInputRow);
    form->addItem(new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

    m_ndiThumbnails = performanceCheck(tr("NDI 소스를 찾을 때 미리보기 썸네일 표시"),
                                   tr("입력 추가 › NDI / OMT의 NDI® 목록에 소스마다 작은 그림을 보여 줍니다 (소스마다 낮은 "
                                      "대역폭으로 한 장)"),
                                   content);
    form->addRow(QString(), m_ndiThumbnails);
    m_ndiExtraIps = new QLineEdit(content);
    m_ndiExtraIps->setObjectName(QStringLiteral("ndiExtraIps"));
    m_ndiExtraIps->setFixedWidth(290);
    // Only a hint: while the field is empty, text() is empty too, so storeInto writes an empty
    // string and not these addresses.
    m_ndiExtraIps->setPlaceholderText(QStringLiteral("192.168.1.20, 10.0.0.5"));
    m_ndiExtraIps->setToolTip(tr("다른 서브넷에 있어 저절로 보이지 않는 컴퓨터의 IP 주소 (쉼표로 구분). 그 컴퓨터의 NDI "
                                 "소스도 목록에 나옵니다."));
    form->addRow(tr("NDI 소스를 더 찾을 주소:"), m_ndiExtraIps);
    m_ndiGroups = new QLineEdit(content);
    m_ndiGroups->setObjectName(QStringLiteral("ndiGroups"));
    m_ndiGroups->setFixedWidth(290);
    m_ndiGroups->setPlaceholderText(QStringLiteral("public"));
    m_ndiGroups->setToolTip(tr("NDI 그룹을 나눈 네트워크에서 찾을 그룹 (쉼표로 구분, 비우면 기본 그룹)."));
    form->addRow(tr("NDI 그룹:"), m_ndiGroups);
    m_disableWindowsUpdate = performanceCheck(
        tr("%1 실행 중 Windows 업데이트 끄기").arg(app),
        tr("저장만: Windows 업데이트 서비스를 바꾸려면 관리자 권한이 필요해 %1은 시스템 설정을 바꾸지 않습니다").arg(app),
        content);
    form->addRow(QString(), m_disableWindowsUpdate);
    m_gpuCpuAlerts = performanceCheck(tr("GPU / CPU 경고 표시"),
                                  tr("렌더 시간이 30 ms 또는 전체 CPU가 75 %를 5초 넘게 넘으면 상태 표시줄에 빨간 경고"),
                                  content);
    form->addRow(QString(), m_gpuCpuAlerts);
    m_statusNetwork = performanceCheck(tr("상태 표시줄에 네트워크 표시"),
                                   tr("유선 LAN·Wi-Fi·모바일 연결마다 상태(빠진 케이블은 회색)와 받기/보내기 속도를 상태 "
                                      "표시줄 오른쪽에 표시. 클릭하면 연결별 그래프와 지연을 보는 네트워크 상태 창"),
                                   content);
    form->addRow(QString(), m_statusNetwork);
    m_displayMethod = comboWithItems(displayMethods, content);
    m_displayMethod->setFixedWidth(290);
    m_displayMethod->setToolTip(tr("Preview·Output·전체 화면 표시 방식 (녹화·송출에는 영향 없음; 저장만)"));
    form->addRow(tr("표시 방법:"), m_displayMethod);

    // The spin box and its unit label share one widget because addAdvancedRow takes a single
    // QWidget, and because a bare layout could not be put in m_advancedWidgets to be shown or
    // hidden. The zero margins keep it level with the other fields.
    auto *clockField = new QWidget(content);
    auto *clockRow = new QHBoxLayout(clockField);
    clockRow->setContentsMargins(0, 0, 0, 0);
    m_clockAdjust = new QSpinBox(clockField);
    m_clockAdjust->setObjectName(QStringLiteral("clockAdjust"));
    // The range also limits what loadFrom can show: a stored 250000 becomes 100000 in the spin
    // box, and storeInto then writes 100000.
    m_clockAdjust->setRange(-100000, 100000);
    m_clockAdjust->setToolTip(tr("마스터 시계와 외부 장비 시계의 차이 보정 (시계가 느리면 +, 빠르면 −; 저장만)"));
    clockRow->addWidget(m_clockAdjust);
    clockRow->addWidget(new QLabel(tr("ms (1시간당)"), clockField));
    clockRow->addStretch();
    addAdvancedRow(form, tr("시계 조정:"), clockField);

    // "Default" is offered even when no renderer text is known. Otherwise the part after the first
    // ": " is added: "OpenGL: Some GPU" has the colon at 6, so mid(8) gives "Some GPU". A text
    // without that separator is added whole.
    QStringList adapters{QStringLiteral("Default")};
    if (!inUse.isEmpty()) {
        const qsizetype colon = inUse.indexOf(QStringLiteral(": "));
        adapters << (colon >= 0 ? inUse.mid(colon + 2) : inUse);
    }
    m_renderAdapter = comboWithItems(adapters, content);
    m_renderAdapter->setObjectName(QStringLiteral("renderAdapter"));
    addAdvancedRow(form, tr("렌더 그래픽 어댑터:"), m_renderAdapter);
    m_outputFormat = comboWithItems({QStringLiteral("RGB32"), QStringLiteral("ARGB32"), QStringLiteral("YUY2"),
                                     QStringLiteral("UYVY")},
                                    content);
    addAdvancedRow(form, tr("출력 형식:"), m_outputFormat);
    m_videoRenderer = comboWithItems({QStringLiteral("VMR9"), QStringLiteral("EVR")}, content);
    addAdvancedRow(form, tr("비디오 렌더러:"), m_videoRenderer);
    // Each entry has to be a plain integer: loadFrom looks for the number's decimal text, and
    // storeInto turns the chosen text back with toInt, which yields 0 for anything that is not a
    // number.
    m_previewSkip = comboWithItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
                                    QStringLiteral("10")},
                                   content);
    m_previewSkip->setObjectName(QStringLiteral("previewSkip"));
    addAdvancedRow(form, tr("미리보기 프레임 건너뛰기:"), m_previewSkip);
    m_priority = comboWithItems(priorityNames, content);
    m_priority->setObjectName(QStringLiteral("priority"));
    m_priority->setToolTip(tr("%1 프로세스의 우선 순위 (확인을 누르면 바로 적용)").arg(app));
    addAdvancedRow(form, tr("응용 프로그램 우선 순위:"), m_priority);

    // The order has to match advancedFields, because the loop below appends one check box per text
    // and loadFrom and storeInto pair them by index.
    const QString checks[] = {tr("YUV 입력의 16-235를 0-255로 자동 변환 (사용 중)"),
                              tr("입력 창에서 효과 끄기"),
                              tr("FlipEx (전체 화면)"),
                              tr("FlipEx (미리보기)"),
                              tr("출력을 화면 주사율에 맞춤"),
                              tr("GT 표면 잠금"),
                              tr("메모리 잠금"),
                              tr("고성능 모드"),
                              tr("Optimus 그래픽 호환"),
                              tr("NDI 오류 인코더 격리 모드")};
    for (const QString &text : checks)
        m_advancedChecks << addAdvancedCheck(form, text);
    QLabel *advancedNote = makeDarkNoteLabel(
        tr("고급 항목은 응용 프로그램 우선 순위만 적용되고 나머지는 저장만 합니다 (DirectShow·VMR9 출력 경로가 없음)."), content);
    form->addRow(QString(), advancedNote);
    // This note is added by hand because it comes from neither helper; it belongs to the advanced
    // block and has to appear and vanish with it. The note after it is left out of the list, so it
    // stays visible in both modes.
    m_advancedWidgets << advancedNote;
    form->addRow(QString(), makeDarkNoteLabel(tr("적용되는 항목: NDI 썸네일·찾을 주소·그룹, GPU / CPU 경고 표시, 상태 표시줄에 "
                                                 "네트워크 표시. 나머지는 공장값으로 저장되며, 해당 기능(카메라 지연·표시 "
                                                 "방식)과 함께 동작합니다."),
                                              content));
}

// Creates the label itself rather than passing the text to addRow, so that label and field are
// both in m_advancedWidgets and neither is left behind when the block is hidden. widget() is the
// scroll area's content, so it must be set before this is called.
void PerformanceSettingsPage::addAdvancedRow(QFormLayout *form, const QString &label, QWidget *field)
{
    auto *text = new QLabel(label, widget());
    form->addRow(text, field);
    m_advancedWidgets << text << field;
}

// Puts the box in the block's widget list; the caller appends the returned pointer to
// m_advancedChecks, which gives it its index.
QCheckBox *PerformanceSettingsPage::addAdvancedCheck(QFormLayout *form, const QString &text)
{
    auto *check = new QCheckBox(text, widget());
    form->addRow(QString(), check);
    m_advancedWidgets << check;
    return check;
}

void PerformanceSettingsPage::showAdapterHelp()
{
    const QString app = QCoreApplication::applicationName();
    // The application name replaces both occurrences of %1, so a single arg call is enough.
    QMessageBox::information(this, tr("그래픽 어댑터"),
                             tr("%1의 화면 합성에 쓰는 그래픽 카드입니다. 모니터가 연결된 그래픽 카드와 같아야 가장 "
                                "빠릅니다. 그래픽 카드가 둘인 노트북은 운영체제의 그래픽 설정에서 %1에 고성능 GPU를 "
                                "지정하세요.")
                                 .arg(app));
}

// Overwrites each editable widget, so edits not yet stored are lost. The renderer field is left
// alone, as it shows the running state and not a setting. A setting added to the page needs a line
// here and one in storeInto.
void PerformanceSettingsPage::loadFrom(const Settings &settings)
{
    m_lowLatencyCapture->setChecked(settings.performanceLowLatencyCapture);
    m_highInputMode->setChecked(settings.performanceHighInputMode);
    m_ndiThumbnails->setChecked(settings.performanceNdiThumbnails);
    m_ndiExtraIps->setText(settings.ndiExtraIps);
    m_ndiGroups->setText(settings.ndiGroups);
    m_disableWindowsUpdate->setChecked(settings.performanceDisableWindowsUpdate);
    m_gpuCpuAlerts->setChecked(settings.performanceGpuCpuAlerts);
    m_statusNetwork->setChecked(settings.performanceStatusNetwork);
    selectComboTextOrFirst(m_displayMethod, settings.performanceDisplayMethod);
    m_clockAdjust->setValue(settings.performanceClockAdjustMs);
    selectComboTextOrFirst(m_renderAdapter, settings.performanceRenderAdapter);
    selectComboTextOrFirst(m_outputFormat, settings.performanceOutputFormat);
    selectComboTextOrFirst(m_videoRenderer, settings.performanceVideoRenderer);
    selectComboTextOrFirst(m_previewSkip, QString::number(settings.performancePreviewSkip));
    selectComboTextOrFirst(m_priority, settings.performancePriority);
    // Relies on m_advancedChecks holding at least as many boxes as advancedFields has entries; the
    // constructor adds ten for the ten fields.
    for (size_t i = 0; i < advancedFields.size(); ++i)
        m_advancedChecks.at(qsizetype(i))->setChecked(settings.*advancedFields[i]);
}

void PerformanceSettingsPage::storeInto(Settings &settings) const
{
    settings.performanceLowLatencyCapture = m_lowLatencyCapture->isChecked();
    settings.performanceHighInputMode = m_highInputMode->isChecked();
    settings.performanceNdiThumbnails = m_ndiThumbnails->isChecked();
    settings.ndiExtraIps = m_ndiExtraIps->text().trimmed();
    settings.ndiGroups = m_ndiGroups->text().trimmed();
    settings.performanceDisableWindowsUpdate = m_disableWindowsUpdate->isChecked();
    settings.performanceGpuCpuAlerts = m_gpuCpuAlerts->isChecked();
    settings.performanceStatusNetwork = m_statusNetwork->isChecked();
    // The combo boxes store their text and not their index, so reordering a list does not change
    // the meaning of settings already saved.
    settings.performanceDisplayMethod = m_displayMethod->currentText();
    settings.performanceClockAdjustMs = m_clockAdjust->value();
    settings.performanceRenderAdapter = m_renderAdapter->currentText();
    settings.performanceOutputFormat = m_outputFormat->currentText();
    settings.performanceVideoRenderer = m_videoRenderer->currentText();
    settings.performancePreviewSkip = m_previewSkip->currentText().toInt();
    settings.performancePriority = m_priority->currentText();
    // The reverse of the loop in loadFrom, with the same pairing by index; settings.*field names
    // the member to write.
    for (size_t i = 0; i < advancedFields.size(); ++i)
        settings.*advancedFields[i] = m_advancedChecks.at(qsizetype(i))->isChecked();
}

} // namespace kelm::ui
