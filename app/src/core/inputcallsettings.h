// Video-call settings of an input (used by kind 20), its live status, and the names and titles
// the engine gives a call by itself. Free functions without state; safe from any thread.
#pragma once

#include "core/callruntime.h"

#include <QString>
#include <QUuid>

namespace kelm {

struct InputCallSettings
{
    // Held in memory as typed; a stored production keeps a secret-store reference instead.
    QString password;         // a hosted call's password, a remote input's token, or the host's in Connect mode
    bool connectMode = false; // true: joins another host ("Connect"); false: hosts the call ("Host")
    QString connectAddress;
    QString connectName;
    QString videoSource = QStringLiteral("Output1");
    QString audioSource = QStringLiteral("Master");
    QString bandwidth = QStringLiteral("Default");
    bool p2pOnly = false;
    bool debugLogging = false;
    bool lowLatency = false;
    int remoteBandwidth = 0; // kbit/s asked of a remote device, 0 for Auto
    bool blankOnDisconnect = false;
    QString autoTitle; // while the input's title equals it, the title counts as automatic
    QString remote;    // remote device kind ("Camera", "Screen", "PhoneScreen"), empty for a guest
    QString network = QStringLiteral("Auto");
    QString quality;
    bool remoteAudio = true;
    QString remoteReturn; // empty: the kind's default
    QUuid remoteReturnInput;
    QString remoteDevice;
    QString remoteDeviceName;
    call::CallRuntime runtime;

    friend bool operator==(const InputCallSettings &, const InputCallSettings &) = default;
};

namespace call {

QString callModeName(bool connectMode); // "Connect" or "Host"

// The return picture actually sent to a remote device: "None", "Program", "Input" or the
// stored choice.
QString effectiveReturnSource(const InputCallSettings &settings);

// Keeps an automatic title in step with a new one: while `title` equals `autoTitle`, both
// take `newAutoTitle`; a title the operator typed stays. Returns whether `title` changed.
bool followAutoTitle(QString &title, QString &autoTitle, const QString &newAutoTitle);

QString serviceBrandName();                     // the application name and " CONNECT"
QString captureBrandName();                     // the application name and " CAPTURE"
QString sourceDisplayName(const QString &kind); // the automatic title of a remote device input
// The brand of a plain call, or the display name of the remote device kind.
QString callBaseTitle(const InputCallSettings &settings);
// The base title, " - " and the trimmed guest name while connected to a named guest.
QString callTitle(const InputCallSettings &settings, const CallRuntime &runtime);
// "Idle" .. "Error" for 0..5, else empty.
QString callStateName(int state);

} // namespace call
} // namespace kelm
