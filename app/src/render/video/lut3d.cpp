/*
 * Brings ".cube" text and square pictures into one float layout, red fastest and blue slowest,
 * then uses that table to recolour premultiplied pixels or to make a strip picture. loadLut picks
 * the reader by extension and afterwards derives the padded entries from data. A failed read ends
 * as a table of size 0, which the functions using a table catch with isValid(). Blending runs as
 * much as it can in AVX2 and finishes the remaining pixels in the loop below it.
 */
#include "render/video/lut3d.h"

#include "render/video/floatlanes.h"
#include "render/video/lut3dlanes.h"

#include <QFile>
#include <QImageReader>
#include <QTextStream>
#include <algorithm>
#include <cmath>

namespace kelm::video {

namespace {

bool readCubeNumber(const QString &token, double &value)
{
    bool ok = false;
    value = token.toDouble(&ok);
    return ok && std::isfinite(value);
}

Lut3D loadCubeLut(const QString &path, QString *error)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        // A fresh table, so values read before the failure never reach the caller.
        return Lut3D{};
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("LUT file cannot be opened: %1").arg(path));
    Lut3D lut;
    double domainMin[3] = {0, 0, 0};
    double domainMax[3] = {1, 1, 1};
    QTextStream in(&file);
    QString line;
    while (in.readLineInto(&line)) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The trimmed line is not empty, so there is at least one token and first() is valid.
        const QStringList tokens = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString &first = tokens.first();
        if (first == QLatin1String("LUT_3D_SIZE") && tokens.size() >= 2) {
            bool ok = false;
            lut.size = tokens.at(1).toInt(&ok);
            if (!ok)
                lut.size = 0;
            // Checked before the reserve below, which 256 limits to 50,331,648 floats. An
            // unreadable size was set to 0 and fails here too.
            if (lut.size < 2 || lut.size > 256)
                return fail(QStringLiteral("Unsupported LUT size: %1").arg(lut.size));
            lut.data.reserve(qsizetype(lut.size) * lut.size * lut.size * 3);
        } else if ((first == QLatin1String("DOMAIN_MIN") || first == QLatin1String("DOMAIN_MAX"))
                   && tokens.size() >= 4) {
            double *target = first == QLatin1String("DOMAIN_MIN") ? domainMin : domainMax;
            for (int i = 0; i < 3; ++i)
                if (!readCubeNumber(tokens.at(i + 1), target[i]))
                    target[i] = 0;
        } else if (tokens.size() == 3 && lut.size > 0) {
            for (int i = 0; i < 3; ++i) {
                double v = 0;
                if (!readCubeNumber(tokens.at(i), v))
                    return fail(QStringLiteral("LUT file is damaged: %1").arg(path));
                lut.data.append(float((v - domainMin[i]) / std::max(domainMax[i] - domainMin[i], 0.000000001)));
            }
        }
    }
    // The count must match exactly: size 33 needs 107,811 floats, and both fewer and more are
    // refused, as is a file without a size line.
    if (!lut.isValid())
        return fail(QStringLiteral("LUT file is incomplete: %1").arg(path));
    return lut;
}

Lut3D loadPictureLut(const QString &path, QString *error)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage read = reader.read();
    if (read.isNull()) {
        if (error)
            *error = QStringLiteral("LUT image cannot be read: %1").arg(path);
        return {};
    }
    // The loop below reads scan lines as QRgb, which needs 32-bit pixels whatever the file held.
    const QImage image = read.convertToFormat(QImage::Format_RGB32);
    int n = 0, s = 0;
    // The side of the picture is s^3 and N is s^2: 512 gives s = 8 and N = 64, an 8 x 8 grid of 64
    // x 64 tiles. The largest s, 16, gives N = 256.
    for (int side = 2; side * side <= 256; ++side)
        if (image.width() == side * side * side && image.height() == side * side * side) {
            n = side * side;
            s = side;
            break;
        }
    if (n == 0) {
        if (error)
            *error = QStringLiteral("LUT image must hold N^3 colours in a square grid (e.g. 512x512 for 64^3).");
        return {};
    }
    Lut3D lut;
    lut.size = n;
    lut.data.resize(qsizetype(n) * n * n * 3);
    float *out = lut.data.data();
    for (int b = 0; b < n; ++b) {
        // One tile per blue step, row by row: with s = 8 and n = 64, blue 10 starts at x = 128, y
        // = 64.
        const int tileX = (b % s) * n, tileY = (b / s) * n;
        for (int g = 0; g < n; ++g) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(tileY + g)) + tileX;
            for (int r = 0; r < n; ++r) {
                *out++ = qRed(line[r]) / 255.0f;
                *out++ = qGreen(line[r]) / 255.0f;
                *out++ = qBlue(line[r]) / 255.0f;
            }
        }
    }
    return lut;
}

} // namespace

