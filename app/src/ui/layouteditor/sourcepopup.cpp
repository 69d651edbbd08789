/*
 * Asks for the source of newly made inputs in a small popup and writes the answer to each of them
 * through the SourceSet function. The popup only collects the kind and the provider;
 * applySourceToInputs checks them, builds the JSON value and makes the calls, so it also works
 * without the popup.
 */
#include "ui/layouteditor/sourcepopup.h"

#include "core/engine.h"
#include "news/sourceinfo.h"
#include "ui/callenginefunction.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kelm::ui {
namespace {

// Applied in the edit field and again when the value is built, because applySourceToInputs can get
// text from elsewhere.
constexpr int kSourceProviderLength = 16;
constexpr int kSourcePopupIdleMs = 10000;

} // namespace

SourcePopup::SourcePopup(Engine &engine, const QList<QUuid> &inputs, QWidget *parent)
    : QFrame(parent, Qt::Popup)
    , m_engine(&engine)
    , m_inputs(inputs)
{
    setObjectName(QStringLiteral("materialSourcePopup"));
    setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->addWidget(new QLabel(tr("새 입력 %1개 · 출처 (선택)").arg(m_inputs.size()), this));

    auto *row = new QHBoxLayout;
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("materialSourceKind"));
    for (const news::SourceKind &kind : news::sourceKinds())
        m_kind->addItem(news::sourceKindLabel(kind.kind), news::sourceKindKey(kind.kind));
    // Falls back to the first kind if this one is not in the list.
    m_kind->setCurrentIndex(std::max(m_kind->findData(QStringLiteral("courtesy")), 0));
    m_provider = new QLineEdit(this);
    m_provider->setObjectName(QStringLiteral("materialSourceProvider"));
    m_provider->setMaxLength(kSourceProviderLength);
    m_provider->setPlaceholderText(tr("제공처 (비우면 넣지 않음)"));
    auto *put = new QPushButton(tr("넣기"), this);
    put->setObjectName(QStringLiteral("materialSourceApply"));
    put->setDefault(true);
    row->addWidget(m_kind);
    row->addWidget(m_provider, 1);
    row->addWidget(put);
    layout->addLayout(row);

    // Return in the field clicks this button, so both ways end in one apply.
    connect(put, &QPushButton::clicked, this, &SourcePopup::apply);
    connect(m_provider, &QLineEdit::returnPressed, put, &QPushButton::click);
    // An ignored popup gets out of the way; one the operator has typed into waits for them.
    QTimer::singleShot(kSourcePopupIdleMs, this, [this] {
        if (m_provider->text().isEmpty())
            close();
    });
    m_provider->setFocus(Qt::PopupFocusReason);
}

// A blank provider sends an empty kind as well, so a kind merely left selected in the combo box
// does not reach the inputs.
void SourcePopup::apply()
{
    const QString provider = m_provider->text();
    const QString kind = provider.trimmed().isEmpty() ? QString() : m_kind->currentData().toString();
    applySourceToInputs(*m_engine, m_inputs, kind, provider);
    close();
}

SourcePopup *showSourcePopup(Engine &engine, const QList<QUuid> &inputs, QWidget *parent, QPoint globalPoint)
{
    auto *popup = new SourcePopup(engine, inputs, parent);
    // The popup deletes itself on closing, so the returned pointer is good only until then.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->adjustSize();
    popup->move(globalPoint + QPoint(12, 12));
    popup->show();
    return popup;
}

bool applySourceToInputs(Engine &engine, const QList<QUuid> &inputs, const QString &kind, const QString &provider)
{
    int kindValue = news::sourceKindNone;
    // A kind that cannot be parsed counts as none. A provider without a kind is still written;
    // only when both are missing is no call made and false returned.
    if (!news::parseSourceKind(kind, &kindValue))
        kindValue = news::sourceKindNone;
    const QString trimmed = provider.trimmed();
    if (kindValue == news::sourceKindNone && trimmed.isEmpty())
        return false;
    QJsonObject object;
    object.insert(QStringLiteral("kind"), news::sourceKindKey(kindValue));
    // Trimmed before it is cut, so leading blanks do not use up the 16 characters.
    object.insert(QStringLiteral("provider"), trimmed.left(kSourceProviderLength));
    const QString value = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    bool allOk = true;
    // Goes on after a failure so that the other inputs still get their source. An empty list
    // returns true.
    for (const QUuid &key : inputs) {
        if (!callEngineFunction(engine, QStringLiteral("SourceSet"), key.toString(QUuid::WithoutBraces), value).ok)
            allOk = false;
    }
    return allOk;
}

} // namespace kelm::ui
