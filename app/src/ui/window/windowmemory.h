// Window placement: windows with a placement key get their last geometry back at their first
// show and store it at every hide, under "windows/" followed by the key. GUI thread.
#pragma once

#include <QString>

class QObject;
class QWidget;

namespace kelm::ui::windowmemory {

// Creates and installs the application-wide filter once; needs an application object.
void install();
// The placement key: "kelmWindowKey" when set, else the bare class name of a non-modal dialog
// of the program's own classes; empty for everything else.
QString windowKey(const QObject *object);
void setWindowKey(QWidget *widget, const QString &key);

} // namespace kelm::ui::windowmemory
