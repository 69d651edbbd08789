/*
 * Answers small questions for the layout and material widgets with no state of its own: functions
 * read the engine, a view or a text and return a result. Those that look up one input go through
 * Engine::findInput on each call and give an empty value when it finds nothing. The style header
 * icon and its title size both come from layOutHeader, so the reported size is the one that gets
 * painted.
 */
#include "ui/layouteditor/layoutui.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "ui/theme/fonts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace kelm::ui {
namespace {

const QColor kHeaderFill(20, 27, 38);
const QColor kHeaderAccent(30, 120, 224);
const QColor kHeaderCaption(168, 200, 240);
// Measuring and painting share these flags; with different ones the text would wrap differently
// when drawn and the fitted size would be wrong.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// Position is the style choice index that layoutStyleChoiceDescription takes, so the order
// matters. The strings stay untranslated here and are looked up later under the same "LayoutUi"
// context.
const char *const kStyleDescriptions[] = {
    QT_TRANSLATE_NOOP("LayoutUi", "상자가 화면 끝까지 채웁니다."),
    QT_TRANSLATE_NOOP("LayoutUi", "상자가 화면 안쪽에 모서리가 둥근 카드로 놓입니다."),
    QT_TRANSLATE_NOOP("LayoutUi", "상자가 위 띠와 헤드라인 사이(y 116–828)에만 있고 위아래로 배경이 보입니다. 큰 헤드라인과 붙은 "
                                  "티커에 맞춘 높이입니다. 단독·PiP는 없습니다."),
    QT_TRANSLATE_NOOP("LayoutUi", "상자가 위 띠와 헤드라인 사이(y 116–904)에만 있고 위아래로 배경이 보입니다. 기본 헤드라인에 맞춘 "
                                  "높이입니다. 단독·PiP는 없습니다."),
};

// Where the caption and the title of a header tile go, and their fonts.
struct HeaderText
{
    // The whole area inside the margins, in which the caption is drawn; titleRect is the same area
    // less the caption's height.
    QRect textRect;
    QRect titleRect;
    QFont captionFont;
    QFont titleFont;
};

// Works from the tile height. At 160 x 90 the margin is 6, the text area is 138 x 78 from (16, 6),
// the caption is 10 px and the title is tried from 13 px down to 9. At height 60 the title runs
// from 11 down to 8.
HeaderText layOutHeader(const QString &caption, const QString &title, const QSize &size)
{
    const int w = size.width(), h = size.height();
    const bool small = h < 80;
    const int m = small ? 4 : 6;
    HeaderText text;
    // Starts 10 px right of the accent bar, which is m wide, and ends 6 px before the right edge
    // whatever m is.
    text.textRect = QRect(m + 10, m, w - 16 - m, h - 2 * m);
    text.titleRect = text.textRect;
    if (!caption.isEmpty()) {
        text.captionFont = uiFont(std::max(h / 9, 10));
        const QRect used = QFontMetrics(text.captionFont).boundingRect(text.textRect, kTextFlags, caption);
        // setTop keeps the bottom edge, so the title area shrinks by the caption's wrapped height
        // plus a 4 px gap.
        text.titleRect.setTop(text.textRect.top() + used.height() + 4);
    }
    const int smallest = small ? 8 : 9;
    int pixelSize = std::max(h / 7, 10) + 1;
    // The start is at least 11, above both lower limits. The smallest size is taken even when the
    // title still overflows, which is what ends the loop.
    for (;; --pixelSize) {
        text.titleFont = uiFont(pixelSize, true);
        const QRect used = QFontMetrics(text.titleFont).boundingRect(text.titleRect, kTextFlags, title);
        if (pixelSize <= smallest || (used.width() <= text.titleRect.width() && used.height() <= text.titleRect.height()))
            break;
    }
    return text;
}

} // namespace

QString inputListLabel(const Engine &engine, const QUuid &key)
{
    const InputItem *input = engine.findInput(key);
    if (!input)
        return QString();
    // The title goes in last, so a "%1" inside it is not taken for a place marker.
    return QStringLiteral("%1  %2").arg(engine.inputNumber(key)).arg(input->title);
}

int presetGridColumns(const QListView *view)
{
    const int gridWidth = view->gridSize().width();
    // With a 500 px viewport, spacing 4 and cells 120 wide this is 495 / 120 = 4. An unset grid
    // size has no positive width, so the divisor falls back to 1.
    const int columns = (view->viewport()->width() - view->spacing() - 1) / (gridWidth < 2 ? 1 : gridWidth);
    return std::max(columns, 1);
}

int styleHeaderTitlePixelSize(const QString &caption, const QString &title, const QSize &size)
{
    return layOutHeader(caption, title, size).titleFont.pixelSize();
}

QIcon styleHeaderIcon(const QString &caption, const QString &title, const QSize &size)
{
    // Must follow the same height rule as layOutHeader, or the text would no longer sit 10 px from
    // the bar.
    const int m = size.height() < 80 ? 4 : 6;
    QPixmap pixmap(size);
    pixmap.fill(kHeaderFill);
    {
        // The inner block ends the painter before the pixmap is copied into the icon.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRect(0, 0, m, size.height()), kHeaderAccent);
        const HeaderText text = layOutHeader(caption, title, size);
        if (!caption.isEmpty()) {
            painter.setFont(text.captionFont);
            painter.setPen(kHeaderCaption);
            painter.drawText(text.textRect, kTextFlags, caption);
        }
        painter.setFont(text.titleFont);
        painter.setPen(Qt::white);
        painter.drawText(text.titleRect, kTextFlags, title);
    }
    QIcon icon(pixmap);
    // A header item is not selectable; it keeps its own colours instead of the greyed ones.
    icon.addPixmap(pixmap, QIcon::Disabled);
    return icon;
}

QString layoutStyleChoiceDescription(int index)
{
    if (index < 0 || index >= int(std::size(kStyleDescriptions)))
        return QString();
    return QCoreApplication::translate("LayoutUi", kStyleDescriptions[index]);
}

QList<const InputItem *> boxCandidateInputs(const Engine &engine, const QUuid &edited)
{
    QList<const InputItem *> inputs;
    for (const InputItem &input : engine.state().inputs) {
        // The list holds addresses of the engine's own inputs, so use it at once and do not keep
        // it across a change to the inputs.
        if (input.key != edited && input.newsGraphics.layout.preset.isEmpty())
            inputs << &input;
    }
    return inputs;
}

QUuid boxInputKey(const Engine &engine, const QUuid &layoutInput, int box)
{
    const InputItem *input = engine.findInput(layoutInput);
    if (!input || box < 0 || box >= kLayerSlotCount)
        return QUuid();
    return input->video.layers[size_t(box)].input;
}

QList<QUuid> presetBoxInputs(const QList<news::LayoutBox> &boxes, const QList<QUuid> &material,
                             const QList<QUuid> &people)
{
    constexpr int kMaterialRole = 1;
    QList<QUuid> inputs;
    int nextMaterial = 0, nextPerson = 0;
    // Boxes with roles 1, 0, 1, material {A} and people {P} give A, P, null. Every role other than
    // 1 draws from people, and value() yields a null key once a list has run out.
    for (const news::LayoutBox &box : boxes)
        inputs << (box.role == kMaterialRole ? material.value(nextMaterial++) : people.value(nextPerson++));
    return inputs;
}

news::Layout layoutOf(const Engine &engine, const QUuid &key)
{
    const InputItem *input = engine.findInput(key);
    return input ? input->newsGraphics.layout : news::Layout();
}

} // namespace kelm::ui
