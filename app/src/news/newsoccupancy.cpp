// What the inputs of a scene occupy of the frame, collected into the news layout input.
#include "core/inputitem.h"
#include "news/newslayoutinput.h"

namespace kelm::news {

void applyQuoteInput(const InputItem &quote, const OccupancyPlacement &placement, NewsLayoutInput &layoutInput)
{
    // A quote over the whole frame only raises a flag; any other becomes a box that the bar layout
    // has to take into account.
    if (placement.fillsFrame) {
        layoutInput.quote = true;
    } else {
        NewsLayoutBox card;
        card.rect = placement.rect;
        card.role = 1;
        card.style = 1;
        card.boxShown = true;
        card.input = quote.key;
        layoutInput.boxes.append(card);
    }
    // Steps count from 0: of three steps, 0 and 1 leave more to come and 2 does not. A quote on
    // preview never sets the flag.
    if (placement.onProgram && quote.quote.step + 1 < quote.quote.steps)
        layoutInput.quoteStepsRemaining = true;
}

void addInputOccupancy(const InputItem &input, const OccupancyPlacement &placement, NewsLayoutInput &layoutInput)
{
    // An input faded out completely, such as a transition target at position 0, occupies nothing.
    if (placement.visibility <= 0.0)
        return;
    const QRectF &r = placement.rect;
    // Boxes are given in full-frame units and are mapped only for an input shown in a smaller
    // rectangle. For an input at 960, 540 sized 960x540, a box at x 960 with width 480 moves to x
    // 1440 with width 240. An empty rectangle leaves the boxes as they are.
    const bool mapped = !placement.fillsFrame && !r.isEmpty();
    for (const ActiveLayoutBox &active : activeLayoutBoxes(input, placement.boxCount)) {
        NewsLayoutBox box = active.box;
        if (mapped) {
            const QRectF &b = box.rect;
            box.rect = QRectF(r.x() + b.x() * r.width() / 1920, r.y() + b.y() * r.height() / 1080,
                              b.width() * r.width() / 1920, b.height() * r.height() / 1080);
            box.tagWidth *= r.width() / 1920;
        }
        layoutInput.boxes.append(box);
    }
    if (input.type == InputKind::Quote) {
        applyQuoteInput(input, placement, layoutInput);
    } else if (input.type == InputKind::NewsBar) {
        FrameBox frame;
        frame.found = true;
        frame.onProgram = placement.onProgram;
        frame.fullFrame = placement.fillsFrame;
        frame.rect = placement.rect;
        frame.weight = placement.visibility;
        applyNewsBarInput(input, frame, layoutInput);
    }
}

} // namespace kelm::news
