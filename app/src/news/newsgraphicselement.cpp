// An input's news graphics (person, source credit, layout, quote or news bar settings), kept
// as one compact JSON object in a CDATA section.
#include "news/newsmodule.h"

#include "core/presetvalues.h"
#include "news/inputnewsjson.h"
#include "preset/elementtable.h"

#include <QJsonDocument>

namespace kelm::news {
namespace {

void writeInputNewsGraphics(QXmlStreamWriter &xml, const InputItem &input)
{
    QJsonObject object = news::writeInputNews(input.newsGraphics);
    news::writeQuoteOrNewsBar(object, input.type, input.quote, input.newsBar);
    if (object.isEmpty())
        return;
    preset::writeCdataElement(xml, "newsGraphics",
                      QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

void readInputNewsGraphics(preset::ReadContext &context, const QXmlStreamAttributes &)
{
    InputItem *input = context.input();
    const QString text = context.xml.readElementText(QXmlStreamReader::SkipChildElements);
    if (!input)
        return;
    const QJsonDocument json = QJsonDocument::fromJson(text.toUtf8());
    if (!json.isObject())
        return;
    const QJsonObject object = json.object();
    // A refused credit or layout keeps all three news fields; the quote or news bar is read anyway.
    news::InputNewsGraphics read;
    if (news::readInputNews(object, read, nullptr))
        input->newsGraphics = read;
    news::readQuoteOrNewsBar(object, input->type, input->quote, input->newsBar);
}

} // namespace

void registerNewsElements(preset::InputElements &elements)
{
    elements.addReader(preset::place::kProductionElements + 1,
                       {"newsGraphics", preset::ReadScope::OpenInput, readInputNewsGraphics});
    elements.addInputWriter(preset::place::kInputElements + 4, writeInputNewsGraphics);
}

} // namespace kelm::news
