/*
 * Turns the manifest's JSON into a Manifest and decides from it how urgently the running version
 * needs an update. parseManifest stops at the first problem and returns its text. Versions are
 * parsed into numbers and pre-release identifiers, and the same ordering serves both the
 * manifest's own consistency check and needFor.
 */
#include "update/manifest.h"

#include "update/updateconfig.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

namespace kelm::update {
namespace {

const QRegularExpression &versionPattern()
{
    // Allows one to four number groups, so "1.2.3-beta.2" matches while "1.2.3.4.5" and "1.2-" do
    // not. Nine digits reach at most 999999999, which fits the 32-bit uint that parseVersion
    // converts to.
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9]{1,9}(?:\\.[0-9]{1,9}){0,3})(?:-([0-9A-Za-z]+(?:\\.[0-9A-Za-z]+)*))?$"));
    return pattern;
}

const QRegularExpression &sha256Pattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-fA-F]{64}$"));
    return pattern;
}

int compareIdentifiers(const QString &a, const QString &b)
{
    bool aNumeric = false;
    bool bNumeric = false;
    const qulonglong aValue = a.toULongLong(&aNumeric, 10);
    const qulonglong bValue = b.toULongLong(&bNumeric, 10);
    // Numbers compare by value, so "9" sorts before "10", which a text comparison would reverse. A
    // number sorts before a word. Digits too long for 64 bits fail the conversion and count as a
    // word.
    if (aNumeric && bNumeric)
        return aValue < bValue ? -1 : (aValue > bValue ? 1 : 0);
    if (aNumeric != bNumeric)
        return aNumeric ? -1 : 1;
    return a.compare(b, Qt::CaseInsensitive);
}

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

bool parsePlatform(const QString &key, const QJsonValue &value, bool allowLocal, PlatformEntry *entry, QString *error)
{
    if (!value.isObject())
        return fail(error, QStringLiteral("platforms.%1 is not an object").arg(key));
    const QJsonObject object = value.toObject();
    const QString urlText = object.value(QStringLiteral("url")).toString();
    const QUrl url(urlText, QUrl::StrictMode);
    if (!isAllowedUrl(url, allowLocal))
        return fail(error, QStringLiteral("platforms.%1.url not allowed: %2").arg(key, urlText));
    const QString sha = object.value(QStringLiteral("sha256")).toString();
    if (!sha256Pattern().match(sha).hasMatch())
        return fail(error, QStringLiteral("platforms.%1.sha256 is not 64 hex characters").arg(key));
    const QJsonValue size = object.value(QStringLiteral("size"));
    const double bytes = size.toDouble();
    // JSON numbers arrive as doubles. Whole numbers up to this bound, 2^32, are exact in a double,
    // so the cast below loses nothing.
    if (!size.isDouble() || bytes < 1 || bytes > 4294967296.0 || bytes != std::trunc(bytes))
        return fail(error, QStringLiteral("platforms.%1.size is not a byte count").arg(key));
    entry->url = url;
    // Lower case matches what QByteArray::toHex produces, which the downloader compares byte for
    // byte.
    entry->sha256 = sha.toLower().toLatin1();
    entry->size = static_cast<qint64>(bytes);
    return true;
}

} // namespace

bool parseManifest(const QByteArray &bytes, Manifest *out, QString *error, bool allowLocal)
{
    // Comes before the parser, so that an oversized document costs no parsing.
    if (bytes.size() > kMaxManifestBytes)
        return fail(error, QStringLiteral("manifest larger than %1 bytes").arg(kMaxManifestBytes));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(error, QStringLiteral("bad JSON: %1 at %2").arg(parseError.errorString()).arg(parseError.offset));
    if (!document.isObject())
        return fail(error, QStringLiteral("bad JSON: not an object"));
    const QJsonObject root = document.object();

    // Filled locally and copied out at the very end, so a failure leaves the caller's manifest as
    // it was. A null out still gets the full validation.
    Manifest m;
    const QJsonValue schema = root.value(QStringLiteral("schema"));
    if (!schema.isDouble() || schema.toDouble() != 1.0) {
        const QString shown = schema.isDouble() ? QString::number(schema.toDouble(), 'g', 6) : QStringLiteral("missing");
        return fail(error, QStringLiteral("schema %1 not supported (this VASK reads %2)").arg(shown).arg(1));
    }
    m.schema = 1;
    if (root.value(QStringLiteral("product")).toString() != QLatin1String("VASK"))
        return fail(error, QStringLiteral("product is not VASK"));
    m.latest = root.value(QStringLiteral("latest")).toString().trimmed();
    if (!parseVersion(m.latest).valid)
        return fail(error, QStringLiteral("latest '%1' is not a version").arg(m.latest));
    const QJsonValue minimum = root.value(QStringLiteral("minimum"));
    if (minimum.isUndefined() || minimum.isNull()) {
        // Without a minimum every older version must update: with latest 2.1, a running 2.0 is
        // Mandatory, whereas a minimum of 1.5 would make it Optional.
        m.minimum = m.latest;
    } else {
        // A value that is not a string becomes empty text here and is then rejected as no version.
        m.minimum = minimum.toString().trimmed();
        if (!parseVersion(m.minimum).valid)
            return fail(error, QStringLiteral("minimum '%1' is not a version").arg(m.minimum));
        if (compareVersions(m.minimum, m.latest) > 0)
            return fail(error, QStringLiteral("minimum %1 is above latest %2").arg(m.minimum, m.latest));
    }
    m.published = root.value(QStringLiteral("published")).toString();

    const QJsonValue notes = root.value(QStringLiteral("notes"));
    if (!notes.isUndefined()) {
        if (!notes.isObject())
            return fail(error, QStringLiteral("notes is not an object"));
        const QJsonObject object = notes.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!it.value().isString())
                return fail(error, QStringLiteral("notes.%1 is not a string").arg(it.key()));
            // Lower-case keys are what notesForLanguage looks up. Keys that differ only in case
            // end up as one entry, the later replacing the earlier.
            m.notes.insert(it.key().toLower(), it.value().toString());
        }
    }

    const QJsonValue platforms = root.value(QStringLiteral("platforms"));
    if (!platforms.isObject())
        return fail(error, QStringLiteral("platforms missing"));
    const QJsonObject entries = platforms.toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        PlatformEntry entry;
        // One bad entry rejects the whole manifest, even when it belongs to another platform.
        if (!parsePlatform(it.key(), it.value(), allowLocal, &entry, error))
            return false;
        m.platforms.insert(it.key(), entry);
    }
    if (out)
        *out = m;
    return true;
}

