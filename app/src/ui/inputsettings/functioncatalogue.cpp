/*
 * Supplies the script functions that the picker lists, with their help texts. The list is built on
 * the first request, from the transition effect names followed by the entries parsed out of the
 * JSON resource, and is then shared by reference. Help lookups scan it from the front, so a name
 * present in both parts gets the transition entry's text.
 */
#include "ui/inputsettings/functioncatalogue.h"

#include "core/vocabulary.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kelm::ui {

QList<FunctionCatalogueEntry> parseFunctionCatalogue(const QByteArray &json)
{
    QList<FunctionCatalogueEntry> entries;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isArray())
        return entries;
    const QJsonArray array = document.array();
    for (const QJsonValue &value : array) {
        // An element that is no object becomes an empty one here and still yields an entry, with
        // an empty name.
        const QJsonObject object = value.toObject();
        FunctionCatalogueEntry entry;
        entry.name = object.value(QLatin1String("name")).toString();
        entry.category = object.value(QLatin1String("category")).toString();
        entry.summary = QCoreApplication::translate(
            "FunctionCatalogue", object.value(QLatin1String("summary_ko")).toString().toUtf8().constData());
        const QJsonObject params = object.value(QLatin1String("params")).toObject();
        QStringList lines;
        for (const QString &key : params.keys()) { // QJsonObject keeps its keys sorted
            const QString meaning = params.value(key).toObject().value(QLatin1String("meaning")).toString();
            lines << QStringLiteral("%1: %2").arg(
                key, QCoreApplication::translate("FunctionCatalogue", meaning.toUtf8().constData()));
        }
        entry.parameters = lines.join(QStringLiteral(" \u00b7 "));
        entries << entry;
    }
    return entries;
}

const QList<FunctionCatalogueEntry> &functionCatalogue()
{
    // Texts are translated while the list is built, so a translator installed after the first call
    // does not change them.
    static const QList<FunctionCatalogueEntry> catalogue = [] {
        QList<FunctionCatalogueEntry> entries;
        for (const QString &effect : transitionEffectNamesWithoutCut()) {
            entries << FunctionCatalogueEntry{effect, QStringLiteral("Transition"),
                                              QCoreApplication::translate("FunctionCatalogue", "이 효과로 전환"),
                                              QStringLiteral("Input, Duration")};
        }
        QFile file(QStringLiteral(":/spec/functions.json"));
        // When the resource cannot be opened the list is just the transition effects.
        if (file.open(QIODevice::ReadOnly))
            entries << parseFunctionCatalogue(file.readAll());
        return entries;
    }();
    return catalogue;
}

QString functionHelpText(const QString &name)
{
    for (const FunctionCatalogueEntry &entry : functionCatalogue()) {
        if (entry.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        return entry.parameters.isEmpty() ? entry.summary : entry.summary + QLatin1Char('\n') + entry.parameters;
    }
    return QString();
}

} // namespace kelm::ui
