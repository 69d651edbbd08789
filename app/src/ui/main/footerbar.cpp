#include "ui/main/footerbar.h"

#include "ui/main/panelbutton.h"
#include "ui/theme/glyphs.h"
#include "ui/theme/theme.h"

#include <QPainter>

namespace kelm::ui {

namespace {

constexpr int kButtonHeight = 24;
constexpr int kGap = 4;
const QColor kRecordingColour(255, 45, 61);

} // namespace

FooterBar::FooterBar(QWidget *parent)
    : QWidget(parent)
{
    addButton = makeButton(QStringLiteral("footerAddInput"), tr("입력 추가"), 0, tr("입력 추가"));
    addButton->arrowStyle = 2;
    recordButton = makeButton(QStringLiteral("footerRecord"), tr("녹화"), 0, tr("녹화 시작/정지"));
    recordButton->arrowStyle = 2;
    externalButton = makeButton(QStringLiteral("footerExternal"), tr("외부 출력"), 0, tr("외부 출력"));
    streamButton = makeButton(QStringLiteral("footerStream"), tr("송출"), 0, tr("송출"));
    multiCorderButton = makeButton(QStringLiteral("footerMultiCorder"), tr("멀티코더"), 0, tr("멀티코더"));
    playListButton = makeButton(QStringLiteral("footerPlayList"), tr("재생 목록"), 0, tr("재생 목록"));
    overlayButton = makeButton(QStringLiteral("footerOverlay"), tr("오버레이"), 0, tr("오버레이 설정"));
    m_leftButtons = {addButton,         recordButton,   externalButton, streamButton,
                     multiCorderButton, playListButton, overlayButton};
    toolsButton = makeButton(QStringLiteral("footerTools"), QString(), int(GlyphKind::Menu), tr("도구"));
    statisticsButton = makeButton(QStringLiteral("footerStatistics"), QString(), int(GlyphKind::BarChart), tr("통계"));
    shortcutsButton = makeButton(QStringLiteral("footerShortcuts"), QString(), int(GlyphKind::Grid), tr("단축키 패드"));
    snapshotButton = makeButton(QStringLiteral("footerSnapshot"), QString(), int(GlyphKind::Camera), tr("스냅샷"));
    lockButton = makeButton(QStringLiteral("footerLock"), QString(), int(GlyphKind::Lock),
                            tr("잠금: 닫기·녹화 같은 버튼 잠금/해제"));
    m_rightButtons = {toolsButton, statisticsButton, shortcutsButton, snapshotButton, lockButton};
}

PanelButton *FooterBar::makeButton(const QString &objectName, const QString &text, int glyph, const QString &toolTip)
{
    auto *button = new PanelButton(text, this);
    button->setObjectName(objectName);
    button->glyph = glyph;
    button->setToolTip(toolTip);
    return button;
}

void FooterBar::setBasicMode(bool basic)
{
    m_basic = basic;
    for (PanelButton *button : {externalButton, multiCorderButton, playListButton, toolsButton, statisticsButton,
                                shortcutsButton})
        button->setVisible(!basic);
    relayout();
    update();
}

void FooterBar::setRecording(bool recording, const QString &text, const QString &detail)
{
    if (recording != m_recording) {
        m_recording = recording;
        recordButton->setBackgroundColour(recording ? kRecordingColour : QColor());
    }
    if (text == m_recordingText && detail == m_recordingDetail)
        return;
    m_recordingText = text;
    m_recordingDetail = detail;
    const QStringList fields = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (detail.isEmpty() && fields.size() >= 3)
        recordButton->setToolTip(tr("녹화 중 %1 · %2 fps · 드롭 프레임 %3").arg(fields.at(0), fields.at(1), fields.at(2)));
    else if (!detail.isEmpty())
        recordButton->setToolTip(detail);
}

void FooterBar::resizeEvent(QResizeEvent *)
{
    relayout();
}

void FooterBar::relayout()
{
    const int top = (height() - kButtonHeight) / 2;
    int x = kGap;
    for (PanelButton *button : std::as_const(m_leftButtons)) {
        if (button->isHidden())
            continue;
        const int width = button->preferredWidth();
        button->setGeometry(x, top, width, kButtonHeight);
        x += width + kGap;
    }
    x = width() - kGap;
    for (auto it = m_rightButtons.crbegin(); it != m_rightButtons.crend(); ++it) {
        if ((*it)->isHidden())
            continue;
        x -= kButtonHeight;
        (*it)->setGeometry(x, top, kButtonHeight, kButtonHeight);
        x -= kGap;
    }
}

void FooterBar::paintEvent(QPaintEvent *)
{
    const QColor *colours = themeColours();
    QPainter painter(this);
    painter.fillRect(rect(), colours[theme::BarBackground]);
    painter.fillRect(QRect(0, 0, width(), 1), colours[theme::Divider]);
}

} // namespace kelm::ui
