#include "ui/inputmenus/streamsettingsdialog.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "ui/callenginefunction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

namespace kelm::ui {

namespace {

constexpr int kDialogWidth = 520;

const QStringList &streamTypeNames()
{
    static const QStringList names{
        QStringLiteral("RTSP over UDP"),          QStringLiteral("RTSP over TCP"),
        QStringLiteral("Transport Stream over UDP"), QStringLiteral("Transport Stream over TCP"),
        QStringLiteral("Transport Stream over TCP Pull"), QStringLiteral("URL"),
        QStringLiteral("SRT (Caller)"),           QStringLiteral("SRT (Listener)"),
        QStringLiteral("SRT (Rendezvous)")};
    return names;
}

QString streamBoolText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

QSpinBox *streamSpin(QWidget *parent, const char *name, int low, int high, int value)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

template <class W>
W *namedStreamField(QWidget *parent, const char *name)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

StreamSettingsDialog::StreamSettingsDialog(Engine &engine, const QUuid &key, QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_key(key)
{
    const InputItem *item = m_engine.findInput(m_key);
    const InputStreamSettings stored = item ? item->media : InputStreamSettings();
    setWindowTitle(tr("스트림 설정 - %1").arg(item ? item->title : QString()));

    m_type = namedStreamField<QComboBox>(this, "streamType");
    m_type->addItems(streamTypeNames());
    m_type->setCurrentIndex(qMax(0, streamTypeNames().indexOf(stored.streamType)));
    m_url = namedStreamField<QLineEdit>(this, "streamUrl");
    m_url->setText(stored.url);
    m_buffer = streamSpin(this, "streamBuffer", 0, 5000, stored.bufferMs);
    m_buffer->setSuffix(tr(" 밀리초"));
    m_lowLatency = namedStreamField<QCheckBox>(this, "streamLowLatency");
    m_lowLatency->setText(tr("저지연 모드"));
    m_lowLatency->setChecked(stored.lowLatency);
    m_host = namedStreamField<QLineEdit>(this, "srtHost");
    m_host->setText(stored.srtHost);
    m_port = streamSpin(this, "srtPort", 1, 65535, stored.srtPort);
    m_latency = streamSpin(this, "srtLatency", 0, 10000, stored.srtLatencyMs);
    m_decoderDelay = streamSpin(this, "srtDecoderDelay", 0, 10000, stored.srtDecoderDelayMs);
    m_streamId = namedStreamField<QLineEdit>(this, "srtStreamId");
    m_streamId->setText(stored.srtStreamId);
    m_passphrase = namedStreamField<QLineEdit>(this, "srtPassphrase");
    m_passphrase->setEchoMode(QLineEdit::Password);
    m_passphrase->setText(stored.srtPassphrase);
    m_keyLength = namedStreamField<QComboBox>(this, "srtKeyLength");
    m_keyLength->addItems({QStringLiteral("16"), QStringLiteral("24"), QStringLiteral("32")});
    m_keyLength->setCurrentIndex(qMax(0, m_keyLength->findText(QString::number(stored.srtKeyLength))));
    m_audioTrack = namedStreamField<QComboBox>(this, "streamAudioTrack");
    m_audioTrack->addItems({tr("전체"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    m_audioTrack->setCurrentIndex(qBound(0, stored.audioTrack, 4));
    m_hardwareDecoder = namedStreamField<QCheckBox>(this, "streamHardwareDecoder");
    m_hardwareDecoder->setText(tr("하드웨어 디코더 사용"));
    m_hardwareDecoder->setChecked(stored.hardwareDecoder);
    m_bindAddress = namedStreamField<QLineEdit>(this, "streamBindAddress");
    m_bindAddress->setText(stored.bindAddress);
    m_bindAddress->setPlaceholderText(tr("모든 어댑터"));
    m_bindAddress->setToolTip(
        tr("수신하는 유형(SRT Listener, Transport Stream UDP / TCP)이 묶을 이 컴퓨터의 주소. 비우면 모든 어댑터"));

    m_form = new QFormLayout;
    m_form->addRow(tr("스트림 유형"), m_type);
    m_form->addRow(QStringLiteral("URL"), m_url);
    m_form->addRow(tr("버퍼"), m_buffer);
    m_form->addRow(QString(), m_lowLatency);
    m_form->addRow(tr("호스트"), m_host);
    m_form->addRow(tr("포트"), m_port);
    m_form->addRow(tr("지연 시간 (ms)"), m_latency);
    m_form->addRow(tr("디코더 지연 (ms)"), m_decoderDelay);
    m_form->addRow(tr("스트림 ID"), m_streamId);
    m_form->addRow(tr("암호"), m_passphrase);
    m_form->addRow(tr("키 길이"), m_keyLength);
    m_form->addRow(tr("오디오 트랙"), m_audioTrack);
    m_form->addRow(QString(), m_hardwareDecoder);
    m_form->addRow(tr("수신 주소"), m_bindAddress);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("확인"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("취소"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addWidget(buttons);

    connect(m_type, &QComboBox::currentIndexChanged, this, &StreamSettingsDialog::updateRows);
    updateRows();
    resize(kDialogWidth, sizeHint().height());
}

void StreamSettingsDialog::setRowShown(QWidget *field, bool shown)
{
    m_form->setRowVisible(field, shown);
}

void StreamSettingsDialog::updateRows()
{
    const QString type = m_type->currentText();
    const bool srt = type.startsWith(QLatin1String("SRT"));
    for (QWidget *field : {static_cast<QWidget *>(m_host), static_cast<QWidget *>(m_port),
                           static_cast<QWidget *>(m_latency), static_cast<QWidget *>(m_decoderDelay),
                           static_cast<QWidget *>(m_streamId), static_cast<QWidget *>(m_passphrase),
                           static_cast<QWidget *>(m_keyLength)})
        setRowShown(field, srt);
    for (QWidget *field : {static_cast<QWidget *>(m_url), static_cast<QWidget *>(m_buffer),
                           static_cast<QWidget *>(m_lowLatency)})
        setRowShown(field, !srt);
    setRowShown(m_bindAddress, type == QLatin1String("SRT (Listener)")
                                   || type == QLatin1String("Transport Stream over UDP")
                                   || type == QLatin1String("Transport Stream over TCP"));
}

void StreamSettingsDialog::sendIfChanged(const QString &property, const QString &text, const QString &stored,
                                         QStringList *failures)
{
    if (text == stored)
        return;
    const FunctionResult result = callEngineFunction(m_engine, QStringLiteral("SetStreamProperty"),
                                                     m_key.toString(QUuid::WithoutBraces),
                                                     property + QLatin1Char(',') + text);
    if (!result.ok)
        failures->append(result.message);
}

void StreamSettingsDialog::apply()
{
    const InputItem *item = m_engine.findInput(m_key);
    if (!item)
        return;
    // The settings at the time of OK: other windows may have changed them since this one opened.
    const InputStreamSettings stored = item->media;
    // A password typed into the address belongs with the input's secret, like an SRT passphrase:
    // the address the production keeps never holds it.
    QString url = m_url->text().trimmed();
    QString secret = m_passphrase->text();
    const QUrl parsed(url);
    if (!parsed.password().isEmpty()) {
        secret = parsed.password(QUrl::FullyDecoded);
        QUrl withoutPassword(parsed);
        withoutPassword.setPassword(QString());
        url = withoutPassword.toString();
    }
    struct Change
    {
        const char *property;
        QString text;
        QString stored;
    };
    const Change changes[] = {
        {"StreamType", m_type->currentText(), stored.streamType},
        {"Url", url, stored.url},
        {"Buffer", QString::number(m_buffer->value()), QString::number(stored.bufferMs)},
        {"LowLatency", streamBoolText(m_lowLatency->isChecked()), streamBoolText(stored.lowLatency)},
        {"Host", m_host->text().trimmed(), stored.srtHost},
        {"Port", QString::number(m_port->value()), QString::number(stored.srtPort)},
        {"Latency", QString::number(m_latency->value()), QString::number(stored.srtLatencyMs)},
        {"DecoderDelay", QString::number(m_decoderDelay->value()), QString::number(stored.srtDecoderDelayMs)},
        {"StreamId", m_streamId->text(), stored.srtStreamId},
        {"Passphrase", secret, stored.srtPassphrase},
        {"KeyLength", m_keyLength->currentText(), QString::number(stored.srtKeyLength)},
        {"AudioTrack", QString::number(m_audioTrack->currentIndex()), QString::number(stored.audioTrack)},
        {"HardwareDecoder", streamBoolText(m_hardwareDecoder->isChecked()), streamBoolText(stored.hardwareDecoder)},
        {"BindAddress", m_bindAddress->text().trimmed(), stored.bindAddress},
    };
    QStringList failures;
    for (const Change &change : changes)
        sendIfChanged(QLatin1String(change.property), change.text, change.stored, &failures);
    if (!failures.isEmpty())
        QMessageBox::warning(this, windowTitle(), failures.join(QLatin1Char('\n')), QMessageBox::Ok);
}

} // namespace kelm::ui
