// One person of the news graphics: name-tag lines, portrait and SNS identity.
#pragma once

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace kelm::news {

struct PersonEntry
{
    QString id;                 // "^[A-Za-z0-9_.-]{1,40}$"
    QString name;
    QString affiliation;
    QString title;
    QString display = QStringLiteral("{affiliation}{title}"); // second name-tag line
    QString shortDisplay;
    QByteArray photo;           // PNG or JPEG bytes
    QPointF focus = QPointF(0.5, 0.36); // fractions of the photo's width and height
    QStringList vocab;
    QString sns;
    QString snsPlatform;
    QString snsAccount;
    QString snsHandle;
    bool snsVerified = false;
    QString snsPosted;

    // The second name-tag line: a template with braces filled in and simplified; an empty one
    // is affiliation and title joined; any other text as it is.
    QString displayText() const;
    // shortDisplay when set, else displayText.
    QString shortText() const;

    // Every field; the focus points with Qt's fuzzy comparison.
    friend bool operator==(const PersonEntry &a, const PersonEntry &b);
};

// The affiliation and the title without a separator, their shared character once when the title
// begins with the affiliation's last character ("ab" and "bc" give "abc").
QString joinAffiliationTitle(const QString &affiliation, const QString &title);

} // namespace kelm::news
