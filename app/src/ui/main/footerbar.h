// The strip along the bottom of the main window: add input, recording, external output,
// streaming, multi-corder, play list and overlay buttons on the left, the tools menu, statistics,
// shortcuts, snapshot and lock icons on the right. The main window connects what they do.
// GUI thread.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

namespace kelm::ui {

class PanelButton;

class FooterBar : public QWidget
{
    Q_OBJECT

public:
    explicit FooterBar(QWidget *parent = nullptr);

    // Hides the buttons that basic mode drops (external output, multi-corder, play list, tools,
    // statistics and shortcuts).
    void setBasicMode(bool basic);
    // Red record button while recording; the tooltip from "main · fps · drops" fields.
    void setRecording(bool recording, const QString &text, const QString &detail);

    PanelButton *addButton = nullptr;
    PanelButton *recordButton = nullptr;
    PanelButton *externalButton = nullptr;
    PanelButton *streamButton = nullptr;
    PanelButton *multiCorderButton = nullptr;
    PanelButton *playListButton = nullptr;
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
    PanelButton *makeButton(const QString &objectName, const QString &text, int glyph, const QString &toolTip);
    void relayout();

    QList<PanelButton *> m_leftButtons;
    QList<PanelButton *> m_rightButtons;
    bool m_basic = false;
    bool m_recording = false;
    QString m_recordingText;
    QString m_recordingDetail;
};

} // namespace kelm::ui
