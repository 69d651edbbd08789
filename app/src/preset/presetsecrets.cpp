/*
 * Builds store entry names for a production's secrets from the production id and the place each
 * secret goes, and moves the secrets between a document and a SecretStore. visitPresetSecrets is
 * the one walk over the document: keepPresetSecrets uses it to write or remove entries,
 * restorePresetSecrets to read them back. The two meet only through the names, so whatever feeds a
 * name has to be the same at both times. Changing how a name is built puts the entries already
 * stored out of reach.
 */
#include "preset/presetsecrets.h"

#include <QCryptographicHash>
#include <QStringList>
#include <QUrl>

namespace kelm::preset {
namespace {

constexpr int kSecretNameLength = 64;

QString secretDigestHex(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// "<prefix>-<production digest>-<input and destination digest>", cut to the store's length; empty
// without a production. Production-level secrets pass a null input.
QString boundSecretName(const char *prefix, const QUuid &production, const QUuid &input,
                        const QString &destination)
{
    if (production.isNull())
        return QString();
    const QString head = QLatin1String(prefix) + QLatin1Char('-')
                         + secretDigestHex(production.toRfc4122()).left(16) + QLatin1Char('-');
    // A null input still gives sixteen bytes, so the destination starts at the same offset for
    // every kind of secret.
    const QByteArray bound = input.toRfc4122() + '\n' + destination.toUtf8();
    // The cut falls in the second digest: "ds-", 16 digits and a dash take 20 characters, which
    // leaves 44 of its 64 digits; "call-" leaves 42.
    return QString(head + secretDigestHex(bound)).left(kSecretNameLength);
}

// Everything that decides where the passphrase goes: a change to any of it is a new server.
QString srtSecretDestination(const InputStreamSettings &media)
{
    // The values go in as they stand, so even a change of case in srtHost gives another name.
    return QStringList{media.streamType, media.url, media.srtHost, QString::number(media.srtPort),
                       media.srtStreamId}
        .join(QLatin1Char('\n'));
}

// The mode counts as well as the address, so one address used in both modes has two entries.
QString callSecretDestination(const InputCallSettings &call)
{
    return QString::number(call.connectMode ? 1 : 0) + QLatin1Char('\n') + call.connectAddress;
}

// Every secret of the document with its entry name, in document order; a production without an
// id has no entries.
template <class Document, class Visit>
void visitPresetSecrets(Document &document, Visit visit)
{
    if (document.productionId.isNull())
        return;
    for (auto &source : document.dataSources)
        visit(dataSourceSecretName(document.productionId, source), source.apiKey);
    // Without an outputs configuration its entries are neither read nor removed.
    if (document.hasOutputsConfig) {
        for (auto &[member, value] : document.outputsConfig.secretMembers())
            visit(outputSecretName(document.productionId, document.outputsConfig, member), *value);
    }
    // The input's type picks at most one secret; a value left in the settings of another type is
    // not visited.
    for (auto &input : document.inputs) {
        QString name;
        if (input.type == InputKind::VideoCall) {
            name = callPasswordSecretName(document.productionId, input);
            if (!name.isEmpty())
                visit(name, input.call.password);
        } else if (input.type == InputKind::Stream) {
            name = srtPassphraseSecretName(document.productionId, input);
            if (!name.isEmpty())
                visit(name, input.media.srtPassphrase);
        }
    }
}

// The server a secret member is sent to: the slot's URL for stream keys and passwords, the
// SRT host and port for a passphrase.
QString outputSecretDestination(const OutputsConfig &config, const QString &member)
{
    // "srt-2-passphrase" splits into "srt", "2" and "passphrase" and gives index 1. A missing or
    // non-numeric number converts to 0, so the index is -1 and both branches refuse it.
    const QStringList parts = member.split(QLatin1Char('-'));
    const int index = parts.value(1).toInt() - 1;
    if (parts.value(0) == QLatin1String("stream") && index >= 0
        && index < int(config.streaming.streamSlots.size()))
        return config.streaming.streamSlots[size_t(index)].url.trimmed();
    if (parts.value(0) == QLatin1String("srt") && index >= 0 && index < int(config.net.size())) {
        const OutputsConfig::NetOutput &net = config.net[size_t(index)];
        return net.srtHost.trimmed().toLower() + QLatin1Char(':') + QString::number(net.srtPort);
    }
    return QString();
}

} // namespace

QString dataSourceSecretName(const QUuid &production, const DataSource &source)
{
    // Only the host of the URL counts: a new path keeps the entry, a new source name or host leads
    // to another.
    const QString destination = source.name.toLower() + QLatin1Char('\n')
                                + QUrl(source.url.trimmed()).host().toLower();
    return boundSecretName("ds", production, QUuid(), destination);
}

QString outputSecretName(const QUuid &production, const OutputsConfig &config, const QString &member)
{
    // The member is hashed too, so two secrets sent to the same URL keep separate entries.
    return boundSecretName("out", production, QUuid(), member + QLatin1Char('\n') + outputSecretDestination(config, member));
}

// The input's key is part of the name, so two calls to one address do not share a password.
QString callPasswordSecretName(const QUuid &production, const InputItem &input)
{
    return boundSecretName("call", production, input.key, callSecretDestination(input.call));
}

QString srtPassphraseSecretName(const QUuid &production, const InputItem &input)
{
    return boundSecretName("srt", production, input.key, srtSecretDestination(input.media));
}

// Has to run before keepPresetSecrets, which visits nothing while the id is null.
void ensureProductionId(PresetDocument &document)
{
    if (document.productionId.isNull())
        document.productionId = QUuid::createUuid();
}

// A failure does not stop the walk: the remaining secrets are still stored or removed, and error
// receives the first failure only.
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
        // The text decides, not the store's return value, so each failing branch above has to
        // leave a message.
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
    // A value the file did carry wins over the store, and a secret without an entry stays empty.
    visitPresetSecrets(document, [&](const QString &name, QString &value) {
        if (value.isEmpty())
            value = QString::fromUtf8(store.read(name));
    });
}

} // namespace kelm::preset
