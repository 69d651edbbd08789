/*
 * Builds a small form whose two play buttons run the same path with different engine function
 * names, passing the typed text on unchanged and letting the engine's answer decide whether the
 * dialog closes.
 */
#include "ui/replay/replayplaybyiddialog.h"

#include "core/functionresult.h"
#include "ui/callenginefunction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelm::replay {

ReplayPlayByIdDialog::ReplayPlayByIdDialog(Engine &engine, QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
{
    setWindowTitle(tr("ID로 재생"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("재생할 이벤트 ID (쉼표나 공백으로 구분)"), this));
    m_ids = new QLineEdit(this);
    m_ids->setObjectName(QStringLiteral("replayPlayByIdText"));
    m_ids->setPlaceholderText(tr("예: 0001, 0004, 0007"));
    layout->addWidget(m_ids);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("replayPlayByIdStatus"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // Created right after the ID field and status line, so it is the first button in the focus
    // order and Enter in the field triggers it, as Qt makes a dialog's buttons automatic defaults.
    m_play = new QPushButton(tr("재생"), this);
    m_playToOutput = new QPushButton(tr("출력으로 재생"), this);
    auto *close = new QPushButton(tr("닫기"), this);
    for (QPushButton *button : {m_play, m_playToOutput, close})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    connect(m_play, &QPushButton::clicked, this, [this] { play(QStringLiteral("ReplayPlayEventsByID")); });
    connect(m_playToOutput, &QPushButton::clicked, this,
            [this] { play(QStringLiteral("ReplayPlayEventsByIDToOutput")); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

ReplayPlayByIdDialog::~ReplayPlayByIdDialog() = default;

void ReplayPlayByIdDialog::play(const QString &function)
{
    // The text is not checked here, so an empty field is sent as well and the engine decides.
    const FunctionResult result = ui::callEngineFunction(m_engine, function, QString(), m_ids->text());
    if (!result.ok) {
        m_status->setText(result.message);
        return;
    }
    // A message left by an earlier refused try is removed before closing.
    m_status->clear();
    accept();
}

} // namespace kelm::replay
