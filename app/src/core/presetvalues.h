// The value forms of preset files (bool, int, double, text, key, colour, size, path): the
// attribute readers every element shares and the matching writers. Any thread.
#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QUuid>
#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

namespace kelm {

QString trueFalseText(bool value); // "True" or "False"
QString uuidText(const QUuid &key); // without braces; empty for the null key

namespace preset {

QString numberText(double value); // shortest form, at most 12 significant digits
// Drops the characters XML 1.0 cannot carry, so every written document reads back.
QString xmlSafeText(const QString &text);

// The attribute of that exact name, or null when the element has none.
const QXmlStreamAttribute *findAttribute(const QXmlStreamAttributes &attributes, const char *name);

// Absent gives the default; so does an empty or unreadable text for bool and numbers.
bool readBoolAttribute(const QXmlStreamAttributes &attributes, const char *name, bool fallback);
int readIntAttribute(const QXmlStreamAttributes &attributes, const char *name, int fallback);
qint64 readInt64Attribute(const QXmlStreamAttributes &attributes, const char *name, qint64 fallback);
double readDoubleAttribute(const QXmlStreamAttributes &attributes, const char *name, double fallback);
// As readIntAttribute, then clamped into low..high.
int readClampedIntAttribute(const QXmlStreamAttributes &attributes, const char *name, int fallback,
                            int low, int high);
// Absent gives the default; a present text is taken as it stands, an empty one included.
QString readStringAttribute(const QXmlStreamAttributes &attributes, const char *name,
                            const QString &fallback);
// Present but empty or malformed: the null key.
QUuid readKeyAttribute(const QXmlStreamAttributes &attributes, const char *name, const QUuid &fallback);
// Present but empty or unparsable: an invalid colour.
QColor readColourAttribute(const QXmlStreamAttributes &attributes, const char *name,
                           const QColor &fallback);
// "1280x720"; absent, or not exactly two parts: `current` unchanged.
QSize readSizeAttribute(const QXmlStreamAttributes &attributes, const char *name, const QSize &current);
// Windows files carry backslashes, which name no folder here: both separators read as "/".
QString readPathAttribute(const QXmlStreamAttributes &attributes, const char *name,
                          const QString &fallback);

void writeBoolAttribute(QXmlStreamWriter &xml, const char *name, bool value);
void writeIntAttribute(QXmlStreamWriter &xml, const char *name, qint64 value);
void writeDoubleAttribute(QXmlStreamWriter &xml, const char *name, double value);
void writeStringAttribute(QXmlStreamWriter &xml, const char *name, const QString &value);
void writeKeyAttribute(QXmlStreamWriter &xml, const char *name, const QUuid &value);
void writeColourAttribute(QXmlStreamWriter &xml, const char *name, const QColor &value, bool withAlpha);
void writePathAttribute(QXmlStreamWriter &xml, const char *name, const QString &value);
// An element holding the text as CDATA (a "]]>" inside is split over two sections).
void writeCdataElement(QXmlStreamWriter &xml, const char *name, const QString &text);

} // namespace preset
} // namespace kelm
