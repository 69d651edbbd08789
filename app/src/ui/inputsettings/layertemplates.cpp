/*
 * Builds the gallery of layer arrangements and moves arrangements between memory, JSON text and
 * files. The first half turns canvas fractions into zoom, pan and crop values and writes position
 * lists as text; the second half reads and writes the template store and single position files.
 * Both kinds of file share one text form: layerPositionsToJson produces it and parseLayerPositions
 * decides whether a text is acceptable. Both savers first read what is at the path and give up
 * when it does not parse, so that check has to stay ahead of writeJson.
 */
#include "ui/inputsettings/layertemplates.h"

#include "core/video/layerpositionsjson.h"
#include "platform/atomicfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <array>

namespace kelm {
namespace {

// A layer whose whole picture fills (x, y, w, h) of the canvas, in canvas fractions.
InputPosition box(double x, double y, double w, double h)
{
    // Starts from the defaults, so crop, rotation and border keep their default values; only zoom
    // and pan are set here.
    InputPosition p = defaultLayerPosition();
    p.zoomX = w;
    p.zoomY = h;
    // Pan measures the box centre from the canvas centre, -1 to 1 across the canvas, with y
    // pointing up, hence the opposite sign in panY. box(0, 0, 0.5, 0.5) has its centre at (0.25,
    // 0.25) and gives panX = -0.5 and panY = 0.5; the full canvas gives 0 and 0.
    p.panX = 2.0 * (x + w / 2.0) - 1.0;
    p.panY = 1.0 - 2.0 * (y + h / 2.0);
    return p;
}

// A layer showing the source part (cx1, cy1)-(cx2, cy2) unscaled-in-aspect inside (x, y, w, h):
// the layer rectangle is grown so that the crop lands exactly on the box.
InputPosition cut(double x, double y, double w, double h, double cx1, double cy1, double cx2, double cy2)
{
    // The layer is larger than the box by the inverse of the cropped share. In the left half of
    // the split, w = 0.5 and the crop is 0.25 to 0.75, so layerW = 0.5 / 0.5 = 1 and the layer
    // starts at 0 - 0.25 * 1 = -0.25; its cropped part then covers 0 to 0.5 of the canvas. The
    // crop must not be empty in either direction, as its size is the divisor.
    const double layerW = w / (cx2 - cx1);
    const double layerH = h / (cy2 - cy1);
    InputPosition p = box(x - cx1 * layerW, y - cy1 * layerH, layerW, layerH);
    p.crop = true;
    p.cropX1 = cx1;
    p.cropY1 = cy1;
    p.cropX2 = cx2;
    p.cropY2 = cy2;
    return p;
}

// Works on a copy, so a box can be tilted inline in the preset table. The angles replace those
// already set; they are not added.
InputPosition tilted(InputPosition p, double rotateX, double rotateY)
{
    p.rotateX = rotateX;
    p.rotateY = rotateY;
    return p;
}

// PiP: a third of the canvas each way, a margin of 3 % of the width (as much height on 16:9).
constexpr double kPipSize = 0.3;
constexpr double kPipMarginX = 0.03;
constexpr double kPipMarginY = 0.03 * 16.0 / 9.0;

// Entry i names the arrangement at index i of the table in buildPresets, so the two arrays must
// keep the same length and order. The macro only marks the texts for extraction; the lookup
// happens in builtinTemplateLabel.
const std::array<const char *, 13> kPresetNames{
    QT_TRANSLATE_NOOP("LayerTemplates", "전체 화면"),
    QT_TRANSLATE_NOOP("LayerTemplates", "2분할"),
    QT_TRANSLATE_NOOP("LayerTemplates", "상자 2개"),
    QT_TRANSLATE_NOOP("LayerTemplates", "위아래 2개"),
    QT_TRANSLATE_NOOP("LayerTemplates", "기울인 2개 (좌우)"),
    QT_TRANSLATE_NOOP("LayerTemplates", "기울인 2개 (위아래)"),
    QT_TRANSLATE_NOOP("LayerTemplates", "PiP 왼쪽 위"),
    QT_TRANSLATE_NOOP("LayerTemplates", "PiP 오른쪽 위"),
    QT_TRANSLATE_NOOP("LayerTemplates", "PiP 왼쪽 아래"),
    QT_TRANSLATE_NOOP("LayerTemplates", "PiP 오른쪽 아래"),
    QT_TRANSLATE_NOOP("LayerTemplates", "2x2"),
    QT_TRANSLATE_NOOP("LayerTemplates", "2x2 상자"),
    QT_TRANSLATE_NOOP("LayerTemplates", "3x3"),
};

QList<LayerTemplate> buildPresets()
{
    using Layers = QList<InputPosition>;
    // Left edge of the right-hand boxes: 1 - 0.03 - 0.3 = 0.67. The lower boxes start at 1 -
    // 0.0533 - 0.3, about 0.647.
    const double pipRight = 1.0 - kPipMarginX - kPipSize;
    const double pipBottom = 1.0 - kPipMarginY - kPipSize;
    // Rows follow the order of kPresetNames. The empty last row is a marker that the loop below
    // fills with nine boxes. A table with too few rows still compiles, and its absent rows, being
    // empty lists too, would also come out as 3x3.
    const std::array<Layers, 13> layers{{
        {box(0, 0, 1, 1)},
        {cut(0, 0, 0.5, 1, 0.25, 0, 0.75, 1), cut(0.5, 0, 0.5, 1, 0.25, 0, 0.75, 1)},
        {box(0.025, 0.2675, 0.465, 0.465), box(0.51, 0.2675, 0.465, 0.465)},
        {cut(0, 0, 1, 0.5, 0, 0.25, 1, 0.75), cut(0, 0.5, 1, 0.5, 0, 0.25, 1, 0.75)},
        {tilted(box(0.04, 0.28, 0.44, 0.44), 0, 25), tilted(box(0.52, 0.28, 0.44, 0.44), 0, -25)},
        {tilted(box(0.28, 0.04, 0.44, 0.44), -20, 0), tilted(box(0.28, 0.52, 0.44, 0.44), 20, 0)},
        {box(kPipMarginX, kPipMarginY, kPipSize, kPipSize)},
        {box(pipRight, kPipMarginY, kPipSize, kPipSize)},
        {box(kPipMarginX, pipBottom, kPipSize, kPipSize)},
        {box(pipRight, pipBottom, kPipSize, kPipSize)},
        {box(0, 0, 0.5, 0.5), box(0.5, 0, 0.5, 0.5), box(0, 0.5, 0.5, 0.5), box(0.5, 0.5, 0.5, 0.5)},
        {box(0.04, 0.04, 0.45, 0.45), box(0.51, 0.04, 0.45, 0.45), box(0.04, 0.51, 0.45, 0.45),
         box(0.51, 0.51, 0.45, 0.45)},
        {},
    }};
    QList<LayerTemplate> presets;
    for (size_t i = 0; i < layers.size(); ++i) {
        // Copied because the table is const and the 3x3 row is filled in place.
        Layers shapes = layers[i];
        if (shapes.isEmpty()) { // 3x3, row by row
            // The integer division picks the row and the remainder the column: n = 5 gives column
            // 2 and row 1, so that box starts at (0.667, 0.333).
            for (int n = 0; n < 9; ++n)
                shapes << box((n % 3) / 3.0, (n / 3) / 3.0, 1.0 / 3.0, 1.0 / 3.0);
        }
        LayerTemplate preset{QString::fromUtf8(kPresetNames[i]), {}};
        // Layers are numbered from 1 in table order, so the first shape goes to layer 1.
        for (int n = 0; n < shapes.size(); ++n)
            preset.positions << LayerPosition{n + 1, shapes[n]};
        presets << preset;
    }
    return presets;
}

} // namespace

const QList<LayerTemplate> &layoutPresets()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold on to it.
    static const QList<LayerTemplate> presets = buildPresets();
    return presets;
}

