// The quote card of a Quote input: its layout on the 1920x1080 frame (shared, read-only), the
// hash of the library entries it names, the record a source fills for one drawing and the
// renderer. One renderer per drawing thread.
#pragma once

#include "core/outletentry.h"
#include "core/personentry.h"
#include "core/quotesettings.h"
#include "news/frameimagering.h"
#include "news/newsbarlayout.h"
#include "news/newstheme.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QUuid>
#include <memory>

namespace kelm::news {

struct QuoteLayout
{
    QRectF card;         // 1920x1080 units
    QString text;        // the quote
    QString attribution; // the speakers' names, joined
    QString outlet;      // the outlet's name
    quint64 contentRevision = 0;
};

// The card laid out in the frame's quote area when the input covers the frame, else over the
// input's own picture.
std::shared_ptr<const QuoteLayout> layoutQuote(const QuoteSettings &quote, const NewsBarLayout &frame,
                                               const FrameBox &placement, const QList<PersonEntry> &people,
                                               const QList<OutletEntry> &outlets);
// FNV-1a over the people and outlet entries the content names, so it changes when one is edited.
quint64 quotePeopleHash(const QuoteContent &content, const QList<PersonEntry> &people,
                        const QList<OutletEntry> &outlets);
// The key of a Quote input's staged copy: UUID v5 of "quote-staged/<key>".
QUuid quoteStagedId(const QUuid &key);

struct QuoteFrameInput
{
    std::shared_ptr<const QuoteLayout> layout;
    QuoteSettings settings;
    QList<PersonEntry> people;
    QList<OutletEntry> outlets;
    NewsTheme theme;
    FrameBox placement;
    double areaFactor = 1.0;   // the card's share of its area, 0 draws nothing
    bool notOnProgram = false;
    qint64 timeMs = 0;         // engine clock
    qint64 entranceStartMs = -1; // -1: no entrance animation
    quint64 peopleHash = 0;
};

class QuoteRenderer
{
public:
    static constexpr qint64 kEntranceMs = 400;

    // A transparent picture of the output size with the card; *animating while the entrance runs.
    QImage render(const QuoteFrameInput &input, QSize outputSize, bool *animating);
    int frameImageAllocations() const { return m_images.allocations(); }

private:
    gfx::FrameImageRing m_images;
};

} // namespace kelm::news
