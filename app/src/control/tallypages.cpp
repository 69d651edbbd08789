// The web tally pages: any phone or tablet becomes the tally light of one input, polling the
// colour answer about ten times a second. The server keeps no state per page.
#include "control/tallymanager.h"
#include "control/webcontroller.h"

#include "core/engine.h"

namespace kelm::control {
namespace {

// The translation context handed over with the list page's text.
const char kTallyContext[] = "WebController";

// The tally colour of input number n (from 1), with the operator's colours as they are now.
QString tallyColourOfInput(const Engine &engine, int n)
{
    // Inputs count from 1 and states from 0; a number outside the list gets the colour of state 0.
    const QList<int> states = tallyStates(engine);
    return tallyColourName(states.value(n - 1, 0), engine.settings().displayOutputColour,
                           engine.settings().displayPreviewColour);
}

} // namespace

QByteArray tallyListPage(const Engine &engine, const WebPageServices &services)
{
    QString links;
    const QList<InputItem> &inputs = engine.state().inputs;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        // Links carry the input's key, not its number, so an open page stays with its input when
        // the order changes. The one arg() call fills all places in a single pass, so a "%1"
        // inside a title is left as it is.
        links += QStringLiteral("<a class=\"btn\" style=\"display:block;margin:4px 0;text-decoration:none\" "
                                "href=\"/tally/?key=%1\">%2 %3</a>")
                     .arg(inputs.at(i).key.toString(QUuid::WithoutBraces), QString::number(i + 1),
                          inputs.at(i).title.toHtmlEscaped());
    }
    const QString page =
        QStringLiteral("<!doctype html><html lang=\"{{LANG}}\"><head><meta charset=\"utf-8\">"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                       "<title>%1 - {{tr:탈리 조명}}</title><link rel=\"stylesheet\" href=\"/web/style.css\"></head>"
                       "<body><nav><a href=\"/\">{{tr:단축키}}</a><a href=\"/controller\">{{tr:스위처}}</a>"
                       "<a href=\"/tally\" class=\"current\">{{tr:탈리 조명}}</a></nav>"
                       "<main><h2>{{tr:입력을 고르세요}}</h2>%2</main></body></html>")
            .arg(webAppName().toHtmlEscaped(), links);
    // Translation comes last, as it fills the {{tr:...}} and {{LANG}} marks of the assembled page.
    return services.translate(page.toUtf8(), kTallyContext);
}

QByteArray tallyPage(const Engine &engine, const QUuid &key, const WebPageServices &services)
{
    const int n = engine.inputNumber(key);
    // No input has this key: the caller gets an empty answer. Past this check findInput() below
    // can be dereferenced.
    if (n == 0)
        return QByteArray();
    QByteArray page = loadWebTemplate(QStringLiteral("tally.html"), services);
    page.replace("{{KEY}}", key.toString(QUuid::WithoutBraces).toUtf8());
    page.replace("{{COLOUR}}", tallyColourOfInput(engine, n).toUtf8());
    // The title goes in last, so a mark such as {{KEY}} typed into a title is not replaced.
    page.replace("{{TITLE}}", QStringLiteral("%1 %2").arg(QString::number(n), engine.findInput(key)->title)
                                  .toHtmlEscaped().toUtf8());
    return page;
}

QByteArray tallyUpdateScript(const Engine &engine, const QUuid &key)
{
    const int n = engine.inputNumber(key);
    if (n == 0)
        return QByteArray();
    // For an input that is neither on program nor on preview this is tallyChange("#1a3c75"); and
    // the page's own script has to define that function.
    return QStringLiteral("tallyChange(\"%1\");").arg(tallyColourOfInput(engine, n)).toUtf8();
}

} // namespace kelm::control
