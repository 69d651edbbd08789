// The streaming settings dialog's named profiles: copies of the streaming block in the settings
// group "outputs/streamingProfiles", their stream keys and passwords in the secret store.
#include "ui/output/streamingsettingsdialog.h"

#include "platform/secrets.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QInputDialog>
#include <QLoggingCategory>
#include <QSettings>

namespace kelm::ui {
namespace {

Q_LOGGING_CATEGORY(lcStreamingProfiles, "kelm.ui.streamingprofiles")

const QLatin1String kProfileGroup("outputs/streamingProfiles");
// Listed even when nothing is stored under it, and refused by deleteProfile, so there is a name to
// fall back on.
const QLatin1String kDefaultProfile("Default");

// The secret store allows short lower-case names: the profile is named by a digest of its name.
QString profileSecretName(const QString &profile, const QString &member)
{
    // Keeps 16 of the 64 hex digits. The result depends only on the profile and member names, so
    // write, read and remove arrive at the same entry; changing the scheme would cut profiles off
    // from their stored secrets.
    const QByteArray digest = QCryptographicHash::hash(profile.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("streaming-profile-%1-%2").arg(QString::fromLatin1(digest.left(16)), member);
}

// The slots' keys and passwords of a block, by the names the outputs configuration gives them.
QList<std::pair<QString, QString *>> profileSecrets(OutputsConfig &config)
{
    // The pointers lead into config, so writing through them changes it, and the list must not
    // outlive it. Members whose name does not start with "stream-" are left out.
    QList<std::pair<QString, QString *>> members;
    for (const auto &member : config.secretMembers()) {
        if (member.first.startsWith(QLatin1String("stream-")))
            members.append(member);
    }
    return members;
}

} // namespace

// Hex keeps a slash in a name from creating a settings subgroup: "A/B" becomes "412f42".
// reloadProfiles decodes it back.
QString streamingProfileKey(const QString &name)
{
    return kProfileGroup + QLatin1Char('/') + QString::fromLatin1(name.toUtf8().toHex());
}

// Stores m_block as a profile, replacing what was kept under that name. Edits still in the
// dialog's fields are included only if storeSlot ran first.
void StreamingSettingsDialog::writeProfile(const QString &name) const
{
    OutputsConfig config;
    config.streaming = m_block;
    for (const auto &[member, value] : profileSecrets(config)) {
        const QString secretName = profileSecretName(name, member);
        QString why;
        // An empty value removes the old secret, otherwise readProfile would bring it back. A
        // failed write is logged and the rest of the profile is still saved.
        if (value->isEmpty())
            platform::secrets::remove(QString(), secretName);
        else if (!platform::secrets::write(QString(), secretName, value->toUtf8(), &why))
            qCWarning(lcStreamingProfiles, "a profile secret was not stored: %s", qUtf8Printable(why));
    }
    QSettings().setValue(streamingProfileKey(name), config.toJson());
}

// Fills block and returns true only if the profile is stored; otherwise block stays untouched. A
// secret that cannot be read is left empty and does not fail the load.
bool StreamingSettingsDialog::readProfile(const QString &name, OutputsConfig::Streaming *block) const
{
    const QString text = QSettings().value(streamingProfileKey(name)).toString();
    if (text.isEmpty())
        return false;
    OutputsConfig config = OutputsConfig::fromJson(text);
    for (const auto &[member, value] : profileSecrets(config)) {
        if (!value->isEmpty())
            continue; // an older value kept it in the clear
        platform::secrets::ReadStatus status = platform::secrets::ReadStatus::Missing;
        const QByteArray stored = platform::secrets::read(QString(), profileSecretName(name, member), &status);
        if (status == platform::secrets::ReadStatus::Found)
            *value = QString::fromUtf8(stored);
    }
    *block = config.streaming;
    return true;
}

void StreamingSettingsDialog::removeProfile(const QString &name) const
{
    // A default configuration is enough, as only the member names are used.
    OutputsConfig config;
    for (const auto &member : profileSecrets(config))
        platform::secrets::remove(QString(), profileSecretName(name, member.first));
    QSettings().remove(streamingProfileKey(name));
}

void StreamingSettingsDialog::reloadProfiles()
{
    QStringList names{kDefaultProfile};
    QSettings store;
    store.beginGroup(kProfileGroup);
    for (const QString &key : store.childKeys()) {
        const QString name = QString::fromUtf8(QByteArray::fromHex(key.toLatin1()));
        if (!names.contains(name))
            names << name;
    }
    // The current profile may not have been saved yet; adding it makes sure that indexOf below
    // finds it.
    if (!names.contains(m_block.profile))
        names << m_block.profile;
    // Refilling the box changes its index, which must not be taken for the user choosing another
    // profile.
    const QSignalBlocker blocker(m_profiles);
    m_profiles->clear();
    m_profiles->addItems(names);
    m_profiles->setCurrentIndex(names.indexOf(m_block.profile));
}

void StreamingSettingsDialog::switchProfile(int index)
{
    const QString name = m_profiles->itemText(index);
    if (name == m_block.profile)
        return;
    // The order matters: the fields go into m_block, which is saved under the old name before the
    // new profile replaces it.
    storeSlot();
    writeProfile(m_block.profile);
    OutputsConfig::Streaming loaded;
    if (readProfile(name, &loaded))
        m_block = loaded;
    // Set after loading, as the loaded block brings its own profile name. If nothing was stored,
    // the present settings carry on under the new name.
    m_block.profile = name;
    showSlot(m_shown);
}

void StreamingSettingsDialog::addProfile()
{
    // Brings the fields on view into m_block, so the new profile starts as a copy of what the user
    // sees.
    storeSlot();
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("프로필 추가"), tr("새 프로필 이름"), QLineEdit::Normal,
                                               m_block.profile + QStringLiteral(" COPY"), &ok)
                             .trimmed();
    if (!ok || name.isEmpty())
        return;
    m_block.profile = name;
    writeProfile(name);
    reloadProfiles();
}

void StreamingSettingsDialog::deleteProfile()
{
    if (m_block.profile == kDefaultProfile)
        return;
    // Needs the old name, so it runs before the name is set back to Default.
    removeProfile(m_block.profile);
    m_block.profile = kDefaultProfile;
    reloadProfiles();
}

} // namespace kelm::ui
