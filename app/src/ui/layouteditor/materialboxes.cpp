/*
 * Names boxes, reports their place in the material list and turns a drag into material. A drop
 * runs in a fixed order: files become inputs through AddInput, their keys join the dragged key,
 * unusable keys are removed, missing ones are added to the box's list and the first is shown. Box
 * indexes count from 0 in the parameters but from 1 in labels and function values. The setting for
 * program drops lives in QSettings alone, with no copy kept here.
 */
#include "ui/layouteditor/materialboxes.h"

#include "core/engine.h"
#include "core/presetvalues.h"
#include "layouts/layoutsources.h"
#include "ui/addinput/addinputtypes.h"
#include "ui/callenginefunction.h"
#include "ui/inputkeymime.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

namespace kelm::ui {
namespace {

const QString kProgramDropAsksKey = QStringLiteral("layouts/programDropAsks");

QString roleName(int role)
{
    // Any role other than 1 or 2 is labelled as a person.
    switch (role) {
    case 1:
        return QCoreApplication::translate("MaterialUi", "자료");
    case 2:
        return QCoreApplication::translate("MaterialUi", "원격");
    default:
        //: layout box role
        return QCoreApplication::translate("MaterialUi", "사람");
    }
}

} // namespace

QString materialBoxLabel(const InputItem &input, int box)
{
    const QList<news::LayoutBox> &boxes = input.newsGraphics.layout.boxes;
    if (box < 0 || box >= boxes.size())
        return QString();
    // Index 0 with role 1 reads "상자 1 · 자료".
    return QCoreApplication::translate("MaterialUi", "상자 %1 · %2").arg(box + 1).arg(roleName(boxes.at(box).role));
}

QString materialPositionText(const Engine &engine, const InputItem &input, int box)
{
    if (box < 0 || box >= kLayerSlotCount)
        return QString();
    const QList<QUuid> list = news::boxMaterials(engine, input.newsGraphics.layout, box);
    if (list.isEmpty())
        return QString();
    // In the list A, B, C a box showing B reads "2 / 3"; one showing an input outside the list
    // gets a dash for its place and keeps the length.
    const qsizetype at = list.indexOf(input.video.layers[size_t(box)].input);
    const QString place = at < 0 ? QStringLiteral("\u2013") : QString::number(at + 1);
    return QStringLiteral("%1 / %2").arg(place).arg(list.size());
}

bool acceptsMaterialDrop(const QMimeData *mime)
{
    if (!mime)
        return false;
    // The presence of the format is enough to accept the drag; whether the key is usable is
    // decided in dropMaterialsOnBox.
    if (mime->hasFormat(QLatin1String(kInputKeyMime)))
        return true;
    return !materialFilesFromMime(mime).isEmpty();
}

QStringList materialFilesFromMime(const QMimeData *mime)
{
    QStringList files;
    if (!mime || !mime->hasUrls())
        return files;
    const QList<QUrl> urls = mime->urls();
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        const QString description = inputDescriptionForFile(path);
        // The "|" in the prefix makes the whole type name count, so a longer name that merely
        // starts with Image or Video does not match. Other files are skipped without failing the
        // drag.
        if (description.startsWith(QLatin1String("Image|")) || description.startsWith(QLatin1String("Video|")))
            files << path;
    }
    return files;
}

QList<QUuid> addMaterialInputs(Engine &engine, const QStringList &files)
{
    QList<QUuid> keys;
    for (const QString &path : files) {
        // Image and Video read their path to the end of the description, so a "|" in a file
        // name stays part of the path.
        const FunctionResult result =
            callEngineFunction(engine, QStringLiteral("AddInput"), QString(), inputDescriptionForFile(path));
        // Read straight after the call, before the next AddInput can replace it. The result is
        // tested first because a refused add could leave the key of an earlier one.
        if (result.ok && !engine.lastAddedInput.isNull())
            keys << engine.lastAddedInput;
    }
    return keys;
}

bool dropMaterialsOnBox(Engine &engine, const QUuid &layoutInput, int box, const QMimeData *mime,
                        QList<QUuid> *created)
{
    // This pointer serves the checks only: the inputs added below can change the engine's list, so
    // the layout input is looked up again afterwards.
    const InputItem *input = engine.findInput(layoutInput);
    if (!input || input->newsGraphics.layout.preset.isEmpty() || box < 0
        || box >= input->newsGraphics.layout.boxes.size() || !mime)
        return false;

    QList<QUuid> keys;
    // The format can be present with no data. The dragged key goes in ahead of the files' keys, so
    // it is the one shown when both are dropped.
    if (mime->hasFormat(QLatin1String(kInputKeyMime)) && !mime->data(QLatin1String(kInputKeyMime)).isEmpty())
        keys << droppedInputKey(mime);
    const QList<QUuid> made = addMaterialInputs(engine, materialFilesFromMime(mime));
    keys << made;
    // Handed over before the filter and the early returns, because these inputs now exist whatever
    // becomes of the drop.
    if (created)
        *created << made;
    // A layout cannot be material of its own box, and a key may name an input that no longer
    // exists. At least one key has to remain for constFirst() below.
    keys.removeIf([&](const QUuid &key) { return key.isNull() || key == layoutInput || !engine.findInput(key); });
    if (keys.isEmpty())
        return false;

    const QString layoutText = uuidText(layoutInput);
    const QString boxText = QString::number(box + 1);
    for (const QUuid &key : std::as_const(keys)) {
        // Each add changes the layout input: read its list afresh.
        const InputItem *current = engine.findInput(layoutInput);
        if (!current)
            return false;
        // Dropping B on a list that already holds A and B adds nothing and only shows B. Reading
        // the list on each pass also catches a key that occurs twice in the drop.
        if (!news::boxMaterialList(current->newsGraphics.layout, box).contains(key))
            callEngineFunction(engine, QStringLiteral("LayoutMaterialAdd"), layoutText,
                               boxText + QLatin1Char(',') + uuidText(key));
    }
    // The result is that of the show call alone; a refused add does not stop the loop. For box
    // index 2 the value is "3," and the key.
    return callEngineFunction(engine, QStringLiteral("LayoutMaterialShow"), layoutText,
                              boxText + QLatin1Char(',') + uuidText(keys.constFirst()))
        .ok;
}

bool programDropAsks()
{
    // Read at each call, so a changed setting applies to the next drop.
    return QSettings().value(kProgramDropAsksKey, false).toBool();
}

void setProgramDropAsks(bool asks)
{
    QSettings().setValue(kProgramDropAsksKey, asks);
}

} // namespace kelm::ui
