/*
 * Converts between the stored JSON text and script definitions, and merges the global scripts with
 * the production's. Reading marks each script as global, writing skips the production's, so the
 * two kinds stay apart over a round trip.
 */
#include "control/scriptlist.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kelm {

QList<ScriptDef> scriptsFromJson(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    QList<ScriptDef> list;
    if (!document.isArray())
        return list;
    const QJsonArray array = document.array();
    for (const QJsonValue &element : array) {
        const QJsonObject object = element.toObject();
        ScriptDef script;
        script.name = object.value(QLatin1String("name")).toString();
        // An element that is no object reads as an empty object, so it has no name and is dropped
        // here too.
        if (script.name.isEmpty())
            continue;
        script.language = object.value(QLatin1String("language")).toString(QStringLiteral("JavaScript"));
        script.code = object.value(QLatin1String("code")).toString();
        script.inPreset = false;
        list << script;
    }
    return list;
}

QList<ScriptDef> scriptsWithProductionScripts(const QString &text, const QList<ScriptDef> &current)
{
    QList<ScriptDef> list = scriptsFromJson(text);
    // Global scripts in the current list are left out: the text replaces them, so one deleted from
    // the text disappears.
    for (const ScriptDef &script : current) {
        if (script.inPreset)
            list << script;
    }
    return list;
}

QString scriptsToJson(const QList<ScriptDef> &list)
{
    QJsonArray array;
    for (const ScriptDef &script : list) {
        if (script.inPreset)
            continue;
        array.append(QJsonObject{{QStringLiteral("name"), script.name},
                                 {QStringLiteral("language"), script.language},
                                 {QStringLiteral("code"), script.code}});
    }
    // Gives the empty text instead of "[]".
    if (array.isEmpty())
        return QString();
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace kelm
