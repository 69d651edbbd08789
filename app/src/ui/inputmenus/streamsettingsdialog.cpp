/*
 * Shows the stored settings of one Stream input and, on OK, sends the differences to the engine.
 * The constructor fills the fields from a copy of the settings and then calls updateRows, which
 * shows the rows that suit the chosen stream type and runs again when the type changes. apply
 * reads the settings afresh, puts fields and settings into text form and hands each pair to
 * sendIfChanged, which skips equal pairs and collects error messages. The dialog closes after
 * apply even when the engine refused some of the properties.
 */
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

} // namespace

StreamSettingsDialog::StreamSettingsDialog(Engine &engine, const QUuid &key, QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_key(key)
{
    const InputItem *item = m_engine.findInput(m_key);
    // Without the input the fields start from default settings and the title has no name; the
    // dialog still opens, and apply later does nothing if the input is still absent.
    const InputStreamSettings stored = item ? item->media : InputStreamSettings();
    setWindowTitle(tr("스트림 설정 - %1").arg(item ? item->title : QString()));

    m_type = namedStreamWidget<QComboBox>(this, "streamType");
    const QStringList typeNames = streamKindNames(QStringLiteral("URL"));
    m_type->addItems(typeNames);
    // indexOf gives -1 for a type that is not in the list, and the first type is then shown.
    m_type->setCurrentIndex(qMax(0, typeNames.indexOf(stored.streamType)));
    m_url = namedStreamWidget<QLineEdit>(this, "streamUrl");
    m_url->setText(stored.url);
    m_buffer = namedStreamSpin(this, "streamBuffer", 0, 5000, stored.bufferMs);
    m_buffer->setSuffix(tr(" 밀리초"));
    m_lowLatency = namedStreamWidget<QCheckBox>(this, "streamLowLatency");
    m_lowLatency->setText(tr("저지연 모드"));
    m_lowLatency->setChecked(stored.lowLatency);
    m_srt = makeSrtFields(this, stored);
    m_audioTrack = namedStreamWidget<QComboBox>(this, "streamAudioTrack");
    m_audioTrack->addItems({tr("전체"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    // The position in the list is the track number itself, with 0 for all tracks, so apply can
    // send currentIndex directly. A stored 7 is shown as 4.
    m_audioTrack->setCurrentIndex(qBound(0, stored.audioTrack, 4));
    m_hardwareDecoder = namedStreamWidget<QCheckBox>(this, "streamHardwareDecoder");
    m_hardwareDecoder->setText(tr("하드웨어 디코더 사용"));
    m_hardwareDecoder->setChecked(stored.hardwareDecoder);
    m_bindAddress = namedStreamWidget<QLineEdit>(this, "streamBindAddress");
    m_bindAddress->setText(stored.bindAddress);
    m_bindAddress->setPlaceholderText(tr("모든 어댑터"));
    m_bindAddress->setToolTip(
        tr("수신하는 유형(SRT Listener, Transport Stream UDP / TCP)이 묶을 이 컴퓨터의 주소. 비우면 모든 어댑터"));

    m_form = new QFormLayout;
    m_form->addRow(tr("스트림 유형"), m_type);
    m_form->addRow(QStringLiteral("URL"), m_url);
    m_form->addRow(tr("버퍼"), m_buffer);
    m_form->addRow(QString(), m_lowLatency);
    addSrtRows(m_form, m_srt);
    m_form->addRow(tr("오디오 트랙"), m_audioTrack);
    m_form->addRow(QString(), m_hardwareDecoder);
    m_form->addRow(tr("수신 주소"), m_bindAddress);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("확인"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("취소"));
    // apply runs while the dialog is still open, so its warning box has a visible parent; accept
    // follows whatever the outcome.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        apply();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addWidget(buttons);

    // Connected after the form is complete, because updateRows works on its rows. The type was set
    // before this, so the first call has to be made by hand.
    connect(m_type, &QComboBox::currentIndexChanged, this, &StreamSettingsDialog::updateRows);
    updateRows();
    // The height is taken after updateRows, so rows hidden for the current type add no empty
    // space.
    resize(kDialogWidth, sizeHint().height());
}

void StreamSettingsDialog::setRowShown(QWidget *field, bool shown)
{
    m_form->setRowVisible(field, shown);
}

// SRT types swap the URL, buffer and low-latency rows for the SRT rows. The listen address is
// decided separately, so it can appear with either set. Hidden fields keep their contents, and
// apply still compares and sends them.
void StreamSettingsDialog::updateRows()
{
    const QString type = m_type->currentText();
    const bool srt = isSrtStreamKind(type);
    setSrtRowsVisible(m_form, m_srt, srt);
    for (QWidget *field : {static_cast<QWidget *>(m_url), static_cast<QWidget *>(m_buffer),
                           static_cast<QWidget *>(m_lowLatency)})
        setRowShown(field, !srt);
    setRowShown(m_bindAddress, streamKindListens(type));
}

void StreamSettingsDialog::sendIfChanged(const QString &property, const QString &text, const QString &stored,
                                         QStringList *failures)
{
    // Both texts must be written in the same form, or an unchanged value would look changed.
    if (text == stored)
        return;
    // The property name goes before the first comma, as in "Buffer,500". The text may hold commas
    // of its own, so just the first one separates the two.
    const FunctionResult result = callEngineFunction(m_engine, QStringLiteral("SetStreamProperty"),
                                                     m_key.toString(QUuid::WithoutBraces),
                                                     property + QLatin1Char(',') + text);
    // A refusal is noted and the caller goes on with the remaining properties.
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
    // Starts as the passphrase field and gives way to a password found in the address.
    QString secret = m_srt.passphrase->text();
    const QUrl parsed(url);
    // An address without a password is sent as typed, not rebuilt through QUrl, which could
    // respell it and make it differ from the stored text.
    if (!parsed.password().isEmpty()) {
        // Percent codes are resolved, so a typed %40 is stored as @.
        secret = parsed.password(QUrl::FullyDecoded);
        QUrl withoutPassword(parsed);
        // A null password also removes the colon: user:pw@ in the address becomes user@.
        withoutPassword.setPassword(QString());
        url = withoutPassword.toString();
    }
    // One property with its text from the dialog and its text from the stored settings.
    struct Change
    {
        const char *property;
        QString text;
        QString stored;
    };
    // The array order is the sending order. Numbers and booleans are turned into text the same way
    // on both sides; a field is sent when it differs from the settings read above, even if the
    // user did not touch it here.
    const Change changes[] = {
        {"StreamType", m_type->currentText(), stored.streamType},
        {"Url", url, stored.url},
        {"Buffer", QString::number(m_buffer->value()), QString::number(stored.bufferMs)},
        {"LowLatency", streamBoolText(m_lowLatency->isChecked()), streamBoolText(stored.lowLatency)},
        {"Host", m_srt.host->text().trimmed(), stored.srtHost},
        {"Port", QString::number(m_srt.port->value()), QString::number(stored.srtPort)},
        {"Latency", QString::number(m_srt.latency->value()), QString::number(stored.srtLatencyMs)},
        {"DecoderDelay", QString::number(m_srt.decoderDelay->value()), QString::number(stored.srtDecoderDelayMs)},
        {"StreamId", m_srt.streamId->text(), stored.srtStreamId},
        {"Passphrase", secret, stored.srtPassphrase},
        {"KeyLength", m_srt.keyLength->currentText(), QString::number(stored.srtKeyLength)},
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
