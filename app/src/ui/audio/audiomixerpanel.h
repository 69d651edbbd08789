// The sound desk of the main window: one painted widget with a row for the master mix, every
// bus that has an output device, the running recording and every input with sound, each with
// its meter, fader and buttons. It keeps no production state: it reads the engine and changes
// the production only through named engine functions. GUI thread.
#pragma once

#include "ui/audio/mixerrows.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QRegion>
#include <QSet>
#include <QWidget>

#include <array>

class QMenu;
class QScrollBar;

namespace kelm {
class Engine;
struct InputItem;
}

namespace kelm::ui {

class AudioMixerPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int headerHeight = 26;

    explicit AudioMixerPanel(Engine &engine, QWidget *parent = nullptr);

    // Shows only that category's inputs while "audio/hideMixersByCategory" is on; 0 shows all.
    void setCategory(int category);
    int category() const { return m_category; }

    const QList<MixerRow> &rows() const { return m_rows; }
    int columns() const { return m_columns; }
    bool isWide() const { return m_wide; }
    const QRegion &meterRegion() const { return m_meterRegion; }
    QScrollBar *scrollBar() const { return m_scrollBar; }

    // Rows of kinds Master to Input under the point (below the header); null when none.
    const MixerRow *rowAt(const QPoint &point) const;
    MixerRowLayout rowLayout(const MixerRow &row) const;
    QList<QPair<int, QRect>> busButtons(const MixerRow &row) const;
    static QString rowKey(const MixerRow &row);
    QString rowTitle(const MixerRow &row) const;
    double rowVolume(const MixerRow &row) const;
    // Left level, right level and muted flag of the mix the main recording takes its sound from.
    std::array<float, 3> recordingLevels() const;

Q_SIGNALS:
    void notImplemented(const QString &feature);
    void audioEngineRequested();
    void pinClicked();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    enum DragMode : int { NoDrag = 0, MasterFader = 1, InputFader = 2, InputBalance = 3, BusFader = 4, HeadphonesKnob = 5 };

    void rebuildRows();
    // Returns the content height.
    int buildRows(int width, QList<MixerRow> *rows, int *inputsHeaderY) const;
    void placeRows(QList<MixerRow> *rows, int *y, int columns, int columnWidth, bool wide) const;
    quint64 stateSignature() const;
    QList<int> busesWithDevice() const;
    QList<int> busButtonNumbers() const;
    bool showAllBusButtons() const;
    const InputItem *rowInput(const MixerRow &row) const;

    // Painting (audiomixerpanel_paint.cpp).
    void paintHeader(QPainter &painter);
    void paintSectionLine(QPainter &painter, const MixerRow &row);
    void paintRowFrame(QPainter &painter, const MixerRow &row, const MixerRowLayout &layout);
    void paintNameArea(QPainter &painter, const MixerRow &row, const MixerRowLayout &layout);
    void paintRowBody(QPainter &painter, const MixerRow &row, const MixerRowLayout &layout);
    void paintRowMeter(QPainter &painter, const MixerRow &row, const MixerRowLayout &layout);
    void paintMeter(QPainter &painter, const QRect &rect, float left, float right, bool muted, const QString &key);
    QString headerTitle() const;

    // Interaction (audiomixerpanel_mouse.cpp).
    void leftPress(const QPoint &point);
    void rightPress(const QPoint &point);
    void startFaderDrag(const MixerRow &row, const MixerRowLayout &layout, const QPoint &point, int mode);
    void setRowVolume(const MixerRow &row, int volume);
    void dragTo(const QPoint &point);
    void toggleSolo(const QUuid &key);
    QMenu *busMenu(const QUuid &key, int bus);
    QString tooltipAt(const QPoint &point) const;
    void call(const QString &function, const QString &input = QString(), const QString &value = QString());

    Engine &m_engine;
    QScrollBar *m_scrollBar = nullptr;
    QList<MixerRow> m_rows;
    int m_columns = 1;
    bool m_wide = false;
    int m_inputsHeaderY = 0;
    int m_inputRowCount = 0;
    int m_outputRowCount = 0;
    QRegion m_meterRegion;
    quint64 m_signature = 0;
    int m_dragMode = NoDrag;
    QUuid m_dragInput;
    int m_dragBus = 0;
    QRect m_dragTrack;
    int m_grabOffset = 0;
    int m_pressY = 0;
    int m_startValue = 0;
    int m_category = 0;
    QList<int> m_busButtonNumbers{0};
    QSet<QString> m_collapsed;
    QHash<QString, PeakHold> m_peakHolds;
    QElapsedTimer m_clock;
    bool m_rebuilding = false;
};

} // namespace kelm::ui
