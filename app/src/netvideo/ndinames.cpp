/*
 * Checks typed sender names and addresses by pattern first and by number range second, and
 * supplies the fixed texts about NDI. The name check relies on splitSourceName() from the
 * discovery code.
 */
#include "netvideo/ndinames.h"

#include "netvideo/ndidiscovery.h"

#include <QRegularExpression>

namespace kelm::ndi {

bool isSourceName(const QString &text)
{
    QString machine, source;
    // The split accepts a source of blanks alone, as in "PC ( )", so the parts are tested for
    // being empty as well.
    return splitSourceName(text, &machine, &source) && !machine.isEmpty() && !source.isEmpty();
}

bool isIpv4Address(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    for (int part = 1; part <= 4; ++part) {
        if (match.captured(part).toInt() > 255)
            return false;
    }
    return true;
}

bool normalizeHostPort(const QString &text, QString *normalized)
{
    static const QRegularExpression form(QStringLiteral("^([A-Za-z0-9][A-Za-z0-9.-]*):(\\d{1,5})$"));
    static const QRegularExpression numeric(QStringLiteral("^[0-9.]+$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    const QString host = match.captured(1);
    const int port = match.captured(2).toInt();
    // Five digits can reach 99999, hence the range check; "cam-1:05960" becomes "cam-1:5960".
    if (port < 1 || port > 65535)
        return false;
    if (numeric.match(host).hasMatch() && !isIpv4Address(host))
        return false;
    if (normalized)
        *normalized = host + QLatin1Char(':') + QString::number(port);
    return true;
}

QString websiteHost()
{
    return QStringLiteral("ndi.video");
}

QString websiteUrl()
{
    return QStringLiteral("https://ndi.video/");
}

QString websiteLinkHtml()
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(websiteUrl(), websiteHost());
}

QString trademarkNotice()
{
    return QStringLiteral("NDI® is a registered trademark of Vizrt NDI AB.");
}

} // namespace kelm::ndi
