// The process-wide NDI back end and the options of NDI source discovery. GUI thread.
#pragma once

#include <QString>
#include <memory>

namespace kelm::ndi {

// What the rest of the program asks of NDI. The null back end answers that NDI is not there.
class Backend
{
public:
    virtual ~Backend() = default;
    virtual bool available() const = 0;
    virtual QString name() const = 0;
    // Why NDI cannot be used; empty when available.
    virtual QString unavailableReason() const = 0;
};

// Installs the run-time back end when the NDI run-time library loads, else the null back end,
// and logs which one. Returns the installed back end.
const Backend &installBackend();
// The installed back end; the null back end before installBackend.
const Backend &backend();

// The process-wide discovery of NDI sources on the network.
class Discovery
{
public:
    static Discovery &instance();

    // extraIps: "ndi/extraIps" (addresses outside mDNS reach); groups: "ndi/groups".
    void setOptions(bool enabled, const QString &extraIps, const QString &groups);
    bool enabled() const { return m_enabled; }
    QString extraIps() const { return m_extraIps; }
    QString groups() const { return m_groups; }

private:
    Discovery() = default;
    bool m_enabled = false;
    QString m_extraIps;
    QString m_groups;
};

} // namespace kelm::ndi
