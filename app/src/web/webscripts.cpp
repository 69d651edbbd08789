/*
 * Builds the script texts for a page and turns script results into JSON. CSS and messages enter a
 * script through the JSON serialiser, so quotes, backslashes and line breaks in them cannot end
 * the string literal.
 */
#include "web/webscripts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace kelm::web {

namespace {

QString resourceText(const QString &path)
{
    QFile file(path);
    // A resource that cannot be opened counts as empty text.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// A value as one JSON text: arrays serialise compactly, so the value is the array without its brackets.
QString jsonText(const QJsonValue &value)
{
    // A JSON document takes an array but no bare string or number. The text a becomes ["a"], 5
    // bytes, and mid(1, 3) leaves "a" with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

QString pageBridgeScript()
{
    // Read once, on the first call, then kept.
    static const QString script =
        resourceText(QStringLiteral(":/qtwebchannel/qwebchannel.js")) + QLatin1Char('\n')
        + resourceText(QStringLiteral(":/web/page-bridge.js"));
    return script;
}

QString styleScript(const QString &css)
{
    if (css.trimmed().isEmpty())
        return {};
    // The brackets stay here, and the script takes element [0].
    const QString cssJson =
        QString::fromUtf8(QJsonDocument(QJsonArray{QJsonValue(css)}).toJson(QJsonDocument::Compact));
    return QStringLiteral("(function(){var css=%1[0];function add(){var s=document.createElement('style');"
                          "s.textContent=css;(document.head||document.documentElement).appendChild(s);}"
                          "if(document.readyState==='loading')document.addEventListener('DOMContentLoaded',add);"
                          "else add();})();")
        .arg(cssJson);
}

QString deliverMessageScript(const QString &message)
{
    // In a document without the bridge the message is dropped silently.
    return QStringLiteral("(function(){var w=window.chrome&&window.chrome.webview;"
                          "if(w)w.dispatchEvent(new MessageEvent('message',{data:%1}));})();")
        .arg(jsonText(QJsonValue(message)));
}

QString scriptResultJson(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("null");
    return jsonText(QJsonValue::fromVariant(value));
}

} // namespace kelm::web
