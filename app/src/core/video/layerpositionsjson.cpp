/*
 * Turns the layer-positions JSON text into a list of positions, driven by one table that gives
 * each number its key, target field, default and range. For each array element the layer number is
 * checked first, then the ranges if the caller wants refusals, and then the position is read.
 * Reading clamps in both modes, and the caller's list is replaced only after the last element has
 * passed.
 */
#include "core/video/layerpositionsjson.h"
#include "core/sceneinput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace kelm {
namespace {

// One row per numeric key, used by both outOfRange and readPosition so that refusing and clamping
// share the same limits.
struct NumberKey
{
    const char *key;
    // A member pointer, which lets one loop fill every numeric field.
    double InputPosition::*field;
    double fallback;
    double lo;
    double hi;
};

// Marks an open end. The largest finite double keeps the comparisons and std::clamp working
// without a special case.
constexpr double kNoLimit = std::numeric_limits<double>::max();

const std::array<NumberKey, 15> kNumberKeys{{
    {"zoomX", &InputPosition::zoomX, 1.0, 0.0, 5.0},
    {"zoomY", &InputPosition::zoomY, 1.0, 0.0, 5.0},
    {"panX", &InputPosition::panX, 0.0, -2.0, 2.0},
    {"panY", &InputPosition::panY, 0.0, -2.0, 2.0},
    {"rotateX", &InputPosition::rotateX, 0.0, -kNoLimit, kNoLimit},
    {"rotateY", &InputPosition::rotateY, 0.0, -kNoLimit, kNoLimit},
    {"rotateZ", &InputPosition::rotateZ, 0.0, -kNoLimit, kNoLimit},
    {"rotateOriginX", &InputPosition::rotateOriginX, 0.0, -2.0, 2.0},
    {"rotateOriginY", &InputPosition::rotateOriginY, 0.0, -2.0, 2.0},
    {"cropX1", &InputPosition::cropX1, 0.0, 0.0, 1.0},
    {"cropY1", &InputPosition::cropY1, 0.0, 0.0, 1.0},
    {"cropX2", &InputPosition::cropX2, 1.0, 0.0, 1.0},
    {"cropY2", &InputPosition::cropY2, 1.0, 0.0, 1.0},
    {"borderThickness", &InputPosition::borderThickness, 0.0, 0.0, kNoLimit},
    {"borderRadius", &InputPosition::borderRadius, 0.0, 0.0, kNoLimit},
}};

// "layer" as a whole number; 0 (refused) when missing, mistyped or fractional.
int layerNumber(const QJsonObject &object)
{
    // A missing key gives an undefined value, which is not a double either.
    const QJsonValue value = object.value(QLatin1String("layer"));
    if (!value.isDouble())
        return 0;
    const double v = value.toDouble();
    // The bounds come before the cast because converting a double that does not fit an int is
    // undefined. So 3.0 gives 3, while 2.5 and 1e12 give 0, which the caller refuses.
    return v == std::floor(v) && v >= -1e9 && v <= 1e9 ? int(v) : 0;
}

QString rangeNumber(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

// The refusal of the first number outside its range; empty when every number is inside.
QString outOfRange(const QJsonObject &object, int layer)
{
    for (const NumberKey &row : kNumberKeys) {
        const QJsonValue value = object.value(QLatin1String(row.key));
        // Missing or mistyped keys are no range error; readPosition gives them the fallback.
        if (!value.isDouble())
            continue;
        const double v = value.toDouble();
        if (v >= row.lo && v <= row.hi)
            continue;
        // Without an upper limit the message names only the lower one. A borderRadius of -1 reads
        // "must be 0 or more, not -1".
        if (row.hi == kNoLimit)
            return QStringLiteral("Layer %1: \"%2\" must be %3 or more, not %4.")
                .arg(QString::number(layer), QLatin1String(row.key), rangeNumber(row.lo), rangeNumber(v));
        return QStringLiteral("Layer %1: \"%2\" must be %3 to %4, not %5.")
            .arg(QString::number(layer), QLatin1String(row.key), rangeNumber(row.lo), rangeNumber(row.hi),
                 rangeNumber(v));
    }
    return QString();
}

InputPosition readPosition(const QJsonObject &object)
{
    InputPosition p;
    for (const NumberKey &row : kNumberKeys) {
        const QJsonValue value = object.value(QLatin1String(row.key));
        // A zoomX of 7 becomes 5, and a zoomX given as a string becomes 1. After a passed range
        // check the clamp changes nothing.
        p.*(row.field) = value.isDouble() ? std::clamp(value.toDouble(), row.lo, row.hi) : row.fallback;
    }
    const auto flag = [&object](const char *key) {
        const QJsonValue value = object.value(QLatin1String(key));
        // Only a real JSON true counts; 1 or "true" leaves the flag off.
        return value.isBool() && value.toBool();
    };
    p.crop = flag("crop");
    p.border = flag("border");
    p.sourceRotation = 0;
    const QJsonValue colour = object.value(QLatin1String("borderColour"));
    p.borderColour = colour.isString() ? QColor::fromString(colour.toString()) : QColor(255, 255, 255);
    // A string that is no colour gives an invalid QColor, so it falls back to the same white as a
    // missing key.
    if (!p.borderColour.isValid())
        p.borderColour = QColor(255, 255, 255);
    return p;
}

} // namespace

bool parseLayerPositions(const QString &text, QList<LayerPosition> *entries, QString *error,
                         LayerPositionRanges ranges)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parse);
    if (!document.isArray()) {
        if (error)
            *error = QStringLiteral("Layer positions must be a JSON array (%1).").arg(parse.errorString());
        return false;
    }
    QList<LayerPosition> read;
    const QJsonArray array = document.array();
    for (const QJsonValue &element : array) {
        // An element that is no object becomes an empty one, so it has no layer number and is
        // refused just below.
        const QJsonObject object = element.toObject();
        const int layer = layerNumber(object);
        if (layer < 1 || layer > kLayerSlotCount) {
            if (error)
                *error = QStringLiteral("Layer numbers must be 1-%1.").arg(kLayerSlotCount);
            return false;
        }
        if (ranges == LayerPositionRanges::Refuse) {
            const QString refusal = outOfRange(object, layer);
            if (!refusal.isEmpty()) {
                if (error)
                    *error = refusal;
                return false;
            }
        }
        // Repeated layers are kept in text order and left to the caller to settle.
        read.append(LayerPosition{layer, readPosition(object)});
    }
    *entries = read;
    return true;
}

} // namespace kelm
