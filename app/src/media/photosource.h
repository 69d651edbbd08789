// The source of a Photos input: shows the picture the record's "selected" index picks from its
// item list, and cross-fades from the old picture to the new one over the input's slide effect
// time ("Cut" shows it at once). Which picture is selected, and when, is the engine's business.
// GUI thread.
#pragma once

#include "sources/mediasource.h"
#include "sources/sourcetable.h"

#include <QImage>

namespace kelm::media {

class PhotosSource : public ExtraSource
{
    Q_OBJECT

public:
    PhotosSource(const InputItem &item, const MediaContext &context, QObject *parent);

    void applyItem(const InputItem &item) override;
    void frameTick(const InputItem &item) override;

    bool fading() const { return !m_previousPicture.isNull(); }

private:
    QString m_currentFile;
    QImage m_currentPicture;  // fitted to the output size
    QImage m_previousPicture; // being faded out; null when no fade runs
    int m_fadeMs = 500;
    qint64 m_fadeStartMs = 0; // engine clock
};

MediaSource *createPhotosSource(const InputItem &item, const SourceSetup &setup, QObject *parent);

} // namespace kelm::media
