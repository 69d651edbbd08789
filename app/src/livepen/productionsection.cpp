// The stored "livePen" section (each telestrator's pen settings and, when asked, its drawing)
// and each telestrator's "livePen" element of the XML state document.
#include "livepen/livepenmodule.h"
#include "livepen/vocabulary.h"

#include "core/corelog.h"
#include "core/engine.h"
#include "core/presetvalues.h"
#include "core/valueparsing.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kelm::livepen {
namespace {

// Used for writing and for reading, so a change here makes sections stored earlier go unnoticed.
const QString kSection = QStringLiteral("livePen");
const QString kPen = QStringLiteral("pen");

// A null key gives an empty text and not a row of zeros. QUuid::fromString reads the form without
// braces back.
QString uuidText(const QUuid &key)
{
    return key.isNull() ? QString() : key.toString(QUuid::WithoutBraces);
}

// Six significant digits at most, with no trailing zeros: 4.0 is written as 4 and 2.3456789 as
// 2.34568.
QString widthText(double width)
{
    return QString::number(width, 'g', 6);
}

// Missing or empty gives `empty`; otherwise true only for "True" in any case.
bool readFlag(const QXmlStreamAttributes &attributes, const char *name, bool empty)
{
    const QString text = attributes.value(QLatin1String(name)).toString();
    return text.isEmpty() ? empty : isTrueText(text);
}

// Never refuses a pen: an attribute that is missing or unreadable falls back to a default, so one
// bad value does not cost the others. The frozen flag is not read and keeps its default.
Settings readSettings(const QXmlStreamAttributes &attributes)
{
    Settings pen;
    if (!parseTool(attributes.value(QLatin1String("tool")).toString(), pen.tool))
        pen.tool = Tool::Pen;
    // Without a stored lastTool it is derived from the tool: Arrow gives Arrow, while Eraser and
    // Laser give Pen, since neither is a drawing tool to return to.
    if (!parseTool(attributes.value(QLatin1String("lastTool")).toString(), pen.lastTool))
        pen.lastTool = pen.tool == Tool::Eraser || pen.tool == Tool::Laser ? Tool::Pen : pen.tool;
    // An invalid colour leaves the one that Settings starts with.
    const QColor colour = QColor::fromString(attributes.value(QLatin1String("colour")).toString());
    if (colour.isValid())
        pen.colour = colour;
    double width = 0;
    // Held to the same limits as setWidth: a stored 200 becomes 64.
    if (parseNumber(attributes.value(QLatin1String("width")).toString(), &width))
        pen.width = std::clamp(width, 1.0, 64.0);
    int fade = 0;
    // Set back to 0 on failure, whatever the parser left in the variable.
    if (!parseInteger(attributes.value(QLatin1String("fade")).toString(), &fade))
        fade = 0;
    pen.fade = std::clamp(fade, 0, 60);
    pen.pressure = readFlag(attributes, "pressure", true);
    pen.smoothing = readFlag(attributes, "smoothing", true);
    pen.background = QUuid::fromString(attributes.value(QLatin1String("background")));
    pen.freezeSource = QUuid::fromString(attributes.value(QLatin1String("freezeSource")));
    pen.saveDrawing = readFlag(attributes, "saveDrawing", false);
    return pen;
}

} // namespace

