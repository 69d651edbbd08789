// The editor's window, its field pages, the live toggle, colours and pictures.
#include "ui/titleeditor/titleeditor.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "core/kinds/titleservices.h"
#include "news/newsmodule.h"
#include "titles/titledocument.h"
#include "ui/inputmenus/inputmenuservices.h"
#include "ui/notavailable.h"
#include "ui/theme/fonts.h"
#include "ui/uilog.h"
#include "platform/threadguard.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabBar>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

namespace kelm::ui {
namespace {

// Edits one title input by running named engine functions on it, and fills its pages from what the
// engine holds. A choice in the tabs or the list sets m_selectedField, and loadField then picks
// the text, image or colour page by that field's kind. m_loading marks text written by code, so
// that the textChanged handler sends just what the operator types. m_engineAlive turns false when
// the engine is destroyed, after which the m_engine reference must not be used. The constructor
// builds the widgets, then connects them, then fills them, and openTitleEditor removes an old
// editor before it makes the next.
struct ClockEntry
{
    const char *label;
    const char *placeholder;
};

// The labels are only marked for translation here and pass through tr() when buildClockMenu runs,
// so they must stay in the TitleEditor context. The placeholders are not translated: they become
// the field's text as they stand.
constexpr std::array<ClockEntry, 9> kClockEntries{{
    {QT_TRANSLATE_NOOP("kelm::ui::TitleEditor", "시각 24시간 00-24"), "{0:HH:mm:ss}"},
    {QT_TRANSLATE_NOOP("kelm::ui::TitleEditor", "시각 24시간 0-24"), "{0:H:mm:ss}"},
    {QT_TRANSLATE_NOOP("kelm::ui::TitleEditor", "시각 12시간 00-12"), "{0:hh:mm:ss}"},
    {QT_TRANSLATE_NOOP("kelm::ui::TitleEditor", "시각 12시간 0-12"), "{0:h:mm:ss}"},
    {QT_TRANSLATE_NOOP("kelm::ui::TitleEditor", "시각 12시간 0-12 오전/오후"), "{0:h:mm tt}"},
    {QT_TRANSLATE_NOOP("kelm::ui::TitleEditor", "정한 시각까지 카운트다운"), "{0:3:00 PM|HH:mm:ss}"},
    {QT_TRANSLATE_NOOP("kelm::ui::TitleEditor", "날짜 (일/월/년)"), "{0:dd/MM/yy}"},
    {QT_TRANSLATE_NOOP("kelm::ui::TitleEditor", "날짜 (월/일/년)"), "{0:MM/dd/yy}"},
    {QT_TRANSLATE_NOOP("kelm::ui::TitleEditor", "날짜와 시각"), "{0:dd/MM/yy H:mm:ss}"},
}};

QString swatchStyle(const QString &colour)
{
    return QStringLiteral("background: %1; border: 1px solid #888;").arg(colour);
}

QToolButton *toolButton(const QString &text, const QString &tip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(tip);
    button->setMinimumSize(44, 30);
    return button;
}

// The QPointer turns null by itself when the editor is destroyed, so a window that deletes itself
// on close needs no clean-up here. It is returned by reference because openTitleEditor stores the
// new editor through it.
QPointer<TitleEditor> &currentEditor()
{
    static QPointer<TitleEditor> editor;
    return editor;
}

} // namespace

TitleEditor::TitleEditor(Engine &engine, const QUuid &key, QWidget *parent)
    : QDialog(parent), m_engine(engine), m_key(key)
{
    setModal(false);
    resize(900, 560);
    const InputItem *item = input();
    setWindowTitle(tr("타이틀 편집기: %1").arg(item ? item->title : QString()));

    auto *left = new QVBoxLayout;
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("titleFieldKinds"));
    m_tabs->setExpanding(false);
    m_tabs->addTab(tr("텍스트"));
    m_tabs->addTab(tr("이미지"));
    m_tabs->addTab(tr("색상"));
    left->addWidget(m_tabs);
    m_fieldList = new QListWidget(this);
    m_fieldList->setObjectName(QStringLiteral("titleFields"));
    m_fieldList->setFixedWidth(240);
    left->addWidget(m_fieldList, 1);
    m_liveButton = new QPushButton(tr("라이브"), this);
    m_liveButton->setObjectName(QStringLiteral("titleLive"));
    m_liveButton->setCheckable(true);
    m_liveButton->setFixedHeight(44);
    m_liveButton->setToolTip(tr("켜져 있으면 글자를 칠 때마다 바로 송출에 반영합니다. 끄면 다시 켤 때 반영합니다."));
    left->addWidget(m_liveButton);

