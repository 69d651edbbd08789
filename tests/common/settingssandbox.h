// A throw-away home for settings tests: HOME and the XDG folders in a temporary folder, the
// settings store paths pointed there, the secret store on files, names "VASK"/"VASK".
// QSettings keeps typed values within one process, so tests that need the text round trip
// read the raw INI text or copy the file to a fresh path first.
#pragma once

#include "platform/secrets.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

class SettingsSandbox
{
public:
    SettingsSandbox()
    {
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "VASK_SETTINGS_DIR"})
            m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv("HOME", m_dir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", configFolder().toUtf8());
        qputenv("XDG_DATA_HOME", dataFolder().toUtf8());
        qputenv("XDG_CACHE_HOME", m_dir.filePath("cache").toUtf8());
        qunsetenv("VASK_SETTINGS_DIR");
        QDir().mkpath(configFolder());
        QDir().mkpath(dataFolder());
        QSettings::setDefaultFormat(QSettings::NativeFormat);
        for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, configFolder());
            QSettings::setPath(format, QSettings::SystemScope, m_dir.filePath("system"));
        }
        m_organisation = QCoreApplication::organizationName();
        m_application = QCoreApplication::applicationName();
        QCoreApplication::setOrganizationName(QStringLiteral("VASK"));
        QCoreApplication::setApplicationName(QStringLiteral("VASK"));
        kelm::platform::secrets::setBackend(kelm::platform::secrets::Backend::FilesOnly);
    }

    ~SettingsSandbox()
    {
        QSettings::setDefaultFormat(QSettings::NativeFormat);
        QCoreApplication::setOrganizationName(m_organisation);
        QCoreApplication::setApplicationName(m_application);
        for (const SavedVariable &v : m_saved) {
            if (v.set)
                qputenv(v.name, v.value);
            else
                qunsetenv(v.name);
        }
    }

    QString path() const { return m_dir.path(); }
    QString configFolder() const { return m_dir.filePath("config"); }
    QString dataFolder() const { return m_dir.filePath("data"); }
    QString nativeStorePath() const { return configFolder() + "/VASK/VASK.conf"; }
    QString appDataFolder() const { return dataFolder() + "/VASK/VASK"; }
    QString secretsFolder() const { return appDataFolder() + "/secrets"; }

    static void writeText(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
    }

    static QByteArray readText(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Files below the sandbox whose bytes contain needle; the secret store's own folder
    // is skipped when asked (its file back end keeps secrets behind permissions only).
    QStringList filesContaining(const QByteArray &needle, bool skipSecretStore) const
    {
        QStringList hits;
        QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (skipSecretStore && file.startsWith(secretsFolder() + '/'))
                continue;
            if (readText(file).contains(needle))
                hits.append(file);
        }
        return hits;
    }

private:
    struct SavedVariable
    {
        const char *name;
        QByteArray value;
        bool set;
    };
    QTemporaryDir m_dir;
    QList<SavedVariable> m_saved;
    QString m_organisation;
    QString m_application;
};
