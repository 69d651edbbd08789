// Looks for running programs known to hook into the graphics or sound path and to cause
// render-time spikes, flicker or dropped frames, and warns when the computer runs on battery.
// It only reports: it stops nothing and changes nothing. Modeless; GUI thread.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QTableWidget;

namespace kelm {
class Compositor;
}

namespace kelm::ui {

// The compositor's own report (its device), else its name; empty without a compositor.
QString compositorReport(const Compositor *compositor);

struct DiagnosticsRow
{
    QString program; // translated
    QString process; // as the system reports it
    QString action;  // translated
};

// One row per known program among the process names, in the order they were found; a name seen
// twice gives one row.
QList<DiagnosticsRow> findKnownPrograms(const QStringList &processNames);

class DiagnosticsDialog : public QDialog
{
    Q_OBJECT

public:
    // What a scan looks at; the system's by default.
    struct Probes
    {
        std::function<QStringList()> processNames;
        std::function<bool()> onBattery;
    };

    explicit DiagnosticsDialog(const QString &adapterName, QWidget *parent = nullptr);
    DiagnosticsDialog(const QString &adapterName, Probes probes, QWidget *parent = nullptr);

    void runScan();

private:
    Probes m_probes;
    QTableWidget *resultTable = nullptr;
    QLabel *statusLabel = nullptr;
};

} // namespace kelm::ui
