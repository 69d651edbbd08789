// Hides the secret parts of stream and service addresses inside free text (log lines, errors).
// Pure text functions: any thread.
#pragma once

#include <QString>
#include <QStringList>

namespace kelm {

// Every address in the text keeps its scheme, host and path but loses its secrets to "****":
// the stream key of rtmp-family addresses (everything after the application segment),
// a password in the user part, and the values of secret query parameters
// (passphrase, streamid, password, key, token, ...). Other text is left as it is.
QString maskSecrets(const QString &text);

// The pieces maskSecrets would hide in the text, each as it is written there: lines that quote
// a secret without its address (a library's own messages) can be scrubbed with them.
QStringList secretsIn(const QString &text);

} // namespace kelm
