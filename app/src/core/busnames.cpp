/*
 * Turns the names of the audio mixes into numbers and back, builds the name lists to choose from,
 * and implements the Settings methods for per-bus devices and channels. Each of those two settings
 * is one string with an entry per bus, joined by "|". The getters split the string and take entry
 * bus - 1; the setters rebuild the whole string through withBusListEntry. Both check isBusNumber
 * first, so the Master and the headphones have no entry there.
 */
#include "core/busnames.h"

#include "core/settings.h"
#include "core/valueparsing.h"

namespace kelm::audio {
namespace {

constexpr int kBusListEntries = 7;

bool isBusNumber(int bus)
{
    return bus >= 1 && bus <= kBusListEntries;
}

// bus must be 1..7, which the setters check. Padding by splitBusList and the cut by mid leave
// exactly seven entries. With the flag set, bus 3 and "5 + 6" turn an empty list into "1 + 2|1 +
// 2|5 + 6|1 + 2|1 + 2|1 + 2|1 + 2".
QString withBusListEntry(const QString &list, int bus, const QString &value, bool emptyMeansDefaultPair)
{
    QStringList entries = splitBusList(list).mid(0, kBusListEntries);
    if (emptyMeansDefaultPair) {
        for (QString &entry : entries) {
            if (entry.trimmed().isEmpty())
                entry = QStringLiteral("1 + 2");
        }
    }
    // Written after the defaults are filled in, so an empty value stays empty in the string;
    // busChannels reads it as "1 + 2".
    entries[bus - 1] = value.trimmed();
    return entries.join(QLatin1Char('|'));
}

} // namespace

QChar busLetter(int bus)
{
    if (bus <= 0)
        return QLatin1Char('M');
    // Bus 3 gives 'A' + 3 - 1 = 'C'.
    return QLatin1Char(char('A' + std::min(bus, kBusListEntries) - 1));
}

int busIndexFromLetter(const QString &text)
{
    QString name = text.trimmed();
    if (name.compare(QLatin1String("Master"), Qt::CaseInsensitive) == 0)
        return 0;
    // The length must be exactly four, so "BusC" becomes "C" but "Bus C" is refused;
    // normalizeBusName is the one that accepts inner spaces.
    if (name.size() == 4 && name.startsWith(QLatin1String("Bus"), Qt::CaseInsensitive))
        name = name.mid(3);
    if (name.size() != 1)
        return -1;
    const QChar letter = name.at(0).toUpper();
    if (letter == QLatin1Char('M'))
        return 0;
    if (letter >= QLatin1Char('A') && letter <= QLatin1Char('G'))
        return letter.unicode() - 'A' + 1;
    return -1;
}

QString normalizeBusName(const QString &text)
{
    QString name = text.trimmed();
    name.removeIf([](QChar c) { return c.isSpace(); });
    if (name.compare(QLatin1String("Master"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Master");
    if (name.compare(QLatin1String("Headphones"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Headphones");
    if (name.startsWith(QLatin1String("Bus"), Qt::CaseInsensitive))
        name = name.mid(3);
    if (name.size() == 1) {
        const int bus = busIndexFromLetter(name);
        // Turns away "BusM": its letter gives 0, which is no bus number, so the result is empty.
        if (isBusNumber(bus))
            return QStringLiteral("Bus") + busLetter(bus);
    }
    return QString();
}

int busIndexFromName(const QString &text)
{
    const QString name = normalizeBusName(text);
    if (name == QLatin1String("Master"))
        return 0;
    if (name == QLatin1String("Headphones"))
        return 8;
    if (name.startsWith(QLatin1String("Bus")))
        return busIndexFromLetter(name.mid(3));
    return -1;
}

// An empty list splits into one empty entry and is padded to seven, so at(bus - 1) is in range for
// buses 1..7. Entries past the seventh stay here and are cut by the next write.
QStringList splitBusList(const QString &list)
{
    QStringList entries = list.split(QLatin1Char('|'));
    while (entries.size() < kBusListEntries)
        entries.append(QString());
    return entries;
}

QStringList channelPairChoices()
{
    QStringList choices;
    for (int first = 1; first < 32; first += 2)
        choices.append(QStringLiteral("%1 + %2").arg(first).arg(first + 1));
    for (int channel = 1; channel <= 32; ++channel)
        choices.append(QString::number(channel));
    return choices;
}

bool isBusDeviceAssigned(const Settings &settings, int bus)
{
    // Empty for a bus outside 1..7, which therefore counts as not assigned.
    const QString device = settings.busDevice(bus);
    return !device.isEmpty() && device.compare(QLatin1String("none"), Qt::CaseInsensitive) != 0;
}

} // namespace kelm::audio

namespace kelm {

QStringList audioBusRoutingNames()
{
    QStringList names;
    audioBusRoutingNamesInto(names);
    return names;
}

// Replaces whatever names held. The static list is built once, on the first call.
void audioBusRoutingNamesInto(QStringList &names)
{
    static const QStringList routingNames{
        QStringLiteral("Master"), QStringLiteral("BusA"), QStringLiteral("BusB"),     QStringLiteral("BusC"),
        QStringLiteral("BusD"),   QStringLiteral("BusE"), QStringLiteral("BusF"),     QStringLiteral("BusG"),
        QStringLiteral("MA"),     QStringLiteral("MAB"),  QStringLiteral("MABC"),     QStringLiteral("MABCDEFG"),
        QStringLiteral("AB"),     QStringLiteral("CD"),   QStringLiteral("ABCD"),     QStringLiteral("DE"),
        QStringLiteral("FG"),     QStringLiteral("DEFG")};
    names = routingNames;
}

QStringList audioSourceChoiceNames()
{
    QStringList names{QStringLiteral("Input"), QStringLiteral("Master"), QStringLiteral("None")};
    for (const QString &name : audioBusRoutingNames()) {
        // Master already stands second in the list.
        if (name != QLatin1String("Master"))
            names << name;
    }
    return names;
}

QStringList audioRoutingChoiceNames()
{
    QStringList names = audioBusRoutingNames();
    names.removeAll(QStringLiteral("MABC"));
    names.removeAll(QStringLiteral("MABCDEFG"));
    return names;
}

QString matchNameInList(const QStringList &list, const QString &text)
{
    QString found;
    findNameIgnoringCase(text.trimmed(), list, &found);
    return found;
}

QString Settings::busDevice(int bus) const
{
    if (!audio::isBusNumber(bus))
        return QString();
    return audio::splitBusList(audioBusDevices).at(bus - 1).trimmed();
}

QString Settings::busChannels(int bus) const
{
    const QString channels = audio::isBusNumber(bus) ? audio::splitBusList(audioBusChannels).at(bus - 1).trimmed()
                                                     : QString();
    return channels.isEmpty() ? QStringLiteral("1 + 2") : channels;
}

void Settings::setBusDevice(int bus, const QString &device)
{
    if (audio::isBusNumber(bus))
        audioBusDevices = audio::withBusListEntry(audioBusDevices, bus, device, false);
}

void Settings::setBusChannels(int bus, const QString &channels)
{
    if (audio::isBusNumber(bus))
        audioBusChannels = audio::withBusListEntry(audioBusChannels, bus, channels, true);
}

// Unknown text gives -1, which max turns into 0, the Master.
int Settings::defaultBusIndex() const
{
    return std::max(0, audio::busIndexFromLetter(audioDefaultBus));
}

} // namespace kelm
