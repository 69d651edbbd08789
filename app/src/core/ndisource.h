// How an NDI input names its source: a source name "MACHINE (Source)" or an address
// host:port. Any thread.
#pragma once

#include <QString>

namespace kelm {

struct InputStreamSettings;

// host:port with a host of letters, digits, "." and "-" and a port 1-65535; *normalised gets
// the port as a plain number (0080 becomes 80).
bool parseNdiAddress(const QString &text, QString *normalised = nullptr);
// A source name sets ndiSource and clears ndiUrl, an address the other way round; false
// (nothing changed) for any other text.
bool setNdiSource(InputStreamSettings &settings, const QString &text);
// ndiSource when set, else ndiUrl.
QString ndiSourceLabel(const InputStreamSettings &settings);

} // namespace kelm
