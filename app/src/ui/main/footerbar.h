// The strip along the bottom of the main window: add input, the five output buttons (recording,
// external output, streaming, multi-corder, play list), overlay, the tools, statistics, shortcuts
// and snapshot icons and the lock. It only shows state: the main window and the output controller
// connect what the buttons do. GUI thread.
#pragma once

#include "ui/main/panelbutton.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace kelm::ui {

// The footer's button for one kind of output. While its owner gives it a background colour it
// shows a status dot, its label and a short status text, and its tool tip gains a detail line.
class OutputButton : public PanelButton
{
    Q_OBJECT

public:
    OutputButton(const QString &label, const QString &toolTip, const QString &arrowToolTip,
                 const QStringList &reserveTexts, int minimumWidth, QWidget *parent = nullptr);

    void setStatus(const QString &statusText, const QString &detail);
    // The background while the output is active (invalid: inactive), with the tool tip to match.
    void setActiveColour(const QColor &colour);
    QString statusText() const { return m_statusText; }
    QString detail() const { return m_detail; }
    void setBaseToolTip(const QString &text);
    QString baseToolTip() const { return m_toolTip; }
    // The width the footer gives it: room for the label and the widest reserve text.
    int footerWidth() const;

    QString arrowToolTip;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void updateToolTip();

    QString m_toolTip;
    QString m_statusText;
    QString m_detail;
    QStringList m_reserveTexts;
    int m_minimumWidth;
};

class FooterBar : public QWidget
{
    Q_OBJECT

public:
    explicit FooterBar(QWidget *parent = nullptr);

    // Only the add-input and lock buttons stay in basic mode.
    void setBasicMode(bool basic);
    // status: elapsed time, frames per second and dropped frames separated by blanks; or a
    // ready detail line. Called twice a second; repaints only on a change.
    void setRecordingStatus(bool recording, const QString &status, const QString &detail);
    // An invalid colour: no stream on air. The text tells the live count or "연결 중".
    void setStreamingStatus(const QColor &colour, int liveCount);
    void setMultiCorderActive(bool on);
    void setExternalActive(bool on);

    PanelButton *addButton = nullptr;
    OutputButton *recordButton = nullptr;
    OutputButton *externalButton = nullptr;
    OutputButton *streamButton = nullptr;
    OutputButton *multiCorderButton = nullptr;
    OutputButton *playListButton = nullptr;
    PanelButton *overlayButton = nullptr;
    PanelButton *toolsButton = nullptr;
    PanelButton *statisticsButton = nullptr;
    PanelButton *shortcutsButton = nullptr;
    PanelButton *snapshotButton = nullptr;
    PanelButton *lockButton = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PanelButton *makeIconButton(const QString &objectName, int glyph, const QString &toolTip);
    OutputButton *makeOutputButton(const QString &objectName, const QString &label, const QString &toolTip,
                                   const QString &arrowToolTip, const QStringList &reserve, int minimumWidth);
    void relayout();

    QList<QWidget *> m_outputGroup;
    bool m_basic = false;
    bool m_recording = false;
    QString m_recordingStatus;
    QString m_recordingDetail;
    QRect m_labelRect;
    int m_separatorX = 0;
};

} // namespace kelm::ui
