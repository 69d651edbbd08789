// Copy and compare of the news records as the Quote and News Bar sources do every frame: a
// quote of 50 cards with their pictures inline and a news bar of 500 headlines. Unchanged (the
// per-frame case) and changed (one card's text or one headline edited in the copy).
#include "benchload.h"
#include "benchstats.h"
#include "core/quotesettings.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <cstdio>

namespace {

// The seed sets both the hue and where each row's odd pixel falls: with seed 3, row 10 has it at x
// = 373. The result is the encoded JPEG, not the pixels.
QByteArray photo(int seed)
{
    QImage image(640, 360, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(seed * 7 % 360, 160, 200));
    for (int y = 0; y < image.height(); ++y) // some detail, so that the JPEG is not trivially small
        image.setPixel((y * 37 + seed) % image.width(), y, qRgb(y % 256, seed % 256, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 88);
    return bytes;
}

kelm::news::QuoteSettings bigQuote()
{
    kelm::news::QuoteSettings quote;
    for (int i = 0; i < 50; ++i) {
        kelm::news::QuoteContent card;
        card.quoteTemplate = kelm::news::QuoteTemplate::PhotoPost;
        // arg() replaces every %1 in the string, so all eight repeats get the card's number.
        card.text = QStringLiteral("카드 %1의 본문, 길게 이어지는 인용문입니다. ").repeated(8).arg(i);
        card.speakers[0].name = QStringLiteral("화자 %1").arg(i);
        card.photoData = photo(i);
        // The offsets of 100 and 200 keep the seeds of the three pictures apart: 0 to 49, 100 to
        // 149 and 200 to 249. No picture is built twice from the same seed.
        card.imageData = photo(i + 100);
        card.backdrop.type = 3;
        card.backdrop.imageData = photo(i + 200);
        for (int r = 0; r < 6; ++r) {
            kelm::news::QuoteRow row;
            row.label = QStringLiteral("줄 %1").arg(r);
            row.text = QStringLiteral("내용");
            card.items << row;
        }
        quote.articles << card;
    }
    // Selected only once the list is filled, so that index 10 refers to an existing card.
    quote.selectItem(10);
    return quote;
}

// The ids count from h1 to h500 while the numbers in the texts start at 0, so headline h1 reads
// number 0.
kelm::news::NewsBarSettings bigBar()
{
    kelm::news::NewsBarSettings bar;
    for (int i = 0; i < 500; ++i) {
        kelm::news::Headline headline;
        headline.id = QStringLiteral("h%1").arg(i + 1);
        headline.text = QStringLiteral("헤드라인 %1: 오늘의 주요 소식을 전합니다").arg(i);
        bar.items << headline;
        kelm::news::TickerItem item;
        item.text = headline.text;
        // Only the first 20 headlines also become ticker items, matching the 20 ticker lines set
        // below.
        if (i < 20)
            bar.tickerItems << item;
    }
    bar.runtime.tickerLines.resize(20);
    return bar;
}

// Thread processor time per copy-and-compare in nanoseconds, one sample per batch: on a shared
// machine the wall clock would add the time the thread waited for its core.
template <typename Record, typename Change>
QList<double> time(const Record &live, Change change, int batch, int samples, int *equalCount)
{
    QList<double> ns;
    ns.reserve(samples);
    int equal = 0;
    for (int s = 0; s < samples; ++s) {
        // The sample covers the whole batch, including the destruction of each copy. A batch of
        // 200 that takes 0.02 ms gives 100 ns per round.
        const double startMs = benchstats::threadCpuMs();
        for (int i = 0; i < batch; ++i) {
            // Each round starts from a fresh copy, so a change never reaches the live record or
            // the next round.
            Record copy = live;
            change(copy, i);
            // Counting the result gives the comparison a use, so it cannot be optimised away, and
            // lets the caller check the outcome.
            equal += copy == live ? 1 : 0;
        }
        ns << (benchstats::threadCpuMs() - startMs) * 1e6 / batch;
    }
    *equalCount = equal;
    return ns;
}

// Takes the list by value because it sorts it. The list must not be empty; a goal of 0 prints no
// verdict.
void print(const char *what, QList<double> ns, double goalNs)
{
    std::sort(ns.begin(), ns.end());
    // The index is cut to a whole number and held to the last element: with 5000 samples p95 is
    // element 4750, with 500 it is element 475.
    const auto at = [&](double q) { return ns.at(std::min<qsizetype>(ns.size() - 1, qsizetype(q * ns.size()))); };
    std::printf("%s: p50 %.0f ns, p95 %.0f ns, max %.0f ns", what, at(0.5), at(0.95), ns.last());
    if (goalNs > 0)
        std::printf(" (goal p95 < %.0f ns: %s)", goalNs, at(0.95) < goalNs ? "met" : "missed");
    std::printf("\n");
}

} // namespace

int main()
{
    const bool pinned = benchstats::pinToOneCore();
    const kelm::news::QuoteSettings quote = bigQuote();
    const kelm::news::NewsBarSettings bar = bigBar();
    // Read after the records are built, so the steal figure leaves out the time spent encoding
    // their JPEGs.
    const benchload::CpuTimes before = benchload::cpuTimes();
    int equal = 0;

    // Generic in its first parameter, so the same empty change serves both record types.
    const auto same = [](auto &, int) {};
    print("quote of 50 cards with inline pictures, copy and compare, unchanged",
          time(quote, same, 200, 5000, &equal), 1000);
    // The count was stored while the arguments of print were evaluated, so it is ready here. Every
    // one of the 1,000,000 untouched copies has to equal its source.
    if (equal != 200 * 5000)
        std::printf("  unchanged copies compared unequal: %d\n", 200 * 5000 - equal);
    print("  changed: the copy's current card text edited",
          time(quote, [](kelm::news::QuoteSettings &q, int i) { q.current.text = QString::number(i); }, 20, 500, &equal),
          0);
    // The index passed in stays below the batch size of 20, so cards 0 to 19 are the ones edited.
    // The time includes making the new note string.
    print("  changed: one prepared card edited (the list detaches)",
          time(quote, [](kelm::news::QuoteSettings &q, int i) { q.articles[i % 50].note = QString::number(i); }, 20,
               500, &equal),
          0);
    print("news bar of 500 headlines, copy and compare, unchanged", time(bar, same, 200, 5000, &equal), 1000);
    if (equal != 200 * 5000)
        std::printf("  unchanged copies compared unequal: %d\n", 200 * 5000 - equal);
    print("  changed: one headline edited (the list detaches)",
          time(bar, [](kelm::news::NewsBarSettings &b, int i) { b.items[i % 500].text = QString::number(i); }, 20, 500,
               &equal),
          0);
    // Batches of 1000 instead of 20 spread the cost of reading the clock over more rounds.
    print("  changed: the run-time part only (compares equal)",
          time(bar, [](kelm::news::NewsBarSettings &b, int i) { b.runtime.topicWidth = i; }, 1000, 500, &equal), 0);

    const benchload::CpuTimes after = benchload::cpuTimes();
    const double steal = benchload::stealPercent(before, after);
    std::printf("thread processor time, %s; load average %s, CPU steal during the run %.1f %%\n", pinned ? "one core" : "not pinned",
                benchload::loadAverage().constData(), steal);
    return 0;
}
