#include "ui/settings/diagnosticsdialog.h"

#include "render/compositor.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelm::ui {

QString compositorReport(const Compositor *compositor)
{
    if (!compositor)
        return {};
    const QString device = compositor->stats().device;
    return device.isEmpty() ? compositor->name() : device;
}

DiagnosticsDialog::DiagnosticsDialog(const QString &report, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("진단"));
    auto *text = new QPlainTextEdit(report);
    text->setReadOnly(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(tr("닫기"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *column = new QVBoxLayout(this);
    column->addWidget(text, 1);
    column->addWidget(buttons);
    resize(560, 360);
}

} // namespace kelm::ui
