/*
 * Turns the loose spellings accepted for call settings into one canonical name each, and derives
 * sizes, rates, defaults and display forms from those names. The normalizing functions answer
 * unknown text with an empty string and the parsing ones with false, so a caller can refuse it.
 * The deriving functions compare canonical names exactly, case included, and fall back to a
 * default or an empty string, so text has to be normalized before it reaches them. The last
 * functions search the inputs of a SwitcherState, to resolve a return view or to keep hosting
 * passwords distinct.
 */
#include "call/callvocabulary.h"

#include "core/roomsecret.h"
#include "core/switcherstate.h"

#include <QList>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <initializer_list>

namespace kelm::call {
namespace {

// Only `spellings` is compared with the text, so a row has to list its canonical name there too if
// that name is to be accepted.
struct CallSpelling
{
    const char *canonical;
    std::initializer_list<const char *> spellings;
};

// The first row with a spelling equal to the trimmed text, ignoring case, wins.
QString canonicalCallName(const QString &text, std::initializer_list<CallSpelling> rows)
{
    const QString trimmed = text.trimmed();
    for (const CallSpelling &row : rows) {
        for (const char *spelling : row.spellings) {
            if (trimmed.compare(QLatin1String(spelling), Qt::CaseInsensitive) == 0)
                return QLatin1String(row.canonical);
        }
    }
    return QString();
}

} // namespace

const QList<QualityPreset> &qualityPresets()
{
    // Built once and kept for the life of the program, so the pointers that findQualityPreset()
    // returns into the list stay valid.
    static const QList<QualityPreset> presets{
        {QStringLiteral("Default"), QStringLiteral("Default 720p 1200 Kbps"), 1280, 720, 1200},
        {QStringLiteral("Mobile"), QStringLiteral("Mobile 240p 300 Kbps"), 426, 240, 300},
        {QStringLiteral("Low"), QStringLiteral("Low 360p 500 Kbps"), 640, 360, 500},
        {QStringLiteral("Medium"), QStringLiteral("Medium 720p 800 Kbps"), 1280, 720, 800},
        {QStringLiteral("High"), QStringLiteral("High 720p 2000 Kbps"), 1280, 720, 2000},
        {QStringLiteral("High1080"), QStringLiteral("High1080 1080p 4000 Kbps"), 1920, 1080, 4000},
    };
    return presets;
}

// Matches the short name or the whole label, ignoring case: "high" and "High 720p 2000 Kbps" find
// the same preset. Empty or unknown text gives null, which the caller must check.
const QualityPreset *findQualityPreset(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return nullptr;
    for (const QualityPreset &preset : qualityPresets()) {
        if (trimmed.compare(preset.name, Qt::CaseInsensitive) == 0
            || trimmed.compare(preset.label, Qt::CaseInsensitive) == 0)
            return &preset;
    }
    return nullptr;
}

// "relay" gives "External" and "LanOnly" gives "Lan". Empty text is not taken as "Auto" but gives
// an empty string like an unknown word.
QString normalizeNetworkMode(const QString &text)
{
    return canonicalCallName(text, {{"Auto", {"Auto"}},
                                    {"Lan", {"Lan", "Local", "LanOnly"}},
                                    {"External", {"External", "Relay", "Internet"}}});
}

QString sourceKindName(const QString &text)
{
    return canonicalCallName(text, {{"Camera", {"Camera", "PhoneCamera", "cam"}},
                                    {"Screen", {"Screen", "PcScreen"}},
                                    {"PhoneScreen", {"PhoneScreen"}}});
}

QString normalizeReturnSource(const QString &text)
{
    return canonicalCallName(text, {{"Program", {"Program", "PGM", "Output"}},
                                    {"Preview", {"Preview", "PVW"}},
                                    {"Input", {"Input"}},
                                    {"None", {"None", "Off", "False"}}});
}

// `kind` must be a canonical name. Empty text means the kind's default, while an unknown value
// gives an empty string. The accepted spellings depend on the kind: "1080" is valid for "Camera"
// only, and "30" or "60" only for the other kinds, which have no 720p.
QString normalizeGuestResolution(const QString &kind, const QString &text)
{
    const QString value = text.trimmed().toLower();
    if (value.isEmpty())
        return defaultResolutionFor(kind);
    const auto isOneOf = [&value](std::initializer_list<const char *> spellings) {
        for (const char *spelling : spellings) {
            if (value == QLatin1String(spelling))
                return true;
        }
        return false;
    };
    if (kind == QLatin1String("Camera")) {
        if (isOneOf({"720p", "720p30", "720"}))
            return QStringLiteral("720p");
        if (isOneOf({"1080p", "1080p30", "1080"}))
            return QStringLiteral("1080p");
        return QString();
    }
    if (isOneOf({"1080p30", "1080p", "30"}))
        return QStringLiteral("1080p30");
    if (isOneOf({"1080p60", "60"}))
        return QStringLiteral("1080p60");
    return QString();
}

QString normalizeAudioOutput(const QString &text, bool allowNone)
{
    QString value = text.trimmed();
    // Blanks are removed inside the text as well, so "output 2" becomes "output2", then "2", and
    // returns as "Output2". A bare "3" gives "Output3", and "5" is refused.
    value.remove(QRegularExpression(QStringLiteral("\\s")));
    if (value.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0)
        return allowNone ? QStringLiteral("None") : QString();
    if (value.startsWith(QLatin1String("Output"), Qt::CaseInsensitive))
        value = value.mid(6);
    // Plain digits only: toInt would also take a sign.
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    if (!digits.match(value).hasMatch())
        return QString();
    bool ok = false;
    const int number = value.toInt(&ok);
    // The digit pattern sets no length limit, so `ok` catches numbers too large for an int.
    if (!ok || number < 1 || number > 4)
        return QString();
    // Rebuilt from the number, which drops leading zeros: "Output02" becomes "Output2".
    return QStringLiteral("Output") + QString::number(number);
}

// Gives 1 to 4 for an output and 0 for "None" or text that is not valid; setupVideoReturn() takes
// 0 as no subscription.
int audioOutputIndex(const QString &text)
{
    const QString output = normalizeAudioOutput(text, true);
    return output.startsWith(QLatin1String("Output")) ? output.mid(6).toInt() : 0;
}

// Every kind other than "Camera", an empty one included, gets the screen default.
QString defaultResolutionFor(const QString &kind)
{
    return kind == QLatin1String("Camera") ? QStringLiteral("1080p") : QStringLiteral("1080p30");
}

QString defaultReturnSourceFor(const QString &kind)
{
    return kind == QLatin1String("Camera") ? QStringLiteral("Program") : QStringLiteral("None");
}

bool isValidCallPassword(const QString &text)
{
    // Anchored whole: a plain "$" would also pass a trailing newline.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9]{8,32}")));
    return pattern.match(text).hasMatch();
}

bool isValidPairedDeviceId(const QString &text)
{
    // The prefix counts on top of the 8 to 40 characters, so a whole id is 11 to 43 long. Capital
    // letters are refused.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("pd_[a-z0-9_-]{8,40}")));
    return pattern.match(text).hasMatch();
}

QString randomCallPassword()
{
    QRandomGenerator *random = QRandomGenerator::system();
    // The first digit is 1 to 9 and nine more from 0 to 9 follow, so the password has ten digits,
    // no leading zero, and passes isValidCallPassword().
    QString password = QString::number(1 + random->bounded(9));
    for (int i = 1; i < 10; ++i)
        password += QChar(u'0' + random->bounded(10));
    return password;
}

// Anything but "720p" counts as 1920 wide; resolutionHeight() makes the same split, so the two
// always give a matching pair.
int resolutionWidth(const QString &resolution)
{
    return resolution == QLatin1String("720p") ? 1280 : 1920;
}

int resolutionHeight(const QString &resolution)
{
    return resolution == QLatin1String("720p") ? 720 : 1080;
}

int resolutionFrameRate(const QString &resolution)
{
    return resolution == QLatin1String("1080p60") ? 60 : 30;
}

int defaultRemoteKbps(const QString &resolution)
{
    if (resolution == QLatin1String("720p"))
        return 2500;
    // "1080p", "1080p30" and unknown names share the 5000 here; only the 60-frame mode gets 8000.
    return resolution == QLatin1String("1080p60") ? 8000 : 5000;
}

QString deviceKindName(const QString &kind)
{
    if (kind == QLatin1String("Camera"))
        return QStringLiteral("camera");
    if (kind == QLatin1String("Screen"))
        return QStringLiteral("screen");
    if (kind == QLatin1String("PhoneScreen"))
        return QStringLiteral("phonescreen");
    return QString();
}

// A Connect-mode input joins a room elsewhere and hosts none, so its kind is empty. Otherwise an
// empty `remote` means a guest call, and a set one names the device kind.
QString roomKindFor(const InputCallSettings &settings)
{
    if (settings.connectMode)
        return QString();
    return settings.remote.isEmpty() ? QStringLiteral("call") : deviceKindName(settings.remote);
}

// "Screen" and "PhoneScreen" share one link kind.
QString linkKindFor(const QString &kind)
{
    return kind == QLatin1String("Camera") ? QStringLiteral("cam") : QStringLiteral("screen");
}

// "123456" is shown as "123 456"; a code of another length is returned unchanged.
QString formatJoinCode(const QString &code)
{
    return code.size() == 6 ? code.left(3) + QLatin1Char(' ') + code.right(3) : code;
}

QString formatDevicePin(const QString &pin)
{
    return pin.size() == 8 ? pin.left(4) + QLatin1Char(' ') + pin.right(4) : pin;
}

// The text is not trimmed, so " true" is refused. On false `value` keeps what it had.
bool parseCallBool(const QString &text, bool &value)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1")) {
        value = true;
        return true;
    }
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0")) {
        value = false;
        return true;
    }
    return false;
}

