#include "media/virtualsetsource.h"

#include "core/inputitem.h"
#include "news/virtualsets.h"
#include "sources/mediasource.h"

#include <QCoreApplication>

namespace kelm::media {
namespace {

// A change of set or layers changes the input's identity, and the manager makes a new source.
class VirtualSetSource final : public ExtraSource
{
public:
    VirtualSetSource(const InputItem &item, const MediaContext &context, QObject *parent)
        : ExtraSource(item, context, parent)
    {
        const VirtualSet *set = findVirtualSet(item.media.set);
        if (!set) {
            setStatusText(QCoreApplication::translate("VirtualSets", "가상 세트를 찾을 수 없습니다: %1")
                              .arg(item.media.set.trimmed()));
            return;
        }
        publishImage(renderVirtualSet(*set, context.outputSize, item.media.hidden));
    }
};

} // namespace

MediaSource *createVirtualSetSource(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    return new VirtualSetSource(item, setup.context, parent);
}

} // namespace kelm::media
