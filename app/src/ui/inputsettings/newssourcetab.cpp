/*
 * Builds the credit half of the page and keeps it in step with the engine's record of one input.
 * An edit changes nothing locally: it goes out as a small JSON object through sendObject() and
 * sendSource(), and the page shows the stored result when an engine change brings refresh() round
 * again. refresh() fills the widgets with m_loading set, and the edit handlers return while it is
 * set, so a reload is not sent back as an edit. The constructor therefore builds both halves
 * first, connects them next and loads them last.
 */
#include "ui/inputsettings/newssourcetab.h"

#include "core/engine.h"
#include "news/newsmodule.h"
#include "news/newspictures.h"
#include "news/sourcecreditbadge.h"
#include "news/sourceinfo.h"
#include "ui/enginewatch.h"
#include "ui/inputsettings/maskdesigner.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace kelm::ui {
namespace {

// In pixels. A wider badge is scaled down to this, a narrower one keeps its size.
constexpr int kCreditPreviewWidth = 420;

// findData() gives -1 for a key the list does not hold, and the first entry is chosen then, so
// each list starts with its neutral or usual choice. The change of index emits
// currentIndexChanged, which is why refresh() calls this with m_loading set.
void selectByData(QComboBox *combo, const QString &key)
{
    const int index = combo->findData(key);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

// An engine change can arrive while the operator types, so a field with the focus keeps its text.
// Equal text is not set again, because setText() moves the cursor and clears the undo history.
void setUnlessTyping(QLineEdit *edit, const QString &text)
{
    if (!edit->hasFocus() && edit->text() != text)
        edit->setText(text);
}

// name may be null, which leaves the object unnamed. A maxLength of 0 leaves Qt's own limit in
// place: the date and the URL use that.
QLineEdit *creditEdit(QWidget *parent, const char *name, int maxLength)
{
    auto *edit = new QLineEdit(parent);
    if (name)
        edit->setObjectName(QLatin1String(name));
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

QLabel *rowLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A labelled row whose control spans columns 1 to 3.
void addWideRow(QGridLayout *grid, int row, const QString &label, QWidget *control)
{
    // The label takes its parent from the control, so the control must have been created with one.
    grid->addWidget(rowLabel(label, control->parentWidget()), row, 0);
    grid->addWidget(control, row, 1, 1, 3);
}

} // namespace

NewsSourceTab::NewsSourceTab(Engine &engine, const QUuid &inputKey, QWidget *preview, QWidget *parent)
    : QWidget(parent), m_engine(engine), m_inputKey(inputKey)
{
    setObjectName(QStringLiteral("newsSourceTab"));
    setFixedHeight(310);
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(16, 8, 16, 6);
    root->setSpacing(20);
    root->addWidget(buildCreditForm(), 3);
    root->addWidget(buildMaskPanel(), 2);
    connectCreditForm();
    connectMaskPanel();
    new EngineWatch(engine, this, EngineWatch::InputChanges, [this] { refresh(); });
    // The preview's layout and theme come from the news module, not from the input's record, so a
    // change there has to reload the page as well.
    connect(&engine, &Engine::moduleChanged, this, [this](const ModuleChange &change) {
        if (change.is(news::change::module))
            refresh();
    });
    // Without a preview m_designer stays null, and each use of it tests for that.
    if (preview)
        m_designer = new MaskDesigner(this, preview);
    refresh();
}

// If the preview went first, the QPointer has already turned null and the delete does nothing.
NewsSourceTab::~NewsSourceTab()
{
    // An edit that loses focus while its window goes finishes editing: nothing may be sent then.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->disconnect(this);
    // The designer lives on the preview, which may outlive the page.
    delete m_designer.data();
}

// Null when the page was made without a preview, or once the designer has been destroyed.
MaskDesigner *NewsSourceTab::designer() const
{
    return m_designer.data();
}

// Creates the widgets without connecting them, so filling the lists here sends nothing. Each list
// entry carries its key as item data: refresh() finds the entry by that key and the senders read
// the key back, so the translated texts can change freely.
QWidget *NewsSourceTab::buildCreditForm()
{
    auto *form = new QWidget(this);
    auto *grid = new QGridLayout(form);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(4);

    m_kind = new QComboBox(form);
    m_kind->setObjectName(QStringLiteral("newsSourceKind"));
    m_kind->setToolTip(tr("화면에 나가는 낱말은 한국어 그대로입니다 (뉴스 그래픽의 방송 언어)."));
    // The "none" kind goes in first, where selectByData() falls back to, and the loop below skips
    // it so that it is not listed twice.
    m_kind->addItem(news::sourceKindLabel(news::sourceKindNone), news::sourceKindKey(news::sourceKindNone));
    for (const news::SourceKind &kind : news::sourceKinds()) {
        if (kind.kind != news::sourceKindNone)
            m_kind->addItem(news::sourceKindLabel(kind.kind), QLatin1String(kind.key));
    }
    addWideRow(grid, 0, tr("종류"), m_kind);

    m_provider = creditEdit(form, "newsSourceProvider", 16);
    m_provider->setPlaceholderText(tr("예: 한빛시청 (16자까지)"));
    addWideRow(grid, 1, tr("제공처"), m_provider);

    // No length limit here: dateEdited() judges the text by parsing it.
    m_date = creditEdit(form, "newsSourceDate", 0);
    m_date->setFixedWidth(130);
    m_date->setPlaceholderText(QStringLiteral("YYYY-MM-DD / YYYY-MM"));
    m_dateStyle = new QComboBox(form);
    m_dateStyle->setObjectName(QStringLiteral("newsSourceDateStyle"));
    m_dateStyle->setToolTip(tr("상대 날짜는 방송일(뉴스 그래픽 창)을 기준으로 셉니다."));
    m_dateStyle->addItem(tr("절대 (2025. 3.)"), QStringLiteral("absolute"));
    m_dateStyle->addItem(tr("상대 (지난해 3월)"), QStringLiteral("relative"));
    m_dateStyle->addItem(tr("숨김"), QStringLiteral("hidden"));
    m_dateStyle->addItem(tr("직접 입력"), QStringLiteral("custom"));
    m_dateText = creditEdit(form, "newsSourceDateText", 24);
    grid->addWidget(rowLabel(tr("날짜"), form), 2, 0);
    grid->addWidget(m_date, 2, 1);
    grid->addWidget(m_dateStyle, 2, 2);
    grid->addWidget(m_dateText, 2, 3);

    m_author = creditEdit(form, "newsSourceAuthor", 20);
    m_author->setToolTip(tr("원문에 이름이 있으면 적습니다 (저작권법 제37조②)."));
    addWideRow(grid, 3, tr("기자·작성자"), m_author);

    m_url = creditEdit(form, "newsSourceUrl", 0);
    m_url->setToolTip(tr("기록용입니다. 화면에는 나가지 않습니다."));
    addWideRow(grid, 4, tr("URL (기록용)"), m_url);

    m_labelMode = new QComboBox(form);
    m_labelMode->setObjectName(QStringLiteral("newsSourceLabelMode"));
    m_labelMode->addItem(tr("자동 (종류가 있으면)"), QStringLiteral("auto"));
    m_labelMode->addItem(tr("항상 표시"), QStringLiteral("show"));
    m_labelMode->addItem(tr("숨김"), QStringLiteral("hide"));
    addWideRow(grid, 5, tr("출처 표시"), m_labelMode);

    m_preview = new QLabel(form);
    m_preview->setObjectName(QStringLiteral("newsSourcePreview"));
    m_preview->setMinimumHeight(44);
    grid->addWidget(m_preview, 6, 1, 1, 3);
    m_previewText = new QLabel(form);
    m_previewText->setObjectName(QStringLiteral("newsSourcePreviewText"));
    m_previewText->setWordWrap(true);
    grid->addWidget(m_previewText, 7, 1, 1, 3);
    m_warning = new QLabel(form);
    m_warning->setObjectName(QStringLiteral("newsSourceWarning"));
    m_warning->setWordWrap(true);
    m_warning->setStyleSheet(QStringLiteral("color: #b3261e;"));
    grid->addWidget(m_warning, 8, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(9, 1);
    return form;
}

// Text goes out when editing finishes, not at each keystroke, and a list choice at once. The
// lambdas keep the key as a bare pointer, which is sound because the callers pass string literals.
// The date and the label mode have handlers of their own, since one must parse first and the other
// may need a question.
void NewsSourceTab::connectCreditForm()
{
    const auto sendText = [this](QLineEdit *edit, const char *key) {
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, key] {
            if (!m_loading)
                sendObject(QJsonObject{{QLatin1String(key), edit->text()}});
        });
    };
    sendText(m_provider, "provider");
    sendText(m_author, "author");
    sendText(m_url, "url");
    sendText(m_dateText, "dateText");
    connect(m_date, &QLineEdit::editingFinished, this, &NewsSourceTab::dateEdited);
    const auto sendChoice = [this](QComboBox *combo, const char *key) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, key] {
            if (!m_loading)
                sendObject(QJsonObject{{QLatin1String(key), combo->currentData().toString()}});
        });
    };
    sendChoice(m_kind, "kind");
    sendChoice(m_dateStyle, "dateStyle");
    connect(m_labelMode, &QComboBox::currentIndexChanged, this, &NewsSourceTab::labelModeChosen);
}