void LivePenModule::writeProductionXml(QXmlStreamWriter &xml) const
{
    // Written even when there are no telestrators, which gives an empty section.
    xml.writeStartElement(kSection);
    for (const InputItem &input : engine().state().inputs) {
        if (!isTelestrator(&input))
            continue;
        const Settings &pen = input.livePen;
        xml.writeStartElement(kPen);
        xml.writeAttribute(QStringLiteral("input"), uuidText(input.key));
        xml.writeAttribute(QStringLiteral("tool"), toolName(pen.tool));
        xml.writeAttribute(QStringLiteral("lastTool"), toolName(pen.lastTool));
        // The alpha is added only when the colour is not opaque: opaque red is #ff0000, half
        // transparent red #80ff0000. The reader understands both forms.
        xml.writeAttribute(QStringLiteral("colour"),
                           pen.colour.name(pen.colour.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb));
        xml.writeAttribute(QStringLiteral("width"), widthText(pen.width));
        xml.writeAttribute(QStringLiteral("fade"), QString::number(pen.fade));
        xml.writeAttribute(QStringLiteral("pressure"), trueFalseText(pen.pressure));
        xml.writeAttribute(QStringLiteral("smoothing"), trueFalseText(pen.smoothing));
        // Null keys are left out, and a missing attribute reads back as a null key.
        if (!pen.background.isNull())
            xml.writeAttribute(QStringLiteral("background"), uuidText(pen.background));
        if (!pen.freezeSource.isNull())
            xml.writeAttribute(QStringLiteral("freezeSource"), uuidText(pen.freezeSource));
        xml.writeAttribute(QStringLiteral("saveDrawing"), trueFalseText(pen.saveDrawing));
        // findDocument does not create anything, so saving leaves no empty documents behind. The
        // strokes become the element's text only when the pen asks for it.
        const Document *document = m_runtime.findDocument(input.key);
        if (pen.saveDrawing && document && document->strokeCount() > 0)
            xml.writeCharacters(document->toText());
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// Every telestrator comes back live; its drawing is the stored one, or empty.
void LivePenModule::readProductionXml(const ProductionSections &sections)
{
    // Works in two steps: the section is first read into a table by input key, then the
    // telestrators of the production are gone through. Entries for other inputs are thereby
    // ignored, and a telestrator without an entry gets default settings and an empty drawing.
    struct Stored
    {
        Settings pen;
        QString drawing;
    };
    QHash<QUuid, Stored> stored;
    readProductionSection(sections, kSection, [&stored](QXmlStreamReader &xml) {
        while (xml.readNextStartElement()) {
            // Skipping the whole element keeps unknown content from ending the loop early.
            if (xml.name() != kPen) {
                xml.skipCurrentElement();
                continue;
            }
            const QUuid key = QUuid::fromString(xml.attributes().value(QLatin1String("input")));
            // The attributes have to be taken before readElementText, which moves the reader on to
            // the end of the element.
            Stored entry{readSettings(xml.attributes()), QString()};
            entry.drawing = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            // Text stored in a pen that does not save its drawing is not restored.
            if (!entry.pen.saveDrawing)
                entry.drawing.clear();
            // When a key occurs twice, the later entry replaces the earlier one.
            if (!key.isNull())
                stored.insert(key, entry);
        }
    });
    // The keys are collected first, so that the inputs are not edited while their own list is
    // being walked.
    QList<QUuid> pens;
    for (const InputItem &input : engine().state().inputs) {
        if (isTelestrator(&input))
            pens.append(input.key);
    }
    for (const QUuid &key : std::as_const(pens)) {
        const auto found = stored.constFind(key);
        const Settings pen = found != stored.constEnd() ? found->pen : Settings();
        engine().editInput(key, [&pen](InputItem &input) {
            input.livePen = pen;
            return functionSucceeded();
        }, Engine::InputChange::State);
        Document &document = documentForInput(engine(), key);
        // Stills are not stored, so one left from before the load is dropped here.
        document.setBackground(QImage());
        // Three cases end in an empty drawing: no entry, an empty text that is not accepted, and a
        // text that fromText refuses. Only the last is worth a warning, hence the test for a text
        // that is not empty.
        if (found == stored.constEnd() || !document.fromText(found->drawing)) {
            if (found != stored.constEnd() && !found->drawing.isEmpty())
                qCWarning(lcProgram).noquote()
                    << QStringLiteral("The stored drawing of input %1 was left out: it is unreadable or holds more "
                                      "than %2 strokes or %3 points.")
                           .arg(uuidText(key)).arg(kMaxStrokes).arg(kMaxDrawingPoints);
            // Clears what the document held before, so that no strokes of an earlier production
            // remain.
            document.fromText(QString());
        }
    }
}

QString stateXml(const Engine &engine, const InputItem &input)
{
    if (!isTelestrator(&input))
        return QString();
    const Runtime *runtime = runtimeOf(engine);
    // Looks the document up without creating it; a pen that has none reports 0 strokes and False
    // for undo and redo.
    const Document *document = runtime ? runtime->findDocument(input.key) : nullptr;
    const Settings &pen = input.livePen;
    // The flag alone is not enough: without a still in the document the pen is reported as Live.
    const bool frozen = pen.frozen && document && !document->background().isNull();
    QList<std::pair<QString, QString>> attributes{
        {QStringLiteral("tool"), toolName(pen.tool)},
        {QStringLiteral("colour"), pen.colour.name(QColor::HexRgb).toUpper()},
        {QStringLiteral("width"), widthText(pen.width)},
        {QStringLiteral("fade"), QString::number(pen.fade)},
        {QStringLiteral("mode"), frozen ? QStringLiteral("Freeze") : QStringLiteral("Live")},
        {QStringLiteral("background"), QString::number(engine.inputNumber(pen.background))},
    };
    // Present only in the frozen state, so readers must not count on finding it.
    if (frozen)
        attributes.append({QStringLiteral("freezeSource"), QString::number(engine.inputNumber(pen.freezeSource))});
    attributes.append({
        {QStringLiteral("strokes"), QString::number(document ? document->strokeCount() : 0)},
        {QStringLiteral("drawingNow"), trueFalseText(document && document->activeStrokeCount() > 0)},
        {QStringLiteral("undo"), trueFalseText(document && document->canUndo())},
        {QStringLiteral("redo"), trueFalseText(document && document->canRedo())},
        {QStringLiteral("drawingMode"), trueFalseText(runtime && runtime->isDrawingMode(input.key))},
        {QStringLiteral("pressure"), trueFalseText(pen.pressure)},
        {QStringLiteral("saveDrawing"), trueFalseText(pen.saveDrawing)},
    });
    QString text = QStringLiteral("<livePen");
    for (const auto &[name, value] : std::as_const(attributes))
        text += QLatin1Char(' ') + name + QStringLiteral("=\"") + value + QLatin1Char('"');
    return text + QStringLiteral(" />");
}

} // namespace kelm::livepen
