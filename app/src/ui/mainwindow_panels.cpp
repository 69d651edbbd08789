// The right-hand column of the main window: the audio mixer (docked or floating) or the
// instant-replay panel.
#include "ui/mainwindow.h"

#include "ui/audio/audiomixerpanel.h"
#include "ui/inputbar/categorybar.h"
#include "ui/window/mixerwindow.h"

namespace kelm::ui {

// Switches the right-hand column between docked mixer, floating mixer and replay panel. Three
// flags hold the state: m_mixerVisible for the column, m_mixerDetached for the floating window and
// m_replayPanelShown for replay. The methods change the flags first and then call relayout(),
// which derives visibility and geometry from them. The mixer panel is a single widget that moves
// between the central widget and the mixer window.
void MainWindow::setMixerDetached(bool detach)
{
    if (detach == m_mixerDetached)
        return;
    if (detach) {
        if (!m_mixerWindow) {
            m_mixerWindow = new MixerWindow(this);
            m_mixerWindow->setObjectName(QStringLiteral("mixerWindow"));
            connect(m_mixerWindow, &MixerWindow::dockRequested, this, [this] { setMixerDetached(false); });
        }
        m_mixerVisible = true;
        m_mixerDetached = true;
        // Takes over the docked size but at least 300 x 400: a panel of 220 x 350 opens at 300 x
        // 400.
        m_mixerWindow->adoptPanel(m_mixerPanel,
                                  QSize(std::max(m_mixerWidth, 300), std::max(m_mixerPanel->height(), 400)));
        relayout();
        return;
    }
    m_mixerDetached = false;
    if (m_mixerWindow)
        m_mixerWindow->releasePanel();
    m_mixerPanel->setParent(m_centralWidget);
    // Changing a widget's parent hides it, so it has to be shown again; it also lands on top of
    // its siblings, hence the raise of the handle next.
    m_mixerPanel->show();
    m_mixerHandle->raise();
    relayout();
}

void MainWindow::toggleAudioMixer()
{
    if (!m_replayPanelShown) {
        // A floating mixer is brought to the front, not toggled off.
        if (m_mixerDetached && m_mixerWindow) {
            m_mixerWindow->showNormal();
            m_mixerWindow->raise();
            m_mixerWindow->activateWindow();
            return;
        }
        m_mixerVisible = !m_mixerVisible;
        relayout();
        return;
    }
    // While replay is selected, the button switches to the mixer instead of hiding the column.
    m_replayPanelShown = false;
    m_mixerVisible = true;
    m_categoryBar->setReplayTab(replayAvailable(), false);
    relayout();
    if (m_mixerDetached && m_mixerWindow) {
        m_mixerWindow->showNormal();
        m_mixerWindow->raise();
    }
}

void MainWindow::toggleReplayPanel()
{
    if (!replayAvailable())
        return;
    // A replay panel hidden only because the whole column was hidden comes back.
    m_replayPanelShown = !(m_replayPanelShown && m_mixerVisible);
    // Set only after the toggle above has read the old value: replay selected in a hidden column
    // gives !(true && false), so it is shown.
    m_mixerVisible = true;
    m_categoryBar->setReplayTab(true, m_replayPanelShown && m_mixerVisible);
    relayout();
}

void MainWindow::updateReplayAvailability()
{
    const bool available = replayAvailable();
    // When the replay input disappears, the column falls back to the docked mixer, or closes if
    // the mixer floats.
    if (!available && m_replayPanelShown) {
        m_replayPanelShown = false;
        relayout();
    }
    m_categoryBar->setReplayTab(available, m_replayPanelShown && m_mixerVisible);
}

} // namespace kelm::ui