// The object names just what is being changed: a new provider goes out as {"provider":"..."} with
// no other key.
void NewsSourceTab::sendObject(const QJsonObject &object)
{
    sendSource(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

void NewsSourceTab::sendSource(const QString &json)
{
    const FunctionResult result = m_engine.executeFunction(QStringLiteral("SourceSet"),
                                                           m_inputKey.toString(QUuid::WithoutBraces), json, QString(),
                                                           QString(), QString(), 0);
    // The refusal shares the label with the warnings, so it stays until the next refresh() writes
    // them again.
    if (!result.ok)
        m_warning->setText(result.message);
}

// Text that does not parse is not sent; it stays in the field with a red border so that it can be
// corrected. The border goes when a later edit parses.
void NewsSourceTab::dateEdited()
{
    if (m_loading)
        return;
    news::PartialDate date;
    if (!news::parseSourceDate(m_date->text(), date)) {
        m_date->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #b3261e; }"));
        m_warning->setText(tr("날짜는 YYYY-MM-DD, YYYY-MM 또는 YYYY로 적습니다."));
        return;
    }
    m_date->setStyleSheet(QString());
    // The parsed date is written out again, so the engine gets the text form of partialDateText()
    // and not the operator's spelling.
    sendObject(QJsonObject{{QStringLiteral("date"), news::partialDateText(date)}});
}

void NewsSourceTab::labelModeChosen()
{
    if (m_loading)
        return;
    const QString key = m_labelMode->currentData().toString();
    const InputItem *input = m_engine.findInput(m_inputKey);
    // The kind is read from the stored record, not from the list on the page. Hiding the label of
    // any other kind needs no question.
    if (key == QLatin1String("hide") && input && input->newsGraphics.source.kind == news::sourceKindAi) {
        // The question runs its own event loop, in which the record can change or go, so input is
        // not read after this call.
        const auto answer = QMessageBox::question(
            this, tr("AI 생성 표시 숨기기"),
            tr("AI로 만든 그림이라는 표시를 화면에서 숨길까요? 시청자에게 AI 생성임을 알리는 표시입니다."),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        // The list already shows "hide" though nothing was sent, so refresh() puts the stored mode
        // back. Closing the question without an answer counts as a no.
        if (answer != QMessageBox::Yes) {
            refresh();
            return;
        }
        // The confirmation travels in the same object as the label, so the two cannot arrive
        // apart.
        sendObject(QJsonObject{{QStringLiteral("confirmHideAi"), true}, {QStringLiteral("label"), key}});
        return;
    }
    sendObject(QJsonObject{{QStringLiteral("label"), key}});
}

// Loads the whole page from the engine's record. When the input is gone the widgets keep their
// last contents, and the return comes before m_loading is set, so the flag cannot stay on.
void NewsSourceTab::refresh()
{
    const InputItem *input = m_engine.findInput(m_inputKey);
    if (!input)
        return;
    m_loading = true;
    const news::SourceInfo &info = input->newsGraphics.source;
    selectByData(m_kind, news::sourceKindKey(info.kind));
    setUnlessTyping(m_provider, info.provider);
    setUnlessTyping(m_date, news::partialDateText(info.date));
    setUnlessTyping(m_dateText, info.dateText);
    setUnlessTyping(m_author, info.author);
    setUnlessTyping(m_url, info.url);
    selectByData(m_dateStyle, news::dateStyleKey(info.dateStyle));
    m_dateText->setEnabled(info.dateStyle == 3);
    // The stored number becomes the list's key: 1 is "show", 2 is "hide" and any other value is
    // "auto".
    selectByData(m_labelMode, info.label == 1   ? QStringLiteral("show")
                              : info.label == 2 ? QStringLiteral("hide")
                                                : QStringLiteral("auto"));
    reloadCreditPreview();
    reloadWarnings(*input);
    reloadMaskPanel(info);
    // Cleared after the mask panel too, whose editors emit signals while they are filled.
    m_loading = false;
    if (m_designer)
        m_designer->update();
}

// Draws the badge as the news module lays it out, and does so again only when something it depends
// on has changed. Without the module the credit is empty and the placeholder text shows.
void NewsSourceTab::reloadCreditPreview()
{
    const news::NewsModule *module = m_engine.module<news::NewsModule>();
    const news::SourceCreditLayout credit = module ? module->newsSourceCredit(m_inputKey) : news::SourceCreditLayout();
    const news::NewsTheme theme = module ? module->newsTheme() : news::NewsTheme();
    // One string stands for everything the picture depends on. The separator keeps the parts
    // distinct: "AB" with "C" would otherwise equal "A" with "BC".
    const QString shown = credit.isEmpty() ? QString()
                                           : QStringList{credit.label, credit.text, QString::number(credit.width),
                                                         theme.surface.name(), theme.accentText.name(), theme.ink.name()}
                                                 .join(QChar(0x1f));
    // An empty credit gives an empty string, the same as the initial m_creditShown. Without the
    // flag the placeholder would not be set on the first load.
    if (m_creditDrawn && shown == m_creditShown)
        return;
    m_creditDrawn = true;
    m_creditShown = shown;
    if (credit.isEmpty()) {
        // A QLabel holds either a text or a pixmap and setting one drops the other, so the one to
        // be seen is set last, here and below.
        m_preview->setPixmap(QPixmap());
        m_preview->setText(tr("(화면에 출처 표시 없음)"));
        m_previewText->clear();
        return;
    }
    news::ensureNewsFonts();
    QImage picture = news::renderSourceCreditBadge(credit, theme, QSize(1920, 1080));
    // The badge is drawn for a 1920 by 1080 picture. One of 840 by 60 pixels shows at 420 by 30.
    if (picture.width() > kCreditPreviewWidth)
        picture = picture.scaledToWidth(kCreditPreviewWidth, Qt::SmoothTransformation);
    m_preview->setText(QString());
    m_preview->setPixmap(QPixmap::fromImage(picture));
    m_previewText->setText(tr("화면에 나가는 글: %1").arg(news::joinTwoParts(credit.label, credit.text)));
}

// Rewrites the label from the record each time. With no issue the joined text is empty, which also
// clears an earlier refusal.
void NewsSourceTab::reloadWarnings(const InputItem &input)
{
    const news::SourceInfo &info = input.newsGraphics.source;
    QStringList warnings;
    for (const int issue : news::sourceCreditIssues(info, false, input.type == InputKind::Video)) {
        if (issue == news::SourceKindMissing)
            warnings << tr("출처가 없습니다: 이 영상을 송출하면 상태 줄에 경고가 뜹니다.");
        else if (issue == news::SourceAiLabelHidden)
            warnings << tr("AI 생성 표시를 숨겼습니다 (운영자 확인).");
    }
    if (info.kind == news::sourceKindAi && news::sourceCreditShown(info))
        warnings << tr("AI 생성 표시는 늘 보입니다. 숨기려면 확인을 거칩니다.");
    m_warning->setText(warnings.join(QLatin1Char(' ')));
}

// The designer sits on the preview and not on this page, so Qt does not show or hide it with the
// page. raise() puts it above the preview's other children.
void NewsSourceTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_designer) {
        m_designer->show();
        m_designer->raise();
    }
}

void NewsSourceTab::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_designer)
        m_designer->hide();
}

} // namespace kelm::ui
