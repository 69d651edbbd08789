// Reading the quote document as the quote functions and a production's open do: 50 articles,
// each with a 1600-pixel JPEG inline, read over a fresh quote; and the link-preview reading of a
// hostile page head of 512 KiB of meta elements that never end.
#include "benchload.h"
#include "benchstats.h"
#include "news/inputnewsjson.h"
#include "news/opengraph.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <algorithm>
#include <cstdio>

namespace {

// Measures the processor time of two readers on input made up in memory. Generated JPEGs go as
// base64 into a quote document of 50 articles, which is read 200 times; then a page head full of
// unfinished meta elements is parsed 200 times. Both inputs are built before the first sample, so
// their cost stays out of the figures. A refused document or a title found in the broken head ends
// the run with exit code 1, while a missed goal is only printed.
QByteArray photo(int seed)
{
    QImage image(1600, 900, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(seed * 7 % 360, 120, 210));
    // Grain over shapes, so that the JPEG has a photo's size (a few hundred KiB).
    QPainter painter(&image);
    // The remainders keep each 100 by 50 rectangle inside the picture: x is at most 1499 and y at
    // most 849, so the edges reach 1599 and 899.
    for (int i = 0; i < 60; ++i)
        painter.fillRect((i * 97 + seed * 13) % 1500, (i * 53) % 850, 100, 50, QColor::fromHsv((seed + i * 11) % 360, 200, 150));
    painter.end();
    // State of a xorshift generator, which must not be zero or it would stay zero. It depends on
    // the seed alone, so each run makes the same grain.
    quint32 noise = 2463534242u + quint32(seed);
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // Gives -6 to 6, added to all three channels so that brightness changes more than hue.
            // The clamp matters at the ends: 253 + 6 becomes 255 and does not wrap.
            const int d = int(noise % 13) - 6;
            const QRgb p = line[x];
            line[x] = qRgb(std::clamp(qRed(p) + d, 0, 255), std::clamp(qGreen(p) + d, 0, 255), std::clamp(qBlue(p) + d, 0, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 88);
    return bytes;
}

// Adds up the JPEG sizes before base64, which makes the text in the document about a third larger
// than the figure printed.
QJsonObject bigDocument(qint64 *pictureBytes)
{
    QJsonArray articles;
    *pictureBytes = 0;
    for (int i = 0; i < 50; ++i) {
        const QByteArray jpeg = photo(i);
        *pictureBytes += jpeg.size();
        QJsonObject card{{"template", "photopost"},
                         {"text", QStringLiteral("카드 %1의 본문, 길게 이어지는 인용문입니다. ").repeated(8).arg(i)},
                         {"highlights", QJsonArray{QJsonArray{0, 4}}},
                         {"speakers", QJsonArray{QJsonObject{{"name", QStringLiteral("화자 %1").arg(i)}}}},
                         {"photoData", QString::fromLatin1(jpeg.toBase64())}};
        articles.append(card);
    }
    return QJsonObject{{"articles", articles}, {"article", 10}};
}

// After the first meta no ">" follows, so none of the repeated elements is ever closed. The loop
// adds whole pieces and may pass 512 KiB by less than one piece.
QByteArray hostileHead()
{
    QByteArray head = "<html><head><meta charset=\"utf-8\">";
    while (head.size() < 512 * 1024)
        head += "<meta property=\"og:title\" content=\"never ends <meta charset=x ";
    return head;
}

// Takes the list by value, so sorting leaves the caller's order alone. It must not be empty.
void print(const char *what, QList<double> ms, double goalMs)
{
    std::sort(ms.begin(), ms.end());
    // With 200 samples p95 is index 190, the 191st smallest; the min keeps a q of 1 on the last
    // sample.
    const auto at = [&](double q) { return ms.at(std::min<qsizetype>(ms.size() - 1, qsizetype(q * ms.size()))); };
    std::printf("%s: p50 %.2f ms, p95 %.2f ms, max %.2f ms (goal p95 < %.0f ms: %s)\n", what, at(0.5), at(0.95),
                ms.last(), goalMs, at(0.95) < goalMs ? "met" : "missed");
}

} // namespace

int main()
{
    const bool pinned = benchstats::pinToOneCore();
    qint64 pictureBytes = 0;
    const QJsonObject document = bigDocument(&pictureBytes);
    const QByteArray head = hostileHead();
    // Taken after the inputs are built, so the steal figure covers the measured loops and not the
    // JPEG encoding.
    const benchload::CpuTimes before = benchload::cpuTimes();

    QList<double> readMs;
    for (int s = 0; s < 200; ++s) {
        kelm::news::QuoteSettings read;
        // The thread's processor time does not advance while other processes hold the core, so a
        // busy machine disturbs the samples less than wall time would.
        const double start = benchstats::threadCpuMs();
        QString error;
        if (!kelm::news::readQuote(document, read, kelm::news::QuoteSettings(), &error) || read.articles.size() != 50) {
            std::printf("the document was refused: %s\n", qPrintable(error));
            return 1;
        }
        readMs << benchstats::threadCpuMs() - start;
    }
    std::printf("50 articles, %.1f MiB of JPEG inline\n", pictureBytes / 1048576.0);
    print("readQuote of 50 articles, each with a 1600-pixel JPEG", readMs, 30);

    QList<double> ogMs;
    for (int s = 0; s < 200; ++s) {
        const double start = benchstats::threadCpuMs();
        const kelm::news::OpenGraph og = kelm::news::parseOpenGraph(head, QString());
        ogMs << benchstats::threadCpuMs() - start;
        // The title must stay empty, as no og:title element in this head is complete.
        if (!og.title.isEmpty())
            return 1;
    }
    print("parseOpenGraph of a hostile 512 KiB head", ogMs, 20);

    const benchload::CpuTimes after = benchload::cpuTimes();
    std::printf("thread processor time, %s; load average %s, CPU steal during the run %.1f %%\n",
                pinned ? "one core" : "not pinned", benchload::loadAverage().constData(),
                benchload::stealPercent(before, after));
    return 0;
}
