/*
 * Copies the engine's status and the mixer's input statistics into labels and a table. The
 * constructor builds the widgets, starts a one-second timer and fills the window once by hand, so
 * it isn't blank until the first tick. Each refresh gathers rows of text in a fixed order, mixer,
 * outputs, inputs, and then writes them into the cells by position, so a table row isn't tied to
 * one device.
 */
#include "ui/audio/audioenginedialog.h"

#include "audio/audioengine.h"
#include "audio/mixer.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kelm::ui {

// The engine is borrowed. It may not be null, since the first refresh already reads it, and it has
// to outlive the dialog: the timer keeps calling it for as long as the dialog exists, even hidden.
AudioEngineDialog::AudioEngineDialog(media::AudioEngine *audioEngine, QWidget *parent)
    : QDialog(parent)
    , m_audioEngine(audioEngine)
{
    setWindowTitle(tr("오디오 엔진"));
    resize(640, 360);
    auto *column = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_state = new QLabel(this);
    m_sampleRate = new QLabel(this);
    m_bitDepth = new QLabel(this);
    m_mixingErrors = new QLabel(this);
    form->addRow(tr("상태"), m_state);
    form->addRow(tr("샘플 속도"), m_sampleRate);
    form->addRow(tr("비트 깊이"), m_bitDepth);
    form->addRow(tr("믹싱 오류"), m_mixingErrors);
    column->addLayout(form);
    m_table = new QTableWidget(0, 4, this);
    m_table->setHorizontalHeaderLabels({tr("이름"), tr("샘플"), tr("버린 샘플 (읽기 / 쓰기)"), tr("지연")});
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        m_table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    column->addWidget(m_table, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *close = new QPushButton(tr("닫기"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(close);
    column->addLayout(buttons);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &AudioEngineDialog::refresh);
    m_timer.start();
    refresh();
}

void AudioEngineDialog::refresh()
{
    const media::AudioEngineStatus status = m_audioEngine->outputStatus();
    const QColor colour = status.running ? QColor(60, 210, 110) : QColor(255, 45, 61);
    m_state->setText(status.running ? tr("실행 중") : tr("멈춤"));
    m_state->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(colour.name()));
    // Fixed texts, not read from the status; a change of the mixing format has to be made here
    // too.
    m_sampleRate->setText(QStringLiteral("48000 Hz"));
    m_bitDepth->setText(tr("32비트 부동소수 (스테레오)"));
    m_mixingErrors->setText(QString::number(status.mixingErrors));

    QList<EngineStatusRow> rows{{tr("믹서"), status.framesMixed, QStringLiteral("0 / 0"), QStringLiteral("0 ms")}};
    if (status.outputs.isEmpty())
        rows.append({tr("출력 (장치 없음)"), 0, QStringLiteral("0 / 0"), QStringLiteral("0 ms")});
    for (const media::AudioOutputStatus &output : status.outputs) {
        // Works on a copy and swaps the engine's English words for translated ones, so "Bus A"
        // turns into "버스 A". Other words stay as they are.
        QString routes = output.mixes;
        routes.replace(QStringLiteral("Master"), tr("마스터"))
            .replace(QStringLiteral("Headphones"), tr("헤드폰"))
            .replace(QStringLiteral("Bus "), tr("버스 "));
        // Both texts go in through one arg() call, so a "%1" inside a device name isn't taken for
        // a place marker.
        rows.append({tr("출력: %1 (%2)").arg(routes, output.device), output.framesWritten,
                     QStringLiteral("0 / %1").arg(output.framesDropped), QStringLiteral("%1 ms").arg(output.bufferMs)});
    }
    for (const audio::InputAudioStats &input : m_audioEngine->mixer().statistics()) {
        rows.append({input.name, input.read, QStringLiteral("%1 / %2").arg(input.underruns).arg(input.dropped),
                     QStringLiteral("%1 ms").arg(input.latencyMs)});
    }
    // Shrinking deletes the cells of surplus rows, and growing leaves new cells null, which is why
    // the loop creates an item where it finds none and reuses the rest.
    m_table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const EngineStatusRow &row = rows[r];
        const QString texts[4] = {row.name, QString::number(row.samples), row.dropped, row.latency};
        for (int c = 0; c < 4; ++c) {
            QTableWidgetItem *item = m_table->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                m_table->setItem(r, c, item);
            }
            item->setText(texts[c]);
            item->setTextAlignment(Qt::AlignVCenter | (c == 0 ? Qt::AlignLeft : Qt::AlignRight));
        }
    }
}

} // namespace kelm::ui
