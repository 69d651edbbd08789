// The recording page: the default folder of recordings and the path a recording started now
// would get; and the folder whose files the API may name as data sources.
#include "ui/settings/settingsdialog.h"

#include "media/outputs/recordingfiles.h"
#include "ui/notavailable.h"
#include "ui/settings/settingslabels.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>

namespace kelm::ui {

// Builds the page and binds it twice under the same place: once for the data source folder, whose
// field is a local captured by the bound functions, and once for the member widgets handled by
// loadRecording and storeRecording.
QWidget *SettingsDialog::pageRecording()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    form->setContentsMargins(24, 18, 24, 18);

    auto *folderRow = new QHBoxLayout;
    m_recordingFolder = new QLineEdit(page);
    m_recordingFolder->setObjectName(QStringLiteral("recording/folder"));
    // The placeholder is visible only while the field is empty. It shows the folder that
    // default-constructed settings lead to.
    m_recordingFolder->setPlaceholderText(QDir::toNativeSeparators(Settings().effectiveRecordingFolder()));
    auto *browse = new QPushButton(tr("찾아보기..."), page);
    folderRow->addWidget(m_recordingFolder, 1);
    folderRow->addWidget(browse);
    form->addRow(tr("녹화 기본 폴더:"), folderRow);

    auto *dataRow = new QHBoxLayout;
    auto *dataFolder = new QLineEdit(page);
    dataFolder->setObjectName(QStringLiteral("dataSources/folder"));
    dataFolder->setPlaceholderText(QDir::toNativeSeparators(Settings().effectiveDataSourcesFolder()));
    dataFolder->setToolTip(tr("API로 추가하는 데이터 소스 파일은 이 폴더 안에 있어야 합니다"));
    auto *browseData = new QPushButton(tr("찾아보기..."), page);
    dataRow->addWidget(dataFolder, 1);
    dataRow->addWidget(browseData);
    form->addRow(tr("데이터 소스 폴더:"), dataRow);
    // The field is captured by value because the local pointer is gone by the time of a click; the
    // widget itself lives on as a child of the page.
    connect(browseData, &QPushButton::clicked, this, [this, dataFolder] {
        const QString folder = QFileDialog::getExistingDirectory(this, tr("데이터 소스 폴더"), dataFolder->text(),
                                                                 QFileDialog::ShowDirsOnly);
        // A cancelled dialog returns an empty string, and the field then keeps its text.
        if (!folder.isEmpty())
            dataFolder->setText(QDir::toNativeSeparators(folder));
    });
    // The setting uses forward slashes while the field shows the platform's own separators: on
    // Windows "D:/Data" appears as "D:\Data" and is turned back on storing. Spaces around the path
    // are dropped.
    bindPage(
        PageOrder::Recording,
        [dataFolder](const Settings &s) { dataFolder->setText(QDir::toNativeSeparators(s.dataSourcesFolder)); },
        [dataFolder](Settings &s) { s.dataSourcesFolder = QDir::fromNativeSeparators(dataFolder->text().trimmed()); });

    // A fixed text in a disabled field, for display alone. It is not bound to the settings, and
    // the example below does not read it.
    auto *pattern = new QLineEdit(QStringLiteral("{0} - {1:dd MMMM yyyy - hh-mm-ss tt}"), page);
    pattern->setEnabled(false);
    form->addRow(tr("파일 이름 형식:"), pattern);
    m_recordingExample = new QLabel(page);
    m_recordingExample->setObjectName(QStringLiteral("recordingExample"));
    m_recordingExample->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(tr("예:"), m_recordingExample);

    m_memoryBuffer = new QSpinBox(page);
    m_memoryBuffer->setObjectName(QStringLiteral("recording/memoryBuffer"));
    // Loading clamps to this range, so a stored 0 would show as 1.
    m_memoryBuffer->setRange(1, 60);
    m_memoryBuffer->setSuffix(tr(" 프레임"));
    // The value still passes through loadRecording and storeRecording, as does the automatic
    // set-up box below.
    markNotAvailable(m_memoryBuffer);
    form->addRow(tr("녹화 메모리 버퍼:"), m_memoryBuffer);
    m_autoSetup = makeCheckBox(tr("이전 설정으로 녹화를 자동 설정"), page);
    m_autoSetup->setObjectName(QStringLiteral("recording/autoSetup"));
    markNotAvailable(m_autoSetup);
    form->addRow(m_autoSetup);
    QCheckBox *interlaced = makeCheckBox(tr("인터레이스 녹화"), page);
    markNotAvailable(interlaced);
    m_advancedWidgets << interlaced;
    form->addRow(interlaced);
    form->addRow(makeNoteLabel(tr("코덱·비트레이트·파일 이름 줄기는 하단 바 녹화 ⚙(녹화 설정 창)에서 바꿉니다."), page));

    connect(browse, &QPushButton::clicked, this, &SettingsDialog::browseRecordingFolder);
    // textChanged also fires when code changes the text, unlike textEdited. A folder set by
    // loadRecording or by browseRecordingFolder therefore refreshes the example just as typing
    // does.
    connect(m_recordingFolder, &QLineEdit::textChanged, this, &SettingsDialog::updateRecordingExample);
    bindPage(PageOrder::Recording, [this](const Settings &s) { loadRecording(s); },
             [this](Settings &s) { storeRecording(s); });
    return wrapInScrollArea(page);
}

void SettingsDialog::loadRecording(const Settings &settings)
{
    // If this changes the text, the example is updated at once through the textChanged connection.
    m_recordingFolder->setText(QDir::toNativeSeparators(settings.recordingFolder));
    m_memoryBuffer->setValue(settings.recordingMemoryBuffer);
    m_autoSetup->setChecked(settings.recordingAutoSetup);
}

void SettingsDialog::storeRecording(Settings &settings) const
{
    // The reverse of loadRecording: spaces at both ends go and the separators become forward
    // slashes.
    settings.recordingFolder = QDir::fromNativeSeparators(m_recordingFolder->text().trimmed());
    settings.recordingMemoryBuffer = m_memoryBuffer->value();
    settings.recordingAutoSetup = m_autoSetup->isChecked();
}

void SettingsDialog::browseRecordingFolder()
{
    // The dialog opens at the folder now in the field, which may not have been stored yet.
    const QString folder = QFileDialog::getExistingDirectory(this, tr("녹화 기본 폴더"), m_recordingFolder->text(),
                                                             QFileDialog::ShowDirsOnly);
    // Empty means that the operator cancelled. Setting the text also triggers
    // updateRecordingExample, so no separate call is needed.
    if (!folder.isEmpty())
        m_recordingFolder->setText(QDir::toNativeSeparators(folder));
}

// Works out the path from the folder as typed, before anything is stored, and runs on each change
// of the field's text.
void SettingsDialog::updateRecordingExample()
{
    // A copy, so trying out the typed folder leaves m_working as it was. The rest of what decides
    // the file name comes from m_working, not from widgets that have not been stored.
    Settings example = m_working;
    example.recordingFolder = m_recordingFolder->text().trimmed();
    // The time is taken at each call. The example therefore shows the moment of the last change to
    // the folder and does not run on like a clock.
    const QString name = media::recordingFileName(example, QDateTime::currentDateTime());
    // The folder goes through effectiveRecordingFolder instead of being used directly, so the
    // example follows the settings' own rule for the folder. filePath then joins folder and name
    // with a single separator.
    m_recordingExample->setText(QDir::toNativeSeparators(QDir(example.effectiveRecordingFolder()).filePath(name)));
}

} // namespace kelm::ui
