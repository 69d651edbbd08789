// The small popup that offers a source credit for inputs a drop has just made from files: one
// kind and one provider for all of them, sent through "SourceSet". It closes itself after ten
// seconds unless the operator has typed a provider. GUI thread.
#pragma once

#include <QFrame>
#include <QList>
#include <QPoint>
#include <QString>
#include <QUuid>

class QComboBox;
class QLineEdit;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class SourcePopup : public QFrame
{
    Q_OBJECT

public:
    SourcePopup(Engine &engine, const QList<QUuid> &inputs, QWidget *parent = nullptr);

    // "넣기": credits the inputs when a provider was typed, then closes.
    void apply();

private:
    Engine *m_engine;
    QList<QUuid> m_inputs;
    QComboBox *m_kind = nullptr;
    QLineEdit *m_provider = nullptr;
};

// A popup deleted on close, sized to its contents, at globalPoint + (12, 12).
SourcePopup *showSourcePopup(Engine &engine, const QList<QUuid> &inputs, QWidget *parent, QPoint globalPoint);

// "SourceSet" with {"kind","provider"} for each input: the kind text as a kind key or label
// (anything else counts as none), the provider trimmed and cut to 16 characters. Nothing is sent
// for none with an empty provider (false); otherwise true when every call succeeded.
bool applySourceToInputs(Engine &engine, const QList<QUuid> &inputs, const QString &kind, const QString &provider);

} // namespace kelm::ui
