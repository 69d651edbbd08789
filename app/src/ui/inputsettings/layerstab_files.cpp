// The layers page's files: the operator's own templates and the layer position files.
#include "core/engine.h"
#include "ui/inputsettings/layerstab.h"
#include "ui/inputsettings/layertemplates.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>

namespace kelm::ui {

void LayersTab::showFileProblem(const QString &message)
{
    // The tooltip keeps the message readable after the box is closed.
    setToolTip(message);
    QMessageBox::warning(this, tr("레이어"), message);
}

// After a refused save the gallery is not refilled and keeps the tiles it had.
void LayersTab::storeTemplates(const QList<LayerTemplate> &templates)
{
    QString error;
    if (saveLayerTemplates(templates, &error))
        fillTemplateGallery();
    else
        showFileProblem(error);
}

// The positions are taken before the name is asked for, so the template holds the arrangement from
// when the button was pressed. The store is read after the dialog, so templates saved while it was
// open are kept. With no filled slot there is nothing to store.
void LayersTab::addTemplate()
{
    if (!engine->findInput(inputKey))
        return;
    const QList<LayerPosition> positions = slotPositions(false);
    if (positions.isEmpty())
        return;
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, tr("템플릿 추가"), tr("이름"), QLineEdit::Normal, tr("내 템플릿"), &ok);
    if (!ok)
        return;
    const LayerTemplateFile store = readLayerTemplateFile(layerTemplatesPath());
    QList<LayerTemplate> templates = store.templates;
    templates << LayerTemplate{name, positions};
    storeTemplates(templates);
}

// Built-in tiles have "builtin:" keys and are turned away here. The index is checked against the
// list as it is on disk now, which may be shorter than the gallery.
void LayersTab::removeTemplate()
{
    const QListWidgetItem *current = m_gallery->currentItem();
    const QString key = current ? current->data(Qt::UserRole).toString() : QString();
    if (!key.startsWith(QLatin1String("user:")))
        return;
    bool isNumber = false;
    const int index = key.section(QLatin1Char(':'), 1).toInt(&isNumber);
    QList<LayerTemplate> templates = loadLayerTemplates();
    if (!isNumber || index < 0 || index >= templates.size())
        return;
    templates.removeAt(index);
    storeTemplates(templates);
}

void LayersTab::exportPositions()
{
    const QString path =
        QFileDialog::getSaveFileName(this, tr("레이어 위치 내보내기"), QString(), tr("레이어 위치 (*.json)"));
    // The input is looked up after the dialog closes, because it can disappear while the dialog is
    // open.
    if (path.isEmpty() || !engine->findInput(inputKey))
        return;
    QString error;
    if (!writeLayerPositionsFile(path, slotPositions(true), &error))
        showFileProblem(error);
}

// Cancelling gives an empty path and changes nothing. A file that cannot be read never reaches the
// engine.
void LayersTab::importPositions()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("레이어 위치 가져오기"), QString(), tr("레이어 위치 (*.json)"));
    if (path.isEmpty())
        return;
    QString text, error;
    if (!readLayerPositionsFile(path, &text, &error)) {
        showFileProblem(error);
        return;
    }
    // The engine checks the text and says what is wrong with it.
    const FunctionResult result = runFunction(QStringLiteral("SetLayerPositions"), text);
    if (!result.ok)
        showFileProblem(result.message);
}

} // namespace kelm::ui