// A result of 0 stands for automatic. "2500 kbps" and "2500" both give 2500; "50" is below the
// lower limit of 100 and is refused. `kbps` is written only on success.
bool parseRemoteBandwidth(const QString &text, int &kbps)
{
    QString value = text.trimmed();
    if (value.compare(QLatin1String("Auto"), Qt::CaseInsensitive) == 0 || value == QLatin1String("0")) {
        kbps = 0;
        return true;
    }
    if (value.endsWith(QLatin1String("kbps"), Qt::CaseInsensitive))
        value = value.chopped(4).trimmed();
    // Plain digits only: toInt would also take a sign or blanks.
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,6}")));
    if (!digits.match(value).hasMatch())
        return false;
    // Six digits at most always fit an int, so no overflow check is needed.
    const int number = value.toInt();
    if (number < 100 || number > 20000)
        return false;
    kbps = number;
    return true;
}

// Traced: "Input: 2" splits into "Input" and "2" and selects the second input, while "PVW" alone
// gives "Preview". "Program: 1" fails, since only "Input" takes an argument.
bool parseReturnView(const SwitcherState &state, const QString &text, QString &source, QUuid &input)
{
    const QString trimmed = text.trimmed();
    const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
    const QString head = colon < 0 ? trimmed : trimmed.left(colon).trimmed();
    const QString argument = colon < 0 ? QString() : trimmed.mid(colon + 1).trimmed();
    const QString canonical = normalizeReturnSource(head);
    if (canonical.isEmpty())
        return false;
    // Both results are written before the argument is checked, so a caller must not use them when
    // the function returns false.
    source = canonical;
    input = QUuid();
    if (canonical != QLatin1String("Input"))
        return argument.isEmpty();
    if (argument.isEmpty())
        return false;
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,9}")));
    if (digits.match(argument).hasMatch()) {
        const int number = argument.toInt();
        // Numbers count from 1 and win over titles. One outside the list is not refused yet: "12"
        // with five inputs goes on to the search below and can still match an input titled "12".
        if (number >= 1 && number <= state.inputs.size()) {
            input = state.inputs.at(number - 1).key;
            return true;
        }
    }
    // Text that is not a UUID gives a null key, and then titles are compared, ignoring case, with
    // the first match in list order winning. A valid UUID is compared with the keys alone.
    const QUuid key(argument);
    for (const InputItem &item : state.inputs) {
        if (key.isNull() ? item.title.compare(argument, Qt::CaseInsensitive) == 0 : item.key == key) {
            input = item.key;
            return true;
        }
    }
    return false;
}

