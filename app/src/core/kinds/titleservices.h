// What the title sources take from the title renderer: the template of a title input, its
// drawing, how often its time-dependent text changes, and the revision of the remote pictures
// titles use. The title area installs its renderer here at start; until one is installed no
// template is found. GUI thread.
#pragma once

#include "core/titlefield.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

namespace kelm {

struct InputItem;
struct TitleTemplate; // defined by the title area; shared read-only

namespace titles {

using TemplatePtr = std::shared_ptr<const TitleTemplate>;

struct Renderer
{
    // (title input, error out) -> template, or null with "Title template not found: %1" or
    // "Title template cannot be opened: %1"; null with an empty error while its file is being read.
    std::function<TemplatePtr(const InputItem &, QString *)> findTemplate;
    // (template, title input, output size, engine clock ms, local now, frames per second)
    std::function<QImage(const TitleTemplate &, const InputItem &, QSize, qint64, const QDateTime &, double)> render;
    // 0: draw every frame; > 0: the time-dependent text changes every that many ms; < 0: never.
    std::function<qint64(const TitleTemplate &, const InputItem &)> redrawPeriodMs;
    // Rises whenever a picture that titles use becomes available.
    std::function<qint64()> pictureRevision;
    // One field per field element of the template, holding the template's values.
    std::function<QList<TitleField>(const TitleTemplate &)> defaultFields;
    // The largest delay + duration in ms of any element's entrance (kind 1) or exit (kind 2)
    // animation; 0 when there is none.
    std::function<int(const TitleTemplate &, int)> animationLengthMs;
    // The template has a ticker element.
    std::function<bool(const TitleTemplate &)> hasTicker;
};

// An empty renderer uninstalls.
void installRenderer(Renderer renderer);
bool rendererInstalled();

TemplatePtr findTemplate(const InputItem &title, QString *error);
QImage renderTitle(const TitleTemplate &titleTemplate, const InputItem &title, QSize outputSize, qint64 clockMs,
                   const QDateTime &now, double frameRate);
qint64 redrawPeriodMs(const TitleTemplate &titleTemplate, const InputItem &title);
qint64 pictureRevision();
// Empty until a renderer that knows the template's elements is installed.
QList<TitleField> defaultFields(const TitleTemplate &titleTemplate);
// 0 until a renderer that knows the template's animations is installed. kind: 1 entrance, 2 exit.
int animationLengthMs(const TitleTemplate &titleTemplate, int kind);
bool hasTicker(const TitleTemplate &titleTemplate);
// The (field name, role) pairs a guest fills: ("Name.Text", "name"), then ("Affiliation.Text",
// "affiliation") when the template has it, then ("Title.Text", "title"), or "role" without an
// Affiliation.Text. Empty without a Name.Text text field. Names match ignoring case.
QList<QPair<QString, QString>> guestFields(const TitleTemplate &titleTemplate);

} // namespace titles
} // namespace kelm
