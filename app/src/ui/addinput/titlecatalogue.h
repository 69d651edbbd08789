// What the title form reads of the title templates: the built-in ones, a template found by name
// or file, and its preview picture. The title area installs the real catalogue at start; until
// then there are no built-in templates and only an existing file counts as a template. GUI thread.
#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kelm::ui {

struct TitleChoice
{
    QString id;
    QString name;       // the id when the template gives none
    QString category;   // "title" when the template gives none
    QString family;
    QString sourcePath; // absolute; empty for a built-in template
};

struct TitleCatalogue
{
    std::function<QList<TitleChoice>()> builtIns;
    // The template of a built-in id (ignoring case) or a file path; nothing when it cannot be used.
    std::function<std::optional<TitleChoice>(const QString &)> find;
    // Transparent premultiplied ARGB picture of the template with its default contents.
    std::function<QImage(const TitleChoice &, QSize)> preview;
};

// Returns the previous catalogue.
TitleCatalogue setTitleCatalogue(TitleCatalogue catalogue);
QList<TitleChoice> builtInTitles();
std::optional<TitleChoice> findTitle(const QString &text);
QImage titlePreview(const TitleChoice &choice, QSize size);

// "news", "talk", "event", "church", "sports", "live", "music", "basic".
const QStringList &titleFamilyKeys();
// Translated in "TitleFamilies"; the label of "basic" for any other key.
QString titleFamilyLabel(const QString &key);
// The template's family when it is one of the keys, else "basic".
QString titleFamilyOf(const TitleChoice &choice);

} // namespace kelm::ui
