/*
 * Builds the stream widgets and answers questions about stream kinds. A kind is handled as its
 * display text: streamKindNames() supplies the texts, and isSrtStreamKind() and
 * streamKindListens() compare against them. For the SRT part, makeSrtFields() creates the widgets,
 * addSrtRows() puts them in a form layout, and setSrtRowsVisible() then works on that same layout.
 */
#include "ui/addinput/streamfields.h"

#include "core/inputstreamsettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace kelm::ui {

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP markers below, or the labels stay
// untranslated.
QString trStream(const char *text)
{
    return QCoreApplication::translate("kelm::ui::streamfields", text);
}

} // namespace

QSpinBox *namedStreamSpin(QWidget *parent, const char *name, int low, int high, int value)
{
    auto *box = namedStreamWidget<QSpinBox>(parent, name);
    // The range comes first because setValue() clamps to it. Under a spin box's default range of 0
    // to 99, a port of 5000 would end up as 99.
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

QStringList streamKindNames(const QString &urlKind)
{
    // These texts are data as well as labels: the stream form writes them into its description.
    // They are therefore not translated, and a new wording must also be made in the comparisons
    // below.
    return {QStringLiteral("RTSP over UDP"),
            QStringLiteral("RTSP over TCP"),
            QStringLiteral("Transport Stream over UDP"),
            QStringLiteral("Transport Stream over TCP"),
            QStringLiteral("Transport Stream over TCP Pull"),
            urlKind,
            QStringLiteral("SRT (Caller)"),
            QStringLiteral("SRT (Listener)"),
            QStringLiteral("SRT (Rendezvous)")};
}

bool isSrtStreamKind(const QString &kind)
{
    // Matches the last three kinds. The case counts, and a urlKind beginning with "SRT" would
    // match too.
    return kind.startsWith(QLatin1String("SRT"));
}

bool streamKindListens(const QString &kind)
{
    // The pull, caller and rendezvous kinds are not among them, nor is either RTSP kind.
    return kind == QLatin1String("SRT (Listener)") || kind == QLatin1String("Transport Stream over UDP")
           || kind == QLatin1String("Transport Stream over TCP");
}

QString streamBoolText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

SrtFields makeSrtFields(QWidget *parent, const InputStreamSettings &values)
{
    SrtFields fields;
    fields.host = namedStreamWidget<QLineEdit>(parent, "srtHost");
    fields.host->setText(values.srtHost);
    // The spin boxes clamp what they are given, so a stored port of 0 would show as 1.
    fields.port = namedStreamSpin(parent, "srtPort", 1, 65535, values.srtPort);
    fields.latency = namedStreamSpin(parent, "srtLatency", 0, 10000, values.srtLatencyMs);
    fields.decoderDelay = namedStreamSpin(parent, "srtDecoderDelay", 0, 10000, values.srtDecoderDelayMs);
    fields.streamId = namedStreamWidget<QLineEdit>(parent, "srtStreamId");
    fields.streamId->setText(values.srtStreamId);
    fields.passphrase = namedStreamWidget<QLineEdit>(parent, "srtPassphrase");
    // The passphrase is masked before its text is set.
    fields.passphrase->setEchoMode(QLineEdit::Password);
    fields.passphrase->setText(values.srtPassphrase);
    fields.keyLength = namedStreamWidget<QComboBox>(parent, "srtKeyLength");
    // The item text is the value itself: the stream form copies it into the address as the key
    // length.
    fields.keyLength->addItems({QStringLiteral("16"), QStringLiteral("24"), QStringLiteral("32")});
    // A length the list does not hold falls back to the first.
    fields.keyLength->setCurrentIndex(qMax(0, fields.keyLength->findText(QString::number(values.srtKeyLength))));
    return fields;
}

void addSrtRows(QFormLayout *form, const SrtFields &fields)
{
    // The layout finds a row again by its field widget, so the widgets added here are the handles
    // for showing and hiding.
    form->addRow(trStream(QT_TRANSLATE_NOOP("kelm::ui::streamfields", "호스트")), fields.host);
    form->addRow(trStream(QT_TRANSLATE_NOOP("kelm::ui::streamfields", "포트")), fields.port);
    form->addRow(trStream(QT_TRANSLATE_NOOP("kelm::ui::streamfields", "지연 시간 (ms)")), fields.latency);
    form->addRow(trStream(QT_TRANSLATE_NOOP("kelm::ui::streamfields", "디코더 지연 (ms)")), fields.decoderDelay);
    form->addRow(trStream(QT_TRANSLATE_NOOP("kelm::ui::streamfields", "스트림 ID")), fields.streamId);
    form->addRow(trStream(QT_TRANSLATE_NOOP("kelm::ui::streamfields", "암호")), fields.passphrase);
    form->addRow(trStream(QT_TRANSLATE_NOOP("kelm::ui::streamfields", "키 길이")), fields.keyLength);
}

void setSrtRowsVisible(QFormLayout *form, const SrtFields &fields, bool visible)
{
    // A row is hidden together with its label, and its field keeps its value. The list type is
    // written out because the pointers differ in type. A new SRT field has to be added here and in
    // addSrtRows().
    for (QWidget *field : std::initializer_list<QWidget *>{fields.host, fields.port, fields.latency, fields.decoderDelay,
                                                           fields.streamId, fields.passphrase, fields.keyLength})
        form->setRowVisible(field, visible);
}

} // namespace kelm::ui
