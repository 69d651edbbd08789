#include "titles/titlecatalogue.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QtDebug>

namespace kelm::titles {
namespace {

// A file template as last read: its template, or the failure, for one version of the file.
struct FileEntry
{
    QDateTime modified;
    qint64 size = -1;
    std::shared_ptr<const TitleTemplate> found;
    QString error;
};

struct FileCache
{
    QMutex mutex;
    QHash<QString, FileEntry> byPath; // absolute path
};

FileCache &fileCache()
{
    static FileCache cache;
    return cache;
}

void substituteColours(TitleTemplate &t, const QList<QPair<QRgb, QColor>> &colours)
{
    static constexpr QColor TitleElement::*kRecoloured[] = {&TitleElement::fill,         &TitleElement::fill2,
                                                            &TitleElement::color,        &TitleElement::outlineColor,
                                                            &TitleElement::barColor,     &TitleElement::shadowColor};
    for (TitleElement &e : t.elements) {
        for (QColor TitleElement::*member : kRecoloured) {
            QColor &c = e.*member;
            if (!c.isValid())
                continue;
            for (const auto &[from, to] : colours) {
                if (c.rgba() == from) {
                    c = to;
                    break;
                }
            }
        }
    }
}

FileEntry readTemplateFile(const QFileInfo &info, const QString &key)
{
    FileEntry entry;
    entry.modified = info.lastModified();
    entry.size = info.size();
    QFile file(info.absoluteFilePath());
    // Only a regular file of bounded size: a device or a pipe would never end.
    if (!info.isFile() || info.size() > kMaxTemplateFileBytes || !file.open(QIODevice::ReadOnly)) {
        entry.error = QStringLiteral("Title template cannot be opened: %1").arg(key);
        return entry;
    }
    TitleTemplate parsed;
    if (!parseTemplate(file.read(kMaxTemplateFileBytes + 1), &parsed, &entry.error))
        return entry;
    parsed.sourcePath = info.absoluteFilePath();
    entry.found = std::make_shared<const TitleTemplate>(std::move(parsed));
    return entry;
}

} // namespace

void translateTemplate(const TitleTemplate &source, const Translate &translate, QList<TitleTemplate> *into)
{
    TitleTemplate t = source;
    if (translate) {
        if (!t.name.isEmpty())
            t.name = translate(t.name);
        for (TitleElement &e : t.elements) {
            if (!e.text.isEmpty())
                e.text = translate(e.text);
            if (!e.placeholder.isEmpty())
                e.placeholder = translate(e.placeholder);
        }
    }
    into->append(std::move(t));
}

QList<TitleTemplate> loadTemplateArray(const QString &path, const Translate &translate)
{
    QList<TitleTemplate> result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("VASK: built-in title templates missing");
        return result;
    }
    const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue &entry : entries) {
        const QJsonObject object = entry.toObject();
        TitleTemplate base;
        QString error;
        if (!parseTemplate(QJsonDocument(object).toJson(QJsonDocument::Compact), &base, &error)) {
            qWarning("VASK: built-in title template skipped: %s", qPrintable(error));
            continue;
        }
        translateTemplate(base, translate, &result);
        for (const QJsonValue &v : object.value(QLatin1String("variants")).toArray()) {
            const QJsonObject variant = v.toObject();
            TitleTemplate copy = base;
            copy.id = variant.value(QLatin1String("id")).toString();
            if (copy.id.isEmpty())
                continue;
            copy.name = variant.value(QLatin1String("name")).toString(copy.id);
            QList<QPair<QRgb, QColor>> colours;
            const QJsonObject map = variant.value(QLatin1String("colors")).toObject();
            for (auto it = map.begin(); it != map.end(); ++it) {
                const QColor from = QColor::fromString(it.key());
                const QColor to = QColor::fromString(it.value().toString());
                if (from.isValid() && to.isValid())
                    colours.append({from.rgba(), to});
            }
            copy.elements.detach();
            substituteColours(copy, colours);
            translateTemplate(copy, translate, &result);
        }
    }
    return result;
}

const QList<TitleTemplate> &builtInTemplates()
{
    static const QList<TitleTemplate> catalogue = loadTemplateArray(
        QStringLiteral(":/titles/builtin.json"),
        [](const QString &text) { return QCoreApplication::translate("BuiltinTitles", text.toUtf8().constData()); });
    return catalogue;
}

const QStringList &familyKeys()
{
    static const QStringList keys{QStringLiteral("news"),   QStringLiteral("talk"),   QStringLiteral("event"),
                                  QStringLiteral("church"), QStringLiteral("sports"), QStringLiteral("live"),
                                  QStringLiteral("music"),  QStringLiteral("basic")};
    return keys;
}

QString familyOf(const TitleTemplate &titleTemplate)
{
    return familyKeys().contains(titleTemplate.family) ? titleTemplate.family : QStringLiteral("basic");
}

std::shared_ptr<const TitleTemplate> findTemplate(const QString &name, QString *error)
{
    const QString key = name.trimmed();
    const QList<TitleTemplate> &builtIns = builtInTemplates();
    for (const TitleTemplate &t : builtIns) {
        if (t.id.compare(key, Qt::CaseInsensitive) == 0)
            return std::shared_ptr<const TitleTemplate>(std::shared_ptr<void>(), &t); // lives until exit
    }
    const QFileInfo info(key);
    if (key.isEmpty() || !info.exists()) {
        if (error)
            *error = QStringLiteral("Title template not found: %1").arg(key);
        return nullptr;
    }
    FileCache &cache = fileCache();
    const QString path = info.absoluteFilePath();
    QMutexLocker lock(&cache.mutex);
    auto it = cache.byPath.find(path);
    if (it == cache.byPath.end() || it->modified != info.lastModified() || it->size != info.size())
        it = cache.byPath.insert(path, readTemplateFile(info, key));
    if (!it->found && error)
        *error = it->error;
    return it->found;
}

} // namespace kelm::titles
