/*
 * The window borrows a panel rather than building one: adoptPanel stretches it over the whole
 * client area, and releasePanel lets go of it. While a panel is held, closing or minimising is
 * answered with dockRequested instead, and hiding is left to releasePanel.
 */
#include "ui/window/mixerwindow.h"

#include "ui/window/windowmemory.h"

#include <QCloseEvent>
#include <QTimer>

namespace kelm::ui {

MixerWindow::MixerWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("오디오 믹서"));
    setAutoFillBackground(true);
    windowmemory::setWindowKey(this, QStringLiteral("MixerWindow"));
}

void MixerWindow::adoptPanel(QWidget *panel, const QSize &size)
{
    m_panel = panel;
    if (panel) {
        panel->setParent(this);
        panel->setGeometry(rect());
        panel->show();
    }
    if (!isVisible() && size.isValid())
        resize(size);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void MixerWindow::releasePanel()
{
    // Without a panel, a later close or minimise takes Qt's default course instead of asking to
    // dock.
    m_panel = nullptr;
    hide();
}

void MixerWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_panel)
        m_panel->setGeometry(rect());
}

void MixerWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && m_panel) {
        // Put off to the event loop so that the window state is not changed again from inside the
        // handler of that same change.
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            Q_EMIT dockRequested();
        });
    }
}

void MixerWindow::closeEvent(QCloseEvent *event)
{
    if (m_panel) {
        event->ignore();
        Q_EMIT dockRequested();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace kelm::ui
