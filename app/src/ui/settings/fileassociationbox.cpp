/*
 * Shows which program opens ".vask" files and lets the user change that for the running copy. The
 * box keeps no copy of the association: refresh asks the platform functions and derives the text
 * and the visible button from their answers. Both button actions change the association through
 * the platform layer and then call refresh, after a failure too, so the display follows the system
 * and not the attempt.
 */
#include "ui/settings/fileassociationbox.h"

#include "platform/presetassociation.h"
#include "ui/settings/decoderssettingspage.h"
#include "ui/uilog.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelm::ui {

FileAssociationBox::FileAssociationBox(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("fileAssociationBox"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_state = makeDarkNoteLabel(QString(), this);
    m_state->setObjectName(QStringLiteral("fileAssociationState"));
    // Lets the user select and copy the path or command shown in the text.
    m_state->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_state);
    auto *row = new QHBoxLayout;
    m_register = new QPushButton(tr("이 PC에서 .vask 파일을 VASK로 열기"), this);
    m_register->setObjectName(QStringLiteral("registerVask"));
    m_register->setToolTip(tr("이 사용자에게만 등록합니다. 설치하지 않은 이 복사본이 .vask 파일을 엽니다."));
    m_unregister = new QPushButton(tr("연결 해제"), this);
    m_unregister->setObjectName(QStringLiteral("unregisterVask"));
    row->addWidget(m_register);
    row->addWidget(m_unregister);
    row->addStretch();
    column->addLayout(row);
    connect(m_register, &QPushButton::clicked, this, [this] { registerThisCopy(); });
    connect(m_unregister, &QPushButton::clicked, this, [this] { unregisterThisCopy(); });
    // Needs the label and both buttons, so it runs at the end of the constructor.
    refresh();
}

// Picks one of three texts: this copy opens the files, no open command exists, or another command
// does. The association with this copy is tested first, so the command matters only when that test
// fails.
void FileAssociationBox::refresh()
{
    // The path of the running executable identifies this copy. Registering and unregistering pass
    // the same path, so the check asks about the very program they act on.
    const QString program = QCoreApplication::applicationFilePath();
    const bool associated = platform::isPresetAssociatedWith(program);
    const QString command = platform::presetOpenCommand();
    QString text;
    if (associated)
        text = tr("이 PC에서 .vask 파일은 이 VASK(%1)로 열립니다.").arg(QDir::toNativeSeparators(program));
    else if (command.isEmpty())
        text = tr("설치하지 않은 복사본이라 .vask 파일이 아직 VASK와 연결되어 있지 않습니다. 설치한 VASK는 설치 프로그램이 "
                  "연결합니다.");
    else
        text = tr("설치하지 않은 복사본입니다. 지금 .vask 파일은 다른 곳의 프로그램으로 열립니다: %1").arg(command);
    // Independent of the three cases above, so this line can follow any of them, even the one
    // saying that this copy opens the files. An empty id or the program's own id adds nothing.
    const QString choice = platform::presetUserChoiceProgId();
    if (!choice.isEmpty() && choice != QLatin1String(platform::presetDesktopId))
        text += QLatin1Char('\n')
                + tr("파일 관리자에서 .vask 파일을 다른 앱으로 항상 열도록 골라 두었습니다. 파일을 오른쪽 클릭 > 다른 "
                     "프로그램으로 열기에서 VASK를 고르세요.");
    m_state->setText(text);
    // The two conditions are opposites, so one button is shown and the other hidden.
    m_register->setVisible(!associated);
    m_unregister->setVisible(associated);
}

// The error text is filled in by the platform call and goes both to the log and to the user. The
// message box blocks until it is closed, and the display is refreshed after that.
void FileAssociationBox::registerThisCopy()
{
    const QString program = QCoreApplication::applicationFilePath();
    QString error;
    if (platform::registerPresetAssociation(program, tr("VASK 프리셋"), &error)) {
        qCInfo(lcUi, "File association: .vask registered for this user to %s",
               QDir::toNativeSeparators(program).toLocal8Bit().constData());
    } else {
        // The text is passed as an argument to "%s", so a percent sign in it is not read as a
        // format.
        qCWarning(lcUi, "File association: %s", qUtf8Printable(error));
        QMessageBox::warning(this, tr("파일 연결"), tr(".vask 파일을 연결하지 못했습니다: %1").arg(error));
    }
    refresh();
}

// Passes this copy's path along, so the platform call knows whose association is to be removed.
void FileAssociationBox::unregisterThisCopy()
{
    QString error;
    if (platform::unregisterPresetAssociation(QCoreApplication::applicationFilePath(), &error)) {
        qCInfo(lcUi, "File association: .vask registration of this copy removed");
    } else {
        qCWarning(lcUi, "File association: %s", qUtf8Printable(error));
        QMessageBox::warning(this, tr("파일 연결"), tr(".vask 파일 연결을 해제하지 못했습니다: %1").arg(error));
    }
    refresh();
}

} // namespace kelm::ui
