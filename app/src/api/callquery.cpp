/*
 * Turns the query text of an API request into a FunctionCall through a table that maps each key to
 * the field it fills. Keys match without letter case, and unknown ones are skipped.
 */
#include "api/apiserver.h"

#include <QUrl>

namespace kelm {

namespace {

// Full percent decoding with UTF-8; "+" stays a plus and unencoded text passes unchanged.
QString decodeCallQueryPart(const QString &text)
{
    if (!text.contains(QLatin1Char('%')))
        return text;
    return QUrl::fromPercentEncoding(text.toUtf8());
}

} // namespace

FunctionCall ApiServer::parseCallQuery(const QString &query, bool *foundFunction)
{
    FunctionCall call;
    call.origin = OriginApi;
    bool found = false;
    struct KeyField
    {
        const char *key;
        QString FunctionCall::*field;
    };
    static const KeyField keyFields[] = {
        {"function", &FunctionCall::function},         {"input", &FunctionCall::input},
        {"value", &FunctionCall::value},               {"duration", &FunctionCall::duration},
        {"selectedname", &FunctionCall::selectedName}, {"mix", &FunctionCall::mix},
        {"selectedindex", &FunctionCall::selectedIndex}, {"channel", &FunctionCall::channel},
    };
    const QStringList items = query.split(QLatin1Char('&'));
    for (const QString &item : items) {
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        // Splitting comes before decoding, so an encoded separator stays in its value:
        // "Value=a%26b%3Dc" sets value to "a&b=c".
        const QString key = decodeCallQueryPart(eq < 0 ? item : item.left(eq)).toLower();
        if (key.isEmpty())
            continue;
        // Only the first "=" splits, so "value=a=b" gives "a=b"; a key without "=" gets a null
        // string.
        const QString value = eq < 0 ? QString() : decodeCallQueryPart(item.mid(eq + 1));
        for (const KeyField &kf : keyFields) {
            if (key == QLatin1String(kf.key)) {
                // A repeated key overwrites the earlier value, so the last one wins.
                call.*(kf.field) = value;
                // Set by the key alone, even when its value is empty.
                if (kf.field == &FunctionCall::function)
                    found = true;
                break;
            }
        }
    }
    if (foundFunction)
        *foundFunction = found;
    return call;
}

} // namespace kelm
