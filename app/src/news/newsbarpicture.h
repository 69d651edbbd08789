// The news bar picture: what a News Bar input shows at a moment (its rotation pages and clock),
// the record a source fills for one drawing, and the renderer that draws it on the 1920x1080
// design canvas scaled to the output. One renderer per drawing thread.
#pragma once

#include "core/personentry.h"
#include "core/quotesettings.h"
#include "news/frameimagering.h"
#include "news/newsbarlayout.h"
#include "news/newstheme.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QSize>
#include <QTime>
#include <QUuid>

namespace kelm::news {

// The page shown at nowMs (engine clock): ticker lines turn every tickerSeconds (1 s below 2)
// from the last change of the lines; headlines likewise from the current one since it changed
// while they advance by themselves, else the current one shows; -1 when there are no pages.
int tickerRotationIndex(const NewsBarSettings &settings, qint64 nowMs);
int headlineRotationIndex(const NewsBarSettings &settings, qint64 nowMs);

// The time in the Korean locale with the format ("HH:mm" when empty).
QString formatClock(const QTime &time, const QString &format);
// The key of a News Bar input's staged copy: UUID v5 of "staged/<key>".
QUuid stagedNewsBarId(const QUuid &key);

struct NewsBarFrameInput
{
    NewsBarSettings settings;
    QList<PersonEntry> people;
    NewsTheme theme;
    NewsBarLayout programLayout;
    NewsBarLayout previewLayout;
    bool onProgram = false; // draw in the program-side layout, else the preview-side one
    qint64 timeMs = 0;      // engine clock
    QString clockText;      // empty: the clock part is off
    QTime clockTime;
    QDate newsDate;
};

class NewsBarRenderer
{
public:
    // A transparent picture of the output size with the bar's parts in their regions.
    // *animating: another frame is needed (never, for the parts drawn here).
    QImage render(const NewsBarFrameInput &input, QSize outputSize, bool *animating);
    int frameImageAllocations() const { return m_images.allocations(); }

private:
    gfx::FrameImageRing m_images;
};

} // namespace kelm::news
