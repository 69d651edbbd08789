// Arrangements of an input's ten layers: the built-in templates, the layer-positions JSON text,
// the operator's own templates in "LayerTemplates.json" and the layer position files of export
// and import. A file that does not read as what it should be is never overwritten, and every
// write goes through a temporary file renamed into place. GUI thread (files are small).
#pragma once

#include "core/layerposition.h"

#include <QList>
#include <QString>

namespace kelm {

struct LayerTemplate
{
    QString name;
    QList<LayerPosition> positions;

    friend bool operator==(const LayerTemplate &, const LayerTemplate &) = default;
};

// The thirteen built-in templates, in gallery order; names are the untranslated source texts
// (context "LayerTemplates").
const QList<LayerTemplate> &layoutPresets();
// The translated name of built-in template `index`; empty out of range.
QString builtinTemplateLabel(int index);

// Compact layer-positions JSON; "rotateOriginX"/"rotateOriginY" only when one is not 0.
QString layerPositionsToJson(const QList<LayerPosition> &positions);

} // namespace kelm

namespace kelm::ui {

QString layerTemplatesPath();

struct LayerTemplateFile
{
    QList<LayerTemplate> templates;
    // False when the file exists but is not a JSON array, or an element's positions were
    // refused (that element is left out of `templates`); `problem` then says why.
    bool clean = true;
    QString problem;
};

// A missing or empty file reads as a clean, empty store.
LayerTemplateFile readLayerTemplateFile(const QString &path);
QList<LayerTemplate> loadLayerTemplates();
// Writes the whole store; refuses, with *error, to replace a file that did not read cleanly.
bool saveLayerTemplates(const QList<LayerTemplate> &templates, QString *error = nullptr);

// Writes the positions as an indented layer-positions file; refuses to replace an existing
// file that is not one.
bool writeLayerPositionsFile(const QString &path, const QList<LayerPosition> &positions, QString *error = nullptr);
// The text of a layer position file, for "SetLayerPositions"; false with *error when unreadable.
bool readLayerPositionsFile(const QString &path, QString *text, QString *error = nullptr);

} // namespace kelm::ui
