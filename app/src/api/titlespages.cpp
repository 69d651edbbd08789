/*
 * Turns one HTTP request into engine function calls and a freshly built page. titlesPage finds the
 * title input by the key in the query, runs the posted form or the preset link, looks the input up
 * again and renders what the engine now holds. Nothing is kept here between requests: links and
 * forms carry the key, the preset's row and the action back. The body builders escape text as they
 * insert it, and titlesHtmlPage wraps their HTML as it is.
 */
#include "api/titlespages.h"

#include "core/engine.h"
#include "core/functioncall.h"

#include <QCoreApplication>
#include <QHash>
#include <QHttpServerRequest>
#include <QUrlQuery>

namespace kelm {

namespace {

QString keyText(const QUuid &key)
{
    return key.toString(QUuid::WithoutBraces);
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Each edit from these pages goes through here and reaches the engine with OriginApi as its
// origin. selectedName carries the field name for SetText; the preset functions leave it empty.
FunctionResult run(Engine &engine, const char *function, const QUuid &key, const QString &value,
                   const QString &selectedName = {})
{
    return engine.executeFunction(QString::fromLatin1(function), keyText(key), value, {}, selectedName, {}, OriginApi);
}

// Gives null for a null key, an unknown one and an input of another kind, so one check covers all
// three.
const InputItem *titleInput(const Engine &engine, const QUuid &key)
{
    const InputItem *input = key.isNull() ? nullptr : engine.findInput(key);
    return input && input->type == InputKind::Title ? input : nullptr;
}

// rgba() puts alpha first, so opaque red gives #ffff0000. The zero fill keeps eight digits when
// alpha is below 16.
QString colourText(const QColor &colour)
{
    return QStringLiteral("#%1").arg(colour.rgba(), 8, 16, QLatin1Char('0'));
}

// Quotes each value and doubles the quotes inside it, so a comma stays within its cell: a"b and
// c,d give "a""b","c,d".
QString csvLine(const QStringList &values)
{
    QStringList quoted;
    for (QString value : values)
        quoted << QLatin1Char('"') + value.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    return quoted.join(QLatin1Char(','));
}

// Runs the form's action; the messages of failed SetText calls come back escaped, each with "<br>".
QString applyForm(Engine &engine, const InputItem &input, const QByteArray &body)
{
    QString text = QString::fromUtf8(body);
    // A form sends a space as + and a typed plus as %2B. QUrlQuery leaves + alone, so it is
    // replaced while %2B is still encoded; after decoding the two could not be told apart.
    text.replace(QLatin1Char('+'), QLatin1Char(' '));
    const QUrlQuery form(text);
    // Item names compared decoded, so that field names outside ASCII match.
    QHash<QString, QString> items;
    for (const auto &[name, value] : form.queryItems(QUrl::FullyDecoded)) {
        if (!items.contains(name))
            items.insert(name, value);
    }
    const QString action = items.value(QStringLiteral("action"));
    const QUuid key = input.key;
    // A copy: the functions below change the input.
    const QList<TitleField> fields = input.titleFields;
    // values gets one entry per field, in field order, so an index in changed fits both lists and
    // a preset row has a cell for each field. Fields the form did not send keep their current text
    // or colour.
    QStringList values;
    QList<int> changed;
    for (int i = 0; i < fields.size(); ++i) {
        const TitleField &field = fields.at(i);
        const QString item = QStringLiteral("txt") + field.name;
        if (field.kind == TitleFieldText && items.contains(item)) {
            values << items.value(item);
            if (values.last() != field.text)
                changed << i;
        } else {
            values << (field.kind == TitleFieldColour ? colourText(field.colour) : field.text);
        }
    }
    QString errors;
    if (action == QLatin1String("Update")) {
        // Only texts that differ from the input's current ones are sent. A failed call does not
        // stop the loop, so each failure adds its message.
        for (int i : std::as_const(changed)) {
            const FunctionResult result = run(engine, "SetText", key, values.at(i), fields.at(i).name);
            if (!result.ok)
                errors += escaped(result.message) + QStringLiteral("<br>");
        }
    } else if (action == QLatin1String("AddPreset")) {
        const FunctionResult result = run(engine, "TitlePresetImport", key, csvLine(values));
        if (!result.ok)
            errors += escaped(result.message) + QStringLiteral("<br>");
    }
    return errors;
}

QString listBody(const Engine &engine)
{
    QString body = QStringLiteral("<h2>%1</h2>").arg(escaped(QCoreApplication::translate("QObject", "타이틀")));
    for (const InputItem &input : engine.state().inputs) {
        if (input.type != InputKind::Title)
            continue;
        body += QStringLiteral("<div class=\"f\"><a href=\"/titles/?key=%1\">%2 %3</a></div>")
                    .arg(keyText(input.key), QString::number(engine.inputNumber(input.key)), escaped(input.title));
    }
    return body;
}

// errors is HTML already, escaped message by message in applyForm; escaping it again would show
// its line break tags as text.
QString titleBody(const InputItem &input, const QString &errors)
{
    const QString key = keyText(input.key);
    QString body = QStringLiteral("<p><a href=\"/titles\">%1</a></p><h2>%2</h2>")
                       .arg(escaped(QCoreApplication::translate("QObject", "타이틀 목록")), escaped(input.title));
    if (!errors.isEmpty())
        body += QStringLiteral("<p style=\"color:#e5484d\">%1</p>").arg(errors);
    body += QStringLiteral("<h3>%1</h3><form method=\"post\" action=\"/titles/?key=%2\">")
                .arg(escaped(QCoreApplication::translate("QObject", "라이브")), key);
    // Only text fields can be edited here; applyForm fills in the others from the input. The txt
    // prefix must match the one it looks up.
    for (const TitleField &field : input.titleFields) {
        if (field.kind != TitleFieldText)
            continue;
        body += QStringLiteral("<div class=\"f\"><label>%1</label><input type=\"text\" name=\"txt%1\" value=\"%2\" "
                               "oninput=\"this.style.color='#8b0000';this.style.background='#fff4f4'\"></div>")
                    .arg(escaped(field.name), escaped(field.text));
    }
    // The name action tells applyForm which submit button was pressed. The third button submits
    // nothing: it loads the page again, which drops edits not yet sent.
    body += QStringLiteral("<button name=\"action\" value=\"Update\">%1</button><button name=\"action\" "
                           "value=\"AddPreset\">%2</button><button type=\"button\" "
                           "onclick=\"location.href='/titles/?key=%4'\">%3</button></form>")
                .arg(escaped(QCoreApplication::translate("QObject", "보내기")),
                     escaped(QCoreApplication::translate("QObject", "프리셋 추가")),
                     escaped(QCoreApplication::translate("QObject", "되돌리기")), key);
    body += QStringLiteral("<h3>%1</h3>").arg(escaped(QCoreApplication::translate("QObject", "프리셋")));
    // A row shows as much as fits one line of a phone; the whole row is applied by its link.
    constexpr qsizetype shownRowLength = 200;
    for (int i = 0; i < input.titlePresets.size(); ++i) {
        QString shown = input.titlePresets.at(i).join(QStringLiteral(", "));
        // Cuts after 200 UTF-16 units, or after 199 when the 200th is the first half of a
        // surrogate pair, so that an emoji is not split.
        if (shown.size() > shownRowLength)
            shown = shown.left(shown.at(shownRowLength - 1).isHighSurrogate() ? shownRowLength - 1 : shownRowLength)
                    + QChar(0x2026);
        // The links carry the row's position at rendering, counted from 0, which titlesPage hands
        // on as the function's value.
        body += QStringLiteral("<div class=\"p\"><span>%1</span><a href=\"/titles/?key=%2&preset=%3\">%4</a>"
                               "<a href=\"/titles/?key=%2&preset=%3&action=delete\">X</a></div>")
                    .arg(escaped(shown), key, QString::number(i),
                         escaped(QCoreApplication::translate("QObject", "적용")));
    }
    return body;
}

} // namespace

bool isTitlesPath(const QString &path)
{
    return path == QLatin1String("/titles") || path.startsWith(QLatin1String("/titles/"));
}

// These are the conditions on which titlesPage runs functions; a new one there must be added here
// too. A preset in the query counts even when the key matches no title.
bool titlesRequestRunsFunctions(const QHttpServerRequest &request)
{
    return request.method() == QHttpServerRequest::Method::Post || request.query().hasQueryItem(QStringLiteral("preset"));
}

QHttpServerResponse htmlResponse(const QString &page)
{
    return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"), page.toUtf8());
}

// title is plain text and is escaped here; body must be finished HTML.
QString titlesHtmlPage(const QString &title, const QString &body, const WebPageLook &look)
{
    const QString language = look.language ? look.language() : QStringLiteral("en");
    const QString fonts = look.fontStack ? look.fontStack() : QStringLiteral("system-ui,sans-serif");
    // One pass of QString::arg: text put in for one marker is never read as another.
    return QStringLiteral(
               "<!DOCTYPE html><html lang=\"%3\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
               "content=\"width=device-width\"><title>%1</title><style>body{font-family:%4;background:#1d2126;"
               "color:#e8eaed;margin:12px}a{color:#7fb2ff}input[type=text]{width:100%;font-size:18px;padding:6px;"
               "box-sizing:border-box}button{font-family:inherit;font-size:16px;padding:6px 14px;margin:4px 4px 4px 0}"
               "input{font-family:inherit}.f{margin:10px 0}.p{display:flex;gap:8px;align-items:center;border-bottom:"
               "1px solid #30363d;padding:4px 0}.p span{flex:1;overflow:hidden;white-space:nowrap;text-overflow:"
               "ellipsis}</style></head><body>%2</body></html>")
        .arg(escaped(title), body, escaped(language), escaped(fonts));
}

QHttpServerResponse titlesPage(Engine &engine, const QHttpServerRequest &request, const WebPageLook &look)
{
    const QUrlQuery query = request.query();
    // Text that is not a UUID parses to the null key, which leads to the list page just as a
    // missing key does.
    const QUuid key = QUuid::fromString(query.queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded).trimmed());
    const InputItem *input = titleInput(engine, key);
    if (!input)
        return htmlResponse(titlesHtmlPage(QCoreApplication::translate("QObject", "타이틀"), listBody(engine), look));

