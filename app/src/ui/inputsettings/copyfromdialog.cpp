/*
 * Lets the user choose a source input and groups of settings, and sends them as a single
 * CopyInputSettings call for the target input. runCopyFromDialog() runs the dialog modally, and
 * the source list is filled once, from the engine's state when the dialog is built. OK leads to
 * copySelected(), which closes the window even when nothing was chosen to copy.
 */
#include "ui/inputsettings/copyfromdialog.h"

#include "core/engine.h"
#include "ui/callenginefunction.h"
#include "ui/theme/lightpane.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelm::ui {

CopyFromDialog::CopyFromDialog(Engine &engine, const QUuid &inputKey, QWidget *parent)
    : QDialog(parent), m_engine(engine), m_inputKey(inputKey)
{
    setWindowTitle(tr("다른 입력에서 입력 설정 복사"));
    applyLightPane(this);
    // setStyleSheet() replaces the whole sheet, so the background rule is appended to what is set
    // after applyLightPane().
    setStyleSheet(styleSheet() + QStringLiteral("QDialog { background: %1; }").arg(QColor(243, 244, 246).name()));

    m_source = new QComboBox(this);
    m_source->setObjectName(QStringLiteral("copySource"));
    m_source->setMinimumWidth(260);
    // The first item becomes the current one and carries an empty key, so pressing OK without
    // choosing a source copies nothing.
    m_source->addItem(tr("없음"), QString());
    int number = 0;
    for (const InputItem &input : engine.state().inputs) {
        // The target input is counted although it is not listed, so the numbers remain positions
        // in the engine's list. If the target is the second of three inputs, the list offers 1 and
        // 3.
        ++number;
        if (input.key != inputKey)
            m_source->addItem(QStringLiteral("%1 %2").arg(number).arg(input.title),
                              input.key.toString(QUuid::WithoutBraces));
    }
    m_layers = new QCheckBox(tr("레이어"), this);
    m_layers->setObjectName(QStringLiteral("copyLayers"));
    m_layers->setChecked(true);
    m_colour = new QCheckBox(tr("색 조정, 키, 색 보정"), this);
    m_colour->setObjectName(QStringLiteral("copyColour"));
    m_effects = new QCheckBox(tr("효과"), this);
    m_effects->setObjectName(QStringLiteral("copyEffects"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("확인"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("취소"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CopyFromDialog::copySelected);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *sourceRow = new QHBoxLayout;
    sourceRow->addWidget(new QLabel(tr("원본"), this));
    sourceRow->addWidget(m_source, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(sourceRow);
    layout->addWidget(m_layers);
    layout->addWidget(m_colour);
    layout->addWidget(m_effects);
    layout->addWidget(buttons);
}

void CopyFromDialog::copySelected()
{
    // The value sent is the source key, a comma, and the groups joined by bars, for example
    // "<key>,Layers|Effects".
    const QString source = m_source->currentData().toString();
    QStringList groups;
    if (m_layers->isChecked())
        groups << QStringLiteral("Layers");
    if (m_colour->isChecked())
        groups << QStringLiteral("Colour");
    if (m_effects->isChecked())
        groups << QStringLiteral("Effects");
    // A refused copy (the source left meanwhile) leaves the input as it was; the engine's
    // failed-function notice tells the operator.
    if (!source.isEmpty() && !groups.isEmpty())
        callEngineFunction(m_engine, QStringLiteral("CopyInputSettings"), m_inputKey.toString(QUuid::WithoutBraces),
                           source + QLatin1Char(',') + groups.join(QLatin1Char('|')));
    accept();
}

void runCopyFromDialog(Engine &engine, const QUuid &inputKey, QWidget *parent)
{
    CopyFromDialog dialog(engine, inputKey, parent);
    dialog.exec();
}

} // namespace kelm::ui
