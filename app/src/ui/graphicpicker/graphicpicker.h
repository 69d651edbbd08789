// The chooser of a generated graphic: palette buttons with the two colour buttons, category
// tabs and a gallery of thumbnails drawn in the current colours. It keeps its own copy of the
// choice and only reports the operator's changes; its owner runs the engine functions.
// GUI thread.
#pragma once

#include "core/graphicscatalogue.h"

#include <QColor>
#include <QIcon>
#include <QList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class QTabBar;
class QToolButton;

namespace kelm::ui {

// The graphic id and "|" and the palette name when the colours are that built-in palette's;
// else the id, the primary and the secondary colour as #rrggbb, joined by "|".
QString graphicSelectionText(const graphics::Selection &selection);

// The two-colour swatch of a palette, size x size logical pixels (drawn at twice that).
QIcon paletteSwatchIcon(const QColor &primary, const QColor &secondary, int size);
// A 14x14 swatch of one colour with a thin frame.
QIcon colourSwatchIcon(const QColor &colour);

class GraphicPicker : public QWidget
{
    Q_OBJECT

public:
    explicit GraphicPicker(QWidget *parent = nullptr, QSize thumbnailSize = QSize(136, 76));

    // Shows a choice; emits nothing.
    void setSelection(const graphics::Selection &selection);
    graphics::Selection selection() const { return m_selection; }
    // Clears the gallery's selection and current row; emits nothing.
    void clearSelection();
    bool hasSelection() const;

Q_SIGNALS:
    void styleClicked(const QString &style);
    void paletteClicked(const QString &palette);
    void colourPicked(bool secondary, const QColor &colour);
    void changed();
    void activated();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showChoice();
    void filterCategory();
    void chooseStyle(const QString &style);
    void choosePalette(const QString &name);
    void pickColour(bool secondary);
    void renderThumbnails(int budget);
    void renderItem(int row, QSize pixelSize, qreal dpr);

    graphics::Selection m_selection;
    QListWidget *m_gallery = nullptr;
    QTabBar *m_groups = nullptr;
    QList<QToolButton *> m_paletteButtons;
    QPushButton *m_primaryButton = nullptr;
    QPushButton *m_secondaryButton = nullptr;
    QLabel *m_paletteLabel = nullptr;
    QSize m_thumbnailSize;
    QString m_colourKey; // the colour pair the thumbnails are meant to show
    bool m_batchPending = false;
    bool m_updating = false;
};

} // namespace kelm::ui
