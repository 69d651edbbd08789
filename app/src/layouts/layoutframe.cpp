/*
 * Compares the layout's drawing data member by member, down through the lists of tags and guides,
 * and derives repeatable layer keys from an input's key.
 */
#include "layouts/layoutframe.h"

#include <array>

namespace kelm::news {

bool LayoutTag::operator==(const LayoutTag &o) const
{
    return box == o.box && kind == o.kind && rect == o.rect && name == o.name && line == o.line && nameSize == o.nameSize
           && lineSize == o.lineSize && twoLines == o.twoLines && nameWidth == o.nameWidth && hScale == o.hScale
           && opacity == o.opacity && inFast == o.inFast && inSlow == o.inSlow && inLate == o.inLate;
}

bool FramingGuide::operator==(const FramingGuide &o) const
{
    return isPerson == o.isPerson && compact == o.compact && eyeLine == o.eyeLine && headSize == o.headSize
           && centreX == o.centreX && lookRoom == o.lookRoom && lookSide == o.lookSide && box == o.box
           && framing == o.framing;
}

bool LayoutFrameState::operator==(const LayoutFrameState &o) const
{
    // A member added to the struct must be added here too, or a change in it alone compares as
    // equal.
    return tags == o.tags && tagArea == o.tagArea && animating == o.animating && background == o.background
           && fadingFrom == o.fadingFrom && colour == o.colour && fading == o.fading && dividers == o.dividers
           && boxRects == o.boxRects && framingGuides == o.framingGuides;
}

QUuid layoutLayerId(const QUuid &input, int kind)
{
    static const std::array<const char *, 5> kindWords{"graphic", "solid", "tint", "tags", "guides"};
    if (kind < 0 || kind >= int(kindWords.size()))
        return QUuid();
    // The kind is the index of its word, so kind 3 hashes "tags/<input key>"; reordering the words
    // would change the keys.
    return layoutLayerId(QLatin1String(kindWords[size_t(kind)]), input);
}

QUuid layoutLayerId(const QString &name, const QUuid &input)
{
    // A version 5 UUID is a hash of namespace and text: the same name and input give the same key
    // in every run, and another namespace would change them all.
    static const QUuid ns(QStringLiteral("{7c2d4e61-9b3a-4f50-8e17-2a6b5d9c3f21}"));
    return QUuid::createUuidV5(ns, name + QLatin1Char('/') + input.toString(QUuid::WithoutBraces));
}

} // namespace kelm::news
