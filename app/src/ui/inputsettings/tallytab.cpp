/*
 * Fills two combo boxes with the serial ports and light numbers and sends a changed choice to the
 * engine as one input property. Engine changes to the input and status changes of the tally
 * manager both lead to refresh(), which rebuilds the port list and selects the stored binding.
 * While it does so m_loading makes sendProperty() return early, so a reload is not mistaken for a
 * choice by the user.
 */
#include "ui/inputsettings/tallytab.h"

#include "control/controlhub.h"
#include "control/tallymanager.h"
#include "core/engine.h"
#include "ui/callenginefunction.h"
#include "ui/enginewatch.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kelm::ui {

// The bold tags make QLabel read the text as HTML, so an unescaped "<" in a title could be taken
// as the start of a tag.
QLabel *sectionLabel(const QString &title, QWidget *parent)
{
    return new QLabel(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()), parent);
}

TallyTab::TallyTab(Engine *engine, const QUuid &inputKey, QWidget *parent)
    : QWidget(parent), m_engine(engine), m_key(inputKey)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 12, 20, 12);
    layout->addWidget(sectionLabel(tr("아두이노 탈리 조명"), this));

    auto *form = new QFormLayout;
    form->setContentsMargins(30, 8, 0, 8);
    m_port = new QComboBox(this);
    m_port->setFixedWidth(272);
    m_number = new QComboBox(this);
    m_number->setFixedWidth(272);
    for (int n = 1; n <= 16; ++n)
        m_number->addItem(QString::number(n), n);
    m_status = new QLabel(this);
    m_status->setStyleSheet(QStringLiteral("color: #1530c8; font-weight: bold;"));
    form->addRow(tr("COM 포트"), m_port);
    form->addRow(tr("탈리 번호"), m_number);
    form->addRow(tr("상태"), m_status);
    layout->addLayout(form);
    layout->addSpacing(12);
    layout->addWidget(sectionLabel(tr("기타 탈리 조명"), this));
    layout->addWidget(new QLabel(tr("웹 탈리와 다른 탈리 조명 방식은 설정 > 탈리 조명 탭을 보세요."), this));
    layout->addStretch();

    connect(m_port, &QComboBox::currentIndexChanged, this, &TallyTab::applyPort);
    connect(m_number, &QComboBox::currentIndexChanged, this, &TallyTab::applyNumber);
    (new EngineWatch(*m_engine, this, EngineWatch::InputChanges, [this] { refresh(); }))->followInput(m_key);
    // Without a hub the page still works, and refresh() shows "Disabled" as the status.
    if (control::ControlHub *hub = control::ControlHub::instance())
        connect(hub->tally(), &control::TallyManager::statusChanged, this, &TallyTab::refresh);
    refresh();
}

TallyTab::~TallyTab() = default;

void TallyTab::refresh()
{
    const InputItem *input = m_engine->findInput(m_key);
    if (!input)
        return;
    // Clearing, filling and selecting below emit currentIndexChanged, which would otherwise send
    // "TallyPort" with passing values.
    m_loading = true;
    m_port->clear();
    m_port->addItem(tr("None"), QString());
    for (const QString &name : control::TallyManager::availablePorts())
        m_port->addItem(name, name);
    const QString stored = input->tallyComPort;
    // A stored port that is not present gets its own entry so that it stays selected. With "COM7"
    // stored and only COM1 and COM3 found, the list ends with COM7 marked as not connected.
    if (!stored.isEmpty() && m_port->findData(stored) < 0)
        m_port->addItem(tr("%1 (연결 안 됨)").arg(stored), stored);
    const int portIndex = m_port->findData(stored);
    m_port->setCurrentIndex(portIndex < 0 ? 0 : portIndex);
    // A stored number outside the list shows the first entry, 1, without changing the input.
    const int numberIndex = m_number->findData(input->tallyNumber);
    m_number->setCurrentIndex(numberIndex < 0 ? 0 : numberIndex);
    control::ControlHub *hub = control::ControlHub::instance();
    m_status->setText(hub ? hub->tally()->statusText(m_key) : QStringLiteral("Disabled"));
    m_loading = false;
}

void TallyTab::applyPort()
{
    // The "None" entry carries an empty string, so choosing it sends "TallyPort," with nothing
    // after the comma.
    sendProperty(QStringLiteral("TallyPort,%1").arg(m_port->currentData().toString()));
}

void TallyTab::applyNumber()
{
    sendProperty(QStringLiteral("TallyNumber,%1").arg(m_number->currentData().toInt()));
}

void TallyTab::sendProperty(const QString &value)
{
    if (m_loading)
        return;
    callEngineFunction(*m_engine, QStringLiteral("SetInputControlProperty"),
                       m_key.toString(QUuid::WithoutBraces), value);
}

} // namespace kelm::ui