QString builtinTemplateLabel(int index)
{
    // Valid indexes are 0 to 12. The sign is tested first, so the cast to size_t is only made on a
    // value it keeps.
    if (index < 0 || size_t(index) >= kPresetNames.size())
        return QString();
    // The context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing
    // and returns the source text. Translating at each call follows the language installed at that
    // moment.
    return QCoreApplication::translate("LayerTemplates", kPresetNames[size_t(index)]);
}

QString layerPositionsToJson(const QList<LayerPosition> &positions)
{
    QJsonArray array;
    for (const LayerPosition &entry : positions) {
        const InputPosition &p = entry.position;
        // QJsonObject keeps its keys sorted, so the text does not follow the order written here.
        // The border colour is stored as #rrggbb, without its alpha.
        QJsonObject object{
            {QStringLiteral("layer"), entry.layer},
            {QStringLiteral("zoomX"), p.zoomX},
            {QStringLiteral("zoomY"), p.zoomY},
            {QStringLiteral("panX"), p.panX},
            {QStringLiteral("panY"), p.panY},
            {QStringLiteral("rotateX"), p.rotateX},
            {QStringLiteral("rotateY"), p.rotateY},
            {QStringLiteral("rotateZ"), p.rotateZ},
            {QStringLiteral("cropX1"), p.cropX1},
            {QStringLiteral("cropY1"), p.cropY1},
            {QStringLiteral("cropX2"), p.cropX2},
            {QStringLiteral("cropY2"), p.cropY2},
            {QStringLiteral("crop"), p.crop},
            {QStringLiteral("border"), p.border},
            {QStringLiteral("borderColour"), p.borderColour.name(QColor::HexRgb)},
            {QStringLiteral("borderThickness"), p.borderThickness},
            {QStringLiteral("borderRadius"), p.borderRadius},
        };
        // Both keys are written as soon as one value is not 0, so a reader finds either the full
        // origin or none of it.
        if (p.rotateOriginX != 0.0 || p.rotateOriginY != 0.0) {
            object.insert(QStringLiteral("rotateOriginX"), p.rotateOriginX);
            object.insert(QStringLiteral("rotateOriginY"), p.rotateOriginY);
        }
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace kelm

namespace kelm::ui {
namespace {

// The positions of a JSON array through the one layer-positions reader.
bool readPositions(const QJsonArray &array, QList<LayerPosition> *positions, QString *error)
{
    // The array goes back to text because the parser takes text. Positions inside a template thus
    // pass the same checks as a position file.
    return parseLayerPositions(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)), positions,
                               error);
}

// Far above any real arrangement file: a larger file is someone else's and is not read whole.
constexpr qint64 kLargestFile = 4 * 1024 * 1024;

// The whole content of a file; false with *error when it cannot be read or is too large.
bool readWhole(const QString &path, QByteArray *data, QString *error)
{
    // Unlike the public functions, this one needs a non-null error; callers pass a string of their
    // own.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("LayerTemplates", "파일을 읽을 수 없습니다: %1 (%2)")
                     .arg(path, file.errorString());
        return false;
    }
    // Tested before readAll, so an oversized file is refused without being loaded. A file of
    // exactly 4 MiB still passes.
    if (file.size() > kLargestFile) {
        *error = QCoreApplication::translate("LayerTemplates", "파일이 너무 큽니다: %1").arg(path);
        return false;
    }
    *data = file.readAll();
    return true;
}

// As readWhole; a missing file reads as empty.
bool readExisting(const QString &path, QByteArray *data, QString *error)
{
    // For a missing file the short circuit leaves *data as it was, so the caller must pass in an
    // empty array. False is left for a file that exists but cannot be read.
    return !QFile::exists(path) || readWhole(path, data, error);
}

// error may be null here. The reason is collected in a local string first, so the message can
// carry both the path and the cause.
bool writeJson(const QString &path, const QJsonDocument &document, QString *error)
{
    QString reason;
    if (platform::writeFileAtomically(path, document.toJson(QJsonDocument::Indented), &reason))
        return true;
    if (error)
        *error = QCoreApplication::translate("LayerTemplates", "파일을 쓸 수 없습니다: %1 (%2)")
                     .arg(path, reason);
    return false;
}

} // namespace

