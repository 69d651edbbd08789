// The update server's manifest: the newest version, the lowest that may keep running, release
// notes per language and one installer download per platform; and the version order. Any thread.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace kelm::update {

struct PlatformEntry
{
    QUrl url;
    QByteArray sha256; // 64 lower-case hex characters
    qint64 size = 0;   // exact byte count, 1 to 4294967296
};

struct Manifest
{
    int schema = 0; // 1 once parsed
    QString latest;
    QString minimum; // equal to latest when the document has none
    QString published;
    QMap<QString, QString> notes; // lower-case language keys
    QMap<QString, PlatformEntry> platforms;
};

struct Version
{
    QList<uint> numbers; // 1 to 4 components
    QStringList pre;     // pre-release identifiers, empty for a release
    bool valid = false;
};

enum class Need : int { None = 0, Optional = 1, Mandatory = 2 };

inline constexpr qsizetype kMaxManifestBytes = 262144;

// On failure the output keeps its content and error gets an English text.
bool parseManifest(const QByteArray &bytes, Manifest *out, QString *error, bool allowLocal);
Version parseVersion(const QString &text);
// Negative, zero or positive; an invalid version counts as 0.
int compareVersions(const Version &a, const Version &b);
int compareVersions(const QString &a, const QString &b);
Need needFor(const QString &running, const Manifest &manifest);
// The notes of the UI language, else English, else Korean, else the first entry.
QString notesForLanguage(const QMap<QString, QString> &notes, const QString &tag);
// The key of this system's download in "platforms".
QString platformKey();
// "none", "optional", "mandatory".
QString needName(Need need);

} // namespace kelm::update
