// Reading and writing the settings record: the default store of the run (chosen once at
// start), or any QSettings (the INI export). GUI thread; each call opens its own handle.
#include "core/settings.h"
#include "app/applog.h"

#include "core/jsonfields.h"
#include "core/outputsize.h"
#include "core/settingskeys.h"
#include "app/settingssecrets.h"
#include "platform/secrets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSettings>
#include <cmath>

namespace kelm {
namespace {

using detail::SettingCheck;

// A value of the store as text: INI files hand back texts, and a hand-written value with
// commas comes back as a list.
QString settingsValueText(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// Text needs the C-locale parsing of the readers below; a store that keeps real numbers hands them
// over typed, and those go through QVariant directly.
bool settingsValueIsText(const QVariant &value)
{
    const int type = value.metaType().id();
    return type == QMetaType::QString || type == QMetaType::QByteArray || type == QMetaType::QStringList;
}

// Texts are trimmed and read in the C locale; a failed conversion gives 0.
int settingsInt(const QVariant &value)
{
    if (!settingsValueIsText(value))
        return value.toInt();
    bool ok = false;
    // The whole trimmed text must be a number: " 42 " gives 42, while "42 px" gives 0.
    const int n = QLocale::c().toInt(settingsValueText(value).trimmed(), &ok);
    return ok ? n : 0;
}

// As settingsInt, but wider, so an out-of-range port is seen as such instead of wrapping.
qint64 settingsInt64(const QVariant &value)
{
    if (!settingsValueIsText(value))
        return value.toLongLong();
    bool ok = false;
    const qint64 n = QLocale::c().toLongLong(settingsValueText(value).trimmed(), &ok);
    return ok ? n : 0;
}

// inf and nan are refused like any other text that is no number.
double settingsDouble(const QVariant &value)
{
    double d = 0.0;
    if (settingsValueIsText(value)) {
        bool ok = false;
        d = QLocale::c().toDouble(settingsValueText(value).trimmed(), &ok);
        if (!ok)
            d = 0.0;
    } else {
        d = value.toDouble();
    }
    // Covers typed values too, which can be infinite without ever having been text.
    return std::isfinite(d) ? d : 0.0;
}

// The type of the member pointer picks the conversion. A value that fails its range check leaves
// the member untouched, so in readFrom() the default remains.
void readPlainSetting(Settings &settings, const detail::SettingKey &key, const QVariant &value)
{
    if (auto flag = std::get_if<bool Settings::*>(&key.member)) {
        settings.*(*flag) = value.toBool();
    } else if (auto number = std::get_if<int Settings::*>(&key.member)) {
        if (key.check == SettingCheck::Port) {
            const qint64 port = settingsInt64(value);
            // 70000 or -1 is dropped here and the port the record already had stays.
            if (port >= 0 && port <= 65535)
                settings.*(*number) = int(port);
        } else {
            settings.*(*number) = settingsInt(value);
        }
    } else if (auto real = std::get_if<double Settings::*>(&key.member)) {
        const double d = settingsDouble(value);
        // A frame rate must lie above 0 and at most at 240. Text that is no number arrives as 0,
        // so it is refused here as well; other real settings take the 0.
        if (key.check != SettingCheck::FrameRate || (d > 0.0 && d <= 240.0))
            settings.*(*real) = d;
    } else if (auto text = std::get_if<QString Settings::*>(&key.member)) {
        settings.*(*text) = settingsValueText(value);
    }
}

void writePlainSetting(const Settings &settings, const detail::SettingKey &key, QSettings &store)
{
    const QString name = QLatin1String(key.key);
    // For keys with this check an empty text removes the key, so the next read finds nothing and
    // keeps the default instead of an empty value.
    if (auto text = std::get_if<QString Settings::*>(&key.member);
        text && key.check == SettingCheck::RemoveWhenEmpty && (settings.*(*text)).isEmpty()) {
        store.remove(name);
        return;
    }
    // Stores the member with its own type, whichever alternative the key holds.
    std::visit([&](auto member) { store.setValue(name, settings.*member); }, key.member);
}

// Reads the form "1920x1080" with a small x; blanks around the numbers are allowed. Anything with
// more or fewer than two parts, such as "1920x1080x60", gives the fallback.
QSize parseStoredOutputSize(const QString &text, const QSize &fallback)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return fallback;
    bool okWidth = false;
    bool okHeight = false;
    const int width = QLocale::c().toInt(parts.at(0).trimmed(), &okWidth);
    const int height = QLocale::c().toInt(parts.at(1).trimmed(), &okHeight);
    if (!okWidth || !okHeight || width <= 0 || height <= 0)
        return fallback;
    // A larger picture than the largest output size choice cannot be composed or recorded: a
    // settings import must not make the next start fail.
    if (!outputSizeSupported(QSize(width, height))) {
        qCWarning(lcApp, "Settings: output size %dx%d is larger than 7680x4320, %dx%d is used", width, height,
                  fallback.width(), fallback.height());
        return fallback;
    }
    return QSize(width, height);
}

QList<Shortcut> parseShortcutList(const QString &text)
{
    QList<Shortcut> list;
    // Text that is no JSON array gives an empty array here, and so an empty list.
    const QJsonArray array = QJsonDocument::fromJson(text.toUtf8()).array();
    for (const QJsonValue &element : array) {
        const QJsonObject object = element.toObject();
        Shortcut shortcut;
        shortcut.key = object.value(QLatin1String("key")).toString();
        shortcut.function = object.value(QLatin1String("function")).toString();
        shortcut.input = object.value(QLatin1String("input")).toString();
        shortcut.value = object.value(QLatin1String("value")).toString();
        bool whole = false;
        const int duration = detail::jsonWholeNumber(object.value(QLatin1String("duration")), &whole);
        // A missing duration, or one not reported as a whole number, becomes 1000.
        shortcut.duration = whole ? duration : 1000;
        shortcut.inputByNumber = object.value(QLatin1String("inputByNumber")).toBool(false);
        // An entry without a key or a function is skipped. As saving writes the list in memory, it
        // also disappears from the store with the next save.
        if (!shortcut.key.isEmpty() && !shortcut.function.isEmpty())
            list.append(shortcut);
    }
    return list;
}

QString shortcutListJson(const QList<Shortcut> &list)
{
    QJsonArray array;
    for (const Shortcut &shortcut : list) {
        // The field names must stay the same as those parseShortcutList() looks up, or saved
        // shortcuts lose the field on the next start.
        array.append(QJsonObject{
            {QLatin1String("key"), shortcut.key},
            {QLatin1String("function"), shortcut.function},
            {QLatin1String("input"), shortcut.input},
            {QLatin1String("value"), shortcut.value},
            {QLatin1String("duration"), shortcut.duration},
            {QLatin1String("inputByNumber"), shortcut.inputByNumber},
        });
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// A list of nothing but empty names counts as no names.
bool hasCategoryName(const QStringList &names)
{
    return std::any_of(names.cbegin(), names.cend(), [](const QString &name) { return !name.isEmpty(); });
}

void writeCategoryNames(const QStringList &names, QSettings &store)
{
    const QString key = QStringLiteral("ui/categoryNames");
    // Removes the key when there is nothing to keep. Otherwise the whole list is written, with its
    // empty entries, so that each name keeps its position: ["","News"] still names the second
    // category.
    if (!hasCategoryName(names)) {
        store.remove(key);
        return;
    }
    store.setValue(key, QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(names)).toJson(QJsonDocument::Compact)));
}

// The outputs document and the ICE servers as stored. Secrets are left out, except those
// named in keptSecrets: their older stored copies stay until the secret store holds them.
void writeSecretBearingKeys(const Settings &settings, QSettings &store, const QStringList &keptSecrets)
{
    const QString outputsKey = QStringLiteral("outputs/config");
    const QString iceKey = QStringLiteral("call/iceServers");
    const QString outputsPrefix = QLatin1String(detail::kOutputsSecretPrefix);

    // Works on a copy, since older stored secrets may be put into it below and must not reach the
    // caller's record.
    OutputsConfig outputs = settings.outputs;
    QStringList keptOutputs;
    if (!keptSecrets.isEmpty()) {
        // The older document has to be read before the setValue() below replaces it; afterwards
        // the clear copies would be gone.
        OutputsConfig stored = OutputsConfig::fromJson(settingsValueText(store.value(outputsKey)));
        const auto storedMembers = stored.secretMembers();
        const auto members = outputs.secretMembers();
        // Pairs the two lists by index, which needs secretMembers() to return the same members in
        // the same order for both objects.
        for (qsizetype i = 0; i < members.size(); ++i) {
            // The prefix turns a member name into its secret store name: "stream-1-key" is looked
            // up as "outputs-stream-1-key".
            if (keptSecrets.contains(outputsPrefix + members.at(i).first)) {
                *members.at(i).second = *storedMembers.at(i).second;
                keptOutputs.append(members.at(i).first);
            }
        }
    }
    store.setValue(outputsKey, outputs.toJson(keptOutputs));

    QString ice = detail::iceServersWithoutCredentials(settings.callIceServers);
    // When the secret store refused the logins, the ones still in the stored text are merged back
    // by position. This too must read the old value before it is overwritten.
    if (keptSecrets.contains(QLatin1String(detail::kIceCredentialsSecret))) {
        const QString storedIce = settingsValueText(store.value(iceKey));
        ice = detail::withIceCredentials(ice, detail::iceCredentials(storedIce));
    }
    store.setValue(iceKey, ice);
}

// Writes the whole record into any store; save() and writeTo() share it. keptSecrets holds the
// secret store names whose older clear copies must survive this write, and is empty for an export.
void writeSettingsToStore(const Settings &settings, QSettings &store, const QStringList &keptSecrets)
{
    for (const detail::SettingKey &key : detail::plainSettingKeys())
        writePlainSetting(settings, key, store);
    // Written in the form that parseStoredOutputSize() reads back.
    store.setValue(QStringLiteral("display/outputSize"),
                   QStringLiteral("%1x%2").arg(settings.displayOutputSize.width()).arg(settings.displayOutputSize.height()));
    store.setValue(QStringLiteral("display/previewColour"), settings.displayPreviewColour.name(QColor::HexRgb));
    store.setValue(QStringLiteral("display/outputColour"), settings.displayOutputColour.name(QColor::HexRgb));
    writeCategoryNames(settings.uiCategoryNames, store);
    writeSecretBearingKeys(settings, store, keptSecrets);
    ai::Catalogue::writeServiceSettings(store, "ai", settings.aiServices);
    store.setValue(QStringLiteral("shortcuts/list"), shortcutListJson(settings.shortcuts));

    // The clear copy of a secret is deleted here unless the secret store has just refused that
    // secret; in that case it may be the last copy on disk.
    for (const detail::SettingsSecretValue &secret : detail::settingsSecrets(settings)) {
        if (!secret.legacyKey.isEmpty() && !keptSecrets.contains(secret.name))
            store.remove(secret.legacyKey);
    }
    store.setValue(QStringLiteral("switcher/overlayModel"), overlayModelName(settings.switcherOverlayModel));
}

// Older versions kept some secrets in the clear in the store. Each goes to the secret store and
// leaves the file at once; one the secret store refuses stays in the file, and the next save tries
// again. A stored copy wins over the clear one, as it does when both are read.
void moveLegacySecrets(QSettings &store)
{
    bool removed = false;
    // A default record is enough, as only the names and legacy keys are used here, not the values.
    for (const detail::SettingsSecretValue &secret : detail::settingsSecrets(Settings())) {
        if (secret.legacyKey.isEmpty() || !store.contains(secret.legacyKey))
            continue;
        platform::secrets::ReadStatus status = platform::secrets::ReadStatus::Missing;
        // The content is not needed, only whether an entry exists and can be read.
        platform::secrets::read(QString(), secret.name, &status);
        if (status == platform::secrets::ReadStatus::Unreadable)
            continue; // which copy is current cannot be told now
        const QString value = settingsValueText(store.value(secret.legacyKey));
        QString error;
        // Writes only when the secret store has no entry and the clear value is not empty. With an
        // entry already found, or an empty clear value, the condition is false and the key is
        // simply removed below.
        if (status == platform::secrets::ReadStatus::Missing && !value.isEmpty()
            && !platform::secrets::write(QString(), secret.name, value.toUtf8(), &error)) {
            qCWarning(lcApp, "Settings: %s stays in the settings file, the secret store refused it (%s)",
                      qUtf8Printable(secret.legacyKey), qUtf8Printable(error));
            continue;
        }
        store.remove(secret.legacyKey);
        removed = true;
    }
    // Without this the removal could stay in memory for a while, with the clear text still in the
    // file.
    if (removed)
        store.sync();
}

} // namespace

// Starts from the defaults and replaces only what the store holds in a usable form, so an
// incomplete or partly damaged store still gives a full record. It does not touch the secret
// store; callers run fillSettingsSecrets() afterwards.
Settings Settings::readFrom(const QSettings &store)
{
    Settings s;
    for (const detail::SettingKey &key : detail::plainSettingKeys()) {
        const QString name = QLatin1String(key.key);
        // The contains() check matters: a missing key would otherwise read as false, 0 or empty
        // and wipe out the default.
        if (store.contains(name))
            readPlainSetting(s, key, store.value(name));
    }

    if (store.contains(QStringLiteral("display/outputSize")))
        s.displayOutputSize = parseStoredOutputSize(settingsValueText(store.value(QStringLiteral("display/outputSize"))),
                                              s.displayOutputSize);
    for (auto [key, member] : {std::pair{"display/previewColour", &Settings::displayPreviewColour},
                               std::pair{"display/outputColour", &Settings::displayOutputColour}}) {
        // A missing key gives an empty text and so an invalid colour, which leaves the default in
        // place.
        const QColor colour = QColor::fromString(settingsValueText(store.value(QLatin1String(key))).trimmed());
        if (colour.isValid())
            s.*member = colour;
    }
    const QJsonDocument categories =
        QJsonDocument::fromJson(settingsValueText(store.value(QStringLiteral("ui/categoryNames"))).toUtf8());
    // An empty JSON array is accepted as a list without names; text that is no array changes
    // nothing.
    if (categories.isArray())
        s.uiCategoryNames = detail::jsonStringList(categories.array());

    const QString outputs = settingsValueText(store.value(QStringLiteral("outputs/config")));
    if (!outputs.isEmpty())
        s.outputs = OutputsConfig::fromJson(outputs);
    ai::Catalogue::readServiceSettings(store, "ai", s.aiServices);
    const QString shortcuts = settingsValueText(store.value(QStringLiteral("shortcuts/list")));
    if (!shortcuts.isEmpty())
        s.shortcuts = parseShortcutList(shortcuts);
    // Done without a contains() check, so for a missing key parseOverlayModel() gets an empty text
    // and its answer replaces the default.
    s.switcherOverlayModel = parseOverlayModel(settingsValueText(store.value(QStringLiteral("switcher/overlayModel"))));

    // Runs after the outputs and ICE texts are in the record. Clear values found here are
    // provisional in load(), where the secret store overrides them, but they win in importIni(),
    // which fills empty members only.
    for (const detail::SettingsSecretValue &secret : detail::settingsSecrets(s)) {
        if (!secret.legacyKey.isEmpty() && store.contains(secret.legacyKey))
            detail::applySettingsSecret(s, secret.name, settingsValueText(store.value(secret.legacyKey)));
    }

    // A stem of blanks alone would leave recordings without a usable name.
    if (s.recordingStem.trimmed().isEmpty())
        s.recordingStem = QStringLiteral("capture");
    // Exactly this colour is exchanged on every read, and so is the output colour below. A user
    // who picks one of the two gets the replacement at the next start.
    if (s.displayPreviewColour == QColor(238, 136, 14))
        s.displayPreviewColour = QColor(31, 224, 106);
    if (s.displayOutputColour == QColor(21, 133, 58))
        s.displayOutputColour = QColor(255, 45, 61);
    s.displayTheme = themeNameOrDefault(s.displayTheme);
    return s;
}

// Passes no kept names, so the outputs document and the ICE servers are written without their
// secrets and the legacy keys are removed from the target store.
void Settings::writeTo(QSettings &store) const
{
    writeSettingsToStore(*this, store, QStringList());
}

// The order counts: legacy secrets move first, then the record is read, and the secret store comes
// last. A secret moved in the first step is missing from the settings store by the second and
// returns in the third.
Settings Settings::load()
{
    Settings settings;
    {
        QSettings store;
        moveLegacySecrets(store);
        settings = readFrom(store);
    }
    // With false, a value found in the secret store replaces one that readFrom() took from a clear
    // key.
    detail::fillSettingsSecrets(settings, false);
    return settings;
}

// Secrets go first, because the settings write has to know which of them were refused. The plain
// settings are written even if some secrets fail, and the next save tries those again.
bool Settings::save(QString *error) const
{
    QStringList failed;
    QStringList errors;
    for (const detail::SettingsSecretValue &secret : detail::settingsSecrets(*this)) {
        // An emptied secret is deleted from the secret store instead of being stored as an empty
        // value.
        if (!secret.value.isEmpty()) {
            QString why;
            if (!platform::secrets::write(QString(), secret.name, secret.value.toUtf8(), &why)) {
                failed.append(secret.name);
                errors.append(QStringLiteral("%1: %2").arg(secret.name, why));
            }
        } else if (!unreadableSecrets.contains(secret.name)) {
            // An entry that could not be read at load is not known to be empty: keep it.
            platform::secrets::remove(QString(), secret.name);
        }
    }
    QSettings store;
    // Refused names are passed on so that their older clear copies stay in the settings store.
    writeSettingsToStore(*this, store, failed);
    store.sync();
    // Set on success as well, to an empty text; with several failures it has one line for each.
    if (error)
        *error = errors.join(QLatin1Char('\n'));
    // True means that no secret was refused.
    return failed.isEmpty();
}

// Touches this one key, so other settings changed in memory but not yet saved stay out of the
// store.
void Settings::saveCategoryNames() const
{
    QSettings store;
    writeCategoryNames(uiCategoryNames, store);
}

void Settings::saveRecordingSettings() const
{
    // Each name must match a key in plainSettingKeys() exactly; one without a match is passed over
    // silently and not saved.
    static const char *const recordingKeys[] = {
        "recording/folder", "recording/stem", "recording/bitrateMbps", "recording/audioKbps",
        "recording/profile", "recording/hardwareEncoder", "recording/newFileEvery",
        "recording/faultTolerant", "recording/configured", "recording/audioOffsetMs",
    };
    QSettings store;
    for (const char *name : recordingKeys) {
        for (const detail::SettingKey &key : detail::plainSettingKeys()) {
            // The keys are C strings, so == would compare addresses instead of the text.
            if (qstrcmp(key.key, name) == 0)
                writePlainSetting(*this, key, store);
        }
    }
}

} // namespace kelm
