// Video-call settings of an input (used by kind 20) and the call's reported status.
#pragma once

#include "core/callstatus.h"

#include <QString>
#include <QUuid>

namespace kelm {

struct InputCallSettings
{
    // Held in memory as typed; a stored production keeps a secret-store reference instead.
    QString password;
    int mode = 0; // 0 the program hosts the call ("Host"), otherwise "Connect"
    QString connectAddress;
    QString connectName;
    QString videoSource = QStringLiteral("Output1");
    QString audioSource = QStringLiteral("Master");
    QString bandwidth = QStringLiteral("Default");
    bool p2pOnly = false;
    bool debugLogging = false;
    bool lowLatency = false;
    int remoteBandwidth = 0;
    bool blankOnDisconnect = false;
    QString autoTitle; // while the input's title equals it, the title counts as automatic
    QString remote;    // remote device kind ("Camera", "PhoneScreen", ...), empty for a guest
    QString network = QStringLiteral("Auto");
    QString quality;
    bool remoteAudio = true;
    QString remoteReturn;
    QUuid remoteReturnInput;
    QString remoteDevice;
    QString remoteDeviceName;
    call::CallStatus status; // runtime

    friend bool operator==(const InputCallSettings &, const InputCallSettings &) = default;
};

namespace call {

QString callModeName(int mode); // "Host" for 0, else "Connect"

// The return picture actually sent to a remote device: "None", "Program", "Input" or the
// stored choice.
QString effectiveReturnSource(const InputCallSettings &settings);

// Keeps an automatic title in step with a new one: while `title` equals `autoTitle`, both
// take `newAutoTitle`; a title the operator typed stays. Returns whether `title` changed.
bool followAutoTitle(QString &title, QString &autoTitle, const QString &newAutoTitle);

} // namespace call
} // namespace kelm
