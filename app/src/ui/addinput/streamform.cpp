// The stream form: a network stream of nine kinds, by URL or by the SRT fields, with buffering.
// The SRT passphrase and the password of a typed address are handed over apart from the
// description, which the production keeps.
#include "ui/addinput/addinputforms.h"
#include "ui/addinput/inputform.h"
#include "ui/addinput/streamfields.h"

#include "core/inputstreamsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace kelm::ui {

// The chosen kind decides which rows show and which fields count. Hidden fields keep their text,
// but description(), refusalText() and secrets() read only those that belong to the kind. A change
// of kind, URL, host or listen address runs through edited().
class StreamForm : public InputForm
{
    Q_OBJECT

public:
    explicit StreamForm(QWidget *parent) : InputForm(parent)
    {
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(40, 6, 10, 10);
        m_form = new QFormLayout;
        m_kind = namedStreamWidget<QComboBox>(this, "streamKind");
        // The label begins with "URL", which description() looks for in order to shorten it.
        m_kind->addItems(streamKindNames(QStringLiteral("URL (HTTP / HLS / RTMP)")));
        m_kind->setFixedWidth(500);
        m_url = namedStreamWidget<QLineEdit>(this, "streamUrl");
        m_url->setPlaceholderText(QStringLiteral("rtsp://0.0.0.0/stream1"));
        m_bufferSlider = new QSlider(Qt::Horizontal, this);
        m_bufferSlider->setRange(0, 5000);
        m_bufferSlider->setFixedWidth(150);
        m_buffer = namedStreamWidget<QSpinBox>(this, "streamBuffer");
        m_buffer->setRange(0, 5000);
        // Slider and spin box are not connected yet, so each gets the starting value itself. Their
        // ranges must stay equal, or one would clamp what the other sends.
        m_bufferSlider->setValue(300);
        m_buffer->setValue(300);
        m_lowLatency = namedStreamWidget<QCheckBox>(this, "streamLowLatency");
        m_lowLatency->setText(tr("저지연 모드"));
        // The defaults of a new input: port 5000, 200 ms latency, 32-byte key.
        m_srt = makeSrtFields(this, InputStreamSettings());
        m_audioTrack = namedStreamWidget<QComboBox>(this, "srtAudioTrack");
        // The position is what description() writes: 0 for all tracks, then 1 and 2. The order
        // must stay as it is.
        m_audioTrack->addItems({tr("전체"), QStringLiteral("1"), QStringLiteral("2")});
        m_hardware = namedStreamWidget<QCheckBox>(this, "srtHardwareDecoder");
        m_hardware->setText(tr("하드웨어 디코더 사용"));
        m_hardware->setChecked(true);
        m_listen = namedStreamWidget<QLineEdit>(this, "streamListenAddress");
        m_listen->setPlaceholderText(tr("모든 어댑터"));

        m_form->addRow(tr("스트림 유형"), m_kind);
        m_form->addRow(QStringLiteral("URL"), m_url);
        auto *bufferRow = new QHBoxLayout;
        bufferRow->addWidget(m_bufferSlider);
        bufferRow->addWidget(m_buffer);
        bufferRow->addWidget(new QLabel(tr("밀리초"), this));
        bufferRow->addSpacing(60);
        bufferRow->addWidget(m_lowLatency);
        bufferRow->addStretch(1);
        m_form->addRow(tr("버퍼"), bufferRow);
        addSrtRows(m_form, m_srt);
        m_form->addRow(tr("오디오 트랙"), m_audioTrack);
        m_form->addRow(QString(), m_hardware);
        m_form->addRow(tr("수신 주소"), m_listen);
        outer->addLayout(m_form);
        m_refusal = makeRefusalLabel(this);
        outer->addWidget(m_refusal);
        auto *info = new QPlainTextEdit(this);
        info->setReadOnly(true);
        info->setPlainText(tr("FFmpeg(LGPL) 라이브러리로 RTSP·Transport Stream(UDP·TCP)·HTTP·HLS·RTMP·SRT 스트림을 엽니다.") + QLatin1Char('\n')
                           + tr("스트림 유형(전송 방식)·버퍼·저지연 모드·SRT 지연 시간·디코더 지연·암호·하드웨어 디코더를 적용합니다.")
                           + QLatin1Char('\n') + tr("FFmpeg 라이브러리를 불러올 수 없으면 SRT 외의 스트림은 내장 플레이어로 엽니다."));
        outer->addWidget(info, 1);
        auto *row = new QHBoxLayout;
        row->addStretch(1);
        QPushButton *clear = makeFixedButton(tr("지우기"), this);
        clear->setObjectName(QStringLiteral("clearStream"));
        row->addWidget(clear);
        outer->addLayout(row);

        // The rows are set before the refusal is worked out and the change announced.
        connect(m_kind, &QComboBox::currentIndexChanged, this, [this] {
            updateRows();
            edited();
        });
        // Besides the kind, only these fields can make the description empty or refused. The
        // others are read when description() is called.
        for (QLineEdit *field : {m_url, m_srt.host, m_listen})
            connect(field, &QLineEdit::textChanged, this, &StreamForm::edited);
        // The two follow each other without a loop, because setting a value already held emits no
        // signal: the slider moves to 400, the spin box follows, and the slider is already there.
        connect(m_bufferSlider, &QSlider::valueChanged, m_buffer, &QSpinBox::setValue);
        connect(m_buffer, &QSpinBox::valueChanged, m_bufferSlider, &QSlider::setValue);
        connect(clear, &QPushButton::clicked, this, [this] {
            // Only the address texts, the stream ID and the passphrase are emptied. The kind, the
            // buffer, the port and the listen address stay.
            for (QLineEdit *field : {m_url, m_srt.host, m_srt.streamId, m_srt.passphrase})
                field->clear();
        });
        // The first kind was selected before the signal was connected, so the rows need this first
        // update.
        updateRows();
    }