bool passwordInUse(const SwitcherState &state, const QString &password, const QUuid &except)
{
    for (const InputItem &item : state.inputs) {
        // Connect-mode inputs are passed over because their password is the one they send to
        // another host. `except` leaves out the input being edited, so that its own password does
        // not count as taken.
        if (item.type == InputKind::VideoCall && !item.call.connectMode && item.key != except
            && item.call.password == password)
            return true;
    }
    return false;
}

int countCallInputs(const SwitcherState &state, bool remote)
{
    int count = 0;
    for (const InputItem &item : state.inputs) {
        // The inequality picks the side: with `remote` true it counts inputs whose remote kind is
        // set, with false those where it is empty.
        if (item.type == InputKind::VideoCall && item.call.remote.isEmpty() != remote)
            ++count;
    }
    return count;
}

// Draws until the candidate is new. The input's current password needs its own comparison, because
// passwordInUse() leaves out the input with this key. Device inputs get a room secret, guest calls
// a ten-digit password.
QString freshHostingPassword(const SwitcherState &state, const InputCallSettings &settings, const QUuid &key)
{
    const bool remote = !settings.remote.isEmpty();
    QString candidate;
    do
        candidate = remote ? randomRoomSecret() : randomCallPassword();
    while (candidate == settings.password || passwordInUse(state, candidate, key));
    return candidate;
}

} // namespace kelm::call