QString layerTemplatesPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/LayerTemplates.json");
}

LayerTemplateFile readLayerTemplateFile(const QString &path)
{
    LayerTemplateFile store;
    QByteArray data;
    // A failed read counts as unclean, which keeps saveLayerTemplates from replacing a file whose
    // content is unknown.
    if (!readExisting(path, &data, &store.problem)) {
        store.clean = false;
        return store;
    }
    // A file of nothing but whitespace stays clean, so a later save may fill it.
    if (data.trimmed().isEmpty())
        return store;
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parse);
    // fromJson returns a null document on a syntax error, so this catches both broken JSON and
    // valid JSON of another kind, such as an object. parse.error tells the two apart for the
    // message.
    if (!document.isArray()) {
        store.clean = false;
        store.problem = parse.error != QJsonParseError::NoError ? parse.errorString()
                                                                : QStringLiteral("not a JSON array");
        return store;
    }
    const QJsonArray array = document.array();
    for (const QJsonValue &element : array) {
        // These conversions do not fail: an element that is not an object turns into an empty
        // object, with an empty name and an empty positions array, and readPositions decides what
        // becomes of it.
        const QJsonObject object = element.toObject();
        LayerTemplate entry{object.value(QLatin1String("name")).toString(), {}};
        QString error;
        if (readPositions(object.value(QLatin1String("positions")).toArray(), &entry.positions, &error)) {
            store.templates << entry;
        } else {
            // One refused element marks the whole file unclean, yet the loop goes on so the
            // readable templates are still listed. With several refused elements, problem holds
            // the reason of the last.
            store.clean = false;
            store.problem = error;
        }
    }
    return store;
}

