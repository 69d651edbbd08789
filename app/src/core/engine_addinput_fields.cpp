// AddInput from fields kept apart. A description joins its fields with "|" and has no escape,
// so a "|" inside a typed name would add or shift fields: such a field is refused unless the
// kind reads that field as the whole rest of its description.
#include "core/engine.h"
#include "core/addinputfiles.h"

namespace kelm {
namespace {

// The 0-based field that may hold "|" because the kind reads it to the end of the
// description; -1 when no field may.
int wholeField(const QString &type)
{
    if (isOneOfWords(type, {"Video", "AudioFile", "Audio", "AudioInput", "AudioCapture", "Image", "Colour", "Color",
                       "Title", "GT", "Xaml", "ImageSequence", "PowerPoint"}))
        return 0;
    if (isOneOfWords(type, {"Browser", "WebBrowser"}))
        return 2; // the style sheet
    return -1;
}

} // namespace

FunctionResult Engine::addInputFromFields(const QString &type, const QStringList &fields, bool fromApi)
{
    const QString name = type.trimmed();
    if (name.contains(QLatin1Char('|')))
        return functionFailed(QStringLiteral("An input type cannot contain \"|\"."));
    const int whole = wholeField(name);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // The field's text is not repeated: it may be an address that carries a passphrase.
        if (fields.at(i).contains(QLatin1Char('|')) && i != whole)
            return functionFailed(QStringLiteral("Field %1 of %2 cannot contain \"|\".").arg(i + 1).arg(name));
    }
    if (whole >= 0 && fields.size() > whole + 1)
        return functionFailed(QStringLiteral("Too many fields for %1: at most %2.").arg(name).arg(whole + 1));
    const QString rest = fields.join(QLatin1Char('|'));
    return addInputFromDescription(fields.isEmpty() ? name : name + QLatin1Char('|') + rest, fromApi);
}

} // namespace kelm