    m_pages = new QStackedWidget(this);
    // The page order has to match the tab order, 0 text, 1 image, 2 colour, because fillFieldList
    // and loadField address the pages by number. Building the text page also creates m_text, which
    // the connections below need.
    m_pages->addWidget(buildTextPage());
    m_pages->addWidget(buildImagePage());
    m_pages->addWidget(buildColourPage());

    auto *main = new QHBoxLayout;
    main->addLayout(left);
    main->addWidget(m_pages, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildToolRow());
    layout->addWidget(buildGuestRow());
    layout->addLayout(main, 1);
    layout->addWidget(new QLabel(tr("타이틀 프리셋"), this));
    layout->addWidget(buildPresetRow());

    // Connected after the tabs were added: the first addTab already changes the current index, and
    // fillFieldList needs the list and the pages to exist.
    connect(m_tabs, &QTabBar::currentChanged, this, &TitleEditor::fillFieldList);
    // The text is empty when the list has no current item. The previous selection is then kept, so
    // m_selectedField does not become empty again once a field was chosen.
    connect(m_fieldList, &QListWidget::currentTextChanged, this, [this](const QString &text) {
        if (text.isEmpty())
            return;
        m_selectedField = text;
        loadField();
    });
    // Each edit sends the whole text, not the changed part. Without the m_loading test, showing a
    // field would send its own text straight back to the engine.
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading)
            runFieldFunction(QStringLiteral("SetText"), m_text->toPlainText());
    });
    connect(m_liveButton, &QPushButton::toggled, this, &TitleEditor::setLive);
    // When the input is removed the editor closes, and its destructor then finds no input to
    // resume.
    connect(&m_engine, &Engine::inputsChanged, this, [this] {
        if (!m_engine.findInput(m_key))
            close();
    });
    connect(&m_engine, &Engine::stateChanged, this, &TitleEditor::followGuest);
    connect(&m_engine, &Engine::moduleChanged, this, [this](const ModuleChange &change) {
        if (change.is(news::change::module))
            refreshGuests();
    });
    // destroyed is emitted from the QObject destructor, when the Engine part is already gone, so
    // the handler may set the flag but must not call the engine.
    connect(&m_engine, &QObject::destroyed, this, [this] { m_engineAlive = false; });

    // Every editor opens live and releases a title an earlier editor left frozen.
    m_live = false;
    // Checking the button emits toggled, which enters setLive(true). Because m_live was just set
    // to false, setLive does not stop at its "nothing changed" test and so both colours the button
    // and runs ResumeRender.
    m_liveButton->setChecked(true);
    fillFieldList();
    refreshPresets();
    refreshGuests();
    m_text->selectAll();
    m_text->setFocus();
}

// A title frozen by this editor would stay frozen after the window is gone, so it is released
// here. m_engineAlive is tested first, since findInput would otherwise be called on a destroyed
// engine.
TitleEditor::~TitleEditor()
{
    if (m_engineAlive && !m_live && m_engine.findInput(m_key))
        runInputFunction(QStringLiteral("ResumeRender"));
}

QWidget *TitleEditor::buildToolRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // Buttons appear in the row in the order of these calls. The button is returned so that the
    // caller can connect it or mark it.
    const auto add = [&](const QString &text, const QString &tip, const char *name) {
        QToolButton *button = toolButton(text, tip, row);
        button->setObjectName(QLatin1String(name));
        layout->addWidget(button);
        return button;
    };
    connect(add(tr("글꼴"), tr("글꼴 창"), "titleFont"), &QToolButton::clicked, this, &TitleEditor::openFontDialog);
    connect(add(QStringLiteral("A−"), tr("글자 작게"), "titleSmaller"), &QToolButton::clicked, this,
            [this] { stepFontSize(-2); });
    connect(add(QStringLiteral("A+"), tr("글자 크게"), "titleLarger"), &QToolButton::clicked, this, [this] { stepFontSize(2); });
    connect(add(tr("색"), tr("글자 / 객체 색"), "titleColour"), &QToolButton::clicked, this, &TitleEditor::pickColour);
    connect(add(tr("티커"), tr("티커 설정"), "titleTicker"), &QToolButton::clicked, this,
            &TitleEditor::openTickerDialog);
    // This program has no data sources and no spelling dictionary.
    markNotAvailable(add(tr("데이터 소스"), QString(), "titleDataSource"), tr("선택한 필드에 데이터 소스 연결"));
    markNotAvailable(add(tr("맞춤법"), QString(), "titleSpelling"), tr("맞춤법 검사"));
    layout->addStretch(1);
    return row;
}

