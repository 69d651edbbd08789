/*
 * Builds the XML element that describes one input's layout. layoutXml writes the layout's options
 * as attributes of the outer element and then adds one child per box from layoutBoxXml. A box
 * mixes three sources: the stored layout gives role and settings, the layer slot of the same index
 * gives the input and rectangle on show, and the runtime's resolved frame tells which name tags
 * are visible. The engine is only read, through const references.
 */
#include "layouts/layoutstatexml.h"
#include "layouts/boxframing.h"
#include "layouts/layoutpresets.h"
#include "layouts/layoutsmodule.h"
#include "layouts/layoutsources.h"

#include "core/engine.h"
#include "core/presetvalues.h"
#include "core/xmlescape.h"

#include <QStringList>
#include <algorithm>

namespace kelm {

namespace {

QString layoutBoxNumber(double value)
{
    return roundedDecimalText(value, 2, 10);
}

// Gives 0 for a null key and for a key whose input was removed, so inputNumber is asked only about
// inputs that exist.
QString layoutInputNumber(const Engine &engine, const QUuid &key)
{
    return QString::number(key.isNull() || !engine.findInput(key) ? 0 : engine.inputNumber(key));
}

// Box n of the layout, shown by layer slot n.
QString layoutBoxXml(const Engine &engine, const InputItem &input, const news::LayoutFrameState &frame, int n)
{
    // n indexes the boxes and the layer slots alike and is not checked here; the loop in layoutXml
    // keeps it below both counts.
    const news::Layout &layout = input.newsGraphics.layout;
    const news::LayoutBox &box = layout.boxes.at(n);
    const VideoLayer &slot = input.video.layers[size_t(n)];
    const InputItem *shown = slot.input.isNull() ? nullptr : engine.findInput(slot.input);
    // A person set on the box wins over the person of the input on show. With neither, the id
    // stays empty.
    const QString personId = !box.person.isEmpty() ? box.person : shown ? shown->newsGraphics.person : QString();
    QString personName;
    // The empty-id test keeps an unset person from matching an entry that has an empty id. An id
    // not in the list is still written, with an empty name.
    for (const news::PersonEntry &person : engine.state().newsGraphics.people) {
        if (!personId.isEmpty() && person.id == personId) {
            personName = person.name;
            break;
        }
    }
    // This is what the frame draws, unlike nameTag, which is the box's setting: a tag fading out
    // still counts while its opacity is above 0.
    const bool tagShown = std::any_of(frame.tags.cbegin(), frame.tags.cend(), [n](const news::LayoutTag &tag) {
        return tag.box == n && tag.opacity > 0;
    });
    // The texts go into one arg call, which fills the places in a single pass, so a name
    // containing "%1" is not taken for a place.
    QString out = QStringLiteral("<box number=\"%1\" role=\"%2\" input=\"%3\" key=\"%4\" person=\"%5\" "
                                 "personName=\"%6\" nameTag=\"%7\" tagShown=\"%8\"")
                      .arg(QString::number(n + 1), news::layoutRoleKey(box.role),
                           layoutInputNumber(engine, slot.input), uuidText(slot.input), xmlAttrEscaped(personId),
                           xmlAttrEscaped(personName), trueFalseText(box.nameTag), trueFalseText(tagShown));
    const QRectF rect = news::positionPixelBox(slot.position);
    out += QStringLiteral(" x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
               .arg(layoutBoxNumber(rect.x()), layoutBoxNumber(rect.y()), layoutBoxNumber(rect.width()),
                    layoutBoxNumber(rect.height()));
    if (box.role != 1) {
        const news::FramingGuide guide =
            news::nameTagGeometry(box.role, rect, layout.style, layout.framing, int(layout.boxes.size()));
        out += QStringLiteral(" eyeY=\"%1\" head=\"%2\" faceX=\"%3\" lookRoom=\"%4\"")
                   .arg(layoutBoxNumber(guide.eyeLine), layoutBoxNumber(guide.headSize),
                        layoutBoxNumber(guide.centreX), layoutBoxNumber(guide.lookRoom));
    }
    // listIndex counts from 1 because the size is read after the append, and the first match wins.
    // With list A, B, A, a slot showing B gives 2 and one showing A gives 1; 0 means the input on
    // show is not in the list.
    QStringList numbers;
    int listIndex = 0;
    for (const QUuid &key : news::boxMaterials(engine, layout, n)) {
        numbers << QString::number(engine.inputNumber(key));
        if (listIndex == 0 && key == slot.input)
            listIndex = int(numbers.size());
    }
    if (!numbers.isEmpty()) {
        out += QStringLiteral(" list=\"%1\" listIndex=\"%2\" listCount=\"%3\"")
                   .arg(numbers.join(QLatin1Char(',')), QString::number(listIndex), QString::number(numbers.size()));
    }
    out += QStringLiteral(" />");
    return out;
}

} // namespace

QString layoutXml(const Engine &engine, const InputItem &input)
{
    const news::Layout &layout = input.newsGraphics.layout;
    if (layout.preset.isEmpty())
        return {};
    // The module may be null: the size guides then read as false and the frame is an empty
    // default, so no box reports a shown tag.
    const auto *layouts = engine.module<news::LayoutsModule>();
    // Built-in preset ids are plain words; an id read from a file is escaped like any value.
    QString out = QStringLiteral("<layout preset=\"%1\" name=\"%2\" style=\"%3\" gap=\"%4\" background=\"%5\" "
                                 "studio=\"%6\" framing=\"%7\"")
                      .arg(xmlAttrEscaped(layout.preset), xmlAttrEscaped(news::layoutPresetLabel(layout.preset)),
                           news::layoutStyleKey(layout.style), QString::number(layout.gap),
                           news::layoutBackgroundKey(layout.backgroundType),
                           layoutInputNumber(engine, layout.backgroundInput), news::layoutFramingKey(layout.framing));
    out += QStringLiteral(" nameTags=\"%1\" tagRule=\"%2\" tagSeconds=\"%3\" divider=\"%4\" duration=\"%5\" "
                          "sizeGuides=\"%6\"")
               .arg(trueFalseText(layout.nameTags), news::nameTagRuleKey(layout.tagRule),
                    QString::number(layout.tagSeconds), trueFalseText(layout.divider), QString::number(layout.duration),
                    trueFalseText(layouts && layouts->layoutSizeGuidesOn()));
    // Two values are written for this style: the profile in effect after resolving it for the
    // preset, and the stored choice it came from.
    if (layout.style == 2) {
        out += QStringLiteral(" marginsProfile=\"%1\" marginsProfileChosen=\"%2\"")
                   .arg(news::marginsProfileKey(news::resolveMarginsProfile(layout.preset, layout.marginsProfile)),
                        news::marginsProfileKey(layout.marginsProfile));
    }
    out += QStringLiteral(" materialFade=\"%1\">").arg(layout.materialFade);
    const news::LayoutFrameState frame = layouts ? layouts->layoutFrameFor(input.key) : news::LayoutFrameState();
    const int boxes = std::min(int(layout.boxes.size()), kLayerSlotCount);
    for (int n = 0; n < boxes; ++n)
        out += layoutBoxXml(engine, input, frame, n);
    out += QStringLiteral("</layout>");
    return out;
}

} // namespace kelm
