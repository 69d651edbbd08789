/*
 * Draws and arranges the bar with the add button, the output buttons and the tool icons. An output
 * button counts as active while its background colour is valid; that one state decides its fill,
 * its text colour, whether its status is drawn and whether its tool tip has the detail line. The
 * setters of the bar turn engine state into such a colour and a short status text. Positions are
 * computed by hand in relayout(), which also stores the separator and label places that
 * paintEvent() uses.
 */
#include "ui/main/footerbar.h"

#include "ui/output/outputdialogs.h"
#include "ui/theme/fonts.h"
#include "ui/theme/glyphs.h"
#include "ui/theme/theme.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace kelm::ui {

namespace {

QColor readableOn(const QColor &background)
{
    const double a = relativeLuminance(background);
    const double b = relativeLuminance(Qt::white);
    const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    return ratio >= 3 ? QColor(Qt::white) : QColor(11, 13, 15);
}

} // namespace

OutputButton::OutputButton(const QString &label, const QString &toolTip, const QString &arrowToolTip,
                           const QStringList &reserveTexts, int minimumWidth, QWidget *parent)
    : PanelButton(label, parent), arrowToolTip(arrowToolTip), m_toolTip(toolTip), m_reserveTexts(reserveTexts),
      m_minimumWidth(minimumWidth)
{
    arrowStyle = 1;
    bold = true;
    updateToolTip();
}

// Status updates may repeat the same texts; returning early saves the repaint. The texts are kept
// while the button is idle but not shown then.
void OutputButton::setStatus(const QString &statusText, const QString &detail)
{
    if (statusText == m_statusText && detail == m_detail)
        return;
    m_statusText = statusText;
    m_detail = detail;
    updateToolTip();
    update();
}

// An invalid colour makes the button idle. The tool tip is rebuilt because its detail line depends
// on this state.
void OutputButton::setActiveColour(const QColor &colour)
{
    setBackgroundColour(colour);
    updateToolTip();
}

void OutputButton::setBaseToolTip(const QString &text)
{
    m_toolTip = text;
    updateToolTip();
}

// The widget's own tool tip holds the detail line too, so that it can be read as one text.
void OutputButton::updateToolTip()
{
    if (backgroundColour().isValid() && !m_detail.isEmpty())
        setToolTip(m_toolTip + QLatin1Char('\n') + m_detail);
    else
        setToolTip(m_toolTip);
}

// Measures the reserved texts, not the current status, so the button keeps its width while the
// status changes. A label of 30 px with a reserve of 50 px needs 30 + 57 + 42 = 129, which beats a
// minimum of 96. The 7 is the gap between label and status in paintEvent().
int OutputButton::footerWidth() const
{
    int reserve = 0;
    const QFontMetrics normal(uiFont(12));
    for (const QString &text : m_reserveTexts)
        reserve = std::max(reserve, normal.horizontalAdvance(text));
    const int needed = QFontMetrics(uiFont(12, true)).horizontalAdvance(text()) + (reserve > 0 ? reserve + 7 : 0) + 42;
    return std::max({m_minimumWidth, needed, preferredWidth()});
}

// Gives the arrow part and the rest of the button different tips. The rectangle passed along makes
// Qt close a tip when the pointer leaves that part, so the other one can appear. An empty text
// hides the tip still on screen, and returning true keeps the base class from showing its own.
bool OutputButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QRect arrow = arrowRect();
        if (arrow.contains(help->pos())) {
            if (arrowToolTip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), arrowToolTip, this, arrow);
        } else if (toolTip().isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), toolTip(), this, QRect(0, 0, arrow.left(), height()));
        }
        return true;
    }
    return PanelButton::event(event);
}

