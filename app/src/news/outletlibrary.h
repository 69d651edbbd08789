// The news outlets whose names and logos appear on quote cards: the outlet JSON object (one form
// for the library file, the production and function values), its validation, the logo encoding,
// the lookup by id or name, and the operator's library in the news data folder ("outlets.json"
// and one logo per outlet under "outlets/"). GUI thread for the library; the rest is pure.
#pragma once

#include "core/outletentry.h"
#include "news/librarypictures.h"
#include "news/peoplelibrary.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace kelm::news {

// "o_" and 8 lower-case hex digits of a random number.
QString newOutletId();
QString validateOutlet(const OutletEntry &outlet);
// The object's keys over base into outlet; false with *error and outlet untouched on an unknown
// "shape", a bad "logoData" or an unreadable or refused "logoFile". Does not validate. "shape"
// reads "circle", "plain" or "none", and the numbers 0 and 1 older files hold.
bool readOutlet(const QJsonObject &object, OutletEntry &outlet, const OutletEntry &base, QString *error = nullptr,
                PictureFiles files = PictureFiles::Refuse);
// "shape" as "circle" or "plain"; inlineData writes the logo as "logoData".
QJsonObject writeOutlet(const OutletEntry &outlet, bool inlineData);
// Fitted within 256 x 256, 32-bit ARGB, PNG; empty for a null picture.
QByteArray encodeOutletLogo(const QImage &picture);
// A PNG of at most 256 px a side as it is, any other picture re-encoded; empty when no picture.
QByteArray normaliseOutletLogo(const QByteArray &bytes);
QByteArray loadOutletLogo(const QString &path);
// The outlet whose id is the trimmed key, else whose name or short name equals it without case
// and blanks; null when none.
const OutletEntry *lookupOutlet(const QList<OutletEntry> &outlets, const QString &key);

// A production's outlets: each read over a default outlet, kept when valid and its id is new, at
// most kMaxNewsOutlets (the rest logged).
QList<OutletEntry> readOutletList(const QJsonArray &array);
inline constexpr int kMaxNewsOutlets = 500;

// "outlets.json" with one logo per outlet under "outlets/", always named ".png".
class OutletLibrary : public NewsLibrary<OutletEntry>
{
public:
    explicit OutletLibrary(const QString &folder);
    const QList<OutletEntry> &outlets() const { return entries(); }
};

// The process-wide library over newsDataDir, loaded on first use (load errors ignored).
OutletLibrary &outletLibrary();

} // namespace kelm::news
