#include "core/masksecrets.h"

#include <QRegularExpression>

namespace kelm {
namespace {

const QLatin1String kMaskedSecret("****");

// Query parameters whose values are secrets on the services we talk to.
const char *const kSecretQueryNames[] = {
    "passphrase", "streamid", "password", "passwd", "pwd", "pass", "key", "streamkey", "token", "secret", "auth",
};

bool isRtmpFamilyScheme(const QString &scheme)
{
    static const QStringList schemes{"rtmp", "rtmps", "rtmpe", "rtmpt", "rtmpte", "rtmpts"};
    return schemes.contains(scheme, Qt::CaseInsensitive);
}

bool isSecretQueryName(QStringView name)
{
    for (const char *secret : kSecretQueryNames) {
        if (name.compare(QLatin1String(secret), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// "user:password" keeps the user. Hidden pieces are appended to `hidden` when it is given.
QString maskUserInfoSecret(const QString &userInfo, QStringList *hidden)
{
    // The split is at the first colon, so a password may contain more of them: "user:a:b" becomes
    // "user:****" and "a:b" is collected. No colon, or nothing after it, leaves the text
    // unchanged.
    const qsizetype colon = userInfo.indexOf(QLatin1Char(':'));
    if (colon < 0 || colon + 1 == userInfo.size())
        return userInfo;
    if (hidden)
        hidden->append(userInfo.mid(colon + 1));
    return userInfo.left(colon + 1) + kMaskedSecret;
}

// Values are split at "&" only: SRT stream ids carry "#", "!", ":" and "=" themselves.
QString maskQuerySecrets(const QString &query, QStringList *hidden)
{
    QStringList pairs = query.split(QLatin1Char('&'));
    for (QString &pair : pairs) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        // The name ends at the first "=", so later ones stay part of the value. Pairs without a
        // name or a value are left alone.
        if (eq > 0 && eq + 1 < pair.size() && isSecretQueryName(QStringView(pair).left(eq))) {
            if (hidden)
                hidden->append(pair.mid(eq + 1));
            pair = pair.left(eq + 1) + kMaskedSecret;
        }
    }
    return pairs.join(QLatin1Char('&'));
}

// rest: everything after "scheme://".
QString maskAddressSecrets(const QString &scheme, const QString &rest, QStringList *hidden)
{
    // The authority ends at whichever of the three characters comes first, or at the end of the
    // address.
    qsizetype authorityEnd = rest.size();
    for (QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype at = rest.indexOf(stop);
        if (at >= 0 && at < authorityEnd)
            authorityEnd = at;
    }
    QString authority = rest.left(authorityEnd);
    // The last "@" separates the user part from the host, so a password holding "@" is hidden
    // whole: "u:p@q@host" becomes "u:****@host".
    const qsizetype at = authority.lastIndexOf(QLatin1Char('@'));
    if (at >= 0)
        authority = maskUserInfoSecret(authority.left(at), hidden) + authority.mid(at);

    QString tail = rest.mid(authorityEnd);
    if (isRtmpFamilyScheme(scheme) && tail.startsWith(QLatin1Char('/'))) {
        // "/app/key...": the first segment names the application, the rest (query included) is the key.
        const qsizetype keyStart = tail.indexOf(QLatin1Char('/'), 1);
        // In "/live/abc?x=1" the second slash is at 5, so "abc?x=1" is hidden and "/live/" stays.
        // With nothing after the application segment, the query rule below applies instead.
        if (keyStart > 0 && keyStart + 1 < tail.size()) {
            if (hidden)
                hidden->append(tail.mid(keyStart + 1));
            return scheme + QLatin1String("://") + authority + tail.left(keyStart + 1) + kMaskedSecret;
        }
    }
    const qsizetype question = tail.indexOf(QLatin1Char('?'));
    if (question >= 0)
        tail = tail.left(question + 1) + maskQuerySecrets(tail.mid(question + 1), hidden);
    return scheme + QLatin1String("://") + authority + tail;
}

QString maskSecretsCollecting(const QString &text, QStringList *hidden)
{
    // An address runs until white space, a quote or an angle bracket, so quoted addresses in log
    // lines end at the quote.
    static const QRegularExpression address(QStringLiteral("([A-Za-z][A-Za-z0-9+.-]*)://([^\\s\"'<>]+)"));
    if (!text.contains(QLatin1String("://")))
        return text;
    QString out;
    out.reserve(text.size());
    // End of the source text already handled; the text between two addresses is copied unchanged
    // from here.
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = address.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).mid(copied, match.capturedStart() - copied);
        out += maskAddressSecrets(match.captured(1), match.captured(2), hidden);
        copied = match.capturedEnd();
    }
    out += QStringView(text).mid(copied);
    return out;
}

} // namespace

QString maskSecrets(const QString &text)
{
    return maskSecretsCollecting(text, nullptr);
}

QStringList secretsIn(const QString &text)
{
    QStringList hidden;
    maskSecretsCollecting(text, &hidden);
    // Text that was masked earlier yields the mark itself as a hidden piece, which is no secret to
    // search for.
    hidden.removeAll(QString(kMaskedSecret));
    return hidden;
}

} // namespace kelm
