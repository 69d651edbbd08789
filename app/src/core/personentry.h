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

    // The second name-tag line: the display template filled in, else affiliation and title.
    QString displayText() const;
};

} // namespace kelm::news
