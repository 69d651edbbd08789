#include "preset/presetsecrets.h"

#include <QCryptographicHash>

namespace kelm::preset {
namespace {

constexpr int kSecretKindStream = 12;
constexpr int kSecretKindVideoCall = 20;
constexpr int kSecretNameLength = 64;

QString secretDigestHex(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// "<prefix>-<production digest>-<input and destination digest>", cut to the store's length.
QString boundSecretName(const char *prefix, const QUuid &production, const QUuid &input,
                        const QString &destination)
{
    if (production.isNull())
        return QString();
    const QString head = QLatin1String(prefix) + QLatin1Char('-')
                         + secretDigestHex(production.toRfc4122()).left(16) + QLatin1Char('-');
    const QByteArray bound = input.toRfc4122() + '\n' + destination.toUtf8();
    return QString(head + secretDigestHex(bound)).left(kSecretNameLength);
}

// Everything that decides where the passphrase goes: a change to any of it is a new server.
QString srtSecretDestination(const InputStreamSettings &media)
{
    return QStringList{media.streamType, media.url, media.srtHost, QString::number(media.srtPort),
                       media.srtStreamId}
        .join(QLatin1Char('\n'));
}

QString callSecretDestination(const InputCallSettings &call)
{
    return QString::number(call.mode == 0 ? 0 : 1) + QLatin1Char('\n') + call.connectAddress;
}

// Every secret of the document with its entry name, in document order; inputs of a production
// without an id have no entry.
template <class Document, class Visit>
void visitPresetSecrets(Document &document, Visit visit)
{
    for (auto &source : document.dataSources)
        visit(dataSourceSecretName(source.name), source.apiKey);
    for (auto &input : document.inputs) {
        QString name;
        if (input.type == kSecretKindVideoCall) {
            name = callPasswordSecretName(document.productionId, input);
            if (!name.isEmpty())
                visit(name, input.call.password);
        } else if (input.type == kSecretKindStream) {
            name = srtPassphraseSecretName(document.productionId, input);
            if (!name.isEmpty())
                visit(name, input.media.srtPassphrase);
        }
    }
}

} // namespace

QString dataSourceSecretName(const QString &dataSourceName)
{
    const QByteArray digest = QCryptographicHash::hash(dataSourceName.toLower().toUtf8(),
                                                       QCryptographicHash::Sha1);
    return QStringLiteral("preset-ds-") + QString::fromLatin1(digest.toHex());
}

QString callPasswordSecretName(const QUuid &production, const InputItem &input)
{
    return boundSecretName("call", production, input.key, callSecretDestination(input.call));
}

QString srtPassphraseSecretName(const QUuid &production, const InputItem &input)
{
    return boundSecretName("srt", production, input.key, srtSecretDestination(input.media));
}

void ensureProductionId(PresetDocument &document)
{
    if (document.productionId.isNull())
        document.productionId = QUuid::createUuid();
}

bool keepPresetSecrets(SecretStore &store, const PresetDocument &document, QString *error)
{
    bool ok = true;
    visitPresetSecrets(document, [&](const QString &name, const QString &value) {
        QString failure;
        if (value.isEmpty()) {
            if (!store.remove(name))
                failure = QStringLiteral("cannot remove %1").arg(name);
        } else if (!store.write(name, value.toUtf8(), &failure) && failure.isEmpty()) {
            failure = QStringLiteral("cannot store %1").arg(name);
        }
        if (!failure.isEmpty() && ok) {
            ok = false;
            if (error)
                *error = failure;
        }
    });
    return ok;
}

void restorePresetSecrets(SecretStore &store, PresetDocument &document)
{
    visitPresetSecrets(document, [&](const QString &name, QString &value) {
        if (value.isEmpty())
            value = QString::fromUtf8(store.read(name));
    });
}

} // namespace kelm::preset