    // "Stream|" and the fields in the order the engine reads them: the address, the kind, the
    // buffer and its flag, then (SRT, or a listen address) decoder delay, hardware decoder and
    // audio track, and last the listen address.
    QString description() const override
    {
        if (!refusalText().isEmpty())
            return QString();
        const QString kind = m_kind->currentText();
        // Both branches share this part: with the starting values it is "300|False".
        const QString flags = QString::number(m_buffer->value()) + QLatin1Char('|') + streamBoolText(m_lowLatency->isChecked());
        if (srtMode()) {
            const QString host = m_srt.host->text().trimmed();
            // A listener may leave the host empty, since srtUrl() then puts in 0.0.0.0. A caller
            // or a rendezvous needs a host to reach.
            if (host.isEmpty() && !kind.contains(QLatin1String("Listener")))
                return QString();
            return QStringLiteral("Stream|") + srtUrl().toString() + QLatin1Char('|') + kind + QLatin1Char('|') + flags
                   + QLatin1Char('|') + QString::number(m_srt.decoderDelay->value()) + QLatin1Char('|')
                   + streamBoolText(m_hardware->isChecked()) + QLatin1Char('|') + QString::number(m_audioTrack->currentIndex())
                   + listenAddressSuffix();
        }
        const QUrl url = typedUrl();
        // An address without a scheme, such as "cam/live", gives no description yet.
        if (!url.isValid() || url.scheme().isEmpty())
            return QString();
        // The engine gets the short word "URL" and not the label; the other kinds go out as they
        // are shown.
        const QString type = kind.startsWith(QLatin1String("URL")) ? QStringLiteral("URL") : kind;
        QString text = QStringLiteral("Stream|") + url.toString(QUrl::RemovePassword) + QLatin1Char('|') + type
                       + QLatin1Char('|') + flags;
        const QString suffix = listenAddressSuffix();
        // The fields are read by position and the listen address is the last. The three values
        // before it (decoder delay, hardware decoder, audio track) must be filled in although this
        // kind has no rows for them.
        if (!suffix.isEmpty())
            text += QStringLiteral("|0|True|0") + suffix;
        return text;
    }

    QString refusalText() const override
    {
        // mid(1) drops the "|" that the suffix starts with, which would otherwise be taken for a
        // bar in the address itself. On an empty suffix it gives an empty string.
        if (srtMode())
            return barRefusal({{tr("호스트"), m_srt.host->text()}, {tr("수신 주소"), listenAddressSuffix().mid(1)}});
        return barRefusal({{QStringLiteral("URL"), m_url->text().trimmed()}, {tr("수신 주소"), listenAddressSuffix().mid(1)}});
    }

