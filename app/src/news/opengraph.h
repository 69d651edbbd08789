// The link-preview meta data of a news page (Open Graph and article properties), read from the
// page's head, and how it fills the blank fields of a quote card. Pure; any thread.
#pragma once

#include "core/quotesettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kelm::news {

struct OpenGraph
{
    QString siteName;
    QString title;
    QString image;
    QString publishedTime;
    QString author; // never a web address
    QString section;

    friend bool operator==(const OpenGraph &, const OpenGraph &) = default;
};

// The first 512 KiB of the page up to its "</head", decoded by the hint, else by the page's own
// meta charset, else as UTF-8; the first non-empty value of each property wins.
OpenGraph parseOpenGraph(const QByteArray &page, const QString &charsetHint);
// Numeric references and the six named entities of markup decoded, white space collapsed.
QString decodeHtmlText(const QString &text);
// Fills the card's blank outlet credit, headline, section, reporter, date and time; returns the
// keys filled ("outlet", "headline", "section", "reporter", "date", "time") in that order.
QStringList applyOpenGraph(const OpenGraph &og, QuoteContent &content);

} // namespace kelm::news
