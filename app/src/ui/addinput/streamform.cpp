// The stream form: a network stream of nine kinds, by URL or by the SRT fields, with buffering.
// The SRT passphrase and the password of a typed address are handed over apart from the
// description, which the production keeps.
#include "ui/addinput/addinputforms.h"
#include "ui/addinput/inputform.h"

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

class StreamForm : public InputForm
{
    Q_OBJECT

public:
    explicit StreamForm(QWidget *parent) : InputForm(parent)
    {
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(40, 6, 10, 10);
        m_form = new QFormLayout;
        m_kind = named<QComboBox>("streamKind");
        m_kind->addItems({QStringLiteral("RTSP over UDP"), QStringLiteral("RTSP over TCP"),
                          QStringLiteral("Transport Stream over UDP"), QStringLiteral("Transport Stream over TCP"),
                          QStringLiteral("Transport Stream over TCP Pull"), QStringLiteral("URL (HTTP / HLS / RTMP)"),
                          QStringLiteral("SRT (Caller)"), QStringLiteral("SRT (Listener)"),
                          QStringLiteral("SRT (Rendezvous)")});
        m_kind->setFixedWidth(500);
        m_url = named<QLineEdit>("streamUrl");
        m_url->setPlaceholderText(QStringLiteral("rtsp://0.0.0.0/stream1"));
        m_bufferSlider = new QSlider(Qt::Horizontal, this);
        m_bufferSlider->setRange(0, 5000);
        m_bufferSlider->setFixedWidth(150);
        m_buffer = named<QSpinBox>("streamBuffer");
        m_buffer->setRange(0, 5000);
        m_bufferSlider->setValue(300);
        m_buffer->setValue(300);
        m_lowLatency = named<QCheckBox>("streamLowLatency");
        m_lowLatency->setText(tr("저지연 모드"));
        m_host = named<QLineEdit>("srtHost");
        m_port = spin("srtPort", 1, 65535, 5000);
        m_latency = spin("srtLatency", 0, 10000, 200);
        m_decoderDelay = spin("srtDecoderDelay", 0, 10000, 0);
        m_streamId = named<QLineEdit>("srtStreamId");
        m_passphrase = named<QLineEdit>("srtPassphrase");
        m_passphrase->setEchoMode(QLineEdit::Password);
        m_keyLength = named<QComboBox>("srtKeyLength");
        m_keyLength->addItems({QStringLiteral("16"), QStringLiteral("24"), QStringLiteral("32")});
        m_keyLength->setCurrentIndex(2);
        m_audioTrack = named<QComboBox>("srtAudioTrack");
        m_audioTrack->addItems({tr("전체"), QStringLiteral("1"), QStringLiteral("2")});
        m_hardware = named<QCheckBox>("srtHardwareDecoder");
        m_hardware->setText(tr("하드웨어 디코더 사용"));
        m_hardware->setChecked(true);
        m_listen = named<QLineEdit>("streamListenAddress");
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
        m_form->addRow(tr("호스트"), m_host);
        m_form->addRow(tr("포트"), m_port);
        m_form->addRow(tr("지연 시간 (ms)"), m_latency);
        m_form->addRow(tr("디코더 지연 (ms)"), m_decoderDelay);
        m_form->addRow(tr("스트림 ID"), m_streamId);
        m_form->addRow(tr("암호"), m_passphrase);
        m_form->addRow(tr("키 길이"), m_keyLength);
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

        connect(m_kind, &QComboBox::currentIndexChanged, this, [this] {
            updateRows();
            edited();
        });
        for (QLineEdit *field : {m_url, m_host, m_listen})
            connect(field, &QLineEdit::textChanged, this, &StreamForm::edited);
        connect(m_bufferSlider, &QSlider::valueChanged, m_buffer, &QSpinBox::setValue);
        connect(m_buffer, &QSpinBox::valueChanged, m_bufferSlider, &QSlider::setValue);
        connect(clear, &QPushButton::clicked, this, [this] {
            for (QLineEdit *field : {m_url, m_host, m_streamId, m_passphrase})
                field->clear();
        });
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
        const QString flags = QString::number(m_buffer->value()) + QLatin1Char('|') + boolText(m_lowLatency->isChecked());
        if (srtMode()) {
            const QString host = m_host->text().trimmed();
            if (host.isEmpty() && !kind.contains(QLatin1String("Listener")))
                return QString();
            return QStringLiteral("Stream|") + srtUrl().toString() + QLatin1Char('|') + kind + QLatin1Char('|') + flags
                   + QLatin1Char('|') + QString::number(m_decoderDelay->value()) + QLatin1Char('|')
                   + boolText(m_hardware->isChecked()) + QLatin1Char('|') + QString::number(m_audioTrack->currentIndex())
                   + listenAddressSuffix();
        }
        const QUrl url = typedUrl();
        if (!url.isValid() || url.scheme().isEmpty())
            return QString();
        const QString type = kind.startsWith(QLatin1String("URL")) ? QStringLiteral("URL") : kind;
        QString text = QStringLiteral("Stream|") + url.toString(QUrl::RemovePassword) + QLatin1Char('|') + type
                       + QLatin1Char('|') + flags;
        const QString suffix = listenAddressSuffix();
        if (!suffix.isEmpty())
            text += QStringLiteral("|0|True|0") + suffix;
        return text;
    }

