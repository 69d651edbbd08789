// The programs that play sound now, for the picker of application sound: one entry per process
// tree, our own tree left out. Read from the sound server's playback streams; blocks the
// calling thread (the dialog's GUI thread) for at most about 2 s when the server is slow.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace kelm::platform {

struct AudioApplication
{
    quint32 processId = 0; // root process of the program's tree
    QString name;          // executable file name
    QString title;         // the name the program gives its sound; may be empty

    // The name without a final ".exe" (any case); "%1 - %2" with the title when there is one.
    QString label() const;
};

struct PulseSinkInput;
struct ProcessTable;

// Sorted by label, ignoring case.
QList<AudioApplication> audioApplications();
// The same from a list of playback streams and a process snapshot.
QList<AudioApplication> audioApplicationsOf(const QList<PulseSinkInput> &streams, const ProcessTable &table,
                                            quint32 ownProcessId);

} // namespace kelm::platform
