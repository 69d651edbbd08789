/*
 * Files typed text as a source name if it has that shape, else as an address that passes
 * parseNdiAddress, and empties the other field so that ndiSourceLabel shows the latest choice.
 */
#include "core/ndisource.h"

#include "core/inputstreamsettings.h"

namespace kelm {

bool parseNdiAddress(const QString &text, QString *normalised)
{
    const QString t = text.trimmed();
    // The last colon splits, so "a:b:80" has the host "a:b", which the character check below
    // refuses.
    const qsizetype colon = t.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0 || t.contains(QLatin1Char(' ')) || t.contains(QLatin1Char('/')))
        return false;
    const QString portText = t.mid(colon + 1);
    if (portText.isEmpty())
        return false;
    // Digits only, because toInt would also take a sign, as in "+80".
    for (QChar c : portText) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    const int port = portText.toInt(&ok);
    if (!ok || port < 1 || port > 65535)
        return false;
    const QString host = t.left(colon);
    for (QChar c : host) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-')) || c.unicode() > 127)
            return false;
    }
    if (normalised)
        *normalised = host + QLatin1Char(':') + QString::number(port);
    return true;
}

bool setNdiSource(InputStreamSettings &settings, const QString &text)
{
    const QString t = text.trimmed();
    const qsizetype open = t.indexOf(QStringLiteral(" ("));
    // At least one character must stand between the brackets: "PC ()" gives 4 < 4 and goes on to
    // the address test.
    if (open > 0 && t.endsWith(QLatin1Char(')')) && open + 2 < t.size() - 1) {
        settings.ndiSource = t;
        settings.ndiUrl.clear();
        return true;
    }
    QString address;
    if (!parseNdiAddress(t, &address))
        return false;
    settings.ndiSource.clear();
    settings.ndiUrl = address;
    return true;
}

QString ndiSourceLabel(const InputStreamSettings &settings)
{
    return settings.ndiSource.isEmpty() ? settings.ndiUrl : settings.ndiSource;
}

} // namespace kelm
