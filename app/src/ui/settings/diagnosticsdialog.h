// A report of the renderer for a support request, read-only and selectable. GUI thread.
#pragma once

#include <QDialog>

namespace kelm {
class Compositor;
}

namespace kelm::ui {

// The compositor's own report (its device), else its name; empty without a compositor.
QString compositorReport(const Compositor *compositor);

class DiagnosticsDialog : public QDialog
{
    Q_OBJECT

public:
    DiagnosticsDialog(const QString &report, QWidget *parent = nullptr);
};

} // namespace kelm::ui
