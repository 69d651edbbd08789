/*
 * Supplies translated texts about overlays held back by a YouTube player. The texts are looked up
 * at each call in one shared translation context, and the longer ones end with the general policy
 * notice. Only takeYouTubePolicyHint keeps state, a flag for the whole process.
 */
#include "ui/youtube/youtubenotices.h"

#include "core/coverage/overlaycoveragemodule.h"
#include "core/engine.h"

#include <QCoreApplication>
#include <QStringList>

namespace kelm::ui {
namespace {

QString youTubeText(const char *text)
{
    return QCoreApplication::translate("YouTubeUi", text);
}

} // namespace

QString youTubeOverlayHeldNotice()
{
    return youTubeText(QT_TRANSLATE_NOOP("YouTubeUi", "YouTube 위에는 오버레이가 나가지 않습니다 (YouTube 정책)"));
}

QString youTubeOverlayHeldShortNotice()
{
    return youTubeText(QT_TRANSLATE_NOOP("YouTubeUi", "오버레이 안 나감 · YouTube 정책"));
}

QString youTubeOverlayPolicyNotice()
{
    return youTubeText(QT_TRANSLATE_NOOP("YouTubeUi", "YouTube 정책에 따라 YouTube 플레이어 앞에는 아무것도 그릴 수 없어, 플레이어와 겹치는 오버레이는 "
              "나가지 않습니다. 오버레이를 함께 쓰려면 '그래픽과 함께 쓰기'로 플레이어 옆에 자리를 만드세요."));
}

QString youTubeOverlayBlockedText(const Engine &engine, int channel)
{
    // The range test must come first, since it keeps the index channel - 1 within 0 to 7. A
    // channel outside 1 to 8 is described as PGM.
    const bool onPreview = channel >= 1 && channel <= 8 && engine.state().overlays[channel - 1].state == 2;
    return youTubeText(QT_TRANSLATE_NOOP("YouTubeUi", "오버레이 %1: 켜져 있지만 %2에 나가지 않습니다. YouTube 플레이어 앞이기 때문입니다."))
               .arg(channel)
               .arg(onPreview ? QStringLiteral("PVW") : QStringLiteral("PGM"))
           + QLatin1Char('\n') + youTubeOverlayPolicyNotice();
}

QString takeYouTubePolicyHint(const Engine &engine)
{
    // One hint per run of the program, whichever window asks first.
    static bool handedOut = false;
    if (handedOut)
        return QString();
    // Both lists are merged without repeats: 2 and 3 from the first call and 3 and 5 from the
    // second give "2, 3, 5".
    QList<int> held = screenCoverage(engine, true).overlaysHeldByYouTube;
    for (int n : screenCoverage(engine, false).overlaysHeldByYouTube) {
        if (!held.contains(n))
            held << n;
    }
    // Leaving before the flag is set keeps the hint available for a later call.
    if (held.isEmpty())
        return QString();
    handedOut = true;
    QStringList numbers;
    for (int n : held)
        numbers << QString::number(n);
    return youTubeText(QT_TRANSLATE_NOOP("YouTubeUi", "오버레이 %1: YouTube 플레이어 앞이라 나가지 않습니다.")).arg(numbers.join(QStringLiteral(", ")))
           + QLatin1Char(' ') + youTubeOverlayPolicyNotice();
}

} // namespace kelm::ui
