// The layers page of the input settings window against a real engine: the template and layer
// position files (round trip, damaged files left whole), filling layers by list and by drops,
// reordering by number, the gallery, the layer designer, and the composited program picture.
#include "common/testmain.h"
#include "core/video/layerpositionsjson.h"
#include "core/video/positionrect.h"
#include "core/video/videofunctionsmodule.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "tst_inputsettings_rig.h"
#include "tst_mainwindow_commands_rig.h"
#include "ui/inputbar/inputtile.h"
#include "ui/inputsettings/inputpreviewview.h"
#include "ui/inputsettings/layerdesigner.h"
#include "ui/inputsettings/layerstab.h"
#include "ui/inputsettings/layertemplates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <functional>

using namespace kelm;
using namespace kelm::ui;
using inputsettingstest::SettingsRig;

namespace layerstabtest {

struct LayersRig : SettingsRig
{
    LayersRig() : SettingsRig(4)
    {
        rig.addModule<VideoFunctionsModule>();
        Settings settings;
        settings.displayOutputSize = QSize(1920, 1080);
        rig.engine->applySettings(settings);
    }
    const VideoLayer &slot(int layer) { return engine().findInput(rig.key(1))->video.layers[size_t(layer - 1)]; }
    QString layerCall(const QString &function, const QString &value) const { return call(function, 1, value); }
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

// Picks path in the next file dialog, then hands the next modal window to `then` when given.
void chooseFile(const QString &path, std::function<void(QWidget *)> then = {})
{
    commandstest::whenModalOpens([path, then](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        dialog->setDirectory(QFileInfo(path).path());
        dialog->selectFile(QFileInfo(path).fileName());
        if (then)
            commandstest::whenModalOpens(then);
        static_cast<QDialog *>(dialog)->accept();
    });
}

// Answers the next text question with `name` (as offered when empty), then hands the next
// modal window to `then` when given.
void answerName(const QString &name, std::function<void(QWidget *)> then = {})
{
    commandstest::whenModalOpens([name, then](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        if (!name.isEmpty())
            dialog->setTextValue(name);
        if (then)
            commandstest::whenModalOpens(then);
        dialog->accept();
    });
}

// Keeps the text of a message box and closes it.
std::function<void(QWidget *)> readMessage(QString *text)
{
    return [text](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            *text = box->text();
        modal->close();
    };
}

QPushButton *button(QWidget *tab, const QString &text)
{
    for (QPushButton *b : tab->findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Sends a drag enter and a drop of mime to target at its centre, as a drag from elsewhere does.
bool dropOn(QWidget *target, QMimeData *mime)
{
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

QMimeData *inputKeyMime(const QUuid &key)
{
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(kInputKeyMime), key.toString(QUuid::WithoutBraces).toLatin1());
    return mime;
}

int tileRow(QListWidget *gallery, const QString &key)
{
    for (int row = 0; row < gallery->count(); ++row) {
        if (gallery->item(row)->data(Qt::UserRole).toString() == key)
            return row;
    }
    return -1;
}

void clickTile(QListWidget *gallery, const QString &key)
{
    const int row = tileRow(gallery, key);
    QVERIFY2(row >= 0, qPrintable(key));
    gallery->scrollToItem(gallery->item(row));
    QTest::mouseClick(gallery->viewport(), Qt::LeftButton, {}, gallery->visualItemRect(gallery->item(row)).center());
}

} // namespace layerstabtest

using namespace layerstabtest;

class LayerTemplatesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every built-in template and an unusual position come back equal through the JSON text.
    void positionsRoundTrip()
    {
        QCOMPARE(layoutPresets().size(), 13);
        QCOMPARE(layoutPresets().constFirst().name, QStringLiteral("전체 화면"));
        QCOMPARE(layoutPresets().constLast().positions.size(), 9);
        QList<LayerPosition> odd{{3, defaultLayerPosition()}};
        InputPosition &p = odd[0].position;
        p.rotateZ = 12.5;
        p.rotateOriginX = -0.25;
        p.crop = true;
        p.cropX1 = 0.1;
        p.border = true;
        p.borderColour = QColor(10, 20, 30);
        p.borderThickness = 4;
        for (const QList<LayerPosition> &list : {odd, layoutPresets()[4].positions, layoutPresets()[12].positions}) {
            QList<LayerPosition> back;
            QVERIFY(parseLayerPositions(layerPositionsToJson(list), &back));
            QCOMPARE(back, list);
        }
        // The rotation origin is written only when it is set.
        QVERIFY(!layerPositionsToJson(layoutPresets()[0].positions).contains(QLatin1String("rotateOrigin")));
        QVERIFY(layerPositionsToJson(odd).contains(QLatin1String("\"rotateOriginX\":-0.25")));
    }

    // The templates store: what loads, and whether the next save may replace the file. A file
    // that did not read cleanly stays byte for byte as it was, and the save says why.
    void templateStore_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<int>("loaded");
        QTest::addColumn<bool>("replaced");
        const QByteArray one = "[{\"name\":\"A\",\"positions\":[{\"layer\":2,\"zoomX\":0.5}]}]";
        QTest::addRow("no file") << QByteArray() << 0 << true;
        QTest::addRow("empty array") << QByteArray("[]") << 0 << true;
        QTest::addRow("one template") << one << 1 << true;
        QTest::addRow("template without positions") << QByteArray("[{\"name\":\"B\"}]") << 1 << true;
        QTest::addRow("object, not array") << QByteArray("{\"name\":\"A\"}") << 0 << false;
        QTest::addRow("broken JSON") << QByteArray("[{\"name\": \"A\",") << 0 << false;
        QTest::addRow("layer out of range")
            << QByteArray("[{\"name\":\"A\",\"positions\":[{\"layer\":11}]},{\"name\":\"B\",\"positions\":[]}]") << 1
            << false;
    }
    void templateStore()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, loaded);
        QFETCH(bool, replaced);
        SettingsSandbox sandbox;
        const QString path = layerTemplatesPath();
        if (!content.isEmpty())
            writeAll(path, content);
        QList<LayerTemplate> templates = loadLayerTemplates();
        QCOMPARE(templates.size(), loaded);
        templates << LayerTemplate{QStringLiteral("새것"), layoutPresets()[1].positions};
        QString error;
        QCOMPARE(saveLayerTemplates(templates, &error), replaced);
        if (replaced) {
            QVERIFY(error.isEmpty());
            QCOMPARE(loadLayerTemplates(), templates);
        } else {
            QVERIFY(error.contains(path));
            QCOMPARE(readAll(path), content);
        }
    }

    // Export over an existing file: a layer position file (or nothing) is replaced, anything
    // else is left alone with a message naming it.
    void positionFileExport_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("written");
        QTest::addRow("new file") << QByteArray() << true;
        QTest::addRow("earlier export") << QByteArray("[{\"layer\":1}]") << true;
        QTest::addRow("other JSON") << QByteArray("{\"settings\":true}") << false;
        QTest::addRow("not JSON") << QByteArray("hello") << false;
        QTest::addRow("bad layer number") << QByteArray("[{\"layer\":0}]") << false;
        QTest::addRow("oversized") << QByteArray(5 * 1024 * 1024, ' ') + QByteArray("[]") << false;
    }
    void positionFileExport()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("layers.json"));
        if (!content.isEmpty())
            writeAll(path, content);
        QString error;
        QCOMPARE(writeLayerPositionsFile(path, layoutPresets()[10].positions, &error), written);
        if (written) {
            QString text;
            QVERIFY(readLayerPositionsFile(path, &text));
            QList<LayerPosition> back;
            QVERIFY(parseLayerPositions(text, &back));
            QCOMPARE(back, layoutPresets()[10].positions);
        } else {
            QVERIFY(error.contains(path));
            QCOMPARE(readAll(path), content);
        }
    }
};

class LayersTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Lists and drops fill the slots through "SetLayer"; an input is never its own layer.
    void listsAndDropsFillLayers()
    {
        LayersRig r;
        LayersTab tab(&r.engine(), r.rig.key(1), nullptr);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        auto *combo = tab.findChild<QComboBox *>(QStringLiteral("layerInput2"));
        QCOMPARE(combo->count(), 4); // "없음" and the three other inputs
        QCOMPARE(combo->findData(r.keyText(1)), -1);

        combo->setCurrentIndex(combo->findData(r.keyText(3)));
        QCOMPARE(r.calls.last(), r.layerCall("SetLayer", "2," + r.keyText(3)));
        QCOMPARE(r.slot(2).input, r.rig.key(3));
        QCOMPARE(tab.selectedLayer(), 2);
        combo->setCurrentIndex(0);
        QCOMPARE(r.calls.last(), r.layerCall("SetLayer", "2,None"));
        QCOMPARE(tab.selectedLayer(), 0);

        auto *row5 = tab.findChild<QComboBox *>(QStringLiteral("layerInput5"));
        std::unique_ptr<QMimeData> fourth(inputKeyMime(r.rig.key(4)));
        QVERIFY(dropOn(row5, fourth.get()));
        QCOMPARE(r.calls.last(), r.layerCall("SetLayer", "5," + r.keyText(4)));
        QCOMPARE(r.slot(5).input, r.rig.key(4));
        QTRY_COMPARE(row5->currentData().toString(), r.keyText(4));

        const int before = int(r.calls.size());
        std::unique_ptr<QMimeData> self(inputKeyMime(r.rig.key(1)));
        QVERIFY(dropOn(tab.findChild<QComboBox *>(QStringLiteral("layerInput6")), self.get()));
        QCOMPARE(r.calls.size(), before);

        // A drop of text is not for this list.
        QMimeData text;
        text.setText(QStringLiteral("hello"));
        QVERIFY(!dropOn(row5, &text));
    }

    // A dropped picture file becomes a new input (as from outside) and then the layer.
    void droppedFileBecomesLayer()
    {
        LayersRig r;
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("logo.png"));
        QImage image(32, 18, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(picture));
        const QString notMedia = dir.filePath(QStringLiteral("notes.txt"));
        writeAll(notMedia, "x");

        LayersTab tab(&r.engine(), r.rig.key(1), nullptr);
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(notMedia)});
        tab.dropOnLayerRow(2, &mime);
        QVERIFY(r.calls.isEmpty());
        mime.setUrls({QUrl::fromLocalFile(notMedia), QUrl::fromLocalFile(picture)});
        tab.dropOnLayerRow(2, &mime);
        QCOMPARE(r.engine().state().inputs.size(), 5);
        const QUuid added = r.engine().state().inputs.last().key;
        QCOMPARE(r.calls.size(), 2);
        QVERIFY(r.calls.first().startsWith(QLatin1String("AddInput||Image|")));
        QCOMPARE(r.calls.last(), r.layerCall("SetLayer", "3," + added.toString(QUuid::WithoutBraces)));
        QCOMPARE(r.slot(3).input, added);
    }

    // A number dropped on another swaps the two slots whole; on itself nothing happens.
    void numbersReorderLayers()
    {
        LayersRig r;
        r.rig.input(1).video.layers[2].input = r.rig.key(2);
        r.rig.input(1).video.layers[2].position.zoomX = 0.25;
        r.rig.input(1).video.layers[6].input = r.rig.key(3);
        LayersTab tab(&r.engine(), r.rig.key(1), nullptr);
        QList<QLabel *> numbers;
        for (QLabel *label : tab.findChildren<QLabel *>()) {
            if (label->acceptDrops())
                numbers << label;
        }
        QCOMPARE(numbers.size(), 10);
        const auto number = [&numbers](int n) {
            return *std::find_if(numbers.begin(), numbers.end(),
                                 [n](QLabel *l) { return l->text() == QString::number(n); });
        };
        const auto layerMime = [](int n) {
            auto *mime = new QMimeData;
            mime->setData(QStringLiteral("application/x-kelm-layer"), QByteArray::number(n));
            return mime;
        };
        std::unique_ptr<QMimeData> three(layerMime(3));
        QVERIFY(dropOn(number(7), three.get()));
        QCOMPARE(r.calls, QStringList{r.layerCall("MoveLayer", "3,7")});
        QCOMPARE(r.slot(7).input, r.rig.key(2));
        QCOMPARE(r.slot(7).position.zoomX, 0.25);
        QCOMPARE(r.slot(3).input, r.rig.key(3));
        QVERIFY(dropOn(number(3), three.get()));
        QCOMPARE(r.calls.size(), 1);
        std::unique_ptr<QMimeData> input(inputKeyMime(r.rig.key(2)));
        QVERIFY(!dropOn(number(4), input.get()));
    }

    // A built-in tile arranges the layers as the template says; the rectangle boxes send pixels
    // for the selected layer only, when editing finishes.
    void templatesAndRectangleBoxes()
    {
        LayersRig r;
        r.rig.input(1).video.layers[1].input = r.rig.key(2);
        LayersTab tab(&r.engine(), r.rig.key(1), nullptr);
        tab.resize(1200, 420);
        tab.show();
        QVERIFY(QTest::qWaitForWindowActive(&tab) || QTest::qWaitForWindowExposed(&tab));
        auto *gallery = tab.findChild<QListWidget *>(QStringLiteral("layerTemplates"));
        QCOMPARE(gallery->count(), 13);
        clickTile(gallery, QStringLiteral("builtin:11"));
        QCOMPARE(r.calls.last(),
                 r.layerCall("SetLayerPositions", layerPositionsToJson(layoutPresets()[11].positions)));
        for (const LayerPosition &entry : layoutPresets()[11].positions)
            QCOMPARE(r.slot(entry.layer).position, entry.position);
        QCOMPARE(r.slot(5).position, defaultLayerPosition());

        auto *x = tab.findChild<QSpinBox *>(QStringLiteral("layerX"));
        QVERIFY(!x->isEnabled());
        const int before = int(r.calls.size());
        button(&tab, QStringLiteral("재설정"))->click();
        QCOMPARE(r.calls.size(), before);

        tab.setSelectedLayer(2);
        QVERIFY(x->isEnabled());
        const QRectF shown = pixelRect(r.slot(2).position, 1920, 1080);
        QCOMPARE(x->value(), int(std::lround(shown.x())));
        x->setFocus();
        x->selectAll();
        QTest::keyClicks(x, QStringLiteral("100"));
        QCOMPARE(r.calls.size(), before);
        QTest::keyClick(x, Qt::Key_Return);
        QCOMPARE(r.calls.last(), r.layerCall("SetInputPosition", "2,X,100"));
        QCOMPARE(pixelRect(r.slot(2).position, 1920, 1080).x(), 100.0);
    }

    // Add stores the used slots as a template tile; remove takes a chosen user tile away; a
    // damaged store is left whole and the operator is told.
    void userTemplates()
    {
        LayersRig r;
        LayersTab tab(&r.engine(), r.rig.key(1), nullptr);
        tab.resize(1200, 420);
        auto *gallery = tab.findChild<QListWidget *>(QStringLiteral("layerTemplates"));
        tab.addTemplate(); // nothing used: no question, no file
        QVERIFY(!QFile::exists(layerTemplatesPath()));

        r.rig.input(1).video.layers[1].input = r.rig.key(2);
        r.rig.input(1).video.layers[4].input = r.rig.key(3);
        r.rig.input(1).video.layers[4].visible = false;
        r.rig.input(1).video.layers[4].position.zoomX = 0.4;
        answerName(QStringLiteral("둘"));
        tab.addTemplate();
        const QList<LayerTemplate> stored = loadLayerTemplates();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].name, QStringLiteral("둘"));
        QCOMPARE(stored[0].positions.size(), 2);
        QCOMPARE(stored[0].positions[0].layer, 2);
        QCOMPARE(stored[0].positions[1].layer, 5);
        QCOMPARE(stored[0].positions[1].position.zoomX, 0.4);
        QCOMPARE(gallery->count(), 14);

        // A built-in tile cannot be removed; the user tile can.
        gallery->setCurrentRow(tileRow(gallery, QStringLiteral("builtin:0")));
        tab.removeTemplate();
        QCOMPARE(loadLayerTemplates().size(), 1);
        gallery->setCurrentRow(tileRow(gallery, QStringLiteral("user:0")));
        tab.removeTemplate();
        QCOMPARE(loadLayerTemplates().size(), 0);
        QCOMPARE(gallery->count(), 13);

        const QByteArray damaged = "[{\"name\": \"hand edited\", \"positions\": [{\"layer\": 12}]}]";
        writeAll(layerTemplatesPath(), damaged);
        QString told;
        answerName(QString(), readMessage(&told));
        tab.addTemplate();
        QVERIFY2(told.contains(layerTemplatesPath()), qPrintable(told));
        QCOMPARE(readAll(layerTemplatesPath()), damaged);
    }

    // Export writes all ten slots; import of that file restores them; a bad file changes
    // nothing and the operator reads why.
    void exportAndImport()
    {
        LayersRig r;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("layers.json"));
        LayersTab tab(&r.engine(), r.rig.key(1), nullptr);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        r.engine().executeFunction(QStringLiteral("SetLayerPositions"), r.keyText(1),
                                   layerPositionsToJson(layoutPresets()[12].positions), {}, {}, {}, OriginUser);
        r.rig.input(1).video.layers[9].position.border = true;
        const auto layers = [&r] { return r.engine().findInput(r.rig.key(1))->video.layers; };
        const auto saved = layers();

        chooseFile(path);
        button(&tab, QStringLiteral("내보내기"))->click();
        const QJsonArray written = QJsonDocument::fromJson(readAll(path)).array();
        QCOMPARE(written.size(), 10);
        QCOMPARE(written.last().toObject().value(QStringLiteral("layer")).toInt(), 10);

        r.engine().executeFunction(QStringLiteral("SetLayerPositions"), r.keyText(1), QStringLiteral("[]"), {}, {},
                                   {}, OriginUser);
        QVERIFY(layers() != saved);
        chooseFile(path);
        button(&tab, QStringLiteral("가져오기"))->click();
        for (int n = 0; n < kLayerSlotCount; ++n)
            QCOMPARE(layers()[size_t(n)].position, saved[size_t(n)].position);

        const QString bad = dir.filePath(QStringLiteral("bad.json"));
        writeAll(bad, "[{\"layer\": 0}]");
        r.engine().executeFunction(QStringLiteral("SetLayerPositions"), r.keyText(1), QStringLiteral("[]"), {}, {},
                                   {}, OriginUser);
        const auto before = layers();
        QString told;
        chooseFile(bad, readMessage(&told));
        button(&tab, QStringLiteral("가져오기"))->click();
        QCOMPARE(told, QStringLiteral("Layer numbers must be 1-10."));
        QCOMPARE(tab.toolTip(), told);
        QVERIFY(layers() == before);
    }

    // On the preview: a press picks the highest drawn layer (the selected one first), a drag moves
    // it in output pixels, Shift resizes it and never below 8 x 8.
    void designerPicksMovesAndResizes()
    {
        LayersRig r;
        for (int n : {1, 2})
            r.rig.input(1).video.layers[size_t(n - 1)].input = r.rig.key(n + 1);
        r.engine().executeFunction(QStringLiteral("SetLayerPositions"), r.keyText(1),
                                   layerPositionsToJson(layoutPresets()[10].positions), {}, {}, {}, OriginUser);
        // Layer 2 over the whole right half and over layer 1's right edge.
        r.engine().executeFunction(QStringLiteral("SetLayer2Rectangle"), r.keyText(1), QStringLiteral("800,0,1120,540"),
                                   {}, {}, {}, OriginUser);
        QWidget preview;
        preview.resize(488, 278); // a 480 x 270 canvas
        LayersTab tab(&r.engine(), r.rig.key(1), &preview);
        preview.show();
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        LayerDesigner *designer = tab.designer();
        QVERIFY(designer && designer->isVisible());
        QCOMPARE(designer->canvasRect(), QRect(4, 4, 480, 270));

        const QPoint overlap(4 + 220, 4 + 60); // output (880, 240): layers 1 and 2
        QTest::mousePress(designer, Qt::LeftButton, {}, overlap);
        QCOMPARE(tab.selectedLayer(), 2);
        QTest::mouseRelease(designer, Qt::LeftButton, {}, overlap);
        tab.setSelectedLayer(1);
        QTest::mousePress(designer, Qt::LeftButton, {}, overlap);
        QCOMPARE(tab.selectedLayer(), 1);
        QTest::mouseMove(designer, overlap + QPoint(10, 0));
        QCOMPARE(r.calls.last(), r.layerCall("SetLayer1Rectangle", "40,0,960,540"));
        QTest::mouseMove(designer, overlap + QPoint(10, 0));
        QCOMPARE(r.calls.last(), r.calls.at(r.calls.size() - 2)); // sent again, unchanged
        QTest::mouseRelease(designer, Qt::LeftButton, {}, overlap + QPoint(10, 0));

        QTest::mousePress(designer, Qt::LeftButton, Qt::ShiftModifier, overlap + QPoint(50, 0));
        QCOMPARE(tab.selectedLayer(), 2);
        QTest::mouseMove(designer, overlap + QPoint(-400, -400));
        QCOMPARE(r.calls.last(), r.layerCall("SetLayer2Rectangle", "800,0,8,8"));
        QTest::mouseRelease(designer, Qt::LeftButton, {}, overlap);

        // Hidden layers are not hit; empty canvas clears the choice.
        r.engine().executeFunction(QStringLiteral("LayerOff"), r.keyText(1), QStringLiteral("2"), {}, {}, {},
                                   OriginUser);
        QTest::mousePress(designer, Qt::LeftButton, {}, QPoint(4 + 400, 4 + 200));
        QCOMPARE(tab.selectedLayer(), 0);
        QTest::mouseRelease(designer, Qt::LeftButton, {}, QPoint(4 + 400, 4 + 200));
        tab.hide();
        QVERIFY(!designer->isVisible());
    }

    // The gallery refills when its column count changes, and only then; tiles are coloured by
    // layer number, four colours round.
    void galleryColumnsAndThumbnails()
    {
        LayersRig r;
        LayersTab tab(&r.engine(), r.rig.key(1), nullptr);
        auto *gallery = tab.findChild<QListWidget *>(QStringLiteral("layerTemplates"));
        tab.resize(900, 420);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        const auto columnsFor = [gallery](int width) {
            return std::max(1, (width - gallery->spacing() - 1) / gallery->gridSize().width());
        };
        QTRY_COMPARE(tab.galleryColumns(), columnsFor(gallery->viewport()->width()));
        QListWidgetItem *first = gallery->item(0);
        const int columns = tab.galleryColumns();
        tab.resize(tab.width() + 20, 420); // less than a tile more: same columns, same items
        QTest::qWait(50);
        QCOMPARE(tab.galleryColumns(), columns);
        QCOMPARE(gallery->item(0), first);
        tab.resize(tab.width() + 400, 420);
        QTRY_VERIFY(tab.galleryColumns() > columns);
        QCOMPARE(gallery->count(), 13);

        LayerTemplate five{QStringLiteral("five"), {}};
        for (int n = 1; n <= 5; ++n) {
            InputPosition p = defaultLayerPosition();
            p.zoomX = p.zoomY = 0.2;
            p.panX = -0.8 + 0.4 * (n - 1);
            five.positions << LayerPosition{n, p};
        }
        const QImage thumb = templateThumbnail(five, QSize(158, 89)).toImage();
        const auto centre = [](int n) { return QPoint(int((0.1 + 0.2 * (n - 1) + 0.1) * 158) - 4, 44); };
        QCOMPARE(thumb.pixelColor(centre(1)), QColor(42, 109, 192));
        QCOMPARE(thumb.pixelColor(centre(2)), QColor(192, 57, 43));
        QCOMPARE(thumb.pixelColor(centre(5)), QColor(42, 109, 192));
        QCOMPARE(thumb.pixelColor(2, 2), QColor(0, 0, 0));
    }

    // In the settings window: two layers filled by dropping tiles, arranged by a built-in
    // template; the composited program shows each where the template puts it.
    void programShowsTemplateLayers()
    {
        const QString savedPage = InputSettingsDialog::lastPage;
        LayersRig r;
        r.rig.input(1).colour = QColor(0, 0, 0);
        r.rig.input(2).colour = QColor(220, 30, 30);
        r.rig.input(3).colour = QColor(30, 30, 220);
        const QSize output(320, 180);
        MediaCache cache(r.engine(), output);
        cache.syncInputs();
        cache.update();
        r.rig.engine->mutableState().output = r.rig.key(1);
        CpuCompositor compositor(&cache, output);

        InputSettingsDialog *dialog = r.open(1, &cache);
        QVERIFY(dialog->showPage(inputpage::layers));
        auto *tab = dialog->findChild<LayersTab *>();
        QVERIFY(tab && tab->isVisible());
        // With no height stored the split gives the page its preferred height.
        QCOMPARE(dialog->findChild<QSplitter *>(QStringLiteral("inputSettingsSplit"))->sizes().value(0),
                 tab->preferredHeight());
        std::unique_ptr<QMimeData> red(inputKeyMime(r.rig.key(2)));
        std::unique_ptr<QMimeData> blue(inputKeyMime(r.rig.key(3)));
        QVERIFY(dropOn(tab->findChild<QComboBox *>(QStringLiteral("layerInput1")), red.get()));
        QVERIFY(dropOn(tab->findChild<QComboBox *>(QStringLiteral("layerInput2")), blue.get()));
        // "상자 2개": two boxes side by side on the input's own (black) picture.
        clickTile(tab->findChild<QListWidget *>(QStringLiteral("layerTemplates")), QStringLiteral("builtin:2"));

        compositor.render(r.engine().programScene(), r.engine().previewScene(), 1, 0);
        const QImage program = *compositor.cpuImage(false);
        QCOMPARE(program.pixelColor(82, 90), QColor(220, 30, 30));   // middle of the left box
        QCOMPARE(program.pixelColor(238, 90), QColor(30, 30, 220));  // middle of the right box
        QCOMPARE(program.pixelColor(160, 90), QColor(0, 0, 0));      // the gap between them
        QCOMPARE(program.pixelColor(82, 20), QColor(0, 0, 0));       // above the left box
        QCOMPARE(program.pixelColor(10, 90), QColor(220, 30, 30));   // the left box's left edge

        // "편집" leads to the position page of the same window.
        QList<QPushButton *> edits;
        for (QPushButton *b : tab->findChildren<QPushButton *>()) {
            if (b->text() == QStringLiteral("편집"))
                edits << b;
        }
        QCOMPARE(edits.size(), kLayerSlotCount);
        edits[1]->click();
        QCOMPARE(dialog->currentPageId(), QString(inputpage::position));
        SettingsRig::closeAll();
        InputSettingsDialog::lastPage = savedPage;
    }
};

VASK_TEST_CLASS(LayerTemplatesTest)
VASK_TEST_CLASS(LayersTabTest)
#include "tst_layerstab.moc"
