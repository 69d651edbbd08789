// The editor of one input's multi-box layout: a grid of preset thumbnails grouped by box style,
// the box map that takes inputs by drag and drop, a list of inputs to drag, the selected box's
// input, person, name tag and focus, and the layout options. It keeps no layout data: it reads
// the input's layout at every refresh and changes it only by layout functions. GUI thread.
#pragma once

#include "core/inputnewsgraphics.h"

#include <QString>
#include <QUuid>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTimer;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class EngineWatch;
class LayoutBoxMap;
class LayoutOptions;

class LayoutEditor : public QWidget
{
    Q_OBJECT

public:
    // Item data of the preset grid.
    static constexpr int PresetKeyRole = Qt::UserRole;         // "<preset>,<style text>"
    static constexpr int StyleChoiceRole = Qt::UserRole + 2;   // index of the box-style choice

    LayoutEditor(Engine &engine, const QUuid &inputKey, QWidget *parent = nullptr);

    Engine &engine() const { return m_engine; }
    QUuid inputKey() const { return m_inputKey; }
    int selectedBox() const { return m_selectedBox; }
    // A copy of the input's layout; an empty default one when the input is gone.
    news::Layout layout() const;

    void refresh();
    // n from 0; nothing for a number that is not a box.
    void selectBox(int n);
    // LayoutSetBox on box n (from 0) with the key, "None" for the null key.
    void setBoxInput(int n, const QUuid &key);
    // Redraws the preset thumbnails, only those in sight when onlyVisible.
    void refreshPresets(bool onlyVisible);
    // Runs the function on the edited input, then reloads and emits changed().
    void runLayoutFunction(const QString &name, const QString &value);

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void changed();

private:
    QWidget *buildLeftColumn();
    QWidget *buildMiddleColumn();
    QWidget *buildRightColumn();
    void connectBoxControls();
    void buildPresetGrid();
    void reloadBoxGroup();
    void presetClicked(QListWidgetItem *item);
    void drawPresetIcon(QListWidgetItem *item, bool selected, const QList<QUuid> &material,
                        const QList<QUuid> &people) const;
    void refreshLater();

    Engine &m_engine;
    QUuid m_inputKey;
    int m_selectedBox = 0;
    bool m_updating = false;
    EngineWatch *m_watch = nullptr;
    QListWidget *m_presets = nullptr;
    int m_presetColumns = 0;
    QString m_shownPresetKey;
    QListWidget *m_inputs = nullptr;
    LayoutBoxMap *m_boxMap = nullptr;
    QLabel *m_boxTitle = nullptr;
    QComboBox *m_boxInput = nullptr;
    QComboBox *m_boxPerson = nullptr;
    QCheckBox *m_boxTag = nullptr;
    QComboBox *m_boxFocus = nullptr;
    LayoutOptions *m_options = nullptr;
    QTimer *m_pictureTimer = nullptr;
};

} // namespace kelm::ui
