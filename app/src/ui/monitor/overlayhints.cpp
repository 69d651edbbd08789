/*
 * Turns overlay status changes from the engine into short texts handed to a callback. The
 * constructor connects to moduleChanged and lets only the coverage module's overlayStatus through
 * to check(). There a YouTube policy text goes first and ends the call; otherwise program is
 * looked at before preview, and the covering input's key is kept in m_hinted so that it is not
 * explained twice.
 */
#include "ui/monitor/overlayhints.h"

#include "core/coverage/overlaycoveragemodule.h"
#include "core/engine.h"
#include "ui/youtube/youtubenotices.h"

#include <QCoreApplication>

namespace kelm::ui {
namespace {

constexpr int kHintMs = 12000;

} // namespace

OverlayHints::OverlayHints(Engine &engine, Notifier notifier, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_notify(std::move(notifier))
{
    connect(&m_engine, &Engine::moduleChanged, this, [this](const ModuleChange &change) {
        if (change.is(coveragechange::module, coveragechange::overlayStatus))
            check();
    });
}

void OverlayHints::check()
{
    if (!m_notify)
        return;
    if (const QString t = takeYouTubePolicyHint(m_engine); !t.isEmpty()) {
        m_notify(t, kHintMs);
        return;
    }
    for (bool program : {true, false}) {
        const ScreenCoverage coverage = screenCoverage(m_engine, program);
        // Only a real overlay (topCover above 0) counts. The list is shared by both monitors, so
        // an input already hinted on program is skipped in preview.
        if (coverage.topCover <= 0 || coverage.topCoverKey.isNull() || m_hinted.contains(coverage.topCoverKey))
            continue;
        m_hinted << coverage.topCoverKey;
        QString text;
        if (const InputItem *input = m_engine.findInput(coverage.topCoverKey)) {
            if (input->type == InputKind::Quote) {
                text = QCoreApplication::translate("kelm::ui::MonitorView",
                                                   "인용 배경이 꽉 차 있어 아래 화면을 가립니다. 영상 위에 얹으려면 "
                                                   "인용 편집에서 배경을 '투명'으로 바꾸세요.");
            } else {
                text = QCoreApplication::translate("kelm::ui::MonitorView",
                                                   "%1은(는) 화면을 꽉 채워 아래 화면을 가립니다. 영상 위에 얹으려면 "
                                                   "배경이 투명한 그림을 쓰세요.")
                           .arg(inputDisplayTitle(*input));
            }
        }
        m_notify(text, kHintMs);
        return;
    }
}

} // namespace kelm::ui
