/*
 * Connects the title code to the UI: it sets the default font families, installs the title and
 * comment renderers, and hands the UI a catalogue of three functions over the known templates.
 * These turn each TitleTemplate into a TitleChoice or a thumbnail, so no template object passes
 * through the catalogue.
 */
#include "app/titlesinstall.h"

#include "titles/commentrender.h"
#include "titles/titlecatalogue.h"
#include "titles/titlerenderer.h"
#include "titles/titletext.h"
#include "ui/addinput/titlecatalogue.h"
#include "ui/theme/fonts.h"
#include "ui/titleeditor/titleeditor.h"

namespace kelm {
namespace {

ui::TitleChoice choiceOf(const TitleTemplate &t)
{
    return ui::TitleChoice{t.id, t.name, t.category, t.family, t.sourcePath};
}

} // namespace

void installTitles()
{
    titles::setDefaultFontFamilies(ui::uiFontFamilies());
    titles::installRenderer(titles::rendererServices());
    comments::installCommentRenderer(comments::commentRendererServices());
    ui::TitleCatalogue catalogue;
    // The three lambdas capture nothing, so they stay valid after this function has returned.
    catalogue.builtIns = [] {
        QList<ui::TitleChoice> choices;
        for (const TitleTemplate &t : titles::builtInTemplates())
            choices.append(choiceOf(t));
        return choices;
    };
    catalogue.find = [](const QString &text) -> std::optional<ui::TitleChoice> {
        const std::shared_ptr<const TitleTemplate> found = titles::findTemplate(text, nullptr);
        if (!found)
            return std::nullopt;
        return choiceOf(*found);
    };
    catalogue.preview = [](const ui::TitleChoice &choice, QSize size) {
        // A choice with a source path is looked up by that path, one without by its id.
        const std::shared_ptr<const TitleTemplate> found =
            titles::findTemplate(choice.sourcePath.isEmpty() ? choice.id : choice.sourcePath, nullptr);
        if (!found) {
            // A new QImage has undefined pixels, so the fill is what makes it transparent.
            QImage empty(size, QImage::Format_ARGB32_Premultiplied);
            empty.fill(Qt::transparent);
            return empty;
        }
        return titles::renderThumbnail(*found, size);
    };
    ui::setTitleCatalogue(std::move(catalogue));
    ui::installTitleEditor();
}

} // namespace kelm
