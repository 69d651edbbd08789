// What the output dialogs share: storing the outputs configuration, selecting a stored text in
// a list, the elapsed-time format, and keeping only what a dialog changed. GUI thread.
#pragma once

#include "core/outputsconfig.h"

#include <QColor>
#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace kelm {
class Engine;
}

namespace kelm::ui {

// Red for a running output or a live stream, orange for a stream connecting or reconnecting.
inline const QColor &outputRunningColour()
{
    static const QColor colour(255, 45, 61);
    return colour;
}
inline const QColor &streamConnectingColour()
{
    static const QColor colour(224, 138, 26);
    return colour;
}
// A stream's colour by its state: red live (2), orange connecting or reconnecting (1, 3), else none.
QColor streamStateColour(int state);
// Connecting, live or reconnecting (states 1-3), read from the engine now.
bool streamActive(const Engine &engine, int slot);
bool anyStreamActive(const Engine &engine);

// The one rule before every stop of an output: refused while the operator lock is on (*refusal
// tells why), asked with a Yes/No box when "options/confirmRecording" is on, else granted.
bool confirmOutputStop(const Engine &engine, QWidget *parent, const QString &title, const QString &question,
                       QString *refusal);

// Writes "outputs/config" of the settings store, and nothing else; the secrets of the
// configuration go to the secret store. Failures are logged: the dialogs carry on.
void saveOutputsConfig(const OutputsConfig &config, const QStringList &unreadableSecrets = QStringList());

// The first item with exactly this text (case-sensitive); else an editable list shows it as its
// edit text and a fixed list keeps its current item.
void selectComboText(QComboBox *box, const QString &text);

// Elapsed milliseconds as hours:minutes:seconds, two digits at least each; negative counts as 0.
QString formatDuration(qint64 ms);

// Copies into target each member of the streaming block that differs between base and edited,
// so that changes others made to target since base was taken are kept.
void mergeStreamingChanges(OutputsConfig::Streaming &target, const OutputsConfig::Streaming &base,
                           const OutputsConfig::Streaming &edited);

} // namespace kelm::ui
