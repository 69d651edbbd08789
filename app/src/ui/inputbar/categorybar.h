// The strip between the monitors and the input bar: the category tabs (all inputs, then 1 to 6),
// the instant-replay tab, the search button with the active search text, and the handle that
// resizes the monitors when dragged up or down. GUI thread.
#pragma once

#include <QList>
#include <QRect>
#include <QUuid>
#include <QWidget>

namespace kelm::ui {

class CategoryBar : public QWidget
{
    Q_OBJECT

public:
    explicit CategoryBar(QWidget *parent = nullptr);

    void setSearchText(const QString &text);
    QString searchText() const { return m_searchText; }
    void setReplayTab(bool shown, bool active);
    int currentCategory() const { return m_current; }

    // Tab rectangles: index 0 all inputs, 1-6 the categories; then the replay tab (when shown)
    // and the search button.
    QRect tabRect(int index) const;
    QRect replayTabRect() const;
    QRect searchRect() const;

Q_SIGNALS:
    void categorySelected(int index);
    void searchRequested();
    void replayTabClicked();
    void resizeDragged(int dy);
    void resizeDragFinished();
    void inputDroppedOnCategory(const QUuid &key, int category);
    void categoryNamesChanged(const QStringList &names);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    int categoryAt(const QPoint &point) const; // -1 outside the tabs

    int m_current = 0;
    QString m_searchText;
    bool m_replayShown = false;
    bool m_replayActive = false;
    bool m_dragging = false;
    int m_lastY = 0;
};

} // namespace kelm::ui
