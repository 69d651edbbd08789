// Times one 1080p title frame on one core: a lower third during its entrance (every element
// fading, sliding and wiping, soft shadows moving), a scrolling ticker, a name title whose text
// changes every frame (refitting and a new soft shadow each time), and the per-frame check of a
// title that does not change (its template lookup and redraw period; nothing is drawn then).
#include "benchstats.h"

#include "core/inputitem.h"
#include "titles/titlecatalogue.h"
#include "titles/titlerenderer.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

using namespace kelm;

namespace {

int g_frames = 600; // frames per case; the first argument changes it
const QSize kFullHd(1920, 1080);

template <typename Step>
QList<double> timeFrames(Step step)
{
    QList<double> ms;
    ms.reserve(g_frames);
    QElapsedTimer timer;
    for (int frame = 0; frame < g_frames; ++frame) {
        timer.start();
        step(frame);
        ms << double(timer.nsecsElapsed()) / 1e6;
    }
    return ms;
}

titles::TitleDocument documentFor(const TitleTemplate &t)
{
    titles::TitleDocument document;
    document.fields = t.defaultFields();
    return document;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc > 1)
        g_frames = std::max(10, std::atoi(argv[1]));
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const bool pinned = benchstats::pinToOneCore();
    std::printf("title render, 1920x1080, %d frames each%s\n", g_frames, pinned ? ", one core" : "");
    const QDateTime now = QDateTime::currentDateTime();
    qint64 sink = 0;

    const auto lower = titles::findTemplate(QStringLiteral("vask.news.name.simple"), nullptr);
    titles::TitleDocument entrance = documentFor(*lower);
    entrance.phase = 1;
    const int length = std::max(1, lower->inAnimationLength());
    benchstats::print("entrance of a lower third with soft shadows", timeFrames([&](int frame) {
                          // 50 fps through the entrance, again and again
                          const QImage picture = titles::renderTitle(*lower, entrance, kFullHd, (frame * 20) % length,
                                                                     now, 50.0);
                          sink += picture.constBits()[0];
                      }),
                      8.0);

    const auto ticker = titles::findTemplate(QStringLiteral("kelm.ticker"), nullptr);
    const titles::TitleDocument scrolling = documentFor(*ticker);
    benchstats::print("scrolling ticker", timeFrames([&](int frame) {
                          const QImage picture = titles::renderTitle(*ticker, scrolling, kFullHd, frame * 20, now, 50.0);
                          sink += picture.constBits()[0];
                      }),
                      8.0);

    titles::TitleDocument changing = documentFor(*lower);
    benchstats::print("name text changing every frame", timeFrames([&](int frame) {
                          changing.fields[0].text = QStringLiteral("홍길동 %1").arg(frame);
                          const QImage picture = titles::renderTitle(*lower, changing, kFullHd, 0, now, 50.0);
                          sink += picture.constBits()[0];
                      }),
                      8.0);

    InputItem still;
    still.titleTemplate = lower->id;
    still.titleFields = lower->defaultFields();
    const titles::Renderer services = titles::rendererServices();
    benchstats::print("unchanged title, per-frame check", timeFrames([&](int) {
                          const titles::TemplatePtr found = services.findTemplate(still, nullptr);
                          sink += services.redrawPeriodMs(*found, still) + services.pictureRevision();
                      }),
                      2.0);
    std::printf("(checksum %lld)\n", static_cast<long long>(sink));
    return 0;
}