Version parseVersion(const QString &text)
{
    Version v;
    const QRegularExpressionMatch match = versionPattern().match(text.trimmed());
    if (!match.hasMatch())
        return v;
    for (const QString &part : match.captured(1).split(QLatin1Char('.')))
        v.numbers.append(part.toUInt());
    const QString pre = match.captured(2);
    if (!pre.isEmpty())
        v.pre = pre.split(QLatin1Char('.'));
    v.valid = true;
    return v;
}

int compareVersions(const Version &a, const Version &b)
{
    const qsizetype length = std::max(a.numbers.size(), b.numbers.size());
    for (qsizetype i = 0; i < length; ++i) {
        // Missing groups count as zero, so 1.2 equals 1.2.0.
        const uint x = a.numbers.value(i, 0);
        const uint y = b.numbers.value(i, 0);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // With equal numbers a pre-release comes before its release: 1.2.0-beta is below 1.2.0.
    if (a.pre.isEmpty() || b.pre.isEmpty())
        return a.pre.isEmpty() == b.pre.isEmpty() ? 0 : (a.pre.isEmpty() ? 1 : -1);
    const qsizetype shorter = std::min(a.pre.size(), b.pre.size());
    for (qsizetype i = 0; i < shorter; ++i) {
        const int c = compareIdentifiers(a.pre.at(i), b.pre.at(i));
        if (c != 0)
            return c < 0 ? -1 : 1;
    }
    // When all shared identifiers are equal the shorter list is lower, so "beta" comes before
    // "beta.1".
    return a.pre.size() == b.pre.size() ? 0 : (a.pre.size() < b.pre.size() ? -1 : 1);
}

int compareVersions(const QString &a, const QString &b)
{
    return compareVersions(parseVersion(a), parseVersion(b));
}

Need needFor(const QString &running, const Manifest &manifest)
{
    const Version version = parseVersion(running);
    // A running version that cannot be parsed never asks for an update. Its empty number list
    // would otherwise compare as zero, below nearly everything.
    if (!version.valid)
        return Need::None;
    // The minimum is tested first: it is not above latest, so a version below it would also pass
    // the Optional test.
    if (compareVersions(version, parseVersion(manifest.minimum)) < 0)
        return Need::Mandatory;
    if (compareVersions(version, parseVersion(manifest.latest)) < 0)
        return Need::Optional;
    return Need::None;
}

QString notesForLanguage(const QMap<QString, QString> &notes, const QString &tag)
{
    const QString lower = tag.toLower();
    // Both "pt_BR" and "pt-BR" shorten to "pt". The full lower-case tag is tried first, then this,
    // then English and Korean.
    const QString language = lower.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    for (const QString &candidate : {lower, language, QStringLiteral("en"), QStringLiteral("ko")}) {
        if (!candidate.isEmpty() && notes.contains(candidate))
            return notes.value(candidate);
    }
    // QMap is ordered by key, so the last resort is the note with the alphabetically first
    // language.
    return notes.isEmpty() ? QString() : notes.first();
}

QString platformKey()
{
    return QStringLiteral("linux");
}

QString needName(Need need)
{
    switch (need) {
    case Need::None: return QStringLiteral("none");
    case Need::Optional: return QStringLiteral("optional");
    case Need::Mandatory: return QStringLiteral("mandatory");
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new Need is not handled.
    return QString();
}

} // namespace kelm::update
