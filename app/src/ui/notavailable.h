// The one answer the operator gets for a control whose feature this version of the program does
// not have: a plain statement, shown as a tool tip, a status message or a page text. GUI thread.
#pragma once

#include <QString>

class QAction;
class QWidget;

namespace kelm::ui {

// "이 버전에서는 사용할 수 없습니다", translated in the context "NotAvailable".
QString notAvailableText();
// The same statement about a named feature: "%1: 이 버전에서는 사용할 수 없습니다".
QString notAvailableText(const QString &feature);

// Disables the entry or control and gives it the statement as its tool tip (about feature when
// it is not empty). A menu holding such an entry must show tool tips to let the operator read it.
void markNotAvailable(QAction *action, const QString &feature = QString());
void markNotAvailable(QWidget *widget, const QString &feature = QString());

} // namespace kelm::ui
