/*
 * Passes title work on to a set of functions installed at run time, so that callers here need not
 * know the renderer. Each call checks its own function and returns a neutral result, such as a
 * null image or an empty list, when that one is not set. installRenderer replaces the whole set at
 * once.
 */
#include "core/kinds/titleservices.h"

#include "core/inputitem.h"

#include <algorithm>

namespace kelm::titles {
namespace {

// A local static is built on first use, so a call made during start-up finds an empty set and not
// an unbuilt object.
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
    // findTemplate stands for the whole set here; the other functions may still be unset.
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

QList<TitleField> defaultFields(const TitleTemplate &titleTemplate)
{
    return installed().defaultFields ? installed().defaultFields(titleTemplate) : QList<TitleField>();
}

int animationLengthMs(const TitleTemplate &titleTemplate, int kind)
{
    return installed().animationLengthMs ? installed().animationLengthMs(titleTemplate, kind) : 0;
}

bool hasTicker(const TitleTemplate &titleTemplate)
{
    return installed().hasTicker && installed().hasTicker(titleTemplate);
}

QList<QPair<QString, QString>> guestFields(const TitleTemplate &titleTemplate)
{
    // Without a renderer this list is empty, and so is the result.
    const QList<TitleField> fields = defaultFields(titleTemplate);
    const auto has = [&fields](const QString &name) {
        return std::any_of(fields.cbegin(), fields.cend(), [&name](const TitleField &f) {
            return f.kind == TitleFieldText && f.name.compare(name, Qt::CaseInsensitive) == 0;
        });
    };
    QList<QPair<QString, QString>> pairs;
    // A template without a name text has no guest fields at all, even if it has the other two.
    if (!has(QStringLiteral("Name.Text")))
        return pairs;
    pairs.append({QStringLiteral("Name.Text"), QStringLiteral("name")});
    const bool affiliation = has(QStringLiteral("Affiliation.Text"));
    if (affiliation)
        pairs.append({QStringLiteral("Affiliation.Text"), QStringLiteral("affiliation")});
    // The title text changes meaning with its company: Name and Title give "name" and "role",
    // while Name, Affiliation and Title give "name", "affiliation" and "title".
    if (has(QStringLiteral("Title.Text")))
        pairs.append({QStringLiteral("Title.Text"), affiliation ? QStringLiteral("title") : QStringLiteral("role")});
    return pairs;
}

} // namespace kelm::titles
