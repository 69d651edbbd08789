/*
 * Converts between target numbers and names through one table in which a name's position is its
 * number, so the order of the table must match the numbers used elsewhere.
 */
#include "preset/outputtargets.h"

#include <array>

namespace kelm {
namespace {

constexpr std::array<const char *, 7> kOutputTargetNames{
    "Output", "Preview", "MultiView", "MultiView2", "Replay", "Mix", "Input",
};

int outputTargetIndex(QStringView text)
{
    for (size_t i = 0; i < kOutputTargetNames.size(); ++i) {
        if (text.compare(QLatin1String(kOutputTargetNames[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

} // namespace

QString outputTargetName(int target)
{
    if (target < 0 || target >= int(kOutputTargetNames.size()))
        target = 0;
    return QLatin1String(kOutputTargetNames[size_t(target)]);
}

bool parseOutputTarget(const QString &text, int *target)
{
    const QString trimmed = text.trimmed();
    int index = outputTargetIndex(trimmed);
    if (index < 0) {
        // Reached only when the whole text is unknown: "MultiView2" keeps its own entry 3, while
        // "Mix2" loses its digit and gives 5. Digits alone shrink to an empty name and match
        // nothing.
        qsizetype end = trimmed.size();
        while (end > 0 && trimmed.at(end - 1).isDigit())
            --end;
        if (end < trimmed.size())
            index = outputTargetIndex(QStringView(trimmed).left(end));
    }
    if (index < 0)
        return false;
    *target = index;
    return true;
}

} // namespace kelm