QList<LayerTemplate> loadLayerTemplates()
{
    // Drops the clean flag and the reason; a caller that has to explain a short list uses
    // readLayerTemplateFile instead.
    return readLayerTemplateFile(layerTemplatesPath()).templates;
}

bool saveLayerTemplates(const QList<LayerTemplate> &templates, QString *error)
{
    const QString path = layerTemplatesPath();
    // Templates the operator cannot see (a hand-edited or damaged file) would be lost for good.
    const LayerTemplateFile existing = readLayerTemplateFile(path);
    // The templates found in the file are not merged in. The given list replaces them, so it must
    // hold everything that is to be kept.
    if (!existing.clean) {
        if (error)
            *error = QCoreApplication::translate("LayerTemplates",
                                                 "템플릿 파일을 읽을 수 없어 덮어쓰지 않았습니다: %1 (%2)")
                         .arg(path, existing.problem);
        return false;
    }
    QJsonArray array;
    for (const LayerTemplate &entry : templates) {
        // The positions text is parsed again so that it nests as a real JSON array and not as a
        // quoted string.
        array.append(QJsonObject{
            {QStringLiteral("name"), entry.name},
            {QStringLiteral("positions"),
             QJsonDocument::fromJson(layerPositionsToJson(entry.positions).toUtf8()).array()},
        });
    }
    return writeJson(path, QJsonDocument(array), error);
}

bool writeLayerPositionsFile(const QString &path, const QList<LayerPosition> &positions, QString *error)
{
    QByteArray existing;
    QString problem;
    if (!readExisting(path, &existing, &problem)) {
        if (error)
            *error = problem;
        return false;
    }
    // Parsed for the verdict alone; the list is thrown away. A missing or blank file skips the
    // parser and may be written.
    QList<LayerPosition> ignored;
    if (!existing.trimmed().isEmpty() && !parseLayerPositions(QString::fromUtf8(existing), &ignored, &problem)) {
        if (error)
            *error = QCoreApplication::translate("LayerTemplates",
                                                 "레이어 위치 파일이 아닌 파일은 덮어쓰지 않습니다: %1 (%2)")
                         .arg(path, problem);
        return false;
    }
    // The compact text is parsed back into a document because writeJson takes one and does the
    // indenting.
    return writeJson(path, QJsonDocument::fromJson(layerPositionsToJson(positions).toUtf8()), error);
}

bool readLayerPositionsFile(const QString &path, QString *text, QString *error)
{
    QByteArray data;
    QString problem;
    // Only existence, readability and size are checked; whether the text holds valid positions is
    // left to whoever parses it. On failure *text is not touched.
    if (!readWhole(path, &data, &problem)) {
        if (error)
            *error = problem;
        return false;
    }
    *text = QString::fromUtf8(data);
    return true;
}

} // namespace kelm::ui
