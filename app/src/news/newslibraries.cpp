/*
 * Copies a production's new people and outlets into the operator's libraries.
 */
#include "news/newslibraries.h"

#include "news/newslog.h"
#include "news/outletlibrary.h"
#include "news/peoplelibrary.h"

namespace kelm::news {

// Each library is merged and saved on its own, so a failed people save does not hold back the
// outlets. The count includes entries whose save failed.
int keepInLibraries(const NewsGraphicsConfig &config, PeopleLibrary &people, OutletLibrary &outlets)
{
    QString error;
    const int newPeople = people.mergeMissing(config.people);
    if (newPeople > 0 && !people.save(&error))
        qCWarning(lcNews, "The people library cannot be saved in %s: %s", qPrintable(people.folder()), qPrintable(error));
    const int newOutlets = outlets.mergeMissing(config.outlets);
    if (newOutlets > 0 && !outlets.save(&error))
        qCWarning(lcNews, "The outlet library cannot be saved in %s: %s", qPrintable(outlets.folder()), qPrintable(error));
    return newPeople + newOutlets;
}

} // namespace kelm::news
