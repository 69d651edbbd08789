#include "call/callvocabulary.h"

#include <QList>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <initializer_list>

namespace kelm::call {
namespace {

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
    if (!ok || number < 1 || number > 4)
        return QString();
    return QStringLiteral("Output") + QString::number(number);
}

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
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("pd_[a-z0-9_-]{8,40}")));
    return pattern.match(text).hasMatch();
}

QString randomCallPassword()
{
    QRandomGenerator *random = QRandomGenerator::system();
    QString password = QString::number(1 + random->bounded(9));
    for (int i = 1; i < 10; ++i)
        password += QChar(u'0' + random->bounded(10));
    return password;
}

} // namespace kelm::call
