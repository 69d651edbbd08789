// The readers of the further AddInput kinds, each filling a new input from the rest of its
// description or setting error. Registered by the engine as its own kinds. GUI thread.
#pragma once

#include <QString>

namespace kelm {

class Engine;
class InputKindRegistry;
struct InputItem;

namespace addinput {

using Reader = void (*)(const Engine &engine, const QString &rest, InputItem &item, QString &error);

void readColourBars(const Engine &, const QString &rest, InputItem &item, QString &error);
void readList(const Engine &, const QString &rest, InputItem &item, QString &error);
void readPhotos(const Engine &, const QString &rest, InputItem &item, QString &error);
void readImageSequence(const Engine &, const QString &rest, InputItem &item, QString &error);
void readDesktopCapture(const Engine &, const QString &rest, InputItem &item, QString &error);
void readVideoDelay(const Engine &, const QString &rest, InputItem &item, QString &error);
void readPowerPoint(const Engine &, const QString &rest, InputItem &item, QString &error);
void readOmt(const Engine &engine, const QString &rest, InputItem &item, QString &error);
void readStream(const Engine &, const QString &rest, InputItem &item, QString &error);
void readBrowser(const Engine &, const QString &rest, InputItem &item, QString &error);
void readGraphic(const Engine &, const QString &rest, InputItem &item, QString &error);
void readNdi(const Engine &, const QString &rest, InputItem &item, QString &error);

// Registers the kinds above with the engine's input kinds.
void registerFurtherKinds(const Engine &engine, InputKindRegistry &kinds);

// A dotted quad of 0-255, or hexadecimal digits with at least two colons.
bool isIpAddressText(const QString &text);

} // namespace addinput
} // namespace kelm
