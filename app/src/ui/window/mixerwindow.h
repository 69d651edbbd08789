// The floating window that holds the audio mixer panel while it is undocked; closing or
// minimising it asks the main window to dock the panel again. GUI thread.
#pragma once

#include <QPointer>
#include <QWidget>

namespace kelm::ui {

class MixerWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MixerWindow(QWidget *parent = nullptr);

    // Takes the panel as child and shows the window; an invisible window first takes `size`.
    void adoptPanel(QWidget *panel, const QSize &size);
    // Forgets the panel (the caller re-parents it) and hides the window.
    void releasePanel();
    QWidget *panel() const { return m_panel; }

Q_SIGNALS:
    void dockRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<QWidget> m_panel;
};

} // namespace kelm::ui
