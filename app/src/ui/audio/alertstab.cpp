/*
 * Builds the page of alert options and copies them between the widgets and a settings record.
 * load() fills the widgets, and save() writes their values into the caller's record and leaves its
 * other fields alone; the page itself neither applies nor stores anything.
 */
#include "ui/audio/alertstab.h"

#include "core/settings.h"
#include "ui/theme/fonts.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kelm::ui {

AlertsTab::AlertsTab(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(12);
    auto *title = new QLabel(tr("경고"), this);
    title->setFont(uiFont(16, true));
    column->addWidget(title);

    m_volume = new QCheckBox(tr("볼륨 경고: 마스터가"), this);
    m_threshold = new QDoubleSpinBox(this);
    // With no decimals and this range, load() rounds and clamps what was stored: -120 shows as
    // -90, and save() then writes -90 back.
    m_threshold->setRange(-90, 0);
    m_threshold->setDecimals(0);
    m_threshold->setSuffix(QStringLiteral(" dB"));
    auto *volumeRow = new QHBoxLayout;
    volumeRow->addWidget(m_volume);
    volumeRow->addWidget(m_threshold);
    // The 5 seconds are kQuietMs in alertsmonitor.cpp, and the quoted words are a text of
    // chooseAlert(); they have to change together.
    volumeRow->addWidget(new QLabel(tr("아래로 5초 이어지면 \"볼륨 낮음\""), this));
    volumeRow->addStretch(1);
    column->addLayout(volumeRow);

    m_fadeToBlack = new QCheckBox(tr("페이드 투 블랙 경고: FTB가 켜져 있으면 \"페이드 투 블랙\""), this);
    column->addWidget(m_fadeToBlack);
    m_noRecording = new QCheckBox(tr("녹화 안 함 경고: 녹화하고 있지 않으면 \"녹화 안 함\""), this);
    column->addWidget(m_noRecording);

    auto *note = new QLabel(tr("경고는 이 프로그램의 Output 모니터와 MultiView에만 보이고 송출·녹화에는 나가지 않습니다. "
                               "여러 경고가 겹치면 하나씩 보입니다."),
                            this);
    note->setWordWrap(true);
    // The label draws its text in the WindowText role, so the placeholder colour is copied there.
    // This palette is a copy and takes effect only through setPalette().
    QPalette grey = note->palette();
    grey.setColor(QPalette::WindowText, grey.color(QPalette::PlaceholderText));
    note->setPalette(grey);
    column->addWidget(note);
    column->addStretch(1);
}

void AlertsTab::load(const Settings &settings)
{
    m_volume->setChecked(settings.alertsVolume);
    m_threshold->setValue(settings.alertsVolumeDb);
    m_fadeToBlack->setChecked(settings.alertsFadeToBlack);
    m_noRecording->setChecked(settings.alertsNoRecording);
}

void AlertsTab::save(Settings &settings) const
{
    settings.alertsVolume = m_volume->isChecked();
    settings.alertsVolumeDb = m_threshold->value();
    settings.alertsFadeToBlack = m_fadeToBlack->isChecked();
    settings.alertsNoRecording = m_noRecording->isChecked();
}

} // namespace kelm::ui
