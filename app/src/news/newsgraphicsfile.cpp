/*
 * Turns the user's JSON defaults into a configuration and keeps the process-wide copy. The object
 * readers can also patch an existing configuration: they work on a local copy and assign it at the
 * end, so a refused value leaves the target as it was. What belongs to a single production is
 * stripped after loading and again before the shared copy is replaced, so neither way can turn it
 * into a default. Loading does not fill the shared copy; the caller has to hand the result over.
 */
#include "news/newsgraphicsfile.h"
#include "news/newsgraphicsjson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QStandardPaths>

namespace kelm::news {
namespace {

// Built on first use, so a call from another static initializer finds it ready.
QMutex &sharedNewsConfigMutex()
{
    static QMutex mutex;
    return mutex;
}

NewsGraphicsConfig &sharedNewsConfigRecord()
{
    static NewsGraphicsConfig config;
    return config;
}

// The built-in theme ids; an id matches trimmed, in any case, with "vask." optional.
QString canonicalNewsThemeId(const QString &text)
{
    static const char *const builtInIds[] = {"vask.navy", "vask.white", "vask.dark"};
    // " VASK.White " becomes "vask.white" and "navy" becomes "vask.navy"; "red" becomes
    // "vask.red", matches nothing and gives an empty string.
    QString id = text.trimmed().toLower();
    if (!id.startsWith(QLatin1String("vask.")))
        id.prepend(QLatin1String("vask."));
    for (const char *known : builtInIds) {
        if (id == QLatin1String(known))
            return id;
    }
    return QString();
}

// Parts of the record that belong to one production and never become a default.
void stripProductionParts(NewsGraphicsConfig &config)
{
    // Only the sign's input and on state go; its size, shape, mode and rect stay as defaults, and
    // so do the outlets.
    config.people.clear();
    config.sign.input = QUuid();
    config.sign.on = false;
}

bool failNewsRead(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

QString newsGraphicsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/news"))
        .filePath(QStringLiteral("newsgraphics.json"));
}

bool readSignWindow(const QJsonObject &object, SignWindow *sign, QString *error)
{
    SignWindow copy = *sign;
    if (object.contains(QLatin1String("on")))
        copy.on = object.value(QLatin1String("on")).toBool(false);
    // Empty or unreadable text gives a null id, which means no input rather than an error.
    if (object.contains(QLatin1String("input")))
        copy.input = QUuid::fromString(object.value(QLatin1String("input")).toString().trimmed());
    if (object.contains(QLatin1String("size"))
        && !parseSignSize(object.value(QLatin1String("size")).toString(), &copy.size))
        return failNewsRead(error, QStringLiteral("Sign size must be 16, 8 or custom."));
    if (object.contains(QLatin1String("shape"))
        && !parseSignShape(object.value(QLatin1String("shape")).toString(), &copy.shape))
        return failNewsRead(error, QStringLiteral("Sign shape must be rect or circle."));
    if (object.contains(QLatin1String("mode"))
        && !parseSignMode(object.value(QLatin1String("mode")).toString(), &copy.mode))
        return failNewsRead(error, QStringLiteral("Sign mode must be shrink or above."));
    const QJsonValue rect = object.value(QLatin1String("rect"));
    // Any other form is ignored and the earlier rect stays. An element that is not a number reads
    // as 0.
    if (rect.isArray() && rect.toArray().size() == 4) {
        const QJsonArray r = rect.toArray();
        copy.rect = QRectF(r.at(0).toDouble(), r.at(1).toDouble(), r.at(2).toDouble(), r.at(3).toDouble());
    }
    // Checked after the merge, so "custom" alone is accepted when *sign already has a fitting
    // rect. With it, [1500, 700, 320, 30] is refused for its height of 30; with one of the fixed
    // sizes the same rect is simply stored.
    if (copy.size == 2 && (!copy.rect.isValid() || copy.rect.width() < 32 || copy.rect.height() < 32))
        return failNewsRead(error,
                            QStringLiteral("A custom sign window needs \"rect\": [x, y, w, h] in 1920x1080 pixels."));
    *sign = copy;
    return true;
}

bool readNewsGraphicsConfig(const QJsonObject &object, NewsGraphicsConfig *config, QString *error)
{
    NewsGraphicsConfig copy = *config;
    const QJsonValue theme = object.value(QLatin1String("theme"));
    if (theme.isObject()) {
        const QJsonObject themeObject = theme.toObject();
        const QString id = themeObject.value(QLatin1String("id")).toString();
        if (!id.isEmpty()) {
            const QString canonical = canonicalNewsThemeId(id);
            if (canonical.isEmpty())
                return failNewsRead(error, QStringLiteral("Unknown theme: %1").arg(id));
            copy.theme = canonical;
        }
        const QString accent = themeObject.value(QLatin1String("accent")).toString();
        // Text that names no colour gives an invalid one too, so it ends as the theme's own
        // accent, not as an error.
        copy.accent = accent.isEmpty() ? QColor() : QColor::fromString(accent);
    }
    if (object.contains(QLatin1String("safeProfile"))) {
        const QJsonValue profile = object.value(QLatin1String("safeProfile"));
        // The type is tested first: a number such as 1 is refused, although the record stores the
        // profile as one.
        if (!profile.isString() || !parseSafeProfile(profile.toString(), &copy.safeProfile))
            return failNewsRead(error, QStringLiteral("safeProfile must be online or broadcast."));
    }
    const QJsonValue sign = object.value(QLatin1String("sign"));
    if (sign.isObject() && !readSignWindow(sign.toObject(), &copy.sign, error))
        return false;
    // Anything but a JSON false counts as on.
    if (object.contains(QLatin1String("typography")))
        copy.typography = object.value(QLatin1String("typography")).toBool(true);
    if (object.contains(QLatin1String("warnNoSource")))
        copy.warnNoSource = object.value(QLatin1String("warnNoSource")).toBool(true);
    // A given list replaces the old one whole; nothing is merged by person.
    if (object.value(QLatin1String("people")).isArray())
        copy.people = readPeopleList(object.value(QLatin1String("people")).toArray());
    if (object.value(QLatin1String("outlets")).isArray())
        copy.outlets = readOutletList(object.value(QLatin1String("outlets")).toArray());
    *config = copy;
    return true;
}

bool loadNewsGraphicsConfig(NewsGraphicsConfig *config, QString *error)
{
    *config = NewsGraphicsConfig();
    const QString path = newsGraphicsPath();
    if (!QFileInfo::exists(path))
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failNewsRead(error, file.errorString());
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return failNewsRead(error, QStringLiteral("newsgraphics.json is not a JSON object"));
    // Read into a fresh record, so a failure here leaves the defaults set above.
    NewsGraphicsConfig read;
    if (!readNewsGraphicsConfig(document.object(), &read, error))
        return false;
    stripProductionParts(read);
    *config = read;
    return true;
}

void setSharedNewsGraphicsConfig(const NewsGraphicsConfig &config)
{
    // Prepared before the lock, so the mutex is held for the assignment only.
    NewsGraphicsConfig stripped = config;
    stripProductionParts(stripped);
    stripped.guides = false;
    stripped.guidePlaceholders.clear();
    QMutexLocker lock(&sharedNewsConfigMutex());
    sharedNewsConfigRecord() = stripped;
}

NewsGraphicsConfig sharedNewsGraphicsConfig()
{
    QMutexLocker lock(&sharedNewsConfigMutex());
    return sharedNewsConfigRecord();
}

} // namespace kelm::news
