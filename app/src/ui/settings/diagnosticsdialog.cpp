/*
 * Compares the names of the running processes with a small fixed table and lists the matches, with
 * one more row when the computer runs on battery. Both inputs come through the Probes functions,
 * so the dialog itself does not depend on how they are obtained. One constructor supplies the
 * system's probes and delegates to the other, which builds the widgets and runs the first scan.
 * The scan button repeats that scan and replaces the result.
 */
#include "ui/settings/diagnosticsdialog.h"

#include "platform/systemscan.h"
#include "render/compositor.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kelm::ui {

namespace {

// One row of the constant table. The label and the action are source texts that QT_TRANSLATE_NOOP
// only marks for translation; diagnosticsText looks them up when a row is made.
struct KnownProgram
{
    // Has to be lower case, since findKnownPrograms lowers the running name but not this one.
    const char *processName; // lower case, the whole executable name
    const char *label;
    const char *action;
};

// The programs of the list that run on Linux, under their Linux executable names.
constexpr KnownProgram knownPrograms[] = {
    {"gameoverlayui", QT_TRANSLATE_NOOP("Diagnostics", "Steam 오버레이"),
     QT_TRANSLATE_NOOP("Diagnostics", "Steam을 종료하거나 오버레이를 끄세요")},
    {"steam", QT_TRANSLATE_NOOP("Diagnostics", "Steam"), QT_TRANSLATE_NOOP("Diagnostics", "방송 중에는 Steam을 종료하세요")},
};

// The context "Diagnostics" must equal the one in the table's QT_TRANSLATE_NOOP marks, else the
// lookup finds nothing and returns the source text.
QString diagnosticsText(const char *text)
{
    return QCoreApplication::translate("Diagnostics", text);
}

} // namespace

QString compositorReport(const Compositor *compositor)
{
    if (!compositor)
        return {};
    const QString device = compositor->stats().device;
    return device.isEmpty() ? compositor->name() : device;
}

// Matches whole names, not parts: "steamwebhelper" does not match "steam". The names "Steam",
// "bash", "steam" give a single row whose process is "Steam", the spelling met first, because the
// lowered name is remembered once it is reported.
QList<DiagnosticsRow> findKnownPrograms(const QStringList &processNames)
{
    QList<DiagnosticsRow> rows;
    QStringList reported;
    for (const QString &name : processNames) {
        const QString lower = name.toLower();
        for (const KnownProgram &known : knownPrograms) {
            if (lower != QLatin1String(known.processName) || reported.contains(lower))
                continue;
            reported.append(lower);
            rows.append({diagnosticsText(known.label), name, diagnosticsText(known.action)});
        }
    }
    return rows;
}

// The probes are functions and not values, so a later scan asks the system again.
DiagnosticsDialog::DiagnosticsDialog(const QString &adapterName, QWidget *parent)
    : DiagnosticsDialog(adapterName, Probes{[] { return platform::runningProcessNames(); },
                                            [] { return platform::onBatteryPower(); }},
                        parent)
{
}

DiagnosticsDialog::DiagnosticsDialog(const QString &adapterName, Probes probes, QWidget *parent)
    : QDialog(parent)
    , m_probes(std::move(probes))
{
    setObjectName(QStringLiteral("diagnosticsDialog"));
    setWindowTitle(tr("진단"));
    resize(760, 380);
    auto *column = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("그래픽·오디오 경로에 끼어들어 렌더 시간 급증·깜빡임·프레임 드롭을 일으키는 것으로 알려진 "
                                "프로그램을 찾습니다. 아무것도 바꾸지 않고 보고만 합니다.\n그래픽 어댑터: %1")
                                 .arg(adapterName.isEmpty() ? tr("(알 수 없음)") : adapterName),
                             this);
    intro->setObjectName(QStringLiteral("diagnosticsIntro"));
    intro->setWordWrap(true);
    column->addWidget(intro);

    resultTable = new QTableWidget(0, 3, this);
    resultTable->setObjectName(QStringLiteral("diagnosticsTable"));
    resultTable->setHorizontalHeaderLabels({tr("프로그램"), tr("프로세스"), tr("조치")});
    resultTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The first two columns fit their contents, and the action text takes the width that is left.
    resultTable->horizontalHeader()->setStretchLastSection(true);
    resultTable->verticalHeader()->hide();
    resultTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column->addWidget(resultTable, 1);

    auto *row = new QHBoxLayout;
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("diagnosticsStatus"));
    row->addWidget(statusLabel, 1);
    auto *scan = new QPushButton(tr("검사"), this);
    scan->setObjectName(QStringLiteral("diagnosticsScan"));
    scan->setDefault(true);
    row->addWidget(scan);
    auto *close = new QPushButton(tr("닫기"), this);
    row->addWidget(close);
    column->addLayout(row);
    connect(scan, &QPushButton::clicked, this, &DiagnosticsDialog::runScan);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Comes last because runScan writes to the table and the status label, which must exist by
    // then.
    runScan();
}

void DiagnosticsDialog::runScan()
{
    // Calling an empty std::function throws, so both probes are tested first. Without processNames
    // no program is found; without onBattery the battery row is left out.
    QList<DiagnosticsRow> rows = findKnownPrograms(m_probes.processNames ? m_probes.processNames() : QStringList());
    if (m_probes.onBattery && m_probes.onBattery())
        rows.append({tr("배터리 전원"), QStringLiteral("-"), tr("전원 어댑터를 연결하세요 (배터리로는 GPU·CPU 성능이 제한됨)")});
    // Sets the row count to the new result, dropping surplus rows of the previous scan. In the
    // rows that stay, setItem deletes the item it replaces, so nothing old remains.
    resultTable->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        resultTable->setItem(r, 0, new QTableWidgetItem(rows.at(r).program));
        resultTable->setItem(r, 1, new QTableWidgetItem(rows.at(r).process));
        resultTable->setItem(r, 2, new QTableWidgetItem(rows.at(r).action));
    }
    // The number includes the battery row: Steam running on a computer on battery counts as 2.
    statusLabel->setText(rows.isEmpty() ? tr("문제가 될 프로그램을 찾지 못했습니다.")
                                        : tr("%1개 항목을 찾았습니다.").arg(rows.size()));
}

} // namespace kelm::ui
