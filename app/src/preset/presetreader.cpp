#include "preset/presetsections.h"
#include "preset/presetvalues.h"
#include "preset/presetxml.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace kelm {
namespace {

bool presetRowMatches(const preset::ElementReaderRow &row, QStringView name, bool inputOpen)
{
    if (row.scope == preset::ReadScope::OpenInput && !inputOpen)
        return false;
    if (row.scope == preset::ReadScope::NoInput && inputOpen)
        return false;
    return !row.name || name == QLatin1String(row.name);
}

// A selection key that names no input falls back to the first input.
void fixPresetSelection(preset::PresetDocument &document)
{
    const auto known = [&](const QUuid &key) {
        for (const InputItem &input : std::as_const(document.inputs)) {
            if (input.key == key)
                return true;
        }
        return false;
    };
    const QUuid first = document.inputs.isEmpty() ? QUuid() : document.inputs.constFirst().key;
    if (!known(document.previewKey))
        document.previewKey = first;
    if (!known(document.activeKey))
        document.activeKey = first;
}

bool failPresetRead(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

bool readPresetXml(const QByteArray &data, preset::PresetDocument *document, QString *error)
{
    QXmlStreamReader xml(data);
    while (!xml.atEnd() && !xml.isStartElement())
        xml.readNext();
    if (!xml.isStartElement()
        || (xml.name() != QLatin1String("vaskPreset") && xml.name() != QLatin1String("kelmPreset")))
        return failPresetRead(error, QStringLiteral("Not an VASK preset file."));

    bool versionOk = false;
    int version = xml.attributes().value(QLatin1String("version")).toInt(&versionOk, 10);
    if (!versionOk)
        version = 0;
    if (version != 1)
        return failPresetRead(error, QStringLiteral("Unsupported preset version %1.").arg(version));

    preset::PresetDocument read;
    read.productionId = preset::readKeyAttribute(xml.attributes(), "productionId", QUuid());
    // Inputs are large records: growing the list one by one would copy them many times.
    read.inputs.reserve(data.count("<input "));
    preset::ReadContext context{xml, read, -1, {}, {}};
    const std::span<const preset::ElementReaderRow> readers = preset::elementReaders();
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == QLatin1String("input"))
                context.openInput = -1;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        const bool inputOpen = context.openInput >= 0;
        for (const preset::ElementReaderRow &row : readers) {
            if (presetRowMatches(row, name, inputOpen)) {
                row.read(context, xml.attributes());
                break;
            }
        }
        if (!context.failure.isEmpty())
            return failPresetRead(error, context.failure);
    }
    if (xml.hasError()) {
        return failPresetRead(error, QStringLiteral("Preset file is damaged: %1 (line %2)")
                                         .arg(xml.errorString())
                                         .arg(xml.lineNumber()));
    }
    fixPresetSelection(read);
    *document = std::move(read);
    return true;
}

} // namespace kelm
