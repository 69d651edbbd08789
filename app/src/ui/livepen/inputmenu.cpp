/*
 * Builds the menu of a live pen input, paints the badge on its tile and composes its tablet
 * address. Apart from the one that copies the address, the entries change nothing themselves: each
 * names an engine function and sends it with the input's key and a value fixed when the menu was
 * built. Check marks and enabled states are likewise a snapshot, so a menu kept for a later
 * showing would be out of date. The badge reads the input's settings and document at paint time.
 */
#include "ui/livepen/inputmenu.h"

#include "core/engine.h"
#include "livepen/livepenmodule.h"
#include "livepen/vocabulary.h"
#include "ui/callenginefunction.h"
#include "ui/livepen/glyphs.h"
#include "ui/livepen/pentools.h"
#include "ui/theme/fonts.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QNetworkInterface>
#include <QPainter>

namespace kelm::ui::livepenui {
namespace {

// Bundles what the entries share. The lambda in send copies the engine pointer and the key rather
// than this object, which lives on inputMenu's stack and is gone before an entry is clicked. The
// connection ends with parent, and the engine must outlive it.
struct MenuContext
{
    QWidget *parent;
    Engine *engine;
    QString key;

    QAction *send(QMenu *menu, const QString &text, const QString &function, const QString &value = QString()) const
    {
        QAction *action = menu->addAction(text);
        QObject::connect(action, &QAction::triggered, parent, [engine = engine, function, key = key, value] {
            callEngineFunction(*engine, function, key, value);
        });
        return action;
    }
};

// A checkable entry that sends the opposite of the state it showed, never a toggle.
void addSettingToggle(const MenuContext &c, QMenu *menu, const QString &text, const QString &function, bool current)
{
    // With the setting on at build time a click sends False; if it was switched off meanwhile, it
    // stays off.
    QAction *action = c.send(menu, text, function, current ? QStringLiteral("False") : QStringLiteral("True"));
    action->setCheckable(true);
    action->setChecked(current);
}

} // namespace

// Without a runtime or a document, undo, redo and clear are disabled while the other entries stay
// usable. The menu is a child of parent, which deletes it unless the caller does so sooner.
QMenu *inputMenu(QWidget *parent, Engine &engine, const InputItem &input)
{
    auto *menu = new QMenu(parent);
    const MenuContext c{parent, &engine, inputKeyText(input.key)};
    const livepen::Runtime *runtime = livepen::runtimeOf(engine);
    const livepen::Document *document = runtime ? runtime->findDocument(input.key) : nullptr;
    const QColor ink = glyphColour();
    c.send(menu, penText(QT_TRANSLATE_NOOP("LivePen", "그리기 창 열기/닫기")), QStringLiteral("LivePenWindowShowHide"))
        ->setIcon(glyphIcon(Glyph::Window, ink));
    QAction *drawing = c.send(menu, penText(QT_TRANSLATE_NOOP("LivePen", "모니터에서 그리기")), QStringLiteral("LivePenDrawingOnOff"));
    drawing->setIcon(glyphIcon(Glyph::DrawOn, ink));
    drawing->setCheckable(true);
    drawing->setChecked(runtime && runtime->isDrawingMode(input.key));
    QAction *link = menu->addAction(penText(QT_TRANSLATE_NOOP("LivePen", "태블릿 주소 복사")));
    link->setToolTip(tabletUrl(engine, input.key));
    // The address is worked out again on the click, since the network or port may have changed
    // since the menu was built. The key is copied because the input reference may not live that
    // long.
    QObject::connect(link, &QAction::triggered, parent, [target = &engine, key = input.key] {
        QGuiApplication::clipboard()->setText(tabletUrl(*target, key));
    });
    menu->setToolTipsVisible(true);
    menu->addSeparator();
    QAction *undo = c.send(menu, penText(QT_TRANSLATE_NOOP("LivePen", "실행 취소")), QStringLiteral("LivePenUndo"));
    undo->setIcon(glyphIcon(Glyph::Undo, ink));
    undo->setEnabled(document && document->canUndo());
    QAction *redo = c.send(menu, penText(QT_TRANSLATE_NOOP("LivePen", "다시 실행")), QStringLiteral("LivePenRedo"));
    redo->setIcon(glyphIcon(Glyph::Redo, ink));
    redo->setEnabled(document && document->canRedo());
    QAction *clear = c.send(menu, penText(QT_TRANSLATE_NOOP("LivePen", "모두 지우기")), QStringLiteral("LivePenClear"));
    clear->setIcon(glyphIcon(Glyph::Clear, ink));
    clear->setEnabled(document && document->strokeCount() > 0);
    menu->addSeparator();
    QAction *freeze = c.send(menu, penText(QT_TRANSLATE_NOOP("LivePen", "정지 화면")), QStringLiteral("LivePenFreezeToggle"));
    freeze->setIcon(glyphIcon(Glyph::Freeze, ink));
    freeze->setCheckable(true);
    freeze->setChecked(input.livePen.frozen);
    QMenu *freezeFrom = menu->addMenu(penText(QT_TRANSLATE_NOOP("LivePen", "이 입력을 정지 화면으로")));
    QMenu *background = menu->addMenu(penText(QT_TRANSLATE_NOOP("LivePen", "배경 입력")));
    QAction *none = c.send(background, penText(QT_TRANSLATE_NOOP("LivePen", "없음 (투명)")), QStringLiteral("LivePenBackground"),
                           QStringLiteral("None"));
    none->setCheckable(true);
    none->setChecked(input.livePen.background.isNull());
    background->addSeparator();
    const QList<InputItem> &inputs = engine.state().inputs;
    // Numbers count the whole list, not the entries shown: when this input is second of three, the
    // others read 1 and 3. The input itself is left out, so it cannot be picked here as its own
    // background or frozen picture. The title is filled in last, so a percent sign in it stays
    // untouched.
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const InputItem &other = inputs.at(i);
        if (other.key == input.key)
            continue;
        const QString text = QStringLiteral("%1  %2").arg(i + 1).arg(other.title);
        c.send(freezeFrom, text, QStringLiteral("LivePenFreeze"), inputKeyText(other.key));
        QAction *entry = c.send(background, text, QStringLiteral("LivePenBackground"), inputKeyText(other.key));
        entry->setCheckable(true);
        entry->setChecked(other.key == input.livePen.background);
    }
    QMenu *fade = menu->addMenu(glyphIcon(Glyph::Fade, ink), penText(QT_TRANSLATE_NOOP("LivePen", "자동 지움")));
    // Zero stands for off and gets its own label, but is sent as a number like the others.
    for (int seconds : livepen::fadeChoices()) {
        QAction *entry = c.send(fade, seconds == 0 ? penText(QT_TRANSLATE_NOOP("LivePen", "끔"))
                                                  : penText(QT_TRANSLATE_NOOP("LivePen", "%1초 뒤 지움")).arg(seconds),
                                QStringLiteral("LivePenFade"), QString::number(seconds));
        entry->setCheckable(true);
        entry->setChecked(seconds == input.livePen.fade);
    }
    menu->addSeparator();
    addSettingToggle(c, menu, penText(QT_TRANSLATE_NOOP("LivePen", "펜 압력으로 굵기 바꾸기")), QStringLiteral("LivePenPressure"),
                     input.livePen.pressure);
    addSettingToggle(c, menu, penText(QT_TRANSLATE_NOOP("LivePen", "선을 부드럽게")), QStringLiteral("LivePenSmoothing"),
                     input.livePen.smoothing);
    addSettingToggle(c, menu, penText(QT_TRANSLATE_NOOP("LivePen", "그림을 프리셋에 저장")), QStringLiteral("LivePenSaveDrawing"),
                     input.livePen.saveDrawing);
    return menu;
}

