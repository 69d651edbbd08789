/*
 * Converts single values between their C++ types and the text that preset XML attributes hold. The
 * readers look an attribute up through findAttribute and hand back the caller's fallback when it
 * is absent; what a present but unusable text gives differs from type to type. The writers format
 * the value and pass it to the stream writer, so they must be called after the start of an element
 * and before its content. Free text goes through xmlSafeText on the way out. Nothing is kept
 * between calls.
 */
#include "core/presetvalues.h"

#include <QDir>
#include <algorithm>
#include <QtNumeric>

namespace kelm {

QString trueFalseText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString uuidText(const QUuid &key)
{
    return key.isNull() ? QString() : key.toString(QUuid::WithoutBraces);
}

namespace preset {
namespace {

// The ranges leave out most control characters, the surrogates D800 to DFFF, and FFFE and FFFF.
// xmlSafeText passes single UTF-16 units and steps over surrogate pairs itself.
bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
           || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

QString numberText(double value)
{
    return QString::number(value, 'g', 12);
}

// Works in two passes: a text with nothing to drop, the common case, is returned as it is, and a
// copy is built only when a character has to go. "A", U+0001, "B" becomes "AB".
QString xmlSafeText(const QString &text)
{
    const auto clean = [](const QString &s) {
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar c = s.at(i);
            // A high and a low surrogate together form one character above U+FFFF, which XML
            // allows, so both units are stepped over. A surrogate without its partner fails the
            // next test.
            if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
                ++i;
                continue;
            }
            if (c.isSurrogate() || !isXmlChar(c.unicode()))
                return false;
        }
        return true;
    };
    if (clean(text))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Must use the same pair rule as the check above, or characters outside the basic plane
        // would be lost from texts that need cleaning.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (!c.isSurrogate() && isXmlChar(c.unicode())) {
            out += c;
        }
    }
    return out;
}

// The pointer refers into the given list, so it holds only while that list lives unchanged. The
// name is compared with case and with its namespace prefix, if it has one.
const QXmlStreamAttribute *findAttribute(const QXmlStreamAttributes &attributes, const char *name)
{
    const QLatin1String wanted(name);
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.qualifiedName() == wanted)
            return &attribute;
    }
    return nullptr;
}