QMenu *TitleEditor::buildClockMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    for (const ClockEntry &entry : kClockEntries) {
        const QString placeholder = QLatin1String(entry.placeholder);
        QAction *action = menu->addAction(QStringLiteral("%1   %2").arg(tr(entry.label), placeholder));
        // The placeholder is captured by value, as the action fires long after the loop has ended.
        // m_loading silences the textChanged handler during setPlainText, so the choice reaches
        // the engine as one SetText call, the explicit one at the end.
        connect(action, &QAction::triggered, this, [this, placeholder] {
            m_loading = true;
            m_text->setPlainText(placeholder);
            m_loading = false;
            runFieldFunction(QStringLiteral("SetText"), placeholder);
        });
    }
    menu->addSeparator();
    QAction *other = menu->addAction(tr("다른 서식..."));
    QFont bold = other->font();
    bold.setBold(true);
    other->setFont(bold);
    other->setEnabled(false);
    return menu;
}

QWidget *TitleEditor::buildTextPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    m_text = new QPlainTextEdit(page);
    m_text->setObjectName(QStringLiteral("titleText"));
    m_text->setFont(uiFont(18));
    layout->addWidget(m_text, 1);

    auto *row = new QHBoxLayout;
    m_textColour = new QPushButton(page);
    m_textColour->setObjectName(QStringLiteral("titleTextColour"));
    m_textColour->setFixedSize(28, 24);
    m_textColour->setToolTip(tr("이 필드의 글자색"));
    connect(m_textColour, &QPushButton::clicked, this, &TitleEditor::pickColour);
    row->addWidget(m_textColour);
    m_clock = new QToolButton(page);
    m_clock->setObjectName(QStringLiteral("titleClock"));
    m_clock->setText(tr("시계"));
    // A click opens the menu at once, so the button needs no clicked handler of its own.
    m_clock->setPopupMode(QToolButton::InstantPopup);
    m_clock->setMenu(buildClockMenu(m_clock));
    // Room for the menu arrow beside the text, which the style would otherwise draw over it.
    m_clock->setMinimumWidth(m_clock->fontMetrics().horizontalAdvance(m_clock->text()) + 34);
    row->addWidget(m_clock);
    row->addStretch(1);
    row->addWidget(new QLabel(tr("카운트다운"), page));
    // The tips are marked for translation here and translated in the loop. The symbols are read as
    // UTF-8, and the functions are engine function names that run on the selected field with an
    // empty value.
    const struct
    {
        const char *symbol;
        const char *tip;
        const char *function;
        const char *name;
    } countdownButtons[] = {
        {"\u25B6", QT_TR_NOOP("카운트다운 시작"), "StartCountdown", "titleCountdownStart"},
        {"\u2016", QT_TR_NOOP("카운트다운 일시정지 / 다시 시작"), "PauseCountdown", "titleCountdownPause"},
        {"\u25A0", QT_TR_NOOP("카운트다운 정지"), "StopCountdown", "titleCountdownStop"},
    };
    for (const auto &b : countdownButtons) {
        auto *button = new QToolButton(page);
        button->setObjectName(QLatin1String(b.name));
        button->setText(QString::fromUtf8(b.symbol));
        button->setToolTip(tr(b.tip));
        // The captured QLatin1String points at the string literal and not into the local table, so
        // it stays valid after this method has returned.
        connect(button, &QToolButton::clicked, this,
                [this, function = QLatin1String(b.function)] { runFieldFunction(function, QString()); });
        row->addWidget(button);
    }
    auto *settings = new QPushButton(tr("설정"), page);
    settings->setObjectName(QStringLiteral("titleCountdownSettings"));
    connect(settings, &QPushButton::clicked, this, &TitleEditor::openCountdownDialog);
    row->addWidget(settings);
    layout->addLayout(row);
    return page;
}

