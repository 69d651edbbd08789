// The quote state of a Quote input and the settings of a News Bar input.
#pragma once

#include <QList>

namespace kelm::news {

struct QuoteContent
{
    friend bool operator==(const QuoteContent &, const QuoteContent &) = default;
};

struct QuoteSettings
{
    QuoteContent current;
    QList<QuoteContent> items; // empty while the quote has a single item
    int selected = 0;
    int step = 0; // 0-based
    int stepCount = 0;
    qint64 revision = 1;
    // Page and layout bookkeeping of the quote runtime; not compared.
    int page = 0;
    int pageCount = 1;
    qint64 pageRevision = 1;
    qint64 layoutRevision = 0;
    int layoutItem = -1;
    qint16 layoutStep = 0;
    qint64 entranceMs = 0;
    qint64 changedMs = 0;

    // Counters and bookkeeping do not make two quotes differ.
    friend bool operator==(const QuoteSettings &a, const QuoteSettings &b)
    {
        return a.current == b.current && a.items == b.items && a.selected == b.selected
               && a.step == b.step && a.stepCount == b.stepCount;
    }
};

struct NewsBarSettings
{
    friend bool operator==(const NewsBarSettings &, const NewsBarSettings &) = default;
};

} // namespace kelm::news
