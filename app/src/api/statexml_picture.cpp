// The picture of an input in the state document: the inputs on its layers with their geometry
// in output pixels, then its own position, crop and colour correction. Defaults are left out.
#include "api/statexml.h"

#include "core/engine.h"

#include <cmath>

namespace kelm {

namespace {

// Formats with %g, which drops trailing zeros: 0.5 stays "0.5" and 1.0 becomes "1". Negative zero
// would print as "-0" and is written as "0".
QString pictureGText(double value, int digits)
{
    QString text = QString::asprintf("%.*g", digits, value);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace

QString gText7(double value)
{
    return pictureGText(value, 7);
}

// The value passes through float before it is printed. The nearest float to 0.1 is about
// 0.100000001, which 7 digits bring back to "0.1".
QString gText7Single(double value)
{
    return pictureGText(double(float(value)), 7);
}

// The edges are fractions of the picture, with 0 and 1 as the full frame. The crop counts only
// when it is switched on and at least one edge lies inside that frame.
bool cropActive(const InputPosition &position)
{
    return position.crop
        && (position.cropX1 > 0.0 || position.cropY1 > 0.0 || position.cropX2 < 1.0 || position.cropY2 < 1.0);
}

// A position with zoom 1 and pan 0 gives no element at all, even when a pixel rectangle is passed.
// Otherwise only the values that differ from these defaults are written, followed by the rectangle
// if there is one.
QString positionXml(const InputPosition &position, const QRectF *pixelRect)
{
    if (position.zoomX == 1.0 && position.zoomY == 1.0 && position.panX == 0.0 && position.panY == 0.0)
        return {};
    QString out = QStringLiteral("<position");
    if (position.panX != 0.0)
        out += QStringLiteral(" panX=\"%1\"").arg(gText7(position.panX));
    if (position.panY != 0.0)
        out += QStringLiteral(" panY=\"%1\"").arg(gText7(position.panY));
    if (position.zoomX != 1.0)
        out += QStringLiteral(" zoomX=\"%1\"").arg(gText7(position.zoomX));
    if (position.zoomY != 1.0)
        out += QStringLiteral(" zoomY=\"%1\"").arg(gText7(position.zoomY));
    if (pixelRect)
        out += QStringLiteral(" x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
                   .arg(roundedDecimalText(pixelRect->x(), 3, 7), roundedDecimalText(pixelRect->y(), 3, 7),
                        roundedDecimalText(pixelRect->width(), 3, 7), roundedDecimalText(pixelRect->height(), 3, 7));
    out += QStringLiteral(" />");
    return out;
}

QString cropXml(const InputPosition &position)
{
    if (!cropActive(position))
        return {};
    return QStringLiteral("<crop X1=\"%1\" Y1=\"%2\" X2=\"%3\" Y2=\"%4\" />")
        .arg(gText7Single(position.cropX1), gText7Single(position.cropY1), gText7Single(position.cropX2),
             gText7Single(position.cropY2));
}

// Once R, G or B differs from neutral, all four components are written, the neutral ones too: a
// gain of 1.2, 1, 1, 1 gives gainR="1.2" gainG="1" gainB="1" gainY="1". The attributes are
// appended to the caller's text.
void colourVectorAttributes(QString &out, const char *name, const double (&rgby)[4], double neutral)
{
    // A change of Y alone does not make the group.
    if (rgby[0] == neutral && rgby[1] == neutral && rgby[2] == neutral)
        return;
    static const char components[] = {'R', 'G', 'B', 'Y'};
    for (int i = 0; i < 4; ++i)
        out += QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name) + QLatin1Char(components[i]), gText7Single(rgby[i]));
}

QString colourCorrectionXml(const ColourCorrection &cc)
{
    QString attributes;
    if (cc.hue != 0.0)
        attributes += QStringLiteral(" hue=\"%1\"").arg(gText7Single(cc.hue));
    if (cc.saturation != 0.0)
        attributes += QStringLiteral(" saturation=\"%1\"").arg(gText7Single(cc.saturation));
    const double lift[4] = {cc.liftR, cc.liftG, cc.liftB, cc.liftY};
    const double gamma[4] = {cc.gammaR, cc.gammaG, cc.gammaB, cc.gammaY};
    const double gain[4] = {cc.gainR, cc.gainG, cc.gainB, cc.gainY};
    // Lift and gamma rest at 0 but gain at 1; a wrong neutral value here would write the group for
    // an untouched input.
    colourVectorAttributes(attributes, "lift", lift, 0.0);
    colourVectorAttributes(attributes, "gamma", gamma, 0.0);
    colourVectorAttributes(attributes, "gain", gain, 1.0);
    // The element is dropped when no group and neither hue nor saturation added anything.
    if (attributes.isEmpty())
        return {};
    return QStringLiteral("<cc") + attributes + QStringLiteral(" />");
}

QString inputPictureXml(const Engine &engine, const InputItem &input)
{
    QString out;
    const PictureSettings &picture = input.video;
    // The input's own rectangle, in fractions of the output, is the frame in which its layers are
    // placed below.
    const QRectF own = positionDestination(picture.position);
    const QSize size = engine.settings().displayOutputSize;
    const double w = size.width();
    const double h = size.height();
    for (int slot = 0; slot < kLayerSlotCount; ++slot) {
        const VideoLayer &layer = picture.layers[size_t(slot)];
        // An unset layer, or one whose input no longer exists, is skipped. The index written is
        // the slot, so the remaining layers keep their numbers and gaps can occur.
        if (layer.input.isNull() || !engine.findInput(layer.input))
            continue;
        const QRectF l = positionDestination(layer.position);
        // Layer fractions are scaled into the input's own rectangle, then into output pixels. On a
        // 1920 wide output, with own x 0.5 and width 0.5 and a layer at x 0.5 with width 0.5, x is
        // (0.5 + 0.25) * 1920 = 1440 and the width is 0.25 * 1920 = 480.
        const QRectF pixels((own.x() + l.x() * own.width()) * w, (own.y() + l.y() * own.height()) * h,
                            l.width() * own.width() * w, l.height() * own.height() * h);
        const QString inner = positionXml(layer.position, &pixels) + cropXml(layer.position);
        out += QStringLiteral("<overlay index=\"%1\" key=\"%2\"")
                   .arg(QString::number(slot), layer.input.toString(QUuid::WithoutBraces));
        if (inner.isEmpty())
            out += QStringLiteral(" />");
        else
            out += QLatin1Char('>') + inner + QStringLiteral("</overlay>");
    }
    // The input's own position passes no rectangle, so it carries pan and zoom without pixel
    // values.
    out += positionXml(picture.position);
    out += cropXml(picture.position);
    out += colourCorrectionXml(picture.cc);
    return out;
}

} // namespace kelm