QWidget *TitleEditor::buildImagePage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    m_imagePreview = new QLabel(page);
    m_imagePreview->setObjectName(QStringLiteral("titleImagePreview"));
    // showPicture relies on this minimum: it scales to at least 320 by 180, even when the label
    // has not been laid out yet.
    m_imagePreview->setMinimumSize(320, 180);
    m_imagePreview->setAlignment(Qt::AlignCenter);
    m_imagePreview->setStyleSheet(QStringLiteral("background: #2b3036; color: #aeb5bd;"));
    layout->addWidget(m_imagePreview, 1);
    m_imagePath = new QLabel(page);
    m_imagePath->setObjectName(QStringLiteral("titleImagePath"));
    m_imagePath->setWordWrap(true);
    layout->addWidget(m_imagePath);
    auto *row = new QHBoxLayout;
    auto *browse = new QPushButton(tr("찾아보기"), page);
    browse->setObjectName(QStringLiteral("titleImageBrowse"));
    connect(browse, &QPushButton::clicked, this, &TitleEditor::chooseImage);
    auto *clear = new QPushButton(tr("지우기"), page);
    clear->setObjectName(QStringLiteral("titleImageClear"));
    connect(clear, &QPushButton::clicked, this, &TitleEditor::clearImage);
    row->addWidget(browse);
    row->addWidget(clear);
    row->addStretch(1);
    layout->addLayout(row);
    return page;
}

QWidget *TitleEditor::buildColourPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    m_swatch = new QPushButton(page);
    m_swatch->setObjectName(QStringLiteral("titleSwatch"));
    m_swatch->setFixedSize(120, 60);
    // The swatch, the text page's colour button and the tool row's colour button share pickColour,
    // which decides by the field's kind which function to run.
    connect(m_swatch, &QPushButton::clicked, this, &TitleEditor::pickColour);
    layout->addWidget(m_swatch);
    m_colourValue = new QLabel(page);
    m_colourValue->setObjectName(QStringLiteral("titleColourValue"));
    layout->addWidget(m_colourValue);
    layout->addStretch(1);
    return page;
}

// The input is looked up anew on each call and no pointer is kept, so a removed input shows up as
// null. Callers have to test for that.
const InputItem *TitleEditor::input() const
{
    return m_engineAlive ? m_engine.findInput(m_key) : nullptr;
}

// The pointer leads into the input's own field list. Copy what is needed before running a function
// or opening a dialog, as either can change or remove the field behind it.
const TitleField *TitleEditor::field() const
{
    const InputItem *item = input();
    if (!item || m_selectedField.isEmpty())
        return nullptr;
    const int i = titles::indexOfField(titles::documentOf(*item), m_selectedField);
    return i < 0 ? nullptr : &item->titleFields.at(i);
}

// The loop runs to the end on purpose: when two elements are bound to the same field, the later
// one wins. The element is returned as a copy and does not depend on the template pointer, which
// is released on return. The error text is dropped, because a missing template just means there is
// no fallback colour.
std::optional<TitleElement> TitleEditor::templateElement(const QString &fieldName) const
{
    const InputItem *item = input();
    if (!item)
        return std::nullopt;
    QString error;
    const titles::TemplatePtr found = titles::findTemplate(*item, &error);
    if (!found)
        return std::nullopt;
    std::optional<TitleElement> last;
    for (const TitleElement &element : found->elements) {
        if (element.field == fieldName)
            last = element;
    }
    return last;
}

void TitleEditor::runFieldFunction(const QString &function, const QString &value)
{
    if (m_selectedField.isEmpty() || !m_engineAlive)
        return;
    // The input is addressed by its key as text without braces, and the field by its name.
    m_engine.executeFunction(function, m_key.toString(QUuid::WithoutBraces), value, QString(), m_selectedField,
                             QString(), OriginUser);
}

// The field name stays empty here, so the function addresses the input as a whole. PauseRender and
// ResumeRender are run this way.
void TitleEditor::runInputFunction(const QString &function, const QString &value)
{
    m_engine.executeFunction(function, m_key.toString(QUuid::WithoutBraces), value, QString(), QString(), QString(),
                             OriginUser);
}

