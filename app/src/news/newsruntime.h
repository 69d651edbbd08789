// The engine's news companion as far as the news layers read it: the revision that every news
// change advances, the program-side news bar layout and the production's news date.
#pragma once

#include "news/newsbarlayout.h"

#include <QDate>
#include <QtGlobal>

namespace kelm::news {

class Runtime
{
public:
    quint64 revision = 1;
    NewsBarLayout programLayout;
    QDate newsDate; // invalid: the news date is today

    void touch() { ++revision; }
};

} // namespace kelm::news
