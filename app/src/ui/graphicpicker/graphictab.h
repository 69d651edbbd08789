// The settings page of a generated-graphic input: a graphic picker bound to that input. It
// follows the engine itself (not one of the tabs that the settings window refreshes).
// GUI thread.
#pragma once

#include <QUuid>
#include <QWidget>

namespace kelm {
class Engine;
}

namespace kelm::ui {

class GraphicPicker;

class GraphicTab : public QWidget
{
    Q_OBJECT

public:
    GraphicTab(Engine &engine, const QUuid &input, QWidget *parent = nullptr);

private:
    void synchronise();

    Engine &m_engine;
    QUuid m_input;
    GraphicPicker *m_picker = nullptr;
};

} // namespace kelm::ui