void TitleEditor::fillFieldList()
{
    const InputItem *item = input();
    if (!item)
        return;
    const int tab = m_tabs->currentIndex();
    // The tab index serves as field kind and as page index at once: tab 2 lists the fields of kind
    // 2 and shows page 2. Any other index, such as the -1 of a tab bar without a current tab,
    // counts as text.
    const int kind = tab == 1 || tab == 2 ? tab : 0;
    {
        // Both blockers keep the list's change signal from reaching its handler, so refilling does
        // not load fields on the way and loadField runs once, at the end.
        const QSignalBlocker blocker(m_fieldList);
        m_fieldList->clear();
        for (const TitleField &f : item->titleFields) {
            if (f.kind == kind)
                m_fieldList->addItem(f.name);
        }
    }
    // A kind without fields leaves an empty list, while the page and m_selectedField stay on the
    // field shown before.
    if (m_fieldList->count() == 0)
        return;
    {
        const QSignalBlocker blocker(m_fieldList);
        m_fieldList->setCurrentRow(0);
    }
    // Has to be set before loadField, which finds its field through m_selectedField.
    m_selectedField = m_fieldList->item(0)->text();
    m_pages->setCurrentIndex(kind);
    loadField();
}

void TitleEditor::loadField()
{
    const TitleField *f = field();
    if (!f)
        return;
    // Set after the early return, so that a missing field cannot leave the flag on and silence
    // later typing.
    m_loading = true;
    if (f->kind == TitleFieldText) {
        m_pages->setCurrentIndex(0);
        // setPlainText resets the cursor and the undo history, so equal text is left alone. A
        // reload after a colour change, for example, does not disturb the text box.
        if (m_text->toPlainText() != f->text)
            m_text->setPlainText(f->text);
        // The swatch shows the field's own colour, else the colour of its template element, else
        // white. The alpha part is left out: a half-transparent red, #80ff0000, appears as
        // #ff0000.
        QColor shown = f->colour;
        if (!shown.isValid()) {
            if (const std::optional<TitleElement> element = templateElement(f->name))
                shown = element->color;
        }
        m_textColour->setStyleSheet(swatchStyle(shown.isValid() ? shown.name(QColor::HexRgb) : QStringLiteral("#ffffff")));
    } else if (f->kind == TitleFieldImage) {
        m_pages->setCurrentIndex(1);
        m_imagePath->setText(f->text.isEmpty() ? tr("(이미지 없음)") : QDir::toNativeSeparators(f->text));
        showPicture(f->text);
    } else {
        // Any kind that is neither text nor image ends here. The value keeps its alpha in front,
        // so half-transparent red reads #80FF0000.
        m_pages->setCurrentIndex(2);
        const QString name = f->colour.name(QColor::HexArgb);
        m_swatch->setStyleSheet(swatchStyle(name));
        m_colourValue->setText(name.toUpper());
    }
    m_loading = false;
}

// The picture is read off the GUI thread; until it arrives, and when it cannot be read, the
// preview says "이미지".
void TitleEditor::showPicture(const QString &source)
{
    // The number is raised even for an empty source, which also makes a read still under way out
    // of date. If read 7 finishes after read 8 has begun, 7 no longer equals m_imageLoads and its
    // picture is dropped.
    const quint64 serial = ++m_imageLoads;
    m_imagePreview->setPixmap(QPixmap());
    m_imagePreview->setText(tr("이미지"));
    if (source.isEmpty())
        return;
    const QSize size = m_imagePreview->size().expandedTo(m_imagePreview->minimumSize());
    // The application outlives the thread pool's tasks; the editor may not, hence the guard.
    QThreadPool::globalInstance()->start(platform::guarded(
        lcUi(), "title editor preview", [source, size, serial, editor = QPointer<TitleEditor>(this)] {
            // This part runs on a pool thread and must not touch the editor or any widget. It
            // works with QImage, since QPixmap belongs to the GUI thread, and merely carries the
            // QPointer along.
            QImageReader reader(source);
            // Applies the orientation stored in the file, so that photos taken sideways appear
            // upright.
            reader.setAutoTransform(true);
            QImage picture = reader.read();
            // The picture is fitted inside the label without distortion: 1000 by 1000 in a 320 by
            // 180 label becomes 180 by 180.
            if (!picture.isNull())
                picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // The call is queued on the application object, so its body runs on the GUI thread.
            // The editor cannot serve as the receiver, because it may be deleted while the picture
            // is being read.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [editor, picture, serial] {
                    // The editor is deleted on this same thread, so it cannot vanish between this
                    // test and the use below. A null picture leaves the text set at the start in
                    // place.
                    if (!editor || editor->m_imageLoads != serial || picture.isNull())
                        return;
                    editor->m_imagePreview->setPixmap(QPixmap::fromImage(picture));
                },
                Qt::QueuedConnection);
        }));
}

