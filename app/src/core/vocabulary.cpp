/*
 * Translates between integer kinds and the fixed words used in files and calls, and turns a tile
 * action into a function call. One table, indexed directly by kind, holds the two spellings of
 * each kind; the lookups by name walk two lists of kinds instead, the main one first and the extra
 * one after it. The word lists are built once, on first use, and handed out by reference. The
 * functions keep no other state, so they can be called in any order.
 */
#include "core/vocabulary.h"

#include "core/valueparsing.h"

#include <array>

namespace kelm {
namespace {

// A kind is used as the index into the table, so each row must stand at the position of its own
// number. The document column is not unique: 1, 7 and 28 share "Colour", so that word alone cannot
// be read back to one kind.
struct KindNames
{
    int kind;
    const char *preset;   // written to preset files
    const char *document; // the XML state document
};

// Kind 28 is written as "Colour" and only its graphic element makes it 28 again on reading.
constexpr std::array<KindNames, 30> kKindNames{{
    {0, "Blank", "Blank"},
    {1, "Colour", "Colour"},
    {2, "Image", "Image"},
    {3, "Video", "Video"},
    {4, "Camera", "Capture"},
    {5, "AudioInput", "Audio"},
    {6, "Title", "GT"},
    {7, "ColourBars", "Colour"},
    {8, "VideoList", "VideoList"},
    {9, "Photos", "Photos"},
    {10, "ImageSequence", "ImageSequence"},
    {11, "DesktopCapture", "DesktopCapture"},
    {12, "Stream", "Stream"},
    {13, "VideoDelay", "VideoDelay"},
    {14, "PowerPoint", "PowerPoint"},
    {15, "Browser", "Browser"},
    {16, "Virtual", "Virtual"},
    {17, "Mix", "Mix"},
    {18, "Replay", "Replay"},
    {19, "ReplayPreview", "ReplayPreview"},
    {20, "VideoCall", "VideoCall"},
    {21, "VirtualSet", "VirtualSet"},
    {22, "Comments", "Comments"},
    {23, "LivePen", "Telestrator"},
    {24, "OMT", "OMT"},
    {25, "YouTube", "YouTube"},
    {26, "Quote", "Quote"},
    {27, "NewsBar", "NewsBar"},
    {28, "Colour", "Colour"},
    {29, "NDI", "NDI"},
}};

// The kinds whose preset names the extra lookup owns, in the order it tries them.
constexpr std::array<int, 13> kExtraKinds{6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 21, 24, 29};
// The kinds the main lookup names itself (kind 28 reads back through "Colour" as kind 1).
constexpr std::array<int, 16> kMainKinds{0, 1, 2, 3, 4, 5, 16, 17, 18, 19, 20, 22, 23, 25, 26, 27};

// Also serves as the range check for the extra lookup, since every listed kind is a valid table
// index.
bool isExtraKind(int kind)
{
    return std::find(kExtraKinds.begin(), kExtraKinds.end(), kind) != kExtraKinds.end();
}

QStringList numbered(const char *pattern, int from, int to)
{
    // Both ends are included: from 1 to 4 gives four names.
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QString::fromLatin1(pattern).arg(n);
    return out;
}

} // namespace

QString inputTypeName(int kind)
{
    // Tested while still signed: cast to size_t, -1 would become a huge index.
    if (kind < 0 || kind >= int(kKindNames.size()))
        return QStringLiteral("Blank");
    return QString::fromLatin1(kKindNames[size_t(kind)].document);
}

const QStringList &transitionEffectNames()
{
    static const QStringList names{
        "Fade", "Zoom", "Wipe", "Slide", "Fly", "CrossZoom", "FlyRotate", "Cube", "CubeZoom",
        "VerticalWipe", "VerticalSlide", "Merge", "WipeReverse", "SlideReverse",
        "VerticalWipeReverse", "VerticalSlideReverse", "BarnDoor", "RollerDoor", "AlphaFade", "Cut"};
    return names;
}

const QStringList &transitionEffectNamesWithoutCut()
{
    static const QStringList names = [] {
        // A copy, so that removing "Cut" leaves the shared full list as it is.
        QStringList all = transitionEffectNames();
        all.removeAll(QStringLiteral("Cut"));
        return all;
    }();
    return names;
}

// " crosszoom " gives "CrossZoom", and "stinger3" gives "Stinger3", rebuilt from the parsed
// number; "Stinger9" is out of range and gives an empty string.
QString canonicalTransitionEffect(const QString &name)
{
    const QString t = name.trimmed();
    for (const QString &effect : transitionEffectNames()) {
        if (effect.compare(t, Qt::CaseInsensitive) == 0)
            return effect;
    }
    if (t.startsWith(QLatin1String("Stinger"), Qt::CaseInsensitive)) {
        int n = 0;
        if (parseInteger(t.mid(7), &n) && n >= 1 && n <= 8)
            return QStringLiteral("Stinger%1").arg(n);
    }
    return QString();
}

bool isStingerEffect(const QString &name)
{
    // The prefix decides and the number is not looked at, so pass names already in canonical
    // spelling.
    return name.startsWith(QLatin1String("Stinger"), Qt::CaseSensitive);
}

const QStringList &clickActionNames()
{
    static const QStringList names = QStringList{"Preview", "Cut", "QuickPlay"}
                                     + numbered("Overlay%1", 1, 8) + numbered("Transition%1", 1, 4)
                                     + QStringList{"Nothing"};
    return names;
}

const QStringList &goActionNames()
{
    static const QStringList names = QStringList{"Preview", "Cut", "QuickPlay"}
                                     + numbered("Transition%1", 1, 4)
                                     + QStringList{"Shortcut", "Nothing"};
    return names;
}

FunctionCall tileActionCall(const QString &action, const QString &input)
{
    // "Overlay3" becomes "OverlayInput3"; "Transition2" goes through unchanged as the function
    // name. For other words, such as "Nothing" or "Shortcut", function stays as FunctionCall set
    // it up.
    FunctionCall call;
    call.input = input;
    call.origin = OriginUser;
    if (action == QLatin1String("Preview"))
        call.function = QStringLiteral("PreviewInput");
    else if (action == QLatin1String("Cut") || action == QLatin1String("QuickPlay"))
        call.function = action;
    else if (action.startsWith(QLatin1String("Transition")))
        call.function = action;
    else if (action.startsWith(QLatin1String("Overlay")))
        call.function = QStringLiteral("OverlayInput") + action.mid(7);
    return call;
}

namespace preset {

QString extraInputTypeName(int kind)
{
    return isExtraKind(kind) ? QString::fromLatin1(kKindNames[size_t(kind)].preset) : QString();
}

QString inputTypeName(int kind)
{
    if (kind < 0 || kind >= int(kKindNames.size()))
        return QString();
    if (isExtraKind(kind))
        return extraInputTypeName(kind);
    return QString::fromLatin1(kKindNames[size_t(kind)].preset);
}

bool extraInputTypeFromName(const QString &name, int *kind)
{
    // The match is exact in case, and *kind keeps its old value when nothing matches.
    for (int k : kExtraKinds) {
        if (name == QLatin1String(kKindNames[size_t(k)].preset)) {
            *kind = k;
            return true;
        }
    }
    return false;
}

bool inputTypeFromName(const QString &name, int *kind)
{
    // "Layout" is a second name for kind 0, accepted on reading though the table writes "Blank".
    if (name == QLatin1String("Layout")) {
        *kind = 0;
        return true;
    }
    for (int k : kMainKinds) {
        if (name == QLatin1String(kKindNames[size_t(k)].preset)) {
            *kind = k;
            return true;
        }
    }
    return extraInputTypeFromName(name, kind);
}

} // namespace preset
} // namespace kelm
