// One service of the AI catalogue by its id, for the tests' tables.
#pragma once

#include "core/aicatalogue.h"

#include <QtGlobal>

inline const kelm::ai::ServiceInfo &catalogueService(const char *id)
{
    for (const kelm::ai::ServiceInfo &s : kelm::ai::Catalogue::services()) {
        if (qstrcmp(s.id, id) == 0)
            return s;
    }
    qFatal("no service %s", id);
}
