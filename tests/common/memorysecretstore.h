// A secret store held in memory for tests: counts its calls and can be told to fail its writes.
#pragma once

#include "preset/presetsecrets.h"

#include <QHash>

class MemorySecretStore final : public kelm::preset::SecretStore
{
public:
    QByteArray read(const QString &name) override
    {
        ++reads;
        return entries.value(name);
    }
    bool write(const QString &name, const QByteArray &data, QString *error) override
    {
        ++writes;
        if (failWrites) {
            if (error)
                *error = QStringLiteral("cannot protect the secret");
            return false;
        }
        entries.insert(name, data);
        return true;
    }
    bool remove(const QString &name) override
    {
        ++removes;
        entries.remove(name);
        return true;
    }

    QHash<QString, QByteArray> entries;
    bool failWrites = false;
    int reads = 0;
    int writes = 0;
    int removes = 0;
};
