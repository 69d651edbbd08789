/*
 * Reads, checks and runs scripts that hold one function call or one pause per line. checkScript
 * and runLineScript both split the code at line feeds and classify the lines with parseScriptLine,
 * so what passes the check is what the run understands. Scripts in other languages are checked for
 * syntax as JavaScript and are not run from here.
 */
#include "control/linescript.h"

#include "api/apiserver.h"

#include <QJSEngine>
#include <QRegularExpression>

namespace kelm::control {

bool isLineScriptLanguage(const QString &language)
{
    return language.compare(QLatin1String("WebScripting"), Qt::CaseInsensitive) == 0
        || language.compare(QLatin1String("Web Scripting"), Qt::CaseInsensitive) == 0;
}

// Leaves ms alone unless the line is a pause. A line that is neither blank nor a pause overwrites
// call, even when the result is ScriptLineInvalid.
int parseScriptLine(const QString &line, FunctionCall &call, qint64 &ms)
{
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return ScriptLineBlank;
    static const QRegularExpression sleepLine(QStringLiteral("^Sleep\\s+(\\d+)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = sleepLine.match(trimmed);
    if (match.hasMatch()) {
        bool ok = false;
        ms = match.captured(1).toLongLong(&ok, 10);
        // More digits than a qint64 can hold make the conversion fail, and the line becomes a
        // pause of 0 ms.
        if (!ok)
            ms = 0;
        return ScriptLineSleep;
    }
    bool foundFunction = false;
    call = ApiServer::parseCallQuery(trimmed, &foundFunction);
    return foundFunction && !call.function.trimmed().isEmpty() ? ScriptLineCall : ScriptLineInvalid;
}

bool checkScript(const ScriptDef &def, QString *error, int *line)
{
    if (line)
        *line = 0;
    if (isLineScriptLanguage(def.language)) {
        const QStringList lines = def.code.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            FunctionCall call;
            qint64 ms = 0;
            if (parseScriptLine(lines.at(i), call, ms) != ScriptLineInvalid)
                continue;
            if (error)
                *error = QStringLiteral("Line %1: expected \"Function=...\" or \"Sleep <ms>\".").arg(i + 1);
            if (line)
                *line = i + 1;
            return false;
        }
        return true;
    }
    // Declared as the body of a function that is never called: only syntax errors are found.
    QJSEngine engine;
    const QJSValue result = engine.evaluate(QStringLiteral("function __kelm_check() {\n") + def.code
                                                + QStringLiteral("\n}"),
                                            def.name, 0);
    if (!result.isError())
        return true;
    const int number = result.property(QStringLiteral("lineNumber")).toInt();
    if (line)
        *line = number;
    if (error)
        *error = QStringLiteral("Error Line %1: %2").arg(number).arg(result.toString());
    return false;
}

void runLineScript(const QString &code, ScriptBridge &bridge, ScriptBridge::Shared &shared)
{
    const QStringList lines = code.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Looked at before each line, so after a stop no further call is dispatched.
        if (shared.stop.load())
            return;
        FunctionCall call;
        qint64 ms = 0;
        switch (parseScriptLine(line, call, ms)) {
        case ScriptLineCall:
            bridge.dispatch(call);
            break;
        case ScriptLineSleep:
            shared.waitUntil(QDeadlineTimer(ms > 0 ? ms : 0));
            break;
        // Blank and invalid lines are passed over, and the script goes on.
        default:
            break;
        }
    }
}

} // namespace kelm::control
