// Decodes large title pictures through the picture store while a 1 ms timer on the calling
// (GUI) thread measures its stalls. Prints the decode times, the gaps between ticks (and the
// same with nothing to do, for the machine's own noise), and what decoding the same picture on
// the calling thread would have stalled it for.
#include "titles/titleimage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

// A photo-like picture: gradients and noise, so the encoders cannot shrink it to nothing.
QImage photo(QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    quint32 state = 2463534242u + quint32(seed);
    for (int y = 0; y < size.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int n = int(state & 31);
            line[x] = qRgb((x * 255 / size.width() + n) & 255, (y * 255 / size.height() + n) & 255, (x + y + seed) & 255);
        }
    }
    return image;
}

// A 1 ms timer on the calling thread that keeps the gaps between its ticks.
struct StallMeter
{
    QTimer ticker;
    QElapsedTimer sinceTick;
    QList<double> *gapsMs;
    explicit StallMeter(QList<double> *gaps)
        : gapsMs(gaps)
    {
        ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticker, &QTimer::timeout, [this] {
            gapsMs->append(sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
        });
        sinceTick.start();
        ticker.start(1);
    }
};

// "p99 x ms, max y ms" of the gaps.
QByteArray gapFigures(QList<double> gaps)
{
    std::sort(gaps.begin(), gaps.end());
    if (gaps.isEmpty())
        return "no ticks";
    const double p99 = gaps.at(std::min<qsizetype>(gaps.size() - 1, qsizetype(0.99 * gaps.size())));
    return QByteArray("p99 ") + QByteArray::number(p99, 'f', 2) + " ms, max " + QByteArray::number(gaps.last(), 'f', 2)
        + " ms over " + QByteArray::number(gaps.size()) + " ticks";
}

struct Figures
{
    QList<double> decodeMs;
    QList<double> gapsMs;
    QList<double> callingThreadMs;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const struct
    {
        const char *name;
        QSize size;
        const char *format;
    } pictures[] = {
        {"photo.jpg", QSize(6000, 4000), "JPG"},
        {"poster.png", QSize(4000, 3000), "PNG"},
    };
    const int rounds = 4;
    {
        // What the machine's own scheduling costs, to read the figures below against.
        QList<double> gaps;
        StallMeter idle(&gaps);
        QTimer::singleShot(8000, &app, &QCoreApplication::quit);
        app.exec();
        std::printf("idle for 8 s: gaps between 1 ms ticks %s\n", gapFigures(gaps).constData());
    }
    for (const auto &picture : pictures) {
        const QString path = dir.filePath(QString::fromLatin1(picture.name));
        if (!photo(picture.size, 1).save(path, picture.format, 90)) {
            std::fprintf(stderr, "cannot write %s\n", picture.name);
            return 1;
        }
        Figures figures;
        kelm::titles::ImageStore store;
        for (int round = 0; round < rounds; ++round) {
            // A new modification time makes the store decode the file again.
            QFile file(path);
            file.open(QIODevice::ReadWrite);
            file.setFileTime(QDateTime::currentDateTime().addSecs(round + 1), QFileDevice::FileModificationTime);
            file.close();
            const QImage before = store.load(path);
            QElapsedTimer decode;
            decode.start();
            StallMeter stalls(&figures.gapsMs);
            QImage loaded;
            QTimer frame; // a renderer asking for the picture every frame
            QObject::connect(&frame, &QTimer::timeout, [&] {
                const QImage now = store.load(path);
                if (!now.isNull() && now.cacheKey() != before.cacheKey()) {
                    loaded = now;
                    figures.decodeMs << decode.nsecsElapsed() / 1e6;
                    app.quit();
                }
            });
            frame.start(16);
            app.exec();
            if (loaded.isNull())
                return 1;

            QElapsedTimer direct;
            direct.start();
            QFile same(path);
            same.open(QIODevice::ReadOnly);
            kelm::titles::decodeTitlePicture(&same);
            figures.callingThreadMs << direct.nsecsElapsed() / 1e6;
        }
        std::sort(figures.decodeMs.begin(), figures.decodeMs.end());
        std::sort(figures.callingThreadMs.begin(), figures.callingThreadMs.end());
        std::printf("%s %dx%d: decoded in the background in %.1f ms (median of %d, until a 16 ms frame saw it); "
                    "GUI-thread gaps between 1 ms ticks meanwhile: %s; the same decode on the GUI thread would "
                    "stall it %.1f ms\n",
                    picture.name, picture.size.width(), picture.size.height(), figures.decodeMs.at(rounds / 2), rounds,
                    gapFigures(figures.gapsMs).constData(), figures.callingThreadMs.at(rounds / 2));
    }
    return 0;
}
