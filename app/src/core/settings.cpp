/*
 * Compares and merges settings records and derives display names, folders and labels from them.
 * Equality and merging walk the same two lists, the plain key table and a list of special members,
 * so both agree on what counts as a change. The remaining functions turn stored texts into usable
 * values, with a fallback for empty or unknown input.
 */
#include "core/settings.h"

#include "core/settingskeys.h"

#include <QStandardPaths>

namespace kelm {
namespace {

// Comparing and copying one member of the record that the plain key table does not cover.
struct SettingsMemberOps
{
    bool (*equal)(const Settings &, const Settings &);
    void (*copy)(Settings &, const Settings &);
};

// The member is a template argument, so the lambdas capture nothing and convert to plain function
// pointers.
template <auto Member>
constexpr SettingsMemberOps settingsMemberOps()
{
    return {[](const Settings &a, const Settings &b) { return a.*Member == b.*Member; },
            [](Settings &target, const Settings &source) { target.*Member = source.*Member; }};
}

// A member found neither here nor in the plain key table is ignored by operator== and never
// carried over by mergeChanges, so a new setting must be added to one of them. The AI services
// have their own entry because they are compared by the catalogue's function instead of by ==.
const SettingsMemberOps kSettingsSpecialMembers[] = {
    settingsMemberOps<&Settings::apiPassword>(),
    settingsMemberOps<&Settings::displayOutputSize>(),
    settingsMemberOps<&Settings::displayPreviewColour>(),
    settingsMemberOps<&Settings::displayOutputColour>(),
    settingsMemberOps<&Settings::uiCategoryNames>(),
    settingsMemberOps<&Settings::callRelayKey>(),
    settingsMemberOps<&Settings::callRoomSecret>(),
    settingsMemberOps<&Settings::shortcuts>(),
    settingsMemberOps<&Settings::outputs>(),
    settingsMemberOps<&Settings::switcherOverlayModel>(),
    {[](const Settings &a, const Settings &b) { return ai::Catalogue::sameServiceSettings(a.aiServices, b.aiServices); },
     [](Settings &target, const Settings &source) { target.aiServices = source.aiServices; }},
};

bool plainMemberEqual(const detail::SettingKey &key, const Settings &a, const Settings &b)
{
    // The generic lambda is instantiated for each member pointer type the key can hold, so values
    // are compared in their own type.
    return std::visit([&](auto member) { return a.*member == b.*member; }, key.member);
}

} // namespace

QString overlayModelName(OverlayModel model)
{
    return model == OverlayModel::PerScene ? QStringLiteral("perScene") : QStringLiteral("output");
}

// Ignores case and surrounding blanks. Unknown or empty text gives Output with ok set to false, so
// only ok tells it from a real "output".
OverlayModel parseOverlayModel(const QString &text, bool *ok)
{
    const QString name = text.trimmed();
    OverlayModel model = OverlayModel::Output;
    bool known = true;
    if (name.compare(QLatin1String("perScene"), Qt::CaseInsensitive) == 0)
        model = OverlayModel::PerScene;
    else if (name.compare(QLatin1String("output"), Qt::CaseInsensitive) != 0)
        known = false;
    if (ok)
        *ok = known;
    return model;
}

bool Settings::operator==(const Settings &other) const
{
    for (const detail::SettingKey &key : detail::plainSettingKeys()) {
        if (!plainMemberEqual(key, *this, other))
            return false;
    }
    for (const SettingsMemberOps &ops : kSettingsSpecialMembers) {
        if (!ops.equal(*this, other))
            return false;
    }
    return true;
}

// A three-way merge: if base has an output size of 1920x1080 and edited 1280x720, target gets
// 1280x720; if the two agree, target keeps its own value, even one changed meanwhile. Lists such
// as the shortcuts are replaced whole, not merged entry by entry.
void Settings::mergeChanges(Settings &target, const Settings &base, const Settings &edited)
{
    for (const detail::SettingKey &key : detail::plainSettingKeys()) {
        if (!plainMemberEqual(key, base, edited))
            std::visit([&](auto member) { target.*member = edited.*member; }, key.member);
    }
    for (const SettingsMemberOps &ops : kSettingsSpecialMembers) {
        if (!ops.equal(base, edited))
            ops.copy(target, edited);
    }
}

QString Settings::effectiveRecordingFolder() const
{
    // A folder of blanks alone counts as unset. The fallback is worked out on each call and not
    // stored in the member.
    const QString folder = recordingFolder.trimmed();
    if (!folder.isEmpty())
        return folder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/VASKStorage");
}

QString Settings::effectiveDataSourcesFolder() const
{
    const QString folder = dataSourcesFolder.trimmed();
    if (!folder.isEmpty())
        return folder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/VASKStorage/DataSources");
}

QString Settings::videoFormatLabel() const
{
    // Two fixed decimals guarantee a point, which stops the stripping of zeros: 50 becomes
    // "50.00", then "50." and "50", never "5". 59.94 stays whole.
    QString rate = QString::number(displayFrameRate, 'f', 2);
    while (rate.endsWith(QLatin1Char('0')))
        rate.chop(1);
    if (rate.endsWith(QLatin1Char('.')))
        rate.chop(1);
    return QStringLiteral("%1p%2").arg(displayOutputSize.height()).arg(rate);
}

namespace call {

QString callQualityName(int level)
{
    switch (level) {
    case 1: return QStringLiteral("Green");
    case 2: return QStringLiteral("Amber");
    case 3: return QStringLiteral("Red");
    // Levels outside 1 to 3 give a null string.
    default: return QString();
    }
}

} // namespace call

QStringList Settings::themeNames()
{
    // The order matters: themeNameOrDefault pairs these with the older names by index and falls
    // back to the first.
    return {QStringLiteral("graphite"), QStringLiteral("slate"), QStringLiteral("navy"),
            QStringLiteral("mahogany"), QStringLiteral("black")};
}

QString Settings::themeNameOrDefault(const QString &name)
{
    static const char *const legacyThemeNames[] = {"Charcoal8", "Charcoal7", "Blue", "RichMahogany", "MDE"};
    const QString trimmed = name.trimmed();
    const QStringList themes = themeNames();
    for (const QString &theme : themes) {
        if (trimmed.compare(theme, Qt::CaseInsensitive) == 0)
            return theme;
    }
    // Older names map by position, so "blue" at index 2 gives "navy". Both lists must keep the
    // same length and order.
    for (int i = 0; i < 5; ++i) {
        if (trimmed.compare(QLatin1String(legacyThemeNames[i]), Qt::CaseInsensitive) == 0)
            return themes.at(i);
    }
    return themes.first();
}

} // namespace kelm
