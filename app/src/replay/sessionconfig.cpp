/*
 * Defines the words a replay session configuration uses and converts them to and from typed text,
 * on-screen labels and the session description. Typed text is first matched against a list, which
 * yields the list's own spelling or an empty string. The label and rate functions compare exactly
 * and so expect that spelling; a label function returns a name it does not know unchanged.
 * sessionDescription joins the whole configuration into one text, using the camera and transition
 * text functions for its parts.
 */
#include "replay/sessionconfig.h"

#include "core/valueparsing.h"
#include "core/vocabulary.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtNumeric>

namespace kelm::replay {

namespace {

QString sessionBoolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Pairs a stored name with the source text of its label. QT_TRANSLATE_NOOP only marks the literal
// for extraction; transitionEffectLabel translates it on each call, so labels follow the language
// then in use.
struct SessionLabelRow
{
    const char *name;
    const char *label;
};

// Labels of the transition effects, context "Effects".
constexpr SessionLabelRow kSessionEffectLabels[] = {
    {"Fade", QT_TRANSLATE_NOOP("Effects", "페이드")},
    {"Zoom", QT_TRANSLATE_NOOP("Effects", "줌")},
    {"Wipe", QT_TRANSLATE_NOOP("Effects", "와이프")},
    {"Slide", QT_TRANSLATE_NOOP("Effects", "슬라이드")},
    {"Fly", QT_TRANSLATE_NOOP("Effects", "플라이")},
    {"CrossZoom", QT_TRANSLATE_NOOP("Effects", "크로스 줌")},
    {"FlyRotate", QT_TRANSLATE_NOOP("Effects", "플라이 회전")},
    {"Cube", QT_TRANSLATE_NOOP("Effects", "큐브")},
    {"CubeZoom", QT_TRANSLATE_NOOP("Effects", "큐브 줌")},
    {"VerticalWipe", QT_TRANSLATE_NOOP("Effects", "세로 와이프")},
    {"VerticalSlide", QT_TRANSLATE_NOOP("Effects", "세로 슬라이드")},
    {"Merge", QT_TRANSLATE_NOOP("Effects", "머지")},
    {"WipeReverse", QT_TRANSLATE_NOOP("Effects", "와이프 (역방향)")},
    {"SlideReverse", QT_TRANSLATE_NOOP("Effects", "슬라이드 (역방향)")},
    {"VerticalWipeReverse", QT_TRANSLATE_NOOP("Effects", "세로 와이프 (역방향)")},
    {"VerticalSlideReverse", QT_TRANSLATE_NOOP("Effects", "세로 슬라이드 (역방향)")},
    {"BarnDoor", QT_TRANSLATE_NOOP("Effects", "반도어")},
    {"RollerDoor", QT_TRANSLATE_NOOP("Effects", "롤러 도어")},
    {"AlphaFade", QT_TRANSLATE_NOOP("Effects", "알파 페이드")},
    {"Cut", QT_TRANSLATE_NOOP("Effects", "컷")},
};

// Serves both the list of valid names and the labels. A pair must be two one-letter bus names,
// because masterChannelsLabel reads just characters 0 and 1.
QStringList sessionBusPairNames()
{
    return {QStringLiteral("AB"), QStringLiteral("CD"), QStringLiteral("DE"), QStringLiteral("FG")};
}

} // namespace

const QStringList &resolutionNames()
{
    static const QStringList names{QStringLiteral("720x480"),   QStringLiteral("720x576"),
                                   QStringLiteral("1280x720"),  QStringLiteral("1920x1080"),
                                   QStringLiteral("2560x1440"), QStringLiteral("3840x2160")};
    return names;
}

const QStringList &frameRateNames()
{
    // frameRateValue and isInterlacedRate read these names, so a new one needs a number followed
    // by a single letter, with "i" for interlaced.
    static const QStringList names{
        QStringLiteral("50i"),  QStringLiteral("25p"),  QStringLiteral("50p"),  QStringLiteral("59.94i"),
        QStringLiteral("29.97p"), QStringLiteral("60i"), QStringLiteral("30p"), QStringLiteral("59.94p"),
        QStringLiteral("60p"),  QStringLiteral("90p"),  QStringLiteral("100p"), QStringLiteral("120p"),
        QStringLiteral("144p"), QStringLiteral("200p"), QStringLiteral("240p")};
    return names;
}

const QStringList &qualityNames()
{
    static const QStringList names{QStringLiteral("HQ"), QStringLiteral("SQ"), QStringLiteral("LQ")};
    return names;
}

const QStringList &audioSourceNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (int n = 1; n <= replayCameraCount; ++n)
            list << QStringLiteral("Camera%1").arg(n);
        list << QStringLiteral("Master") << QStringLiteral("Follow");
        return list;
    }();
    return names;
}