void TitleEditor::setLive(bool on)
{
    // A direct call first brings the button in line. Its toggled signal enters this method again
    // with both in agreement, and that inner call does the work. For setLive(false) on a checked
    // button, the inner call sets m_live and runs PauseRender, and the outer call returns.
    if (m_liveButton->isChecked() != on) {
        m_liveButton->setChecked(on);
        return;
    }
    if (on == m_live)
        return;
    m_live = on;
    // darker(140) divides the brightness by 1.4, which turns 60, 210, 110 into about 43, 150, 79,
    // a green dark enough for the white text.
    m_liveButton->setStyleSheet(
        on ? QStringLiteral("QPushButton { background: %1; color: white; font-weight: bold; }")
                 .arg(QColor(60, 210, 110).darker(140).name(QColor::HexRgb))
           : QString());
    runInputFunction(on ? QStringLiteral("ResumeRender") : QStringLiteral("PauseRender"));
}

void TitleEditor::pickColour()
{
    const TitleField *f = field();
    if (!f)
        return;
    const QColor start = f->colour.isValid() ? f->colour : QColor(Qt::white);
    // Copied before the dialog opens: its event loop keeps the engine's signals running, so f may
    // no longer be valid when the dialog returns.
    const TitleFieldKind kind = f->kind;
    const QColor chosen = QColorDialog::getColor(start, this, tr("색"), QColorDialog::ShowAlphaChannel);
    if (!chosen.isValid())
        return;
    // The colour is sent with its alpha, as #AARRGGBB. An image field matches neither case and
    // nothing is sent for it.
    if (kind == TitleFieldColour)
        runFieldFunction(QStringLiteral("SetColor"), chosen.name(QColor::HexArgb));
    else if (kind == TitleFieldText)
        runFieldFunction(QStringLiteral("SetTextColour"), chosen.name(QColor::HexArgb));
    loadField();
}

void TitleEditor::chooseImage()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("이미지 열기"), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        tr("이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)"));
    // A cancelled dialog gives an empty path. It has to stop here, because SetImage with an empty
    // value is how clearImage removes the picture.
    if (path.isEmpty())
        return;
    runFieldFunction(QStringLiteral("SetImage"), path);
    loadField();
}

void TitleEditor::clearImage()
{
    runFieldFunction(QStringLiteral("SetImage"), QString());
    loadField();
}

TitleEditor *openTitleEditor(Engine &engine, const QUuid &key, QWidget *parent)
{
    const InputItem *item = engine.findInput(key);
    if (!item || item->type != InputKind::Title)
        return nullptr;
    QPointer<TitleEditor> &current = currentEditor();
    if (current) {
        // A closed editor is only waiting to be deleted.
        if (current->inputKey() == key && current->isVisible()) {
            current->show();
            current->raise();
            current->activateWindow();
            return current;
        }
        // The old editor is deleted at once and not left to the deferred deletion that close()
        // starts. Its destructor can thus run ResumeRender before the new editor exists; run
        // later, it could release a title that the new editor had just frozen.
        current->close();
        delete current.data();
    }
    auto *editor = new TitleEditor(engine, key, parent);
    // Closing destroys the window, which runs the destructor's release of a frozen title and
    // clears currentEditor().
    editor->setAttribute(Qt::WA_DeleteOnClose);
    current = editor;
    editor->show();
    return editor;
}

void installTitleEditor()
{
    // The services are copied, one entry is replaced and the whole is stored again, so entries
    // installed by others are kept.
    InputMenuServices services = inputMenuServices();
    services.openTitleEditor = [](Engine &engine, const QUuid &key, QWidget *window) {
        openTitleEditor(engine, key, window);
    };
    setInputMenuServices(std::move(services));
}

} // namespace kelm::ui
