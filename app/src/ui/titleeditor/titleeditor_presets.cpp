// The title's preset rows in the editor, and their exchange with CSV files.
#include "ui/titleeditor/titleeditor.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "core/titles/titlepresetcsv.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace kelm::ui {
namespace {

// One width for the whole column, whatever the length of the translated texts.
constexpr int kPresetButtonWidth = 84;

// The Documents folder, made when missing: a file dialog pointed at a folder that does not
// exist opens elsewhere with the folder's name typed in as the file name.
QString presetFolder()
{
    // mkpath also succeeds when the folder is already there, so the home folder is used just when
    // Documents cannot be made.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir().mkpath(folder) ? folder : QDir::homePath();
}

} // namespace

// Lies outside the unnamed namespace, so other sources can link to it; the export below uses it
// for each row.
QString csvLine(const QStringList &cells)
{
    return titlePresetCsvLine(cells);
}

// Builds the list and its column of buttons. Each button runs an engine function or a dialog and
// then reads the rows back through refreshPresets, except the export, which changes no preset.
QWidget *TitleEditor::buildPresetRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_presets = new QListWidget(row);
    m_presets->setObjectName(QStringLiteral("titlePresets"));
    m_presets->setFixedHeight(110);
    layout->addWidget(m_presets, 1);
    // itemClicked also comes for the row that is already current, so a preset can be applied again
    // after the text was edited. The row number serves as the preset's index because
    // refreshPresets adds the rows in the input's order.
    connect(m_presets, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        runInputFunction(QStringLiteral("SelectTitlePreset"), QString::number(m_presets->row(item)));
        loadField();
    });

    auto *buttons = new QVBoxLayout;
    // Captures by reference, which holds because it is called just while this method runs; the
    // slot itself is handed to connect.
    const auto add = [&](const QString &text, const QString &tip, const char *name, auto slot) {
        auto *button = new QPushButton(text, row);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(tip);
        button->setFixedWidth(kPresetButtonWidth);
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
        return button;
    };
    add(QStringLiteral("+"), tr("지금 내용을 프리셋으로 추가"), "titlePresetAdd", [this] {
        runInputFunction(QStringLiteral("TitlePresetAdd"));
        refreshPresets();
    });
    add(QStringLiteral("\u2212"), tr("고른 프리셋 지우기"), "titlePresetRemove", [this] {
        // currentRow is -1 with nothing chosen, and no remove is sent then.
        if (const int current = m_presets->currentRow(); current >= 0)
            runInputFunction(QStringLiteral("TitlePresetRemove"), QString::number(current));
        refreshPresets();
    });
    // This button and the export one are kept as members, so that refreshPresets can switch them
    // with the row count.
    m_presetClear = add(tr("지우기"), tr("프리셋 모두 지우기"), "titlePresetClear", [this] { clearPresets(); });
    add(tr("가져오기"), tr("CSV 파일에서 프리셋 가져오기"), "titlePresetImport", [this] { importPresets(); });
    m_presetExport = add(tr("내보내기"), tr("프리셋을 CSV 파일로 내보내기"), "titlePresetExport", [this] { exportPresets(); });
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return row;
}

// Refills the list from the input. The joined text is for display: the export takes the cells from
// the input, so a comma inside a cell does no harm here.
void TitleEditor::refreshPresets()
{
    m_presets->clear();
    const InputItem *item = input();
    // Off before the early return, so that both stay off when there is no input.
    m_presetClear->setEnabled(false);
    m_presetExport->setEnabled(false);
    if (!item)
        return;
    for (const QStringList &row : item->titlePresets)
        m_presets->addItem(row.join(QStringLiteral(", ")));
    // With no row there is nothing to clear or write out.
    m_presetClear->setEnabled(m_presets->count() > 0);
    m_presetExport->setEnabled(m_presets->count() > 0);
}

// The question comes up just when the list has rows. The refresh runs after either answer, so the
// list also catches up with changes made elsewhere.
void TitleEditor::clearPresets()
{
    if (m_presets->count() > 0
        && QMessageBox::question(this, windowTitle(), tr("타이틀 프리셋을 모두 지울까요?"),
                                 QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes)
        runInputFunction(QStringLiteral("TitlePresetClear"));
    refreshPresets();
}

// A CSV file of rows is small: it is read and written in one call.
void TitleEditor::importPresets()
{
    // An empty path means the dialog was cancelled.
    const QString path = QFileDialog::getOpenFileName(this, tr("프리셋 가져오기"), presetFolder(),
                                                      tr("CSV (*.csv);;모든 파일 (*)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, windowTitle(), tr("파일을 열 수 없습니다: %1").arg(QDir::toNativeSeparators(path)),
                             QMessageBox::Ok);
        return;
    }
    // A leading UTF-8 byte order mark is dropped, so that the first cell begins with its own text.
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // The whole file goes to the engine as one value, and splitting it into rows is left to the
    // function. The list is read back below even after a failure.
    const FunctionResult result =
        m_engine.executeFunction(QStringLiteral("TitlePresetImport"), m_key.toString(QUuid::WithoutBraces),
                                 QString::fromUtf8(bytes), QString(), QString(), QString(), OriginUser);
    if (!result.ok)
        QMessageBox::warning(this, windowTitle(), result.message, QMessageBox::Ok);
    refreshPresets();
}

// Writes the rows as UTF-8 lines ending in CR LF; two rows give two lines, the last one ended as
// well.
void TitleEditor::exportPresets()
{
    const InputItem *item = input();
    if (!item || item->titlePresets.isEmpty())
        return;
    // A copy, taken before the dialog: its event loop lets the input change or go away while the
    // user picks a file, and item is not used after this point.
    const QList<QStringList> rows = item->titlePresets;
    // A name typed without an extension gets ".csv", so that the import dialog lists the file.
    QFileDialog dialog(this, tr("프리셋 내보내기"), presetFolder(), tr("CSV (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    QByteArray content;
    for (const QStringList &row : rows)
        content += csvLine(row).toUtf8() + "\r\n";
    QFile file(path);
    // The steps run in this order and stop at the first failure. write may just fill QFile's
    // buffer, so flush is needed to notice a full disk here, while the user can still be told.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()
        || !file.flush()) {
        QMessageBox::warning(this, windowTitle(), tr("파일에 쓸 수 없습니다: %1").arg(QDir::toNativeSeparators(path)),
                             QMessageBox::Ok);
        return;
    }
    file.close();
}

} // namespace kelm::ui
