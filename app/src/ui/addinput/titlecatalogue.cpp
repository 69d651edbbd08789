/*
 * Answers title-template queries through one process-wide set of callbacks, which
 * setTitleCatalogue swaps as a whole. Each query tests its own callback first, so a partly filled
 * catalogue is allowed: a missing callback falls back to an empty list, a plain file lookup or a
 * transparent picture. The family functions use no callbacks; they rest on one fixed key list
 * whose order also indexes the labels.
 */
#include "ui/addinput/titlecatalogue.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kelm::ui {
namespace {

TitleCatalogue &installedTitles()
{
    static TitleCatalogue catalogue;
    return catalogue;
}

} // namespace

TitleCatalogue setTitleCatalogue(TitleCatalogue catalogue)
{
    TitleCatalogue previous = std::move(installedTitles());
    installedTitles() = std::move(catalogue);
    return previous;
}

QList<TitleChoice> builtInTitles()
{
    return installedTitles().builtIns ? installedTitles().builtIns() : QList<TitleChoice>();
}

std::optional<TitleChoice> findTitle(const QString &text)
{
    if (installedTitles().find)
        return installedTitles().find(text);
    // Blank text names no file and yields nothing. The family stays empty, which titleFamilyOf
    // turns into "basic"; a file "news.v2.kelmtitle" gets "news.v2" as id and name.
    const QFileInfo file(text.trimmed());
    if (!file.isFile())
        return std::nullopt;
    return TitleChoice{file.completeBaseName(), file.completeBaseName(), QStringLiteral("title"), QString(),
                       file.absoluteFilePath()};
}

QImage titlePreview(const TitleChoice &choice, QSize size)
{
    if (installedTitles().preview)
        return installedTitles().preview(choice, size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

const QStringList &titleFamilyKeys()
{
    static const QStringList keys{"news", "talk", "event", "church", "sports", "live", "music", "basic"};
    return keys;
}

QString titleFamilyLabel(const QString &key)
{
    // Same order as titleFamilyKeys(): "talk" has index 1 and takes the second label, while an
    // unknown key gives -1 and takes entry 7.
    static const char *const labels[] = {
        QT_TRANSLATE_NOOP("TitleFamilies", "뉴스"),   QT_TRANSLATE_NOOP("TitleFamilies", "토크·예능"),
        QT_TRANSLATE_NOOP("TitleFamilies", "행사"),   QT_TRANSLATE_NOOP("TitleFamilies", "예배"),
        QT_TRANSLATE_NOOP("TitleFamilies", "스포츠"), QT_TRANSLATE_NOOP("TitleFamilies", "라이브·커머스"),
        QT_TRANSLATE_NOOP("TitleFamilies", "음악"),   QT_TRANSLATE_NOOP("TitleFamilies", "기본")};
    const qsizetype index = titleFamilyKeys().indexOf(key);
    return QCoreApplication::translate("TitleFamilies", labels[index < 0 ? 7 : index]);
}

QString titleFamilyOf(const TitleChoice &choice)
{
    return titleFamilyKeys().contains(choice.family) ? choice.family : QStringLiteral("basic");
}

} // namespace kelm::ui
