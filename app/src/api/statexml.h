// The pieces of the XML state document, each returning the text the builder appends ("" when a
// piece does not apply). Pure readers of the engine; GUI thread, like the engine.
#pragma once

#include "core/xmlescape.h"

#include <QDateTime>
#include <QRectF>
#include <QString>
#include <QUuid>
#include <functional>

namespace kelm {

class Engine;
struct InputItem;
struct YouTubeInputSettings;
struct InputPosition;
struct ColourCorrection;
struct OutputRoute;

// The join code of a hosted call; expiresMs is milliseconds since the epoch, 0 for none.
struct CallJoinCode
{
    QString code;
    qint64 expiresMs = 0;
};

// Who reads the document. Join codes let anyone into a call, so they are written only for a
// reader who proved the API password; every other reader sees an empty code.
struct StateXmlReader
{
    bool loggedIn = false;
    std::function<CallJoinCode(const QUuid &input)> joinCode; // empty: no call service
};

// Production elements.
QString outputXml(const Engine &engine, const QString &type, int number, const OutputRoute &route);
QString outputsXml(const Engine &engine);
QString overlaysXml(const Engine &engine);
QString mixesXml(const Engine &engine);
QString recordingXml(const Engine &engine);
QString streamingXml(const Engine &engine);
QString busesXml(const Engine &engine);
QString audioXml(const Engine &engine);
QString dynamicXml(const Engine &engine);

// Input element parts.
QString stateDisplayTitle(const InputItem &input);
QString audioBusList(const Engine &engine, const InputItem &input);
QString aiAudioAttributes(const InputItem &input);
QString inputKindAttributes(const InputItem &input);
QString titleFieldsAndListXml(const InputItem &input);

// Picture of an input: layers, position, crop and colour correction.
bool cropActive(const InputPosition &position);
QString positionXml(const InputPosition &position, const QRectF *pixelRect = nullptr);
QString cropXml(const InputPosition &position);
void colourVectorAttributes(QString &out, const char *name, const double (&rgby)[4], double neutral);
QString colourCorrectionXml(const ColourCorrection &cc);
QString inputPictureXml(const Engine &engine, const InputItem &input);

// %g with 7 significant digits of the value as given (double) or in single precision.
QString gText7(double value);
QString gText7Single(double value);

} // namespace kelm