Lut3D loadLut(const QString &path, QString *error)
{
    Lut3D lut = path.endsWith(QLatin1String(".cube"), Qt::CaseInsensitive) ? loadCubeLut(path, error)
                                                                          : loadPictureLut(path, error);
    // Done before the table is handed out, so later copies share one block of entries.
    lut.buildEntries();
    return lut;
}

void Lut3D::buildEntries()
{
    // Dropping the old entries matters: kept, they could describe data that has since changed.
    if (!isValid() || size > kLargestPadded) {
        entries.reset();
        return;
    }
    auto made = std::make_shared<std::vector<LutEntry>>(data.size() / 3);
    const float *value = data.constData();
    for (LutEntry &entry : *made) {
        entry = {{value[0], value[1], value[2], 0.0f}};
        value += 3;
    }
    // Replaced as a whole, so copies of the table still holding the former entries are not
    // disturbed.
    entries = std::move(made);
}

// Lays the blue planes side by side: entry (r, g, b) lands at x = b * n + r, y = g, so for n = 33
// entry (5, 2, 3) is at (104, 2).
QImage lutStripImage(const Lut3D &lut)
{
    if (!lut.isValid())
        return {};
    const int n = lut.size;
    QImage strip(n * n, n, QImage::Format_RGBA8888);
    // Table values may lie outside 0..1 and would not fit a byte without the clamp.
    const auto toByte = [](float v) { return uchar(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    const float *entry = lut.data.constData();
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g) {
            uchar *line = strip.scanLine(g) + std::size_t(b) * n * 4;
            for (int r = 0; r < n; ++r, entry += 3) {
                line[r * 4] = toByte(entry[0]);
                line[r * 4 + 1] = toByte(entry[1]);
                line[r * 4 + 2] = toByte(entry[2]);
                line[r * 4 + 3] = 255;
            }
        }
    return strip;
}

void Lut3D::blendPremultiplied(float *pixels, std::size_t count, float t) const
{
    if (!isValid())
        return;
#if defined(__x86_64__)
    // The size comparison rejects entries made for a different amount of data. Of 21 pixels, the
    // AVX2 form does 16 and leaves five to the loop below.
    if (lanes::haveAvx2Fma() && entries && entries->size() == std::size_t(data.size() / 3)) {
        const std::size_t done = lutdetail::blendPremultipliedAvx2(entries->front().value, size, pixels, count, t);
        pixels += done * 4;
        count -= done;
    }
#endif
#ifdef __SSE2__
    using namespace lanes;
    const int n = size;
    const float *table = data.constData();
    const std::size_t tableFloats = std::size_t(data.size());
    const std::size_t rowStep = std::size_t(n) * 3, planeStep = rowStep * n;
    const V zero = _mm_setzero_ps(), one = splat(1.0f), scale = splat(float(n - 1)), amount = splat(t);
    const V colourLanes = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    for (std::size_t i = 0; i < count; ++i) {
        float *p = pixels + i * 4;
        const float a = p[3];
        if (a <= 0.0f)
            continue;
        const V pixel = _mm_loadu_ps(p);
        const V alpha = splat(a);
        // The fourth lane is a / a, unused; c / 1 is c, so opaque pixels need no division.
        const V c = a == 1.0f ? pixel : _mm_div_ps(pixel, alpha);
        // Only the lookup position is clamped. c keeps its full range for the mix at the end, so a
        // small t barely moves an over-range colour.
        const V x = _mm_mul_ps(scale, clampOf(c, zero, one));
        // x is within 0..n-1, so truncation is the floor and the lower corner is inside the table.
        const __m128i lower = _mm_cvttps_epi32(x);
        const V f = _mm_sub_ps(x, _mm_cvtepi32_ps(lower));
        alignas(16) int index[4];
        _mm_store_si128(reinterpret_cast<__m128i *>(index), lower);
        const std::size_t base = ((std::size_t(index[2]) * n + std::size_t(index[1])) * n + std::size_t(index[0])) * 3;
        // At the top index the step is 0, so both corners are the same entry and nothing past the
        // table is read; the fraction is 0 there anyway.
        const std::size_t step[3] = {index[0] < n - 1 ? 3 : std::size_t(0), index[1] < n - 1 ? rowStep : 0,
                                     index[2] < n - 1 ? planeStep : 0};
        // Corner weights (wr x wg) x wb, corners 0..3 with the lower blue, 4..7 with the upper.
        const V rest = _mm_sub_ps(one, f);
        const V redGreen = _mm_unpacklo_ps(rest, f); // 1-fr, fr, 1-fg, fg
        // Lanes follow the corner number, bit 0 red and bit 1 green: fr = 0.25 and fg = 0.5 give
        // 0.375, 0.125, 0.375, 0.125.
        const V rg = _mm_mul_ps(_mm_shuffle_ps(redGreen, redGreen, _MM_SHUFFLE(1, 0, 1, 0)),
                                _mm_shuffle_ps(redGreen, redGreen, _MM_SHUFFLE(3, 3, 2, 2)));
        const V blue = _mm_unpackhi_ps(rest, f); // 1-fb, fb, ..
        const V weights[2] = {_mm_mul_ps(rg, _mm_shuffle_ps(blue, blue, 0x00)),
                              _mm_mul_ps(rg, _mm_shuffle_ps(blue, blue, 0x55))};
        // Tests the farthest corner, which covers the other seven. For n = 2 it needs 21 + 4
        // floats of 24, so the three-float load is used.
        const bool padded = base + step[0] + step[1] + step[2] + 4 <= tableFloats;
        V sampled = zero;
        for (int corner = 0; corner < 8; ++corner) {
            const float *entry = table + base + (corner & 1 ? step[0] : 0) + (corner & 2 ? step[1] : 0)
                                 + (corner & 4 ? step[2] : 0);
            // The last entry of the table has no fourth float after it.
            const V value = padded ? _mm_loadu_ps(entry)
                                   : _mm_movelh_ps(_mm_loadl_pi(zero, reinterpret_cast<const __m64 *>(entry)),
                                                   _mm_load_ss(entry + 2));
            V w = weights[corner >> 2];
            // A switch, because the shuffle's lane choice must be a compile-time constant.
            switch (corner & 3) {
            case 0: w = _mm_shuffle_ps(w, w, 0x00); break;
            case 1: w = _mm_shuffle_ps(w, w, 0x55); break;
            case 2: w = _mm_shuffle_ps(w, w, 0xaa); break;
            default: w = _mm_shuffle_ps(w, w, 0xff); break;
            }
            sampled = _mm_add_ps(sampled, _mm_mul_ps(w, value));
        }
        const V out = _mm_mul_ps(_mm_add_ps(c, _mm_mul_ps(_mm_sub_ps(sampled, c), amount)), alpha);
        // The fourth lane may hold the next entry's red, so alpha is taken from the original
        // pixel.
        _mm_storeu_ps(p, select(colourLanes, out, pixel));
    }
#else
    for (std::size_t i = 0; i < count; ++i) {
        float *p = pixels + i * 4;
        const float a = p[3];
        if (a <= 0.0f)
            continue;
        const float c[3] = {p[0] / a, p[1] / a, p[2] / a};
        float l[3] = {c[0], c[1], c[2]};
        sample(l);
        // Mixed unpremultiplied, then multiplied back: 0.25 at alpha 0.5 is 0.5; with a sample of
        // 0.7 and t = 0.5 it becomes 0.6, stored as 0.3.
        for (int k = 0; k < 3; ++k)
            p[k] = (c[k] + (l[k] - c[k]) * t) * a;
    }
#endif
}

} // namespace kelm::video
