// The 24-pixel strip above the input tiles: one chip per input category in chip order, the search
// button with the current title search, and the instant-replay tab when asked for. A chip click
// selects a category, a tile dropped on a chip files its input there, a renamable chip is renamed
// in place, and dragging the empty strip resizes the area above. Owns no input data. GUI thread.
#pragma once

#include <QRect>
#include <QUuid>
#include <QWidget>

class QLineEdit;

namespace kelm::ui {

class CategoryBar : public QWidget
{
    Q_OBJECT

public:
    explicit CategoryBar(QWidget *parent = nullptr);

    // Emits categorySelected also when the category was current already; ignores other numbers.
    void selectCategory(int category);
    void setSearchText(const QString &text);
    QString searchText() const { return m_searchText; }
    void setReplayTab(bool shown, bool active);
    int currentCategory() const { return m_current; }
    int editingCategory() const { return m_editing; }
    int dropCategory() const { return m_drop; }

    int chipWidth() const;
    QRect chipRect(int position) const; // position in the chip order
    QRect chipRectOf(int category) const;
    QRect searchButtonRect() const;
    QRect replayTabRect() const;
    int chipAt(const QPoint &point) const; // the category, -1 outside the chips

    void startRename(int category);
    void finishRename();
    void showChipMenu(int category, const QPoint &globalPosition);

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
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    int rightLimit() const;
    void paintChip(class QPainter &painter, int position);
    void cancelRename();
    void setNames(const QStringList &names);

    int m_current = 0;
    int m_hover = -1;
    int m_focusPosition = 0;
    int m_drop = -1;
    int m_editing = -1;
    QLineEdit *m_editor = nullptr;
    QString m_searchText;
    bool m_replayShown = false;
    bool m_replayActive = false;
    bool m_resizing = false;
    int m_lastY = 0;
};

} // namespace kelm::ui
