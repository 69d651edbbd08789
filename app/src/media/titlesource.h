// The source of a title input: on every render tick it decides whether the title must be drawn
// again (its content, the pictures it uses or its time-dependent text changed, or it asks to be
// drawn every frame) and, if so, draws it with the title renderer into the media cache. A title
// paused with PauseRender keeps its last picture. GUI thread.
#pragma once

#include "core/titlefield.h"
#include "sources/mediasource.h"
#include "sources/sourcetable.h"

#include <QList>

namespace kelm::media {

class TitleSource : public ExtraSource
{
    Q_OBJECT

public:
    TitleSource(const InputItem &item, const MediaContext &context, double frameRate, QObject *parent);

    void frameTick(const InputItem &item) override;

    int drawings() const { return m_drawings; }

private:
    // What the title shows besides time: its fields and the animation run it is in.
    struct Content
    {
        QList<TitleField> fields;
        int animation = 0;
        quint64 animationRun = 0;
        friend bool operator==(const Content &, const Content &) = default;
    };
    static Content contentOf(const InputItem &item);

    double m_frameRate;
    Content m_lastContent;
    qint64 m_lastImageRevision = 0;
    qint64 m_lastPeriod = -1; // the time slot last drawn
    bool m_rendered = false;
    bool m_errorShown = false; // the template error is shown once
    int m_drawings = 0;
};

MediaSource *createTitleSource(const InputItem &item, const SourceSetup &setup, QObject *parent);

} // namespace kelm::media
