// The root elements of a production that the modules own, or that no one reads: copied as they
// stand between the file and the document, token by token.
#include "preset/presetsections.h"

#include <array>

namespace kelm::preset {
namespace {

constexpr std::array kContainers{"inputs", "transitions", "overlays", "shortcuts", "scripts", "activators"};

// The reader on a start element; copies it through its end and leaves the reader there.
void copyElement(QXmlStreamReader &from, QXmlStreamWriter &to)
{
    to.writeCurrentToken(from);
    int depth = 1;
    while (depth > 0 && !from.atEnd()) {
        switch (from.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            to.writeCurrentToken(from);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            to.writeCurrentToken(from);
            break;
        case QXmlStreamReader::Characters:
            if (from.isCDATA() || !from.isWhitespace())
                to.writeCurrentToken(from);
            break;
        default:
            break; // comments and processing instructions are not kept
        }
    }
}

} // namespace

bool isEngineContainerElement(QStringView name)
{
    for (const char *container : kContainers) {
        if (name == QLatin1String(container))
            return true;
    }
    return false;
}

ProductionSection readProductionSection(QXmlStreamReader &xml)
{
    ProductionSection section;
    section.name = xml.name().toString();
    QXmlStreamWriter writer(&section.xml);
    copyElement(xml, writer);
    return section;
}

void writeProductionSection(QXmlStreamWriter &xml, const ProductionSection &section)
{
    QXmlStreamReader reader(section.xml);
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
    }
    if (reader.isStartElement())
        copyElement(reader, xml);
}

} // namespace kelm::preset
