/*
 * Takes the values a title is drawn with out of an input and finds fields in them by exact name.
 */
#include "titles/titledocument.h"

#include "core/inputitem.h"

namespace kelm::titles {

TitleDocument documentOf(const InputItem &title)
{
    return TitleDocument{title.titleFields, title.titleAnimation, title.titleAnimationStart};
}

int indexOfField(const TitleDocument &document, const QString &name)
{
    for (qsizetype i = 0; i < document.fields.size(); ++i) {
        if (document.fields.at(i).name == name)
            return int(i);
    }
    return -1;
}

// The pointer leads into the document's own list, so it must not outlive the document or a change
// to its fields.
const TitleField *boundField(const TitleDocument &document, const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    const int index = indexOfField(document, name);
    return index < 0 ? nullptr : &document.fields.at(index);
}

} // namespace kelm::titles
