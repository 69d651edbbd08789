// The effects page of the input settings window: the input's effect chain (blur, 3D LUT, alpha
// mask) as a checkable list, applied from the top down, with the selected effect's strength,
// file and area. GUI thread.
#pragma once

#include "ui/inputsettings/videotab.h"

#include <array>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;

namespace kelm::ui {

class EffectsTab : public VideoTab
{
    Q_OBJECT

public:
    EffectsTab(Engine *engine, const QUuid &inputKey, QWidget *parent = nullptr);
    ~EffectsTab() override;
    void refresh() override;

    // SetInputEffect on the selected effect; nothing while loading or with nothing selected.
    void setEffectProperty(const QString &property, const QString &value);
    void addEffect(const QString &kind);
    void removeEffect();
    void moveEffectUp();
    void moveEffectDown();
    void resetStrength();
    void browseEffectFile();
    void toggleEffect(QListWidgetItem *item);
    void renameEffect(QListWidgetItem *item);

private:
    QWidget *buildPropertiesPage();
    QWidget *buildAreaPage();
    const VideoEffect *selectedEffect() const;

    QListWidget *m_list = nullptr;
    QPushButton *m_up = nullptr;
    QPushButton *m_down = nullptr;
    QPushButton *m_remove = nullptr;
    QTabWidget *m_pages = nullptr;
    QWidget *m_strengthRow = nullptr;
    ValueSlider *m_strength = nullptr;
    QWidget *m_fileRow = nullptr;
    QLabel *m_fileName = nullptr;
    std::array<ValueSlider *, 4> m_area{}; // X1, Y1, X2, Y2
};

} // namespace kelm::ui