void paintTileBadge(QPainter &painter, const QRect &thumbnail, const Engine &engine, const InputItem &input)
{
    const livepen::Runtime *runtime = livepen::runtimeOf(engine);
    const livepen::Document *document = runtime ? runtime->findDocument(input.key) : nullptr;
    // The setting alone is not enough: a frozen input whose document holds no background picture
    // is labelled as live.
    const bool frozen = input.livePen.frozen && document && !document->background().isNull();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(uiFont(10, true));
    QString text = frozen ? penText(QT_TRANSLATE_NOOP("LivePen", "정지 화면")) : penText(QT_TRANSLATE_NOOP("LivePen", "라이브"));
    // A fade of 5 seconds and 3 strokes reads "라이브 · 5초 · 3"; without a fade the middle part is
    // left out.
    if (input.livePen.fade > 0)
        text += QStringLiteral(" · ") + penText(QT_TRANSLATE_NOOP("LivePen", "%1초")).arg(input.livePen.fade);
    text += QStringLiteral(" · %1").arg(document ? document->strokeCount() : 0);
    const QFontMetrics metrics = painter.fontMetrics();
    // The 40 extra pixels hold the colour dot, the tool glyph and the margins. The pill is capped
    // to leave 4 pixels at either side, so on a thumbnail 160 wide it stops at 152; the text then
    // has 152 - 37 = 115 pixels and is elided beyond that.
    const int w = std::min(thumbnail.width() - 8, metrics.horizontalAdvance(text) + 40);
    const QRectF pill(thumbnail.left() + 4, thumbnail.bottom() - 21, w, 17);
    painter.setPen(Qt::NoPen);
    painter.setBrush(frozen ? QColor(200, 34, 43, 225) : QColor(0, 0, 0, 175));
    painter.drawRoundedRect(pill, 3, 3);
    painter.setBrush(input.livePen.colour);
    painter.setPen(QPen(QColor(255, 255, 255, 140), 1));
    painter.drawEllipse(QPointF(pill.left() + 9, pill.center().y()), 4.5, 4.5);
    paintGlyph(painter, toolGlyph(input.livePen.tool), QRectF(pill.left() + 16, pill.top() + 1.5, 14, 14), Qt::white);
    painter.setPen(Qt::white);
    painter.drawText(pill.adjusted(33, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(text, Qt::ElideRight, int(pill.width()) - 37));
    if (runtime && (runtime->isDrawingMode(input.key) || runtime->isStrokeInProgress(input.key))) {
        const QString marker = penText(QT_TRANSLATE_NOOP("LivePen", "그리기"));
        const int a = metrics.horizontalAdvance(marker);
        // The 26 extra pixels leave 20 before the text for the glyph, and the box ends 8 pixels
        // short of the thumbnail's right edge.
        const QRectF r(thumbnail.right() - a - 34, thumbnail.top() + 4, a + 26, 17);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 34, 43, 235));
        painter.drawRoundedRect(r, 3, 3);
        paintGlyph(painter, Glyph::DrawOn, QRectF(r.left() + 4, r.top() + 1.5, 14, 14), Qt::white);
        painter.setPen(Qt::white);
        painter.drawText(r.adjusted(20, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, marker);
    }
    painter.restore();
}

// Takes the first IPv4 address that is neither loopback nor link-local, in the order the system
// lists them, so with several networks the first one wins. With none, the loopback address stays,
// which can be reached from this machine alone.
QString tabletUrl(const Engine &engine, const QUuid &input)
{
    QString host = QStringLiteral("127.0.0.1");
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback() && !address.isLinkLocal()) {
            host = address.toString();
            break;
        }
    }
    return QStringLiteral("http://%1:%2/livepen/?key=%3").arg(host).arg(engine.settings().apiPort).arg(inputKeyText(input));
}

} // namespace kelm::ui::livepenui
