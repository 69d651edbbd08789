#include "preset/presetsecrets.h"

#include <QCryptographicHash>

namespace kelm::preset {
namespace {

constexpr int kSecretKindStream = 12;
constexpr int kSecretKindVideoCall = 20;


// Every secret of the document with its entry name, in document order.
template <class Document, class Visit>
void visitPresetSecrets(Document &document, Visit visit)
{
    for (auto &source : document.dataSources)
        visit(dataSourceSecretName(source.name), source.apiKey);
    for (auto &input : document.inputs) {
        if (input.type == kSecretKindVideoCall)
            visit(callPasswordSecretName(input.key), input.call.password);
        else if (input.type == kSecretKindStream)
            visit(srtPassphraseSecretName(input.key), input.media.srtPassphrase);
    }
}

} // namespace

QString dataSourceSecretName(const QString &dataSourceName)
{
    const QByteArray digest = QCryptographicHash::hash(dataSourceName.toLower().toUtf8(),
                                                       QCryptographicHash::Sha1);
    return QStringLiteral("preset-ds-") + QString::fromLatin1(digest.toHex());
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
