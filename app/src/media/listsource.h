// The source of a VideoList input: plays the entry the record's "selected" index picks. A video
// or sound entry plays through an inner file source under the list input's key (its pictures,
// sound and position reports belong to the list input); a picture entry is shown as a still.
// Which entry is selected, auto-next and looping of the list are the engine's business: the
// inner player never loops by itself. GUI thread.
#pragma once

#include "sources/mediasource.h"
#include "sources/sourcetable.h"

namespace kelm::media {

class FileSource;

class ListSource : public ExtraSource
{
    Q_OBJECT

public:
    ListSource(const InputItem &item, const MediaContext &context, QObject *parent);
    ~ListSource() override;

    void applyItem(const InputItem &item) override;
    // Forwarded to the inner file source; ignored for a still or nothing.
    void seek(qint64 positionMs) override;

    FileSource *inner() const { return m_inner; }
    const QString &currentFile() const { return m_currentFile; }

private:
    FileSource *m_inner = nullptr; // a child, deleted explicitly
    QString m_currentFile;
    bool m_applied = false; // the first record always shows its entry, even an empty one
};

MediaSource *createListSource(const InputItem &item, const SourceSetup &setup, QObject *parent);

} // namespace kelm::media