void OutputButton::paintEvent(QPaintEvent *)
{
    const QColor *theme = themeColours();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor background = backgroundColour();
    const bool active = background.isValid();
    const bool pressed = isDown() && isEnabled();
    const bool hovered = underMouse() && isEnabled();
    // The output's colour wins over pressing and hovering, so an active button keeps its fill
    // under the pointer.
    QColor fill = active ? background
                         : pressed ? theme[theme::ButtonPressed]
                                   : hovered ? theme[theme::ButtonHover] : theme[theme::ButtonFace];
    p.setPen(QPen(active ? background.lighter(130) : theme[theme::Border], 1));
    p.setBrush(fill);
    // The half-pixel inset puts the 1 px outline on pixel centres; on whole coordinates,
    // antialiasing would smear it over two.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);

    QColor foreground = active ? readableOn(background) : theme[theme::Text];
    if (!isEnabled())
        foreground = theme[theme::DimmedText];
    const QRect arrow = arrowRect();
    // Off for this one line, to keep the upright divider sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(active ? background.darker(130) : theme[theme::Border]);
    p.drawLine(arrow.left(), 4, arrow.left(), height() - 5);
    p.setRenderHint(QPainter::Antialiasing, true);
    paintGlyph(p, GlyphKind::ArrowDown, QRectF(arrow).adjusted(3, 0, -3, 0), foreground);

    const QRect content(0, 0, arrow.left(), height());
    const QFont labelFont = uiFont(12, true);
    const QFont statusFont = uiFont(12);
    p.setPen(foreground);
    // An idle button has just its label, centred and shortened to fit; a status left from earlier
    // is not drawn.
    if (!active) {
        p.setFont(labelFont);
        p.drawText(content, Qt::AlignCenter,
                   QFontMetrics(labelFont).elidedText(text(), Qt::ElideRight, content.width() - 6));
        return;
    }
    const int m = QFontMetrics(labelFont).horizontalAdvance(text());
    const int o = m_statusText.isEmpty() ? 0 : QFontMetrics(statusFont).horizontalAdvance(m_statusText);
    // Centres dot, label and status as one group: 11 px for the dot and its gap, 7 px before the
    // status. With a content width of 120, a label of 30 and a status of 40, this is (120 - 47 -
    // 30 - 11) / 2 = 16. When less than 7 is left, the group starts at 6 and the status has to
    // take what remains.
    const int pad = ((o > 0 ? content.width() - o - 7 : content.width()) - m - 11) / 2;
    const int x = content.left() + (pad < 7 ? 6 : pad);
    p.setPen(Qt::NoPen);
    p.setBrush(foreground);
    p.drawEllipse(QRectF(x, (height() - 6) / 2, 6, 6));
    p.setPen(foreground);
    p.setFont(labelFont);
    p.drawText(QRect(x + 11, 0, m + 2, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (o > 0) {
        p.setFont(statusFont);
        // Starts 7 px after the label, at x + 11 + m + 7, and ends before the arrow part, so a
        // long status cannot run under the arrow.
        p.drawText(QRect(x + m + 18, 0, content.right() - (x + m + 18), height()), Qt::AlignLeft | Qt::AlignVCenter,
                   m_statusText);
    }
}

// Creates the buttons without placing them; relayout() does that on the first resize.
FooterBar::FooterBar(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(30);
    addButton = new PanelButton(tr("입력 추가"), this);
    addButton->setObjectName(QStringLiteral("footerAddInput"));
    addButton->setToolTip(tr("입력 추가 (▴ 입력 종류)"));
    addButton->arrowStyle = 2;
    // The reserved "00:00:00" holds room for a running time, so the buttons to the right stay put
    // when recording starts.
    recordButton = makeOutputButton(QStringLiteral("footerRecord"), tr("녹화"), tr("녹화 시작/중지"),
                                    tr("녹화 설정, 녹화 정보"), {QStringLiteral("00:00:00")}, 96);
    externalButton = makeOutputButton(QStringLiteral("footerExternal"), tr("외부 출력"), tr("외부 출력 시작/중지"),
                                      tr("외부 출력 설정"), {}, 100);
    // Reserves both texts that setStreamingStatus() can show, with 9 as the sample count.
    streamButton = makeOutputButton(QStringLiteral("footerStream"), tr("송출"), tr("송출 시작/중지"),
                                    tr("송출 설정, 모든 송출 시작/정지"), {tr("LIVE %1곳").arg(9), tr("연결 중")}, 96);
    multiCorderButton = makeOutputButton(QStringLiteral("footerMultiCorder"), tr("멀티코더"), tr("멀티코더 시작/중지"),
                                         tr("멀티코더 설정"), {}, 108);
    playListButton = makeOutputButton(QStringLiteral("footerPlayList"), tr("재생목록"), tr("재생목록 시작/중지"),
                                      tr("재생목록 설정"), {}, 96);
    overlayButton = new PanelButton(tr("오버레이"), this);
    overlayButton->setObjectName(QStringLiteral("footerOverlay"));
    overlayButton->setToolTip(tr("오버레이 채널 설정"));
    toolsButton = makeIconButton(QStringLiteral("footerTools"), int(GlyphKind::Menu), tr("도구 메뉴"));
    statisticsButton = makeIconButton(QStringLiteral("footerStatistics"), int(GlyphKind::BarChart), tr("통계"));
    shortcutsButton = makeIconButton(QStringLiteral("footerShortcuts"), int(GlyphKind::Grid), tr("단축키"));
    snapshotButton = makeIconButton(QStringLiteral("footerSnapshot"), int(GlyphKind::Camera),
                                    tr("스냅샷: 송출 화면을 이미지로 저장"));
    lockButton = makeIconButton(QStringLiteral("footerLock"), int(GlyphKind::Lock),
                                tr("잠금: 닫기·녹화 같은 버튼 잠금/해제"));
    // The buttons that basic mode hides. The add button and the lock are left out on purpose of
    // this list's use and stay visible in both modes.
    m_outputGroup = {recordButton,  externalButton,  playListButton,   streamButton,   multiCorderButton,
                     overlayButton, toolsButton,     statisticsButton, shortcutsButton, snapshotButton};
}

PanelButton *FooterBar::makeIconButton(const QString &objectName, int glyph, const QString &toolTip)
{
    auto *button = new PanelButton(QString(), this);
    button->setObjectName(objectName);
    button->glyph = glyph;
    button->transparent = true;
    button->setToolTip(toolTip);
    return button;
}

OutputButton *FooterBar::makeOutputButton(const QString &objectName, const QString &label, const QString &toolTip,
                                          const QString &arrowToolTip, const QStringList &reserve, int minimumWidth)
{
    auto *button = new OutputButton(label, toolTip, arrowToolTip, reserve, minimumWidth, this);
    button->setObjectName(objectName);
    return button;
}

// The repaint is needed for the separator and the label, which are painted by the bar and not
// widgets. The hidden buttons keep their geometry, so no new layout is needed on return.
void FooterBar::setBasicMode(bool basic)
{
    m_basic = basic;
    for (QWidget *widget : std::as_const(m_outputGroup))
        widget->setVisible(!basic);
    update();
}

// The status is a text of parts separated by spaces: "00:01:30 60 2" puts 00:01:30 on the button
// and the time, 60 fps and 2 dropped frames in the tool tip. A given detail replaces that built
// line; with fewer than three parts and no detail there is none.
void FooterBar::setRecordingStatus(bool recording, const QString &status, const QString &detail)
{
    // Handled before the comparison of the texts, so that a start or stop shows even when they
    // have not changed.
    if (recording != m_recording) {
        m_recording = recording;
        recordButton->setActiveColour(recording ? outputRunningColour() : QColor());
    }
    if (status == m_recordingStatus && detail == m_recordingDetail)
        return;
    m_recordingStatus = status;
    m_recordingDetail = detail;
    const QStringList parts = status.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString line = detail;
    if (line.isEmpty() && parts.size() >= 3)
        line = tr("녹화 중 %1 · %2 fps · 드롭 프레임 %3").arg(parts.at(0), parts.at(1), parts.at(2));
    recordButton->setStatus(parts.isEmpty() ? QString() : parts.first(), line);
}

// An invalid colour means not streaming and clears the text. With a valid one, a count of 0 reads
// as still connecting.
void FooterBar::setStreamingStatus(const QColor &colour, int liveCount)
{
    streamButton->setActiveColour(colour);
    QString text;
    if (colour.isValid())
        text = liveCount > 0 ? tr("LIVE %1곳").arg(liveCount) : tr("연결 중");
    streamButton->setStatus(text, QString());
}

void FooterBar::setMultiCorderActive(bool on)
{
    multiCorderButton->setActiveColour(on ? outputRunningColour() : QColor());
}

void FooterBar::setExternalActive(bool on)
{
    externalButton->setActiveColour(on ? outputRunningColour() : QColor());
}

void FooterBar::resizeEvent(QResizeEvent *)
{
    relayout();
}

// The left group runs from the left edge and the right group is measured from the right edge. With
// an add button of 118 the separator is at 130 and the label at 139; a label of 22 px puts the
// first output button at 171, and each following one starts 6 px after the last. Run it again when
// a width it measures changes, as there is no layout manager to do so.
void FooterBar::relayout()
{
    const int h = height() - 2;
    const int b = std::max(addButton->preferredWidth(), 118);
    addButton->setGeometry(2, 1, b, h);
    m_separatorX = b + 12;
    const int labelWidth = QFontMetrics(uiFont(11)).horizontalAdvance(tr("출력"));
    m_labelRect = QRect(b + 21, 0, labelWidth + 2, height());
    int x = b + 21 + labelWidth + 2 + 8;
    for (OutputButton *button : {recordButton, externalButton, streamButton, multiCorderButton, playListButton}) {
        const int width = button->footerWidth();
        button->setGeometry(x, 1, width, h);
        x += width + 6;
    }
    const int W = width();
    const int overlayWidth = std::max(overlayButton->preferredWidth(), 68);
    // Ends at W - 155, 6 px before the first icon at W - 149.
    overlayButton->setGeometry(W - overlayWidth - 155, 1, overlayWidth, h);
    // Distances of the icons' left edges from the right edge, in the order of iconButtons. The
    // last, 26 px wide at W - 32, leaves a margin of 6 px.
    const int icons[] = {149, 120, 91, 62, 32};
    PanelButton *iconButtons[] = {toolsButton, statisticsButton, shortcutsButton, snapshotButton, lockButton};
    for (int i = 0; i < 5; ++i)
        iconButtons[i]->setGeometry(W - icons[i], 3, 26, h - 4);
}

void FooterBar::paintEvent(QPaintEvent *)
{
    const QColor *colours = themeColours();
    QPainter painter(this);
    painter.fillRect(rect(), colours[theme::BarBackground]);
    // In basic mode the output buttons are hidden, so their separator and label are left out as
    // well.
    if (m_basic)
        return;
    painter.fillRect(QRect(m_separatorX, 6, 1, height() - 12), colours[theme::Divider]);
    // Must stay the font that relayout() measured the label with, or the text may not fit
    // m_labelRect.
    painter.setFont(uiFont(11));
    painter.setPen(colours[theme::SecondaryText]);
    painter.drawText(m_labelRect, Qt::AlignLeft | Qt::AlignVCenter, tr("출력"));
}

} // namespace kelm::ui
