// The footer's lock button: the operator lock that guards closing, input removal, preset
// opening and stopping the recording.
#include "ui/mainwindow.h"

#include "ui/main/footerbar.h"
#include "ui/main/panelbutton.h"
#include "ui/operatorlock.h"

namespace kelm::ui {

namespace {

const QColor kLockedColour(238, 136, 14);

} // namespace

void MainWindow::toggleOperatorLock()
{
    operatorLocked = !operatorLocked;
    PanelButton *button = m_footerBar->lockButton;
    button->setBackgroundColour(operatorLocked ? kLockedColour : QColor());
    button->setToolTip(operatorLocked ? tr("잠금 해제")
                                      : tr("잠금: 닫기·입력 닫기·프리셋 열기/마지막·녹화 정지 잠금"));
    showStatusMessage(operatorLocked ? tr("잠금: 닫기·입력 닫기·프리셋 열기·녹화 정지를 막습니다")
                                     : tr("잠금을 풀었습니다"),
                      4000);
}

} // namespace kelm::ui
