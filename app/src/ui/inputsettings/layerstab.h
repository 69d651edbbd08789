// The layers page of the input settings window: which inputs the ten layer slots show (chosen
// in a list or dropped from the input bar), whether each is on, their order (a layer number
// dragged onto another), a gallery of templates that arranges them, export and import of their
// positions as files, pixel coordinates of the selected layer and the layer designer over the
// window's live preview. Every change is a named engine function on the page's input.
// GUI thread.
#pragma once

#include "core/layerposition.h"
#include "ui/inputsettings/videotab.h"

#include <QPixmap>
#include <QPointer>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMimeData;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace kelm {
struct LayerTemplate;
}

namespace kelm::ui {

class LayerDesigner;
class LayoutLayersPanel;

class LayersTab : public VideoTab
{
    Q_OBJECT

public:
    // preview: the window's live preview, host of the layer designer; null makes no designer.
    LayersTab(Engine *engine, const QUuid &inputKey, QWidget *preview, QWidget *parent = nullptr);
    ~LayersTab() override;

    void refresh() override;
    QUuid key() const { return inputKey; }
    int selectedLayer() const { return m_selectedLayer; }
    // Selects layer n (0 for none), reloads and repaints the designer.
    void setSelectedLayer(int n);
    // The height the window gives this page in its resizable split; also the page's size hint.
    int preferredHeight() const;
    QSize sizeHint() const override;
    LayerDesigner *designer() const;

    // The gallery (layergallery.cpp).
    void fillTemplateGallery();
    void applyTemplate(int row);
    int galleryColumns() const { return m_galleryColumns; }

    // The user templates and the position files (layerstab_files.cpp).
    void addTemplate();
    void removeTemplate();
    void exportPositions();
    void importPositions();

    // A drop of input keys or media files on layer row r (0..9).
    void dropOnLayerRow(int row, const QMimeData *mime);
    // "MoveLayer" source,target; nothing when they are equal.
    void moveLayer(int source, int target);

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void editLayer(int layer);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Row
    {
        QLabel *number = nullptr;
        QCheckBox *visible = nullptr;
        QComboBox *input = nullptr;
        QPushButton *edit = nullptr;
    };

    QWidget *buildRows();
    QWidget *buildButtonRow();
    QWidget *buildSelectedRow();
    void setUpGallery();
    int computeGalleryColumns() const;
    void refreshSelectedRow();
    void sendRectangleValue(const QString &property, int value);
    // The ten slots as records with layers 1 to 10; empty ones included only when allSlots.
    QList<LayerPosition> slotPositions(bool allSlots) const;
    // A failure the operator must see (a file that could not be written or was left alone).
    void showFileProblem(const QString &message);
    // Saves the whole store and shows it; a refused save is shown to the operator.
    void storeTemplates(const QList<LayerTemplate> &templates);

    std::array<Row, kLayerSlotCount> m_rows;
    QVBoxLayout *m_rightColumn = nullptr;
    QListWidget *m_gallery = nullptr;
    int m_builtinTemplateCount = 0;
    int m_galleryColumns = 1;
    QLabel *m_selectedLabel = nullptr;
    std::array<QSpinBox *, 4> m_rectBoxes{}; // X, Y, Width, Height
    QPushButton *m_resetButton = nullptr;
    QWidget *m_buttonRow = nullptr;
    QWidget *m_selectedRow = nullptr;
    int m_selectedLayer = 0;
    QPointer<LayerDesigner> m_designer;
    LayoutLayersPanel *m_layoutPanel = nullptr;
};

// The gallery tile of a template: a black picture with each layer's outline filled in its
// layer colour and numbered.
QPixmap templateThumbnail(const LayerTemplate &layerTemplate, QSize size);

} // namespace kelm::ui