// "true" and "TRUE" count as true as well. Any other text that is not empty, such as "1", reads as
// false and does not bring the fallback.
bool readBoolAttribute(const QXmlStreamAttributes &attributes, const char *name, bool fallback)
{
    const QXmlStreamAttribute *found = findAttribute(attributes, name);
    if (!found || found->value().isEmpty())
        return fallback;
    return found->value().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

int readIntAttribute(const QXmlStreamAttributes &attributes, const char *name, int fallback)
{
    const QXmlStreamAttribute *found = findAttribute(attributes, name);
    if (!found)
        return fallback;
    bool ok = false;
    // Base 10 is fixed, so "0x10" is refused. A number beyond the int range also clears ok and
    // gives the fallback instead of a cut-off value.
    const int value = found->value().toInt(&ok, 10);
    return ok ? value : fallback;
}

// The fallback is clamped too: an absent attribute with fallback 0 and the range 1 to 16 gives 1.
// low must not exceed high, which std::clamp requires.
int readClampedIntAttribute(const QXmlStreamAttributes &attributes, const char *name, int fallback,
                            int low, int high)
{
    return std::clamp(readIntAttribute(attributes, name, fallback), low, high);
}

qint64 readInt64Attribute(const QXmlStreamAttributes &attributes, const char *name, qint64 fallback)
{
    const QXmlStreamAttribute *found = findAttribute(attributes, name);
    if (!found)
        return fallback;
    bool ok = false;
    const qint64 value = found->value().toLongLong(&ok, 10);
    return ok ? value : fallback;
}

double readDoubleAttribute(const QXmlStreamAttributes &attributes, const char *name, double fallback)
{
    const QXmlStreamAttribute *found = findAttribute(attributes, name);
    if (!found)
        return fallback;
    bool ok = false;
    const double value = found->value().trimmed().toDouble(&ok);
    return ok && qIsFinite(value) ? value : fallback;
}

QString readStringAttribute(const QXmlStreamAttributes &attributes, const char *name,
                            const QString &fallback)
{
    const QXmlStreamAttribute *found = findAttribute(attributes, name);
    return found ? found->value().toString() : fallback;
}

// The text may come without braces, as uuidText writes it. The fallback stands in for an absent
// attribute only.
QUuid readKeyAttribute(const QXmlStreamAttributes &attributes, const char *name, const QUuid &fallback)
{
    const QXmlStreamAttribute *found = findAttribute(attributes, name);
    return found ? QUuid::fromString(found->value()) : fallback;
}

QColor readColourAttribute(const QXmlStreamAttributes &attributes, const char *name,
                           const QColor &fallback)
{
    const QXmlStreamAttribute *found = findAttribute(attributes, name);
    if (!found)
        return fallback;
    // Takes both forms writeColourAttribute produces, #RRGGBB and #AARRGGBB. An invalid result is
    // not replaced by the fallback, so a caller that needs a colour has to test isValid().
    return QColor::fromString(found->value());
}

QSize readSizeAttribute(const QXmlStreamAttributes &attributes, const char *name, const QSize &current)
{
    const QXmlStreamAttribute *found = findAttribute(attributes, name);
    if (!found)
        return current;
    // The separator is a small "x": "1280X720" is a single part and leaves the size as it was. A
    // part that is no number counts as 0.
    const QList<QStringView> parts = found->value().split(QLatin1Char('x'));
    if (parts.size() != 2)
        return current;
    return QSize(parts.at(0).toInt(), parts.at(1).toInt());
}

QString readPathAttribute(const QXmlStreamAttributes &attributes, const char *name,
                          const QString &fallback)
{
    const QXmlStreamAttribute *found = findAttribute(attributes, name);
    if (!found)
        return fallback;
    QString path = found->value().toString();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

void writeBoolAttribute(QXmlStreamWriter &xml, const char *name, bool value)
{
    xml.writeAttribute(QLatin1String(name), trueFalseText(value));
}

void writeIntAttribute(QXmlStreamWriter &xml, const char *name, qint64 value)
{
    xml.writeAttribute(QLatin1String(name), QString::number(value));
}

void writeDoubleAttribute(QXmlStreamWriter &xml, const char *name, double value)
{
    xml.writeAttribute(QLatin1String(name), numberText(value));
}

// Values that can hold arbitrary characters come through here, paths included. The other writers
// produce only digits, signs and plain letters, which need no cleaning.
void writeStringAttribute(QXmlStreamWriter &xml, const char *name, const QString &value)
{
    xml.writeAttribute(QLatin1String(name), xmlSafeText(value));
}

void writeKeyAttribute(QXmlStreamWriter &xml, const char *name, const QUuid &value)
{
    xml.writeAttribute(QLatin1String(name), uuidText(value));
}

// Without alpha the transparency is not stored, and the colour reads back opaque.
void writeColourAttribute(QXmlStreamWriter &xml, const char *name, const QColor &value, bool withAlpha)
{
    xml.writeAttribute(QLatin1String(name), value.name(withAlpha ? QColor::HexArgb : QColor::HexRgb));
}

void writePathAttribute(QXmlStreamWriter &xml, const char *name, const QString &value)
{
    writeStringAttribute(xml, name, QDir::toNativeSeparators(value));
}

// Cleaning is needed here as well, since CDATA spares the escaping of markup but still may not
// hold characters that XML forbids.
void writeCdataElement(QXmlStreamWriter &xml, const char *name, const QString &text)
{
    xml.writeStartElement(QLatin1String(name));
    xml.writeCDATA(xmlSafeText(text)); // splits a "]]>" inside over two sections
    xml.writeEndElement();
}

} // namespace preset
} // namespace kelm
