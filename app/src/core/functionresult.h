// The answer of every named function, and the three ways to make one.
#pragma once

#include <QMetaType>
#include <QString>

namespace kelm {

struct FunctionResult
{
    bool ok = true;
    bool queued = false; // accepted, runs once the transition in progress has ended
    QString message;     // English, never translated
};

FunctionResult functionFailed(const QString &message);
FunctionResult functionSucceeded(const QString &message = QString());
FunctionResult queuedFunctionResult();
QString defaultSuccessMessage();

} // namespace kelm

Q_DECLARE_METATYPE(kelm::FunctionResult)
