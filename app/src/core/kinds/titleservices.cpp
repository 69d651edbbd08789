#include "core/kinds/titleservices.h"

#include "core/inputitem.h"

namespace kelm::titles {
namespace {

Renderer &installed()
{
    static Renderer renderer;
    return renderer;
}

} // namespace

void installRenderer(Renderer renderer)
{
    installed() = std::move(renderer);
}

bool rendererInstalled()
{
    return bool(installed().findTemplate);
}

TemplatePtr findTemplate(const InputItem &title, QString *error)
{
    if (installed().findTemplate)
        return installed().findTemplate(title, error);
    if (error)
        *error = QStringLiteral("Title template not found: %1").arg(title.titleTemplate);
    return nullptr;
}

QImage renderTitle(const TitleTemplate &titleTemplate, const InputItem &title, QSize outputSize, qint64 clockMs,
                   const QDateTime &now, double frameRate)
{
    return installed().render ? installed().render(titleTemplate, title, outputSize, clockMs, now, frameRate) : QImage();
}

qint64 redrawPeriodMs(const TitleTemplate &titleTemplate, const InputItem &title)
{
    return installed().redrawPeriodMs ? installed().redrawPeriodMs(titleTemplate, title) : -1;
}

qint64 pictureRevision()
{
    return installed().pictureRevision ? installed().pictureRevision() : 0;
}

} // namespace kelm::titles