    InputSecrets secrets() const override
    {
        // One secret is returned, the one that fits the kind; it is empty when none was typed.
        if (srtMode())
            return {m_srt.passphrase->text()};
        // Decoded in full, so a password typed with "%40" is handed over with "@".
        return {typedUrl().password(QUrl::FullyDecoded)};
    }

    // Only the URL is written and the kind stays as chosen. The text change then runs edited().
    void preset(const QString &value) override { m_url->setText(value); }

private:
    bool srtMode() const { return isSrtStreamKind(m_kind->currentText()); }

    // Surrounding spaces are dropped and small mistakes in the address are put right by the
    // tolerant parser.
    QUrl typedUrl() const { return QUrl(m_url->text().trimmed(), QUrl::TolerantMode); }

    // Without the passphrase: that goes to the secret store with the new input.
    QUrl srtUrl() const
    {
        const QString kind = m_kind->currentText();
        const QString host = m_srt.host->text().trimmed();
        QUrl url;
        url.setScheme(QStringLiteral("srt"));
        url.setHost(host.isEmpty() ? QStringLiteral("0.0.0.0") : host);
        url.setPort(m_srt.port->value());
        QUrlQuery query;
        // The mode comes from the kind's text; what is neither listener nor rendezvous counts as
        // caller.
        query.addQueryItem(QStringLiteral("mode"), kind.contains(QLatin1String("Listener"))     ? QStringLiteral("listener")
                                                   : kind.contains(QLatin1String("Rendezvous")) ? QStringLiteral("rendezvous")
                                                                                                : QStringLiteral("caller"));
        // The protocol takes microseconds.
        query.addQueryItem(QStringLiteral("latency"), QString::number(qint64(m_srt.latency->value()) * 1000));
        // The key length means something only with encryption, so it is sent only when a
        // passphrase is set. The passphrase itself stays out of the address.
        if (!m_srt.passphrase->text().isEmpty())
            query.addQueryItem(QStringLiteral("pbkeylen"), m_srt.keyLength->currentText());
        // Encoded whole, so "|", "&" and "%" in the id reach the engine, which decodes them, intact.
        if (!m_srt.streamId->text().isEmpty())
            query.addQueryItem(QStringLiteral("streamid"), QString::fromLatin1(QUrl::toPercentEncoding(m_srt.streamId->text())));
        // For a caller with the default latency of 200 ms and neither passphrase nor stream ID,
        // the query is "mode=caller&latency=200000".
        url.setQuery(query);
        return url;
    }

    QString listenAddressSuffix() const
    {
        const QString address = m_listen->text().trimmed();
        // The suffix brings its own "|". It is empty when the row is hidden, so an address typed
        // under an earlier kind does not slip into the description.
        return address.isEmpty() || !listenRowShown() ? QString() : QLatin1Char('|') + address;
    }

    bool listenRowShown() const
    {
        return streamKindListens(m_kind->currentText());
    }

    void updateRows()
    {
        const bool srt = srtMode();
        // The URL row and the SRT rows are never shown together. The listen address follows its
        // own rule and can appear beside either.
        setSrtRowsVisible(m_form, m_srt, srt);
        for (QWidget *w : std::initializer_list<QWidget *>{m_audioTrack, m_hardware})
            m_form->setRowVisible(w, srt);
        m_form->setRowVisible(m_url, !srt);
        m_form->setRowVisible(m_listen, listenRowShown());
    }

    void edited()
    {
        // The label is updated before the signal, so it already fits the new state when listeners
        // run.
        showRefusal(m_refusal, refusalText());
        Q_EMIT changed();
    }

    QFormLayout *m_form = nullptr;
    QComboBox *m_kind = nullptr;
    QLineEdit *m_url = nullptr;
    QSlider *m_bufferSlider = nullptr;
    QSpinBox *m_buffer = nullptr;
    QCheckBox *m_lowLatency = nullptr;
    // Holds bare pointers to widgets that have the form as their parent, so nothing is to be
    // deleted here.
    SrtFields m_srt;
    QComboBox *m_audioTrack = nullptr;
    QCheckBox *m_hardware = nullptr;
    QLineEdit *m_listen = nullptr;
    QLabel *m_refusal = nullptr;
};

// The parent owns the new form through Qt; the class itself stays private to this source.
InputForm *createStreamForm(QWidget *parent)
{
    return new StreamForm(parent);
}

} // namespace kelm::ui

#include "streamform.moc"
