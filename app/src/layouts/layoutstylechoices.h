// The four box styles an operator picks a preset under (full bleed, card, margins standard and
// tall), their labels and which presets offer each. Pure functions; any thread.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kelm::news {

struct LayoutStyle
{
    int kind = 0;           // 0 bleed, 1 card, 2 margins
    int marginsProfile = 0; // 0 auto, 1 standard, 2 tall; only for margins

    // "bleed", "card", or "margins," and the profile: the style part of a LayoutSet value.
    QString toString() const;
};

struct LayoutStyleChoice
{
    LayoutStyle style;
    const char *label = ""; // source text, context "kelm::news::Layout"
};

const QList<LayoutStyleChoice> &layoutStyleChoices();
// Translated; empty outside 0..3.
QString layoutStyleChoiceLabel(int index);
// The choice a layout's style and profile stand for on that preset; -1 for an unknown preset.
int layoutStyleChoiceIndex(const QString &presetId, int style, int marginsProfile);
// The ids offering the choice, in preset-table order; empty outside 0..3.
QStringList presetsForStyleChoice(int index);
// Margins (choice 2 and 3) only for a known preset other than "single" and "pip".
bool styleOfferedForPreset(const QString &presetId, int choice);

} // namespace kelm::news
