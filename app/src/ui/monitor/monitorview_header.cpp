// The monitor's header bar (tally tag, input number and title, status badges, icons), its tally
// frame, the overlay badge's menu and the badges' tool tips.
#include "ui/monitor/monitorview.h"

#include "core/coverage/overlaycoveragemodule.h"
#include "core/engine.h"
#include "ui/monitor/monitorcolours.h"
#include "ui/theme/fonts.h"
#include "ui/theme/glyphs.h"
#include "ui/theme/theme.h"
#include "ui/youtube/youtubenotices.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace kelm::ui {
namespace {

using namespace monitorcolours;

// Translates with the same context string that the QT_TRANSLATE_NOOP marks carry; if the two
// differ, the lookup fails and the source text is shown.
QString headerText(const char *text)
{
    return QCoreApplication::translate("kelm::ui::MonitorView", text);
}

// Maps an icon name to its glyph by exact comparison. A name without a branch of its own ends at
// the colour bars, so a new icon needs a branch here.
GlyphKind iconGlyph(const QString &name)
{
    if (name == QLatin1String("settings"))
        return GlyphKind::Gear;
    if (name == QLatin1String("safeArea"))
        return GlyphKind::NestedFrame;
    if (name == QLatin1String("position"))
        return GlyphKind::Move;
    return GlyphKind::ColourBars;
}

// Contrast of two luminances, whatever their order: the lighter goes on top, so the result is at
// least 1. Luminances 1 and 0 give 1.05 / 0.05 = 21; the 0.05 also keeps black from dividing by
// zero.
double contrastRatio(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

QString MonitorView::tallyTag(bool program)
{
    return program ? QStringLiteral("PGM") : QStringLiteral("PVW");
}

// Lists the overlays that are on, so overlays 1 and 3 give "OVL 1 · 3". With none on it returns an
// empty string, which drawHeader() takes as no badge.
QString MonitorView::overlayBadgeText() const
{
    const QList<int> &on = coverage().overlaysOn;
    if (on.isEmpty())
        return QString();
    QStringList numbers;
    for (int n : on)
        numbers << QString::number(n);
    return QStringLiteral("OVL ") + numbers.join(QStringLiteral(" \u00B7 "));
}

// Measures white and near-black text against the background and takes the one with the higher
// contrast; a tie goes to white.
QColor MonitorView::badgeTextColour(const QColor &background)
{
    const double bg = relativeLuminance(background);
    const double white = contrastRatio(relativeLuminance(Qt::white), bg);
    const double dark = contrastRatio(relativeLuminance(nearBlack), bg);
    return white >= dark ? QColor(Qt::white) : nearBlack;
}

// Puts the title before the number, as in "Camera 3" for input 3. The lookup can fail, and then
// the label is empty, so callers need no check of their own.
QString MonitorView::inputLabel(const QUuid &key) const
{
    const InputItem *input = m_engine.findInput(key);
    if (!input)
        return QString();
    return QStringLiteral("%1 %2").arg(inputDisplayTitle(*input)).arg(m_engine.inputNumber(key));
}

// Joins the values drawHeader() draws from into one string, which paintHeader() compares with the
// last one. A value that drawHeader() starts to use must also be added here, or the old pixmap
// stays on screen after that value changes.
QString MonitorView::headerKey(qreal dpr) const
{
    const QColor *theme = themeColours();
    const ScreenCoverage &cover = coverage();
    const SwitcherState &state = m_engine.state();
    QStringList parts{QString::number(width()), QString::number(dpr), QString::number(int(isProgram())),
                      theme[theme::WindowBackground].name(QColor::HexArgb), theme[theme::Text].name(QColor::HexArgb),
                      theme[theme::SecondaryText].name(QColor::HexArgb),
                      theme[theme::ButtonHover].name(QColor::HexArgb),
                      (isProgram() ? programColour() : previewColour()).name(QColor::HexArgb),
                      (isProgram() ? programTextColour() : previewTextColour()).name(QColor::HexArgb),
                      uiFont(11, true).key(), uiFont(12, true).key(), QString::number(int(isProgram() && state.fadeToBlack))};
    if (isProgram()) {
        // The flag is needed beside the text: with 10999 ms and with 10000 ms left the text is
        // "-00:00:10" both times, but only the second counts as near the end and turns orange.
        bool nearEnd = false;
        parts << m_playbackBar.remainingText(&nearEnd) << QString::number(int(nearEnd));
    }
    parts << overlayBadgeText() << QString::number(int(cover.topCover > 0));
    if (!cover.overlaysHeldByYouTube.isEmpty())
        parts << youTubeOverlayHeldNotice() << youTubeOverlayHeldShortNotice();
    const QUuid key = isProgram() ? state.output : state.preview;
    if (const int number = m_engine.inputNumber(key); number > 0) {
        const InputItem *input = m_engine.findInput(key);
        parts << QString::number(number) << (input ? inputDisplayTitle(*input) : QString());
    }
    parts << m_activeIcons.join(QLatin1Char(',')) << m_hoveredIcon << headerIconNames().join(QLatin1Char(','));
    // The control character 0x1f keeps neighbouring parts apart, so that "1", "23" and "12", "3"
    // do not join to the same key.
    return parts.join(QChar(0x1f));
}

// The header's glyphs and texts are drawn into a pixmap only when something they show changes;
// a frame of the same header only copies the pixmap (the badge rectangles stay from that drawing).
void MonitorView::paintHeader(QPainter &p)
{
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : devicePixelRatioF();
    QString key = headerKey(dpr);
    if (key != m_headerKey || m_headerPixmap.isNull()) {
        // The pixmap is sized in device pixels: 480 wide at ratio 1.5 gives 720 by 36. It is at
        // least 1 wide, since a null pixmap would fail the test above and be redrawn on every
        // paint.
        m_headerPixmap = QPixmap(QSize(std::max(width(), 1), 24) * dpr);
        m_headerPixmap.setDevicePixelRatio(dpr);
        m_headerPixmap.fill(Qt::transparent);
        QPainter pixmapPainter(&m_headerPixmap);
        drawHeader(pixmapPainter);
        m_headerKey = std::move(key);
        ++m_headerDrawings;
    }
    p.drawPixmap(QPoint(0, 0), m_headerPixmap);
}

// Fills the row from both ends: the tally tag at the left, badges from the icons leftwards, and
// the title in what remains. e is the right limit for the next item and moves left with each badge
// drawn, so the order of the blocks sets their order on screen. The overlay and YouTube rectangles
// are stored for the tool tips and the overlay menu.
void MonitorView::drawHeader(QPainter &p)
{
    const int w = width();
    const QColor *theme = themeColours();
    const QColor tally = isProgram() ? programColour() : previewColour();
    const QColor tallyText = isProgram() ? programTextColour() : previewTextColour();
    const ScreenCoverage &cover = coverage();
    const SwitcherState &state = m_engine.state();
    p.save();
    p.fillRect(QRect(0, 0, w, 24), theme[theme::WindowBackground]);

    // The tally tag.
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(uiFont(11, true));
    const QString tag = tallyTag(isProgram());
    const QRect tagRect(0, 4, p.fontMetrics().horizontalAdvance(tag) + 12, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(tally);
    p.drawRoundedRect(tagRect, 2, 2);
    p.setPen(tallyText);
    p.drawText(tagRect, Qt::AlignCenter, tag);
    const int tagRight = tagRect.left() + tagRect.width();

    // Badges from the right end of the row towards the left.
    const int iconsLeft = w - 24 * int(headerIconNames().size());
    const bool fadeToBlack = isProgram() && state.fadeToBlack;
    // Each icon takes 24 px. The FTB badge covers iconsLeft - 60 up to iconsLeft - 8, so with it
    // the other badges end at iconsLeft - 66, leaving a 6 px gap; without it they end 10 px from
    // the icons.
    int e = fadeToBlack ? iconsLeft - 66 : iconsLeft - 10;

    // Cleared first, like the two badge rectangles below: a badge that is not drawn this time must
    // leave no stale area behind.
    m_timeBadgeRect = QRect();
    if (isProgram()) {
        bool nearEnd = false;
        const QString text = m_playbackBar.remainingText(&nearEnd);
        if (!text.isEmpty()) {
            p.setFont(uiFont(12, true));
            const int bw = p.fontMetrics().horizontalAdvance(QStringLiteral("-00:00:00")) + 14;
            const QRect r(e - bw, 3, bw, 18);
            p.setPen(Qt::NoPen);
            p.setBrush(nearBlack);
            p.drawRoundedRect(r, 3, 3);
            p.setPen(nearEnd ? orange : QColor(Qt::white));
            p.drawText(r, Qt::AlignCenter, text);
            m_timeBadgeRect = r;
            e = r.left() - 8;
        }
    }

    m_overlayBadgeRect = QRect();
    if (const QString text = overlayBadgeText(); !text.isEmpty()) {
        p.setFont(uiFont(11, true));
        const int bw = p.fontMetrics().horizontalAdvance(text) + 14;
        const QRect r(e - bw, 3, bw, 18);
        const bool covered = cover.topCover > 0;
        p.setPen(QPen(QColor(255, 255, 255, 120), 1));
        p.setBrush(covered ? orange : nearBlack);
        // The half pixel inset puts the 1 px outline on pixel centres, inside the badge's
        // rectangle.
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.setPen(covered ? badgeTextColour(orange) : QColor(Qt::white));
        p.drawText(r, Qt::AlignCenter, text);
        m_overlayBadgeRect = r;
        e = r.left() - 6;
    }

    m_youTubeBadgeRect = QRect();
    if (!cover.overlaysHeldByYouTube.isEmpty()) {
        p.setFont(uiFont(11, true));
        // 129 px between tag and badge stay free for number and title. With e at 400 and the tag
        // ending at 40, the badge may take 231 px; if the long notice plus 14 px of padding needs
        // more, the short one is used.
        const int available = e - tagRight - 129;
        QString text = youTubeOverlayHeldNotice();
        if (p.fontMetrics().horizontalAdvance(text) + 14 > available)
            text = youTubeOverlayHeldShortNotice();
        const int bw = std::max(40, std::min(p.fontMetrics().horizontalAdvance(text) + 14, std::max(available, 40)));
        const QRect r(e - bw, 3, bw, 18);
        p.setPen(QPen(QColor(255, 255, 255, 150), 1));
        p.setBrush(orange);
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.setPen(badgeTextColour(orange));
        p.drawText(r, Qt::AlignCenter, p.fontMetrics().elidedText(text, Qt::ElideRight, bw - 8));
        m_youTubeBadgeRect = r;
        e = r.left() - 6;
    }

    // The input's number and title.
    const QUuid key = isProgram() ? state.output : state.preview;
    if (const int number = m_engine.inputNumber(key); number > 0) {
        p.setFont(uiFont(12, true));
        p.setPen(theme[theme::Text]);
        const QString numberText = QString::number(number);
        const int nw = p.fontMetrics().horizontalAdvance(numberText);
        p.drawText(QRect(tagRight + 9, 0, nw + 2, 24), Qt::AlignLeft | Qt::AlignVCenter, numberText);
        const InputItem *input = m_engine.findInput(key);
        const QString title = input ? inputDisplayTitle(*input) : QString();
        const int x = tagRight + 9 + nw + 8;
        // With the tag ending at 40 and a number 14 px wide, the title starts at 71; if e is 300
        // by now, 229 px remain. A negative remainder becomes 0.
        const int tw = std::max(e - x, 0);
        p.drawText(QRect(x, 0, tw, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   m_headerTitle.elided(title, p.font(), Qt::ElideRight, tw));
    }

    // The icons, from the right.
    const QStringList names = headerIconNames();
    for (int i = 0; i < names.size(); ++i) {
        const QRect r = headerIconRectAt(i);
        QColor glyphColour = theme[theme::SecondaryText];
        // Active is tested before hovered, so an active icon keeps its tally colours under the
        // mouse.
        if (m_activeIcons.contains(names.at(i))) {
            p.setPen(Qt::NoPen);
            p.setBrush(tally);
            p.drawRoundedRect(r.adjusted(-2, -2, 2, 2), 2, 2);
            glyphColour = tallyText;
        } else if (names.at(i) == m_hoveredIcon) {
            p.setPen(Qt::NoPen);
            p.setBrush(theme[theme::ButtonHover]);
            p.drawRoundedRect(r.adjusted(-2, -2, 2, 2), 2, 2);
            glyphColour = theme[theme::Text];
        }
        paintGlyph(p, iconGlyph(names.at(i)), QRectF(r), glyphColour);
    }

    if (fadeToBlack) {
        const QRect r(iconsLeft - 60, 3, 52, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawRoundedRect(r, 2, 2);
        p.setFont(uiFont(11, true));
        p.setPen(contrastTextColour(red));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("FTB"));
    }
    p.restore();
}

// Frames the picture below the 24 px header with 2 px bands. QRect's bottom() and right() are the
// last pixel inside, so in a view 124 high the lower band starts at 122 and fills rows 122 and
// 123. The min and max calls keep the bands inside a picture only 1 px wide or high.
void MonitorView::paintTallyFrame(QPainter &p)
{
    const QRect r(0, 24, width(), std::max(height() - 24, 0));
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const QColor tally = isProgram() ? programColour() : previewColour();
    const int bandH = std::min(2, r.height());
    const int bandW = std::min(2, r.width());
    p.fillRect(QRect(r.left(), r.top(), r.width(), bandH), tally);
    p.fillRect(QRect(r.left(), std::max(r.top(), r.bottom() - 1), r.width(), bandH), tally);
    p.fillRect(QRect(r.left(), r.top(), bandW, r.height()), tally);
    p.fillRect(QRect(std::max(r.left(), r.right() - 1), r.top(), bandW, r.height()), tally);
}

// Builds the menu without showing it, as a child of the given parent; returns null when no overlay
// is on.
QMenu *MonitorView::createOverlayMenu(QWidget *parent)
{
    // A copy, not a reference: the last entry captures this list and so turns off the overlays
    // that were on when the menu was built, whatever changes while it is open.
    const QList<int> on = coverage().overlaysOn;
    if (on.isEmpty())
        return nullptr;
    auto *menu = new QMenu(parent);
    for (int n : on) {
        // Overlay numbers count from 1 and the array from 0; a number outside 1 to 8 must not
        // index it and gets a null key instead.
        const QUuid key = n >= 1 && n <= 8 ? m_engine.state().overlays[n - 1].input : QUuid();
        QAction *action = menu->addAction(headerText(QT_TRANSLATE_NOOP("kelm::ui::MonitorView", "오버레이 %1 끄기 (%2)")).arg(n).arg(inputLabel(key)));
        connect(action, &QAction::triggered, this, [this, n] { runFunction(QStringLiteral("OverlayInput%1Off").arg(n)); });
    }
    menu->addSeparator();
    QAction *all = menu->addAction(headerText(QT_TRANSLATE_NOOP("kelm::ui::MonitorView", "이 화면의 오버레이 모두 끄기")));
    connect(all, &QAction::triggered, this, [this, on] { turnOverlaysOff(on); });
    return menu;
}

void MonitorView::showOverlayMenu()
{
    QMenu *menu = createOverlayMenu(this);
    if (!menu)
        return;
    menu->exec(mapToGlobal(m_overlayBadgeRect.bottomLeft()));
    // The view is the menu's parent, so without this each opening would leave another menu behind
    // until the view is destroyed.
    menu->deleteLater();
}

// Tests the badges first, then the off buttons, then the notice strip. The buttons lie in the
// strip, so testing the strip before them would hide their tips. Areas not shown are empty
// rectangles, which contain no point. An empty string means no tip.
QString MonitorView::toolTipText(const QPoint &point) const
{
    const ScreenCoverage &cover = coverage();
    if (m_youTubeBadgeRect.contains(point)) {
        return youTubeOverlayHeldNotice() + QLatin1Char('\n') + youTubeOverlayPolicyNotice() + QLatin1Char('\n')
               + headerText(QT_TRANSLATE_NOOP("kelm::ui::MonitorView", "누르면: 그래픽과 함께 쓰기로 바꾸기"));
    }
    if (m_overlayBadgeRect.contains(point)) {
        QStringList lines{isProgram() ? headerText(QT_TRANSLATE_NOOP("kelm::ui::MonitorView", "송출 중인 오버레이:")) : headerText(QT_TRANSLATE_NOOP("kelm::ui::MonitorView", "미리보기에 올린 오버레이:"))};
        for (int n : cover.overlaysOn) {
            const QUuid key = n >= 1 && n <= 8 ? m_engine.state().overlays[n - 1].input : QUuid();
            QString line = headerText(QT_TRANSLATE_NOOP("kelm::ui::MonitorView", "오버레이 %1: %2")).arg(n).arg(inputLabel(key));
            if (cover.overlaysHeldByYouTube.contains(n))
                line += QLatin1Char(' ') + headerText(QT_TRANSLATE_NOOP("kelm::ui::MonitorView", "(YouTube 플레이어 앞이라 나가지 않음)"));
            if (n == cover.topCover)
                line += QLatin1Char(' ') + headerText(QT_TRANSLATE_NOOP("kelm::ui::MonitorView", "(화면 전체를 덮음)"));
            lines << line;
        }
        lines << headerText(QT_TRANSLATE_NOOP("kelm::ui::MonitorView", "누르면: 하나씩 또는 모두 끄기"));
        return lines.join(QLatin1Char('\n'));
    }
    const QRect r = pictureRect();
    if (offButtonRect(r, 0).contains(point))
        return headerText(QT_TRANSLATE_NOOP("kelm::ui::MonitorView", "오버레이 %1 끄기")).arg(cover.topCover);
    if (offButtonRect(r, 1).contains(point))
        return headerText(QT_TRANSLATE_NOOP("kelm::ui::MonitorView", "이 화면의 오버레이 모두 끄기"));
    if (coverNoticeRect(r).contains(point)) {
        return coverMessage() + QLatin1Char('\n')
               + headerText(QT_TRANSLATE_NOOP("kelm::ui::MonitorView", "불투명한 화면 전체 크기의 입력이 오버레이에 있으면 그 아래(컷·미리보기로 고른 입력)는 보이지 않습니다."));
    }
    return QString();
}

} // namespace kelm::ui
