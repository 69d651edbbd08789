#include "preset/presetsecrets.h"

#include <QCryptographicHash>
#include <QStringList>
#include <QUrl>

namespace kelm::preset {
namespace {

constexpr int kSecretKindStream = 12;
constexpr int kSecretKindVideoCall = 20;


// Every secret of the document with its entry name, in document order.
template <class Document, class Visit>
void visitPresetSecrets(Document &document, Visit visit)
{
    for (auto &source : document.dataSources)
        visit(dataSourceSecretName(document.productionId, source), source.apiKey);
    if (document.hasOutputsConfig) {
        for (auto &[member, value] : document.outputsConfig.secretMembers())
            visit(outputSecretName(document.productionId, document.outputsConfig, member), *value);
    }
    for (auto &input : document.inputs) {
        if (input.type == kSecretKindVideoCall)
            visit(callPasswordSecretName(input.key), input.call.password);
        else if (input.type == kSecretKindStream)
            visit(srtPassphraseSecretName(input.key), input.media.srtPassphrase);
    }
}

// prefix + 32 hex digits of the production + "-" + 24 of the destination's hash: at most 61.
QString productionSecretName(const char *prefix, const QUuid &production, const QString &destination)
{
    const QByteArray digest = QCryptographicHash::hash(destination.toUtf8(), QCryptographicHash::Sha256);
    return QLatin1String(prefix) + QString::fromLatin1(production.toRfc4122().toHex()) + QLatin1Char('-')
           + QString::fromLatin1(digest.toHex().left(24));
}

// The server a secret member is sent to: the slot's URL for stream keys and passwords, the
// SRT host and port for a passphrase.
QString outputSecretDestination(const OutputsConfig &config, const QString &member)
{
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
    const QString destination = source.name.toLower() + QLatin1Char('\n')
                                + QUrl(source.url.trimmed()).host().toLower();
    return productionSecretName("ds-", production, destination);
}

QString outputSecretName(const QUuid &production, const OutputsConfig &config, const QString &member)
{
    return productionSecretName("out-", production, member + QLatin1Char('\n')
                                                         + outputSecretDestination(config, member));
}

QString callPasswordSecretName(const QUuid &input)
{
    return QStringLiteral("preset-call-") + input.toString(QUuid::WithoutBraces);
}

QString srtPassphraseSecretName(const QUuid &input)
{
    return QStringLiteral("preset-srt-") + input.toString(QUuid::WithoutBraces);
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
