// The news-layout section of an input's layers tab: shown only while the input has a multi-box
// layout; a title naming the preset that folds the options in or out (remembered for every
// input and run), a button to the layout window, one to switch the layout off, and the compact
// layout options. GUI thread.
#pragma once

#include <QUuid>
#include <QWidget>

class QHBoxLayout;
class QPushButton;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class LayoutOptions;

class LayoutLayersPanel : public QWidget
{
    Q_OBJECT

public:
    LayoutLayersPanel(Engine &engine, const QUuid &inputKey, QWidget *parent = nullptr);

    void refresh();
    void toggleExpanded();
    bool isExpanded() const { return m_expanded; }
    // Margins, header row, options and spacing: the height the layers tab gives the panel.
    int preferredHeight() const;
    LayoutOptions *options() const { return m_options; }

private:
    Engine &m_engine;
    QUuid m_inputKey;
    QPushButton *m_titleButton = nullptr;
    QHBoxLayout *m_headerLayout = nullptr;
    LayoutOptions *m_options = nullptr;
    bool m_expanded = true;
};

} // namespace kelm::ui