const QStringList &masterChannelNames()
{
    static const QStringList names = [] {
        // Gives 13 names: Master, MA, BusA to BusG and the four pairs.
        QStringList list{QStringLiteral("Master"), QStringLiteral("MA")};
        for (char letter = 'A'; letter <= 'G'; ++letter)
            list << QStringLiteral("Bus") + QLatin1Char(letter);
        return list + sessionBusPairNames();
    }();
    return names;
}

const QStringList &transitionChoiceNames()
{
    static const QStringList names = [] {
        QStringList list = transitionEffectNames();
        for (int n = 1; n <= 8; ++n)
            list << QStringLiteral("Stinger%1").arg(n);
        return list;
    }();
    return names;
}

const QList<int> &rollChoices()
{
    static const QList<int> seconds{0, 1, 2, 5, 10};
    return seconds;
}

const QList<int> &transitionDurationChoices()
{
    static const QList<int> ms{100, 200, 300, 400, 500, 800, 1000, 1500, 2000};
    return ms;
}

// Returns the entry, not the typed text, so later exact comparisons hold: " follow " gives
// "Follow", which audioSourceLabel can test with ==.
QString matchChoice(const QStringList &list, const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const QString &entry : list) {
        if (entry.compare(trimmed, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

QString canonicalAudioSource(const QString &text)
{
    return matchChoice(audioSourceNames(), text);
}

QString canonicalMasterChannels(const QString &text)
{
    return matchChoice(masterChannelNames(), text);
}

QString canonicalFrameRate(const QString &text)
{
    QString rest = text.trimmed();
    rest.replace(QLatin1Char(','), QLatin1Char('.'));
    // The space belongs to the prefix, so "PAL50i" finds no match. The prefix is not checked
    // against the rate: "PAL 60p" gives "60p". With the comma already replaced, "NTSC 59,94p", as
    // frameRateDisplayText shows it in some locales, reads back as "59.94p".
    if (rest.startsWith(QLatin1String("PAL "), Qt::CaseInsensitive))
        rest = rest.mid(4);
    else if (rest.startsWith(QLatin1String("NTSC "), Qt::CaseInsensitive))
        rest = rest.mid(5);
    return matchChoice(frameRateNames(), rest);
}

QString canonicalTransition(const QString &text)
{
    return canonicalTransitionEffect(text);
}

void readTransitionAttribute(const QXmlStreamAttributes &attributes, const QString &name, ReplayTransition &transition)
{
    // A missing attribute reads as an empty string, which splits into one part, so the transition
    // keeps its earlier value.
    const QStringList parts = attributes.value(name).toString().split(QLatin1Char(','));
    if (parts.size() != 2)
        return;
    const QString effect = canonicalTransitionEffect(parts.at(0));
    bool ok = false;
    const int duration = parts.at(1).trimmed().toInt(&ok);
    // Zero is valid, and the duration need not be an offered choice: 750 passes. Both parts are
    // assigned together, so a bad duration cannot leave a new effect with the old time.
    if (!effect.isEmpty() && ok && duration >= 0)
        transition = ReplayTransition{effect, duration};
}

// Case-sensitive, so it needs a canonical name: "50I" would count as progressive, and
// frameRateValue would give 50 instead of 25.
bool isInterlacedRate(const QString &name)
{
    return name.endsWith(QLatin1Char('i'));
}

double frameRateValue(const QString &name)
{
    // Drops the final letter and reads the rest: "59.94i" gives 29.97 and "25p" gives 25.
    const double number = name.left(name.size() - 1).toDouble();
    // Written as a negated comparison to catch NaN along with zero and negatives. An empty or
    // unreadable name falls back to 59.94, so callers do not get a zero rate to divide by.
    if (!(number > 0) || !qIsFinite(number))
        return 59.94;
    return isInterlacedRate(name) ? number / 2 : number;
}

QString frameRateDisplayText(const QString &name)
{
    QString label = name;
    // Only the label takes the locale's decimal point. The lookups below use the unchanged name,
    // or "59.94p" would lose its prefix where the point is a comma.
    label.replace(QLatin1Char('.'), QLocale().decimalPoint());
    static const QStringList pal{QStringLiteral("50i"), QStringLiteral("25p"), QStringLiteral("50p")};
    static const QStringList ntsc{QStringLiteral("59.94i"), QStringLiteral("29.97p"), QStringLiteral("60i"),
                                  QStringLiteral("30p"), QStringLiteral("59.94p"), QStringLiteral("60p")};
    if (pal.contains(name))
        return QStringLiteral("PAL ") + label;
    if (ntsc.contains(name))
        return QStringLiteral("NTSC ") + label;
    return label;
}

QString audioSourceLabel(const QString &name)
{
    if (name == QLatin1String("Master"))
        return QCoreApplication::translate("Replay", "마스터");
    if (name == QLatin1String("Follow"))
        return QCoreApplication::translate("Replay", "앵글 따라가기");
    // The list test comes first, so a camera number outside it is returned as given. mid(6) leaves
    // "3" of "Camera3".
    if (audioSourceNames().contains(name) && name.startsWith(QLatin1String("Camera")))
        return QCoreApplication::translate("Replay", "카메라 %1").arg(name.mid(6));
    return name;
}

QString masterChannelsLabel(const QString &name)
{
    if (name == QLatin1String("Master"))
        return QCoreApplication::translate("Replay", "마스터");
    if (name == QLatin1String("MA"))
        return QCoreApplication::translate("Replay", "마스터 + 버스 A");
    // Length 4 selects the single buses: "BusC" gives the letter at index 3, while "BusH" is not
    // in the list and comes back unchanged.
    if (name.size() == 4 && name.startsWith(QLatin1String("Bus")) && masterChannelNames().contains(name))
        return QCoreApplication::translate("Replay", "버스 %1").arg(name.at(3));
    if (sessionBusPairNames().contains(name))
        return QCoreApplication::translate("Replay", "버스 %1 + %2").arg(name.at(0)).arg(name.at(1));
    return name;
}

QString transitionEffectLabel(const QString &name)
{
    for (const SessionLabelRow &row : kSessionEffectLabels) {
        if (name == QLatin1String(row.name))
            return QCoreApplication::translate("Effects", row.label);
    }
    // Stingers have no table row; whatever follows the seven-letter prefix is shown as the number,
    // so "Stinger3" gives 3.
    if (name.startsWith(QLatin1String("Stinger")))
        return QCoreApplication::translate("Effects", "스팅어 %1").arg(name.mid(7));
    return name;
}

QString cameraSourceText(const ReplayCameraSource &source)
{
    switch (source.kind) {
    case ReplayCameraSource::Input:
        return source.input.toString(QUuid::WithoutBraces);
    case ReplayCameraSource::Output:
        return QStringLiteral("Output%1").arg(source.output);
    case ReplayCameraSource::Clips:
        return QStringLiteral("Clips");
    case ReplayCameraSource::None:
        break;
    }
    return QStringLiteral("None");
}

// Has no error result: text that fits no form gives a default-constructed source. "Output5" ends
// the same way, because the prefix alone selects that branch and the key test is then skipped.
ReplayCameraSource parseCameraSource(const QString &text)
{
    const QString trimmed = text.trimmed();
    ReplayCameraSource source;
    if (trimmed.compare(QLatin1String("Clips"), Qt::CaseInsensitive) == 0) {
        source.kind = ReplayCameraSource::Clips;
    } else if (trimmed.startsWith(QLatin1String("Output"), Qt::CaseInsensitive)) {
        int n = 0;
        if (parseInteger(trimmed.mid(6), &n) && n >= 1 && n <= 4) {
            source.kind = ReplayCameraSource::Output;
            source.output = n;
        }
    } else if (const QUuid key(trimmed); !key.isNull()) {
        // QUuid reads keys with or without braces, so the form written by cameraSourceText is
        // accepted.
        source.kind = ReplayCameraSource::Input;
        source.input = key;
    }
    return source;
}

QString transitionText(const ReplayTransition &transition)
{
    return QStringLiteral("%1,%2").arg(transition.effect).arg(transition.durationMs);
}

QString sessionDescription(const ReplaySessionConfig &config)
{
    if (config.folder.isEmpty())
        return {};
    QStringList parts{QStringLiteral("Replay"), config.folder};
    // + binds tighter than <<, so each key and its value become one entry before being appended,
    // and join puts bars only between entries.
    parts << QStringLiteral("Resolution=%1x%2").arg(config.resolution.width()).arg(config.resolution.height())
          << QStringLiteral("FrameRate=") + config.frameRate << QStringLiteral("Quality=") + config.quality
          << QStringLiteral("Buffer=%1").arg(config.bufferSec)
          << QStringLiteral("AutoDelete=") + sessionBoolText(config.autoDelete);
    for (int n = 1; n <= replayCameraCount; ++n) {
        // Cameras count from 1 in the text and from 0 in the arrays, so Camera1 is cameras[0].
        parts << QStringLiteral("Camera%1=").arg(n) + cameraSourceText(config.cameras[size_t(n - 1)]);
        const QString &storage = config.storage[size_t(n - 1)];
        // Written only when set, so a description without Storage2 means that camera 2 has a blank
        // storage entry.
        if (!storage.isEmpty())
            parts << QStringLiteral("Storage%1=").arg(n) + storage;
    }
    parts << QStringLiteral("AudioSource=") + config.audioSource
          << QStringLiteral("MasterChannels=") + config.masterChannels
          << QStringLiteral("InTransition=") + transitionText(config.inTransition)
          << QStringLiteral("OutTransition=") + transitionText(config.outTransition)
          << QStringLiteral("EventTransition=") + transitionText(config.eventTransition)
          << QStringLiteral("MatchSpeed=") + sessionBoolText(config.matchSpeed);
    return parts.join(QLatin1Char('|'));
}

} // namespace kelm::replay
