/*
 * Builds the list of named functions from two sources, the transition effect names and a JSON
 * resource, and looks entries up by name. Each entry is compared with the registered function
 * names to set its implemented flag. The names come from a replaceable source or, without one,
 * from a temporary engine. functionCatalogue keeps the first result for good, so the source has to
 * be set before that call to have an effect on it.
 */
#include "ui/settings/functioncatalogue.h"

#include "core/clock.h"
#include "core/engine.h"
#include "core/vocabulary.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace kelm::ui {

namespace {

// A static inside the function is constructed on first use, so it does not depend on the
// initialisation order of other files. The reference lets the setter replace the source.
std::function<QStringList()> &namesSource()
{
    static std::function<QStringList()> source;
    return source;
}

QStringList registeredFunctionNames()
{
    if (namesSource())
        return namesSource()();
    // This engine exists only to be asked for its names. They are returned by value and outlive
    // it.
    Engine scratch(std::make_shared<ManualClock>());
    return scratch.functions().names();
}

// The set holds lower-case names, so whoever searches it must lower the name as well.
QSet<QString> lowerCased(const QStringList &names)
{
    QSet<QString> lower;
    lower.reserve(names.size());
    for (const QString &name : names)
        lower.insert(name.toLower());
    return lower;
}

// The Korean text is itself the lookup key: rewording it in the document loses its translation
// until the translation files follow. The temporary UTF-8 bytes live until translate has returned.
QString translated(const QString &korean)
{
    return QCoreApplication::translate("FunctionCatalogue", korean.toUtf8().constData());
}

// Missing fields read as empty text, and a value that is no object still gives an entry.
// Parameters come out in key order: with Value meaning "a" and Duration meaning "b", the text is
// "Duration: b · Value: a".
QList<FunctionCatalogueEntry> parseEntries(const QByteArray &json, const QSet<QString> &registered)
{
    QList<FunctionCatalogueEntry> entries;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isArray())
        return entries;
    const QJsonArray array = document.array();
    entries.reserve(array.size());
    for (const QJsonValue &value : array) {
        const QJsonObject object = value.toObject();
        FunctionCatalogueEntry entry;
        entry.name = object.value(QLatin1String("name")).toString();
        entry.category = object.value(QLatin1String("category")).toString();
        entry.summary = translated(object.value(QLatin1String("summary_ko")).toString());
        const QJsonObject params = object.value(QLatin1String("params")).toObject();
        QStringList pieces;
        for (const QString &key : params.keys()) { // QJsonObject keeps its keys sorted
            const QString meaning = params.value(key).toObject().value(QLatin1String("meaning")).toString();
            // Both places are filled by one arg call, so a "%1" or "%2" inside the key or the
            // meaning stays as it is.
            pieces << QStringLiteral("%1: %2").arg(key, translated(meaning));
        }
        entry.parameters = pieces.join(QStringLiteral(" \u00b7 "));
        entry.implemented = registered.contains(entry.name.toLower());
        entries << entry;
    }
    return entries;
}

} // namespace

void setRegisteredFunctionNamesSource(std::function<QStringList()> source)
{
    namesSource() = std::move(source);
}

QList<FunctionCatalogueEntry> parseFunctionCatalogue(const QByteArray &json, const QStringList &registered)
{
    return parseEntries(json, lowerCased(registered));
}

// The effects come first, so a lookup by name finds them before an entry of the same name from the
// document. If the resource cannot be opened, the effects alone are returned.
QList<FunctionCatalogueEntry> loadFunctionCatalogue()
{
    const QSet<QString> registered = lowerCased(registeredFunctionNames());
    QList<FunctionCatalogueEntry> entries;
    for (const QString &effect : transitionEffectNamesWithoutCut()) {
        entries << FunctionCatalogueEntry{effect, QStringLiteral("Transition"),
                                          QCoreApplication::translate("FunctionCatalogue", "이 효과로 전환"),
                                          QStringLiteral("Input, Duration"), registered.contains(effect.toLower())};
    }
    QFile file(QStringLiteral(":/spec/functions.json"));
    if (file.open(QIODevice::ReadOnly))
        entries << parseEntries(file.readAll(), registered);
    return entries;
}

// The list is const and lives as long as the process, so pointers to its entries stay valid. Its
// texts keep the language that was active at the first call.
const QList<FunctionCatalogueEntry> &functionCatalogue()
{
    static const QList<FunctionCatalogueEntry> catalogue = loadFunctionCatalogue();
    return catalogue;
}

const FunctionCatalogueEntry *findFunctionCatalogueEntry(const QString &name)
{
    for (const FunctionCatalogueEntry &entry : functionCatalogue()) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

// An empty name returns at once, without building the catalogue or matching an entry that has no
// name.
QString functionDescription(const QString &name)
{
    const FunctionCatalogueEntry *entry = name.isEmpty() ? nullptr : findFunctionCatalogueEntry(name);
    if (!entry)
        return QString();
    return entry->parameters.isEmpty() ? entry->summary : entry->summary + QLatin1Char('\n') + entry->parameters;
}

} // namespace kelm::ui