    QString errors;
    const bool posted = request.method() == QHttpServerRequest::Method::Post;
    // A POST takes the form branch even if its query holds a preset, so one request never does
    // both.
    if (posted) {
        errors = applyForm(engine, *input, request.body());
    } else if (query.hasQueryItem(QStringLiteral("preset"))) {
        const QString preset = query.queryItemValue(QStringLiteral("preset"), QUrl::FullyDecoded);
        const bool remove = query.queryItemValue(QStringLiteral("action"), QUrl::FullyDecoded) == QLatin1String("delete");
        run(engine, remove ? "TitlePresetRemove" : "SelectTitlePreset", key, preset);
    }
    // The functions may have changed or removed the input, so the earlier pointer must not be used
    // past this point.
    input = engine.findInput(key);
    if (!input)
        return htmlResponse(titlesHtmlPage(QCoreApplication::translate("QObject", "타이틀"),
                                           escaped(QCoreApplication::translate("QObject", "입력이 닫혔습니다.")), look));
    // A form that went through is answered with the way back to its page, not the page itself.
    if (posted && errors.isEmpty()) {
        // See Other makes the browser fetch the page with GET, so reloading it does not post the
        // form again.
        QHttpServerResponse seeOther(QHttpServerResponder::StatusCode::SeeOther);
        seeOther.setHeader("Location", QByteArrayLiteral("/titles/?key=") + keyText(key).toLatin1());
        return seeOther;
    }
    return htmlResponse(titlesHtmlPage(input->title, titleBody(*input, errors), look));
}

} // namespace kelm
