/*
 * Shows and edits which mixes each input feeds, as a table filled from the engine's state.
 * m_busColumns links the two halves: refresh() writes which bus stands in which column, and
 * toggleCell() reads it back to turn a clicked column into a bus. A click changes no cell itself;
 * it calls an engine function, and the engine's change notice brings refresh() round to recolour
 * the table.
 */
#include "ui/audio/audiobusmanager.h"

#include "core/busnames.h"
#include "core/engine.h"
#include "core/inputitem.h"
#include "core/mixerstate.h"
#include "ui/audio/audiosettingswindow.h"
#include "ui/callenginefunction.h"
#include "ui/enginewatch.h"
#include "ui/showonce.h"
#include "ui/theme/theme.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kelm::ui {
namespace {

const QColor kRoutedFill(46, 196, 182);
const QColor kRoutedText(6, 32, 27);

// The caller owns the item until setItem() hands it to the table.
QTableWidgetItem *centredItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

AudioBusManagerDialog *showAudioBusManager(Engine &engine, QWidget *parent)
{
    return showOnce<AudioBusManagerDialog>(QUuid(), [&] { return new AudioBusManagerDialog(engine, parent); });
}

AudioBusManagerDialog::AudioBusManagerDialog(Engine &engine, QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
{
    setWindowTitle(tr("오디오 버스 관리자"));
    resize(560, 420);
    auto *column = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("입력 필터"), this));
    m_filter = new QComboBox(this);
    m_filter->addItem(tr("모든 입력"), -1);
    m_filter->addItem(tr("비디오·오디오 파일"), int(InputKind::Video));
    m_filter->addItem(tr("카메라"), int(InputKind::Capture));
    m_filter->addItem(tr("오디오 장치"), int(InputKind::Audio));
    top->addWidget(m_filter);
    top->addStretch(1);
    column->addLayout(top);
    m_table = new QTableWidget(this);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->verticalHeader()->hide();
    column->addWidget(m_table, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto *close = new QPushButton(tr("닫기"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    bottom->addWidget(close);
    column->addLayout(bottom);

    // Connected after the items are in, since the first item added to an empty box moves its index
    // from -1 to 0 and would set off a refresh. The call at the end does the first fill.
    connect(m_filter, &QComboBox::currentIndexChanged, this, &AudioBusManagerDialog::refresh);
    new EngineWatch(m_engine, this, EngineWatch::AllChanges, [this] { refresh(); });
    // Settings decide which buses have a device, and so which columns exist.
    connect(&m_engine, &Engine::settingsChanged, this, &AudioBusManagerDialog::refresh);
    connect(m_table, &QTableWidget::cellClicked, this, &AudioBusManagerDialog::toggleCell);
    refresh();
}

void AudioBusManagerDialog::refresh()
{
    // A call that comes in while the table is being filled is dropped, so m_busColumns can't
    // change halfway through the rows.
    if (m_refreshing)
        return;
    m_refreshing = true;
    // Entry j stands in table column j + 1, and 0 means the master. With devices on buses 1 and 3
    // the list is {0, 1, 3}: column 1 is the master, 2 and 3 are the buses and 4 is the gear.
    m_busColumns = {0};
    for (int bus = 1; bus <= audio::busCount; ++bus) {
        if (audio::isBusDeviceAssigned(m_engine.settings(), bus))
            m_busColumns << bus;
    }
    QStringList headers{tr("입력")};
    for (int bus : m_busColumns)
        headers << (bus == 0 ? tr("M") : QString(audio::busLetter(bus)));
    headers << QString();
    m_table->setColumnCount(int(headers.size()));
    m_table->setHorizontalHeaderLabels(headers);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < headers.size(); ++c) {
        m_table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
        m_table->setColumnWidth(c, 34);
    }
    const int filter = m_filter->currentData().toInt();
    // The pointers lead into the engine's state and are used within this call only.
    QList<const InputItem *> inputs;
    for (const InputItem &input : m_engine.state().inputs) {
        if (input.hasAudio && (filter < 0 || input.type == filter))
            inputs << &input;
    }
    m_table->setRowCount(int(inputs.size()));
    const QColor offFill = themeColours()[theme::ButtonFace];
    for (int row = 0; row < inputs.size(); ++row) {
        const InputItem &input = *inputs[row];
        auto *name = new QTableWidgetItem(QStringLiteral("%1  %2").arg(m_engine.inputNumber(input.key)).arg(input.title));
        name->setData(Qt::UserRole, input.key);
        m_table->setItem(row, 0, name);
        for (int j = 0; j < m_busColumns.size(); ++j) {
            const int bus = m_busColumns[j];
            // The master has its own flag; bus n is bit n of the mask, so a mask of 10 (2 + 8)
            // lights buses 1 and 3.
            const bool on = bus == 0 ? input.toMaster : (input.busMask & (1 << bus)) != 0;
            QTableWidgetItem *cell = centredItem(on ? QString(audio::busLetter(bus)) : QString());
            cell->setBackground(on ? kRoutedFill : offFill);
            cell->setForeground(on ? kRoutedText : QColor(Qt::white));
            m_table->setItem(row, j + 1, cell);
        }
        QTableWidgetItem *gear = centredItem(QString(QChar(0x2699)));
        gear->setToolTip(tr("버스 믹서"));
        m_table->setItem(row, int(m_busColumns.size()) + 1, gear);
    }
    m_refreshing = false;
}

void AudioBusManagerDialog::toggleCell(int row, int column)
{
    const QTableWidgetItem *name = m_table->item(row, 0);
    if (!name || column == 0)
        return;
    // The key is copied out first, since a refresh set off by the engine call below would replace
    // the items and delete the one behind name.
    const QUuid key = name->data(Qt::UserRole).toUuid();
    if (column == m_busColumns.size() + 1) {
        if (AudioSettingsWindow *window = showAudioSettings(m_engine, key, parentWidget()))
            window->tabs()->setCurrentIndex(AudioSettingsWindow::BusMixer);
        return;
    }
    if (column <= m_busColumns.size()) {
        callEngineFunction(m_engine, QStringLiteral("AudioBus"), key.toString(QUuid::WithoutBraces),
                           QString(audio::busLetter(m_busColumns[column - 1])));
    }
}

} // namespace kelm::ui
