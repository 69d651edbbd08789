// The row-based quote cards: the template of a quote's content, its item rows and how a row
// line, a verdict word and a post picture are read. Any thread.
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace kelm::news {

// The nineteen card templates in catalogue order; comments, chat, number, bars, timeline and
// notice carry rows.
enum class QuoteTemplate : int {
    Speech = 0, Speech2, Article, Sns, Tablet, Phone, Headline, Portrait, Document, Post, PhotoPost,
    Comments, Chat, Number, Bars, Timeline, FactCheck, Versus, Notice
};
inline constexpr int quoteTemplateCount = 19;

struct QuoteRow
{
    QString label;
    QString value;
    QString unit;
    QString text;
    QString note;
    int side = 0; // 0 left, 1 right

    // "label", "value", "unit", "text" or "note"; null for any other key.
    QString *fieldByKey(const QString &key);

    friend bool operator==(const QuoteRow &, const QuoteRow &) = default;
};

// The row keys of the template in typed order (the row table's columns); empty for templates
// without rows.
QStringList quoteRowKeys(QuoteTemplate quoteTemplate);
// The "|"-separated parts of the line, trimmed, stored into the template's row keys in order over
// a copy of `base`; an empty part clears its field, keys beyond the parts keep the base's values.
QuoteRow parseQuoteRow(QuoteTemplate quoteTemplate, const QString &line, const QuoteRow &base);
// "side": 1 for "1", "r", "right", "me", "나" or "오른쪽" in any case, else 0.
int parseQuoteSide(const QString &text);
// A row's number as typed: ",", "%" and blanks removed, read in the C locale, finite only.
bool parseRowNumber(const QString &text, double &value);
// Whether the row counts as filled for the template; unit, note and side never do.
bool rowHasContent(QuoteTemplate quoteTemplate, const QuoteRow &row);
// Whether the bytes hold a picture the reader can decode within its allocation limit; reads the
// header only, so a check costs no decoding.
bool isPictureData(const QByteArray &bytes);
// An inline picture of a JSON document: base64 of at most 16 MiB of bytes that decode as a
// picture, or empty. False with "<key> is larger than 16 MiB." or "<key> is not a picture.".
bool readInlinePicture(const QJsonValue &value, const char *key, QByteArray &picture, QString *error);
// JPEG of quality 88 over white, at most 1600 pixels on the longer side; empty when the bytes
// are no picture.
QByteArray compressQuotePhoto(const QByteArray &bytes);
// The picture file compressed as compressQuotePhoto does. Only a regular file of at most 64 MiB
// is opened (never a device or a pipe, which could block); empty on any failure.
QByteArray readQuotePhotoFile(const QString &path);

} // namespace kelm::news
