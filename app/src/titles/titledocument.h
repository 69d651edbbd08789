// What the renderer draws a template with: the field values of one title and the animation
// phase it is in. Taken from a title input, or made by whoever renders a title of its own.
#pragma once

#include "core/titlefield.h"

#include <QList>
#include <QString>

namespace kelm {
struct InputItem;
}

namespace kelm::titles {

struct TitleDocument
{
    QList<TitleField> fields;
    int phase = 0;          // 0 at rest, 1 entrance, any other value exit
    qint64 phaseStartMs = 0; // engine clock
};

TitleDocument documentOf(const InputItem &title);
// The first field of exactly that name, or -1.
int indexOfField(const TitleDocument &document, const QString &name);
// The field an element binds to, or null when it names none of the document's.
const TitleField *boundField(const TitleDocument &document, const QString &name);

} // namespace kelm::titles
