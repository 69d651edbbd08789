#include "render/video/lut3d.h"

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
        const QStringList tokens = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString &first = tokens.first();
        if (first == QLatin1String("LUT_3D_SIZE") && tokens.size() >= 2) {
            bool ok = false;
            lut.size = tokens.at(1).toInt(&ok);
            if (!ok)
                lut.size = 0;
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
    const QImage image = read.convertToFormat(QImage::Format_RGB32);
    int n = 0, s = 0;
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
    if (path.endsWith(QLatin1String(".cube"), Qt::CaseInsensitive))
        return loadCubeLut(path, error);
    return loadPictureLut(path, error);
}

QImage lutStripImage(const Lut3D &lut)
{
    if (!lut.isValid())
        return {};
    const int n = lut.size;
    QImage strip(n * n, n, QImage::Format_RGBA8888);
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

} // namespace kelm::video
