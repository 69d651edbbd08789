// The multiview section of the outputs page: which of the five layouts MultiView and MultiView2
// use, and the customisation dialog of one of them (titles, meter, inputs only, click to select,
// the input of each cell). Edits the page's working copy only. GUI thread.
#pragma once

#include "core/outputsconfig.h"

#include <QDialog>
#include <QList>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class MultiViewLayoutSection : public QWidget
{
    Q_OBJECT

public:
    // layouts: the page's two working entries; they outlive the section.
    MultiViewLayoutSection(Engine *engine, std::array<OutputsConfig::MultiViewLayout, 2> *layouts,
                           QWidget *parent = nullptr);

    int selectedMultiView() const { return m_selected; }
    void selectMultiView(int index); // restyles both rows
    void chooseLayout(int layout);   // for the selected multiview
    void customise();                // runs the customisation dialog of the selected multiview

    // The 76 x 42 picture of layout j: its cells, or the word for the legacy layout.
    static QPixmap layoutIcon(int layout);

private:
    Engine *m_engine;
    std::array<OutputsConfig::MultiViewLayout, 2> *m_layouts;
    int m_selected = 0;
    std::array<QPushButton *, 2> m_viewButtons{};
    QList<QPushButton *> m_layoutButtons;
};

class MultiViewLayoutDialog : public QDialog
{
    Q_OBJECT

public:
    MultiViewLayoutDialog(Engine *engine, int multiview, const OutputsConfig::MultiViewLayout &entry,
                          QWidget *parent = nullptr);

    // The entry with the dialog's choices; the layout index as it came in.
    OutputsConfig::MultiViewLayout layout() const;
    int cellCount() const { return int(m_cells.size()); }

private:
    OutputsConfig::MultiViewLayout m_entry;
    QComboBox *m_titlePosition = nullptr;
    QComboBox *m_headings = nullptr;
    QCheckBox *m_meters = nullptr;
    QCheckBox *m_inputsOnly = nullptr;
    QCheckBox *m_clickToSelect = nullptr;
    QList<QComboBox *> m_cells;
};

} // namespace kelm::ui
