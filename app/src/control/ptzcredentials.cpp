#include "control/ptzcredentials.h"

#include "platform/secrets.h"

#include <QCryptographicHash>
#include <QUrl>

namespace kelm::control {
namespace {

constexpr int kPtzSecretNameLength = 64;

// The address read as a URL; a bare "user:password@host" gets "http://" for the reading only.
QUrl ptzAddressUrl(const QString &address, bool *schemeAdded)
{
    const QString text = address.trimmed();
    *schemeAdded = !text.contains(QLatin1String("://"));
    return QUrl(*schemeAdded ? QStringLiteral("http://") + text : text, QUrl::TolerantMode);
}

} // namespace

PtzAddressParts splitPtzPassword(const QString &address)
{
    bool schemeAdded = false;
    QUrl url = ptzAddressUrl(address, &schemeAdded);
    if (!url.isValid() || url.password().isEmpty())
        return {address, QString()};
    PtzAddressParts parts;
    parts.password = url.password(QUrl::FullyDecoded);
    url.setPassword(QString());
    QString text = url.toString();
    if (schemeAdded)
        text = text.mid(int(QStringLiteral("http://").size()));
    parts.address = text;
    return parts;
}

QString ptzPasswordSecretName(const QUuid &input, const QString &address)
{
    bool schemeAdded = false;
    const QUrl url = ptzAddressUrl(splitPtzPassword(address).address, &schemeAdded);
    const QString destination = url.scheme().toLower() + QLatin1Char('\n') + url.userName() + QLatin1Char('\n')
                                + url.host().toLower() + QLatin1Char('\n') + QString::number(url.port());
    const QByteArray bound = input.toRfc4122() + '\n' + destination.toUtf8();
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(bound, QCryptographicHash::Sha256).toHex());
    return QString(QStringLiteral("ptz-") + digest).left(kPtzSecretNameLength);
}

bool storePtzPassword(const QString &folder, const QUuid &input, const QString &address,
                      const QString &password, QString *error)
{
    return platform::secrets::write(folder, ptzPasswordSecretName(input, address), password.toUtf8(), error);
}

QString storedPtzPassword(const QString &folder, const QUuid &input, const QString &address)
{
    return QString::fromUtf8(platform::secrets::read(folder, ptzPasswordSecretName(input, address)));
}

} // namespace kelm::control
