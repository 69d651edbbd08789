// One invocation of a named function, from any caller.
#pragma once

#include <QMetaType>
#include <QString>

namespace kelm {

// Who issued a call. The origin travels with every call a call causes.
enum CallOrigin : int {
    OriginUser = 0,       // the user interface or the engine itself
    OriginApi = 1,        // HTTP or TCP API, scripts, the load test
    OriginAutomation = 2, // triggers, play lists, media sources
};

struct FunctionCall
{
    QString function;      // any case, blanks allowed around it
    QString input;         // a number, a QUuid text or a title
    QString value;
    QString duration;      // milliseconds, as text
    QString selectedName;
    QString mix;           // empty or "0": the main production
    QString selectedIndex;
    int origin = OriginApi;
    QString channel;       // passed through from an API query
};

} // namespace kelm

Q_DECLARE_METATYPE(kelm::FunctionCall)
