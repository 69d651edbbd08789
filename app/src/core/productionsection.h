// A root element of a stored production that no section of the engine reads: kept as the XML
// of that one element between reading a file and opening it, so that reading needs no engine.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

namespace kelm {

struct ProductionSection
{
    QString name;   // the element's name
    QByteArray xml; // the element alone, UTF-8, without a declaration or indentation

    friend bool operator==(const ProductionSection &, const ProductionSection &) = default;
};

using ProductionSections = QList<ProductionSection>;

// The first section of that name, or null.
inline const ProductionSection *findProductionSection(const ProductionSections &sections, QStringView name)
{
    for (const ProductionSection &section : sections) {
        if (section.name == name)
            return &section;
    }
    return nullptr;
}

// Calls read(reader) with a reader standing on the start of the first section of that name;
// false, without calling, when there is none or it holds no element.
template<typename Read>
bool readProductionSection(const ProductionSections &sections, QStringView name, Read &&read)
{
    const ProductionSection *section = findProductionSection(sections, name);
    if (!section)
        return false;
    QXmlStreamReader xml(section->xml);
    if (!xml.readNextStartElement())
        return false;
    read(xml);
    return true;
}

} // namespace kelm
