/*
 * Turns one document into XML bytes in memory: the root element with its version, then whatever
 * the document writers produce in their table's order, then the modules' stored sections.
 */
#include "preset/elementtable.h"
#include "core/presetvalues.h"
#include "preset/presetxml.h"

#include <QXmlStreamWriter>

namespace kelm {

QByteArray writePresetXml(const preset::InputElements &elements, const preset::PresetDocument &document)
{
    QByteArray bytes;
    // The reservation is an estimate that saves regrowth: ten inputs reserve 4096 + 10 * 1024 =
    // 14336 bytes.
    bytes.reserve(4096 + document.inputs.size() * 1024);
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(QLatin1String("vaskPreset"));
    xml.writeAttribute(QLatin1String("version"), QLatin1String("1"));
    // productionSnapshot nulls the id to keep this attribute out of its bytes.
    if (!document.productionId.isNull())
        preset::writeKeyAttribute(xml, "productionId", document.productionId);
    for (const preset::DocumentWriter write : preset::documentWriters())
        write(xml, document, elements);
    for (const ProductionSection &section : document.moduleSections)
        preset::writeProductionSection(xml, section);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace kelm
