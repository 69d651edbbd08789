/*
 * Translates between a layout's style and profile numbers and a fixed list of four choices. The
 * position in that list is the choice number that the label, lookup and preset functions share.
 * Nothing is stored beyond the constant list, which is built on first use.
 */
#include "layouts/layoutstylechoices.h"

#include "layouts/layoutpresets.h"
#include "news/layoutkeys.h"

#include <QCoreApplication>

namespace kelm::news {
namespace {

constexpr int kCardKind = 1, kMarginsKind = 2;
constexpr int kTallProfile = 2;

} // namespace

QString LayoutStyle::toString() const
{
    if (kind != kMarginsKind)
        return layoutStyleKey(kind);
    return layoutStyleKey(kind) + QLatin1Char(',') + marginsProfileKey(marginsProfile);
}

const QList<LayoutStyleChoice> &layoutStyleChoices()
{
    // The order of the rows is fixed: layoutStyleChoiceIndex returns these positions as plain
    // numbers, so moving a row means changing it too.
    static const QList<LayoutStyleChoice> choices{
        {{0, 0}, QT_TRANSLATE_NOOP("kelm::news::Layout", "꽉 채움")},
        {{kCardKind, 0}, QT_TRANSLATE_NOOP("kelm::news::Layout", "카드형")},
        {{kMarginsKind, 1}, QT_TRANSLATE_NOOP("kelm::news::Layout", "위아래 여백 · 표준")},
        {{kMarginsKind, kTallProfile}, QT_TRANSLATE_NOOP("kelm::news::Layout", "위아래 여백 · 높은형")},
    };
    return choices;
}

QString layoutStyleChoiceLabel(int index)
{
    const QList<LayoutStyleChoice> &choices = layoutStyleChoices();
    if (index < 0 || index >= choices.size())
        return QString();
    return QCoreApplication::translate("kelm::news::Layout", choices.at(index).label);
}

int layoutStyleChoiceIndex(const QString &presetId, int style, int marginsProfile)
{
    const LayoutPreset *preset = findLayoutPreset(presetId);
    if (!preset)
        return -1;
    if (style == kCardKind)
        return 1;
    // An automatic profile is resolved for the preset first, so it too lands on 2 or 3. Margins on
    // a preset that does not support them falls through to 0.
    if (style == kMarginsKind && presetSupportsStyle(preset->id, kMarginsKind))
        return resolveMarginsProfile(preset->id, marginsProfile) == kTallProfile ? 3 : 2;
    return 0;
}

bool styleOfferedForPreset(const QString &presetId, int choice)
{
    const QList<LayoutStyleChoice> &choices = layoutStyleChoices();
    if (choice < 0 || choice >= choices.size())
        return false;
    // Only the kind is tested, so choices 2 and 3 get the same answer for a preset.
    return presetSupportsStyle(presetId, choices.at(choice).style.kind);
}

QStringList presetsForStyleChoice(int index)
{
    QStringList ids;
    if (index < 0 || index >= layoutStyleChoices().size())
        return ids;
    for (const LayoutPreset &preset : layoutPresetTable()) {
        if (styleOfferedForPreset(preset.id, index))
            ids << preset.id;
    }
    return ids;
}

} // namespace kelm::news
