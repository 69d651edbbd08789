/*
 * Recognises the words that name a News Bar input and turns the option text after such a word into
 * the input's type, title and settings. Options are read from left to right, and the first refused
 * one ends the reading with a message. The error pointers are written without a check, so callers
 * must pass valid ones.
 */
#include "news/newsinputkinds.h"

#include "core/inputitem.h"
#include "news/inputnewsjson.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace kelm::news {
namespace {

// The Json option's document: Base64 (characters outside the alphabet skipped) of UTF-8 JSON.
bool readJsonOption(const QString &value, QJsonObject *object, QString *error)
{
    // Characters beyond Latin-1 become question marks, which the decoder skips like the rest
    // outside the alphabet. The result may therefore be damaged JSON, which the parse below
    // reports.
    const QByteArray text = QByteArray::fromBase64(value.toLatin1());
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &parse);
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        // Valid JSON can still be refused here: an array parses without error but is not an
        // object.
        const QString why = parse.error != QJsonParseError::NoError ? parse.errorString() : QStringLiteral("not an object");
        *error = QStringLiteral("Json must be a base64 JSON object: %1")
                     .arg(QStringLiteral("Value must be a JSON object (%1).").arg(why));
        return false;
    }
    *object = document.object();
    return true;
}

} // namespace

bool matchesInputKind(const QString &word, const QStringList &englishNames, const QStringList &koreanAliases)
{
    for (const QString &name : englishNames) {
        if (word.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    // Only the plain space is removed, so "뉴스 바" matches the alias "뉴스바". The English names were
    // compared with their blanks kept, which is why "News Bar" needs its own entry.
    QString compact = word;
    compact.remove(QLatin1Char(' '));
    return koreanAliases.contains(compact);
}

bool namesNewsBar(const QString &word)
{
    static const QStringList english = {QStringLiteral("NewsBar"), QStringLiteral("News Bar"),
                                        QStringLiteral("Headline"), QStringLiteral("Headlines")};
    static const QStringList korean = {QStringLiteral("뉴스바")};
    return matchesInputKind(word.trimmed(), english, korean);
}

bool fillNewsBarInput(const QString &fields, InputItem &item, QString *error)
{
    item.type = InputKind::NewsBar;
    item.title = QCoreApplication::translate("NewsBar", "뉴스 바");
    QString wanted;
    for (const QString &raw : fields.split(QLatin1Char('|'), Qt::KeepEmptyParts)) {
        const QString field = raw.trimmed();
        if (field.isEmpty())
            continue;
        // Only the first equals sign separates key and value, so Base64 padding at the end of a
        // Json value survives. A field without one is a key with an empty value.
        const qsizetype equals = field.indexOf(QLatin1Char('='));
        const QString key = equals < 0 ? field : field.left(equals).trimmed();
        const QString value = equals < 0 ? QString() : field.mid(equals + 1).trimmed();
        if (key.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0
            || key.compare(QLatin1String("Title"), Qt::CaseInsensitive) == 0) {
            // An empty later value also counts: "Name=Evening|Title=" ends with the default title.
            wanted = value;
        } else if (key.compare(QLatin1String("Json"), Qt::CaseInsensitive) == 0) {
            QJsonObject object;
            if (!readJsonOption(value, &object, error))
                return false;
            // Read into a fresh object so that a refused document leaves item.newsBar as it was.
            // The current settings go in as the third argument, so a second Json option is read
            // against the result of the first.
            NewsBarSettings read;
            if (!readNewsBar(object, read, item.newsBar, error))
                return false;
            item.newsBar = read;
        } else {
            *error = QStringLiteral("Unknown %1 option: %2").arg(QStringLiteral("NewsBar"), key);
            return false;
        }
    }
    if (!wanted.isEmpty())
        item.title = wanted;
    return true;
}

} // namespace kelm::news
