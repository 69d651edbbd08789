// The part length of MP4 recordings set through the environment for one scope. Test thread.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace recordertest {

// Sets KELM_RECORD_SPLIT_SECONDS for one scope and puts the old value back.
class SplitSeconds
{
public:
    explicit SplitSeconds(const QByteArray &value)
        : m_had(qEnvironmentVariableIsSet("KELM_RECORD_SPLIT_SECONDS"))
        , m_old(qgetenv("KELM_RECORD_SPLIT_SECONDS"))
    {
        if (value.isNull())
            qunsetenv("KELM_RECORD_SPLIT_SECONDS");
        else
            qputenv("KELM_RECORD_SPLIT_SECONDS", value);
    }
    ~SplitSeconds()
    {
        if (m_had)
            qputenv("KELM_RECORD_SPLIT_SECONDS", m_old);
        else
            qunsetenv("KELM_RECORD_SPLIT_SECONDS");
    }

private:
    bool m_had;
    QByteArray m_old;
};

} // namespace recordertest
