// The colour key page of the input settings window: the chroma key (colour, tolerances, chroma,
// spill filter, edge anti-aliasing, automatic presets), the luma key and the key/fill input. The
// key colour comes from the colour dialog or from the eye dropper, which shows the input's live
// picture and takes the colour under the pointer from the very picture it shows. GUI thread.
#pragma once

#include "ui/inputsettings/videotab.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QToolButton;

namespace kelm {
class MediaCache;
}

namespace kelm::ui {

class ColourKeyTab : public VideoTab
{
    Q_OBJECT

public:
    ColourKeyTab(Engine *engine, MediaCache *mediaCache, const QUuid &inputKey, QWidget *parent = nullptr);
    ~ColourKeyTab() override;
    void refresh() override;

    void chooseKeyColour();
    void pickKeyColour();

private:
    QWidget *buildKeyGroup();
    QWidget *buildLumaGroup();
    void sendColour(const QColor &colour);
    ValueSlider *keySlider(int maximum, const QString &property, QWidget *parent);

    MediaCache *mediaCache;
    QCheckBox *m_keyEnabled = nullptr;
    QPushButton *m_swatch = nullptr;
    QWidget *m_keyGroup = nullptr;
    ValueSlider *m_chroma = nullptr;
    ValueSlider *m_chromaFilterAmount = nullptr;
    ValueSlider *m_toleranceR = nullptr;
    ValueSlider *m_toleranceG = nullptr;
    ValueSlider *m_toleranceB = nullptr;
    QCheckBox *m_chromaFilter = nullptr;
    QCheckBox *m_antiAliasing = nullptr;
    QComboBox *m_antiAliasingLevel = nullptr;
    ValueSlider *m_lumaKey = nullptr;
    QComboBox *m_keyFillInput = nullptr;
};

} // namespace kelm::ui
