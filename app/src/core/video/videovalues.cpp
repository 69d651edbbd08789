/*
 * Matches names in function values without regard to case and maps effect names to type numbers
 * and back.
 */
#include "core/video/videovalues.h"

#include <array>

namespace kelm {

bool sameName(const QString &name, const char *candidate)
{
    return name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0;
}

bool parseEffectName(const QString &text, int *type)
{
    QString name = text.trimmed();
    // Inner blanks go too, so "gaussian blur" matches GaussianBlur.
    name.removeIf([](QChar c) { return c.isSpace(); });
    static const struct {
        const char *word;
        int type;
    } names[] = {{"GaussianBlur", 0}, {"Blur", 0}, {"LUT", 1}, {"AlphaMask", 2}, {"Mask", 2}};
    for (const auto &entry : names) {
        if (name.compare(QLatin1String(entry.word), Qt::CaseInsensitive) == 0) {
            *type = entry.type;
            return true;
        }
    }
    // `type` is left unwritten when no name matches.
    return false;
}

QString effectDisplayName(int type)
{
    // The order must follow the type numbers in parseEffectName. A type outside 0 to 2 shows as
    // "Gaussian Blur".
    static const std::array<const char *, 3> names{"Gaussian Blur", "LUT", "Alpha Mask"};
    return QLatin1String(type >= 0 && type < int(names.size()) ? names[size_t(type)] : names[0]);
}

} // namespace kelm
