// The options of one input's multi-box layout as a whole: background (with its studio input and
// colour), gap, name tags and their rule, person framing, divider, transition time and the
// person-size guides on preview. The box style is shown, not edited. Every change is a layout
// function on the input; the panel then reloads from the input's layout. GUI thread.
#pragma once

#include <QColor>
#include <QUuid>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class LayoutOptions : public QWidget
{
    Q_OBJECT

public:
    // compact: the three-row grid of the layers tab; otherwise the editor's form.
    LayoutOptions(Engine &engine, const QUuid &inputKey, bool compact, QWidget *parent = nullptr);

    // Reloads every control from the input's layout; sends nothing. A missing input leaves them.
    void refresh();
    // Runs the function on the input, then reloads; nothing while reloading.
    void runFunction(const QString &function, const QString &value);
    // The layout's colour, or the theme's for its background kind.
    QColor currentColour() const;
    // The LayoutBackground value of the current choice ("studio,<key>" for a studio background).
    QString backgroundValue() const;

private:
    void buildControls(bool compact);
    void arrangeFull();
    void arrangeCompact();
    void connectControls();
    void chooseColour();
    // Runs a function whose value is fixed and refreshes, like runFunction, through the engine.
    void runDirect(const QString &function, const QString &input, const QString &value, bool refreshAfter);

    Engine &m_engine;
    QUuid m_inputKey;
    bool m_updating = false;
    QComboBox *m_background = nullptr;
    QComboBox *m_studio = nullptr;
    QComboBox *m_gap = nullptr;
    QComboBox *m_tagRule = nullptr;
    QComboBox *m_framing = nullptr;
    QToolButton *m_backgroundColour = nullptr;
    QLabel *m_styleShown = nullptr;
    QLabel *m_fixedGap = nullptr;
    QStackedWidget *m_gapStack = nullptr;
    QCheckBox *m_nameTags = nullptr;
    QCheckBox *m_divider = nullptr;
    QCheckBox *m_guides = nullptr;
    QSpinBox *m_duration = nullptr;
    QWidget *m_backgroundRow = nullptr;
};

} // namespace kelm::ui
