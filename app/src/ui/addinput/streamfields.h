// The stream fields that a new Stream input's form and an existing input's stream settings
// share: the kinds offered, which kinds are SRT or listen here, and the SRT rows (same widgets,
// object names, ranges and labels). GUI thread.
#pragma once

#include <QStringList>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace kelm {
struct InputStreamSettings;
}

namespace kelm::ui {

struct SrtFields
{
    QLineEdit *host = nullptr;
    QSpinBox *port = nullptr;
    QSpinBox *latency = nullptr; // milliseconds
    QSpinBox *decoderDelay = nullptr; // milliseconds
    QLineEdit *streamId = nullptr;
    QLineEdit *passphrase = nullptr;
    QComboBox *keyLength = nullptr;
};

template <class W>
W *namedStreamWidget(QWidget *parent, const char *name)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QSpinBox *namedStreamSpin(QWidget *parent, const char *name, int low, int high, int value);

// The nine kinds in the engine's order; urlKind names the plain-address kind.
QStringList streamKindNames(const QString &urlKind);
bool isSrtStreamKind(const QString &kind);
// The kinds that receive on this computer and so take an address to bind to.
bool streamKindListens(const QString &kind);
QString streamBoolText(bool on);

// Owned by parent and filled from values; a new input passes the default settings.
SrtFields makeSrtFields(QWidget *parent, const InputStreamSettings &values);
void addSrtRows(QFormLayout *form, const SrtFields &fields);
void setSrtRowsVisible(QFormLayout *form, const SrtFields &fields, bool visible);

} // namespace kelm::ui
