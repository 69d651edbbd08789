// The production's data sources: options and selected tables, never the fetched data and
// never the API key (that lives in the secret store).
#include "preset/attributetable.h"
#include "preset/presetsections.h"

#include <array>

namespace kelm::preset {
namespace {

const std::array<AttributeRow<DataSource>, 13> kDataSourceAttributes{{
    {"name", &DataSource::name},
    {"type", &DataSource::type},
    {"url", &DataSource::url},
    {"urlFromApi", &DataSource::urlFromApi, [](const DataSource &s) { return s.urlFromApi; }},
    {"firstRowHeaders", &DataSource::firstRowHeaders},
    {"rowsToColumns", &DataSource::rowsToColumns},
    {"xpath", &DataSource::xpath},
    {"refreshMs", &DataSource::refreshMs},
    {"autoNext", &DataSource::autoNext},
    {"autoNextSeconds", &DataSource::autoNextSeconds},
    {"loop", &DataSource::loop},
    {"paused", &DataSource::paused},
    {"currentTable", &DataSource::currentTable},
}};

} // namespace

void writeDataSourcesElement(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &)
{
    if (document.dataSources.isEmpty() && !document.dataSourcesGlobal)
        return;
    xml.writeStartElement(QLatin1String("dataSources"));
    writeBoolAttribute(xml, "global", document.dataSourcesGlobal);
    for (const DataSource &source : document.dataSources) {
        xml.writeStartElement(QLatin1String("dataSource"));
        writeAttributeRows<DataSource>(xml, source, kDataSourceAttributes);
        for (const DataTable &table : source.tables) {
            xml.writeEmptyElement(QLatin1String("dsTable"));
            writeStringAttribute(xml, "name", table.name);
            writeIntAttribute(xml, "selectedRow", table.selectedRow);
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

void readDataSourcesElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    context.document.dataSources.clear();
    context.document.dataSourcesGlobal = readBoolAttribute(attributes, "global", false);
    context.fallback.dataSource = -1;
}

void readDataSourceElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    // The engine keeps no more; the rest of a larger file, and their tables, are left out.
    if (context.document.dataSources.size() >= kMaxDataSources) {
        context.fallback.dataSource = -1;
        return;
    }
    static const DataSource defaults;
    DataSource source;
    readAttributeRows<DataSource>(attributes, source, defaults, kDataSourceAttributes);
    // Older files carry the key in the clear; it is taken, and the next save moves it out.
    source.apiKey = readStringAttribute(attributes, "apiKey", QString());
    context.document.dataSources.append(source);
    context.fallback.dataSource = int(context.document.dataSources.size()) - 1;
}

void readDataSourceTableElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    const int current = context.fallback.dataSource;
    if (current < 0 || current >= context.document.dataSources.size())
        return;
    DataTable table;
    table.name = readStringAttribute(attributes, "name", QString());
    table.selectedRow = readIntAttribute(attributes, "selectedRow", 0);
    context.document.dataSources[current].tables.append(table);
}

} // namespace kelm::preset
