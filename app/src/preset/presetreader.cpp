#include "preset/elementtable.h"
#include "core/presetvalues.h"
#include "preset/presetxml.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>

namespace kelm {
namespace {

// Far above any real production (even 1,000 richly set-up inputs make fewer than 30,000 elements
// and 150,000 attributes, no element has more than about 30, nothing nests deeper than six), yet
// the slowest file within them opens in about a second (bench/production_limits).
constexpr int kMaxAttributesPerElement = 256;
constexpr qint64 kMaxAttributes = 500'000;
constexpr qint64 kMaxElements = 100'000;
constexpr int kMaxDepth = 64;

bool startsWith(const char *at, const char *end, const char *prefix)
{
    const std::size_t length = std::strlen(prefix);
    return std::size_t(end - at) >= length && std::memcmp(at, prefix, length) == 0;
}

// Just after the next `terminator` at or after `at`; null when there is none.
const char *pastNext(const char *at, const char *end, const char *terminator)
{
    const std::size_t length = std::strlen(terminator);
    const char *found = std::search(at, end, terminator, terminator + length);
    return found == end ? nullptr : found + length;
}

int lineAt(const QByteArray &data, const char *at)
{
    return 1 + int(std::count(data.constData(), at, '\n'));
}

// The XML declaration names no encoding, or UTF-8.
bool declaresUtf8(const char *declaration, const char *end)
{
    static const char kEncoding[] = "encoding";
    const char *found = std::search(declaration, end, kEncoding, kEncoding + sizeof(kEncoding) - 1);
    if (found == end)
        return true;
    const char *quote = std::find_if(found, end, [](char c) { return c == '"' || c == '\''; });
    if (quote == end)
        return true; // a broken declaration: the reader reports it
    const char *close = std::find(quote + 1, end, *quote);
    const QByteArray name = QByteArray(quote + 1, int(close - quote - 1)).trimmed().toLower();
    return name == "utf-8" || name == "utf8";
}

// One pass over the bytes before QXmlStreamReader sees them. Its duplicate-attribute check is
// quadratic in a start tag's attributes and runs while it parses the tag, so a limit checked
// on the parsed document comes too late. Empty when the document is within the limits; a
// document that stops being XML is left to the reader, which fails at the same place.
QString presetStructureProblem(const QByteArray &data)
{
    const char *at = data.constData();
    const char *const end = at + data.size();
    // UTF-16 and UTF-32 text holds zero bytes; other encodings would hide the markup from this scan.
    if (std::memchr(at, 0, std::size_t(data.size())))
        return QStringLiteral("Preset file is not UTF-8 text.");
    qint64 elements = 0;
    qint64 attributes = 0;
    int depth = 0;
    int inputs = 0;
    while ((at = static_cast<const char *>(std::memchr(at, '<', std::size_t(end - at))))) {
        const char *next = nullptr;
        if (startsWith(at, end, "<!--")) {
            next = pastNext(at + 4, end, "-->");
        } else if (startsWith(at, end, "<![CDATA[")) {
            next = pastNext(at + 9, end, "]]>");
        } else if (startsWith(at, end, "<?")) {
            next = pastNext(at + 2, end, "?>");
            // The declaration stands first, after a byte order mark at most.
            const bool declaration = at - data.constData() <= 3 && startsWith(at, end, "<?xml");
            if (next && declaration && !declaresUtf8(at, next))
                return QStringLiteral("Preset file is not UTF-8 text.");
        } else if (startsWith(at, end, "<!DOCTYPE")) {
            // Declarations could add attributes and elements that this scan never sees.
            return QStringLiteral("Preset file declares a document type, which a preset never has (line %1).")
                .arg(lineAt(data, at));
        } else if (startsWith(at, end, "<!")) {
            break;
        } else if (startsWith(at, end, "</")) {
            --depth;
            next = static_cast<const char *>(std::memchr(at, '>', std::size_t(end - at)));
            if (next)
                ++next;
        } else {
            if (++elements > kMaxElements)
                return QStringLiteral("Preset file has more than %1 elements.").arg(kMaxElements);
            const char *name = at + 1;
            const char *nameEnd = std::find_if(name, end, [](char c) {
                return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '/' || c == '>';
            });
            if (nameEnd - name == 5 && std::memcmp(name, "input", 5) == 0 && ++inputs > kMaxInputs) {
                return QStringLiteral("Preset file has more than %1 inputs; a production holds at most %1.")
                    .arg(kMaxInputs);
            }
            // Every attribute has one quoted value; a quote may hold '>' but never starts a tag.
            int count = 0;
            bool empty = false;
            for (const char *c = nameEnd; c < end && !next; ++c) {
                if (*c == '"' || *c == '\'') {
                    c = std::find(c + 1, end, *c);
                    if (c == end)
                        break;
                    ++count;
                } else if (*c == '>') {
                    empty = c[-1] == '/';
                    next = c + 1;
                } else if (*c == '<') {
                    break;
                }
            }
            if (count > kMaxAttributesPerElement) {
                return QStringLiteral("Preset file has an element with more than %1 attributes (line %2).")
                    .arg(kMaxAttributesPerElement)
                    .arg(lineAt(data, at));
            }
            if ((attributes += count) > kMaxAttributes)
                return QStringLiteral("Preset file has more than %1 attributes.").arg(kMaxAttributes);
            if (!empty && ++depth > kMaxDepth) {
                return QStringLiteral("Preset file nests elements more than %1 deep (line %2).")
                    .arg(kMaxDepth)
                    .arg(lineAt(data, at));
            }
        }
        if (!next)
            break;
        at = next;
    }
    return QString();
}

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

bool readPresetXml(const preset::InputElements &elements, const QByteArray &data, preset::PresetDocument *document,
                   QString *error)
{
    const QString problem = presetStructureProblem(data);
    if (!problem.isEmpty())
        return failPresetRead(error, problem);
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
    read.inputs.reserve(std::min<qsizetype>(data.count("<input "), kMaxInputs));
    preset::ReadContext context{xml, read, -1, {}, {}};
    const std::span<const preset::ElementReaderRow> readers = elements.readers();
    // Elements open below the root. A reader that took its element's content leaves the reader
    // on the element's end, so only the elements whose content follows count.
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == QLatin1String("input"))
                context.openInput = -1;
            if (depth > 0)
                --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        const bool inputOpen = context.openInput >= 0;
        bool taken = false;
        for (const preset::ElementReaderRow &row : readers) {
            if (presetRowMatches(row, name, inputOpen)) {
                row.read(context, xml.attributes());
                taken = true;
                break;
            }
        }
        if (!context.failure.isEmpty())
            return failPresetRead(error, context.failure);
        if (!taken && depth == 0 && !preset::isEngineContainerElement(name)) {
            read.moduleSections << preset::readProductionSection(xml);
            continue;
        }
        if (xml.tokenType() == QXmlStreamReader::StartElement)
            ++depth;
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