    QString refusalText() const override
    {
        if (srtMode())
            return barRefusal({{tr("호스트"), m_host->text()}, {tr("수신 주소"), listenAddressSuffix().mid(1)}});
        return barRefusal({{QStringLiteral("URL"), m_url->text().trimmed()}, {tr("수신 주소"), listenAddressSuffix().mid(1)}});
    }

    InputSecrets secrets() const override
    {
        if (srtMode())
            return {m_passphrase->text()};
        return {typedUrl().password(QUrl::FullyDecoded)};
    }

    void preset(const QString &value) override { m_url->setText(value); }

private:
    template <class W>
    W *named(const char *name)
    {
        auto *widget = new W(this);
        widget->setObjectName(QLatin1String(name));
        return widget;
    }

    QSpinBox *spin(const char *name, int low, int high, int value)
    {
        auto *box = named<QSpinBox>(name);
        box->setRange(low, high);
        box->setValue(value);
        return box;
    }

    static QString boolText(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

    bool srtMode() const { return m_kind->currentText().startsWith(QLatin1String("SRT")); }

    QUrl typedUrl() const { return QUrl(m_url->text().trimmed(), QUrl::TolerantMode); }

    // Without the passphrase: that goes to the secret store with the new input.
    QUrl srtUrl() const
    {
        const QString kind = m_kind->currentText();
        const QString host = m_host->text().trimmed();
        QUrl url;
        url.setScheme(QStringLiteral("srt"));
        url.setHost(host.isEmpty() ? QStringLiteral("0.0.0.0") : host);
        url.setPort(m_port->value());
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("mode"), kind.contains(QLatin1String("Listener"))     ? QStringLiteral("listener")
                                                   : kind.contains(QLatin1String("Rendezvous")) ? QStringLiteral("rendezvous")
                                                                                                : QStringLiteral("caller"));
        // The protocol takes microseconds.
        query.addQueryItem(QStringLiteral("latency"), QString::number(qint64(m_latency->value()) * 1000));
        if (!m_passphrase->text().isEmpty())
            query.addQueryItem(QStringLiteral("pbkeylen"), m_keyLength->currentText());
        // Encoded whole, so "|", "&" and "%" in the id reach the engine, which decodes them, intact.
        if (!m_streamId->text().isEmpty())
            query.addQueryItem(QStringLiteral("streamid"), QString::fromLatin1(QUrl::toPercentEncoding(m_streamId->text())));
        url.setQuery(query);
        return url;
    }

    QString listenAddressSuffix() const
    {
        const QString address = m_listen->text().trimmed();
        return address.isEmpty() || !listenRowShown() ? QString() : QLatin1Char('|') + address;
    }

    bool listenRowShown() const
    {
        const QString kind = m_kind->currentText();
        return kind == QLatin1String("SRT (Listener)") || kind == QLatin1String("Transport Stream over UDP")
               || kind == QLatin1String("Transport Stream over TCP");
    }

    void updateRows()
    {
        const bool srt = srtMode();
        for (QWidget *w : std::initializer_list<QWidget *>{m_host, m_port, m_latency, m_decoderDelay, m_streamId, m_passphrase,
                                                           m_keyLength, m_audioTrack, m_hardware})
            m_form->setRowVisible(w, srt);
        m_form->setRowVisible(m_url, !srt);
        m_form->setRowVisible(m_listen, listenRowShown());
    }

    void edited()
    {
        showRefusal(m_refusal, refusalText());
        Q_EMIT changed();
    }

    QFormLayout *m_form = nullptr;
    QComboBox *m_kind = nullptr;
    QLineEdit *m_url = nullptr;
    QSlider *m_bufferSlider = nullptr;
    QSpinBox *m_buffer = nullptr;
    QCheckBox *m_lowLatency = nullptr;
    QLineEdit *m_host = nullptr;
    QSpinBox *m_port = nullptr;
    QSpinBox *m_latency = nullptr;
    QSpinBox *m_decoderDelay = nullptr;
    QLineEdit *m_streamId = nullptr;
    QLineEdit *m_passphrase = nullptr;
    QComboBox *m_keyLength = nullptr;
    QComboBox *m_audioTrack = nullptr;
    QCheckBox *m_hardware = nullptr;
    QLineEdit *m_listen = nullptr;
    QLabel *m_refusal = nullptr;
};

InputForm *createStreamForm(QWidget *parent)
{
    return new StreamForm(parent);
}

} // namespace kelm::ui

#include "streamform.moc"
