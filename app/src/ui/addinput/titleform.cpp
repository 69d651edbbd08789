// The title form: built-in templates by family and search, recent templates and template files,
// with thumbnails drawn a few at a time and kept for the rest of the run.
#include "ui/addinput/addinputforms.h"
#include "ui/addinput/inputform.h"
#include "ui/addinput/titlecatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace kelm::ui {

namespace {

constexpr int kMaxRecentTitles = 24;
const QSize kTitleIconSize(224, 126);
const char *const kRecentTitlesKey = "inputSelect/recentTitles";

// Shared by every title form and keyed by titleCacheKey. Entries are never removed here, so a
// template is drawn once per run and later galleries show it at once.
QHash<QString, QIcon> &titleThumbnailCache()
{
    static QHash<QString, QIcon> cache;
    return cache;
}

// A built-in template has no source path, so its key is the bare id; for a file the path keeps two
// files with the same base name apart.
QString titleCacheKey(const TitleChoice &choice)
{
    return choice.id + choice.sourcePath;
}

// Checkerboard of 8-pixel squares that also serves as the background under transparent previews. A
// new pixmap has undefined contents, so the squares must cover it all: 224 x 126 takes 28 columns
// and 16 rows, the last row cut to 6 pixels.
QPixmap titleThumbnailPlaceholder()
{
    QPixmap pixmap(kTitleIconSize);
    QPainter p(&pixmap);
    for (int y = 0; y * 8 < pixmap.height(); ++y) {
        for (int x = 0; x * 8 < pixmap.width(); ++x)
            p.fillRect(x * 8, y * 8, 8, 8, (x + y) % 2 == 0 ? QColor(240, 240, 240) : QColor(204, 204, 204));
    }
    return pixmap;
}

// Built on first use rather than as a global, because a QPixmap needs the GUI application to
// exist.
const QIcon &placeholderIcon()
{
    static const QIcon icon(titleThumbnailPlaceholder());
    return icon;
}

} // namespace

// Folds case and drops spaces, middle dots, hyphens, underscores and full stops, so "News_Bar 1.2"
// becomes "newsbar12". Both sides of a comparison must go through this, or punctuation in one of
// them prevents the match.
QString normalizeSearchText(const QString &text)
{
    static const QRegularExpression ignored(QStringLiteral("[\\s·\\-_.]"));
    return text.toCaseFolded().remove(ignored);
}

QString titleCategoryLabel(const QString &category)
{
    static const std::pair<const char *, const char *> labels[] = {
        {"ticker", QT_TRANSLATE_NOOP("kelm::ui::TitleForm", "티커")},
        {"scoreboard", QT_TRANSLATE_NOOP("kelm::ui::TitleForm", "스코어보드")},
        {"social", QT_TRANSLATE_NOOP("kelm::ui::TitleForm", "소셜")},
        {"text", QT_TRANSLATE_NOOP("kelm::ui::TitleForm", "텍스트")},
        {"clock", QT_TRANSLATE_NOOP("kelm::ui::TitleForm", "시계")},
        {"vertical", QT_TRANSLATE_NOOP("kelm::ui::TitleForm", "세로")},
        {"stinger", QT_TRANSLATE_NOOP("kelm::ui::TitleForm", "스팅어")},
    };
    // "title" and any category missing from the table fall through to the general label below.
    for (const auto &[key, label] : labels) {
        if (category == QLatin1String(key))
            return QCoreApplication::translate("kelm::ui::TitleForm", label);
    }
    return QCoreApplication::translate("kelm::ui::TitleForm", "타이틀");
}

// Offers two ways to choose, a gallery item or a typed path, and description() turns the current
// one into the input text. Search and tab changes rebuild the gallery through refreshGallery,
// which queues missing thumbnails in m_pending; the timer then draws them in short batches while
// the form is visible.
class TitleForm : public InputForm
{
    Q_OBJECT

public:
    explicit TitleForm(QWidget *parent) : InputForm(parent)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(6, 6, 10, 10);
        auto *row = new QHBoxLayout;
        m_search = new QLineEdit(this);
        m_search->setObjectName(QStringLiteral("titleSearch"));
        m_search->setFixedWidth(240);
        m_search->setPlaceholderText(tr("템플릿 찾기"));
        m_search->setClearButtonEnabled(true);
        m_path = new QLineEdit(this);
        m_path->setObjectName(QStringLiteral("titlePath"));
        m_path->setPlaceholderText(tr("타이틀 템플릿 파일 (.kelmtitle)"));
        QPushButton *browse = makeFixedButton(tr("찾아보기"), this);
        row->addWidget(m_search);
        row->addSpacing(12);
        row->addWidget(m_path, 1);
        row->addSpacing(8);
        row->addWidget(browse);
        layout->addLayout(row);
        m_tabs = new QTabBar(this);
        m_tabs->setObjectName(QStringLiteral("titleFamilies"));
        m_tabs->setExpanding(false);
        m_tabs->setDrawBase(false);
        m_tabs->addTab(tr("전체"));
        // The tab order matters to refreshGallery: 0 is all, 1 to 8 follow titleFamilyKeys(), 9 is
        // recent. A single "&" in a tab text would mark a shortcut letter, so it is doubled to
        // show as itself.
        for (const QString &key : titleFamilyKeys())
            m_tabs->addTab(titleFamilyLabel(key).replace(QLatin1Char('&'), QStringLiteral("&&")));
        m_tabs->addTab(tr("최근"));
        layout->addWidget(m_tabs);
        m_gallery = new QListWidget(this);
        m_gallery->setObjectName(QStringLiteral("titleGallery"));
        m_gallery->setViewMode(QListView::IconMode);
        m_gallery->setIconSize(kTitleIconSize);
        m_gallery->setGridSize(QSize(266, 160));
        m_gallery->setResizeMode(QListView::Adjust);
        m_gallery->setMovement(QListView::Static);
        m_gallery->setUniformItemSizes(true);
        m_gallery->setWordWrap(true);
        layout->addWidget(m_gallery, 1);
        // A zero interval fires once per pass of the event loop, so input and painting get their
        // turn between batches.
        m_timer.setInterval(0);

        // Signals are connected only after all widgets exist: adding the first tab already emits
        // currentChanged, and refreshGallery would then use a gallery not yet created.
        connect(&m_timer, &QTimer::timeout, this, [this] { renderThumbnailBatch(); });
        connect(m_tabs, &QTabBar::currentChanged, this, [this] { refreshGallery(); });
        connect(m_search, &QLineEdit::textChanged, this, [this] { refreshGallery(); });
        connect(m_gallery, &QListWidget::itemSelectionChanged, this, &InputForm::changed);
        connect(m_gallery, &QListWidget::itemDoubleClicked, this, [this] { Q_EMIT activated(); });
        // Typing a path drops the gallery selection, since description() prefers a selected item.
        // The selection goes before changed() is emitted, so listeners already read the path.
        // Emptying the field leaves the selection alone.
        connect(m_path, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (!text.isEmpty())
                m_gallery->clearSelection();
            Q_EMIT changed();
        });
        connect(browse, &QPushButton::clicked, this, [this] {
            const QString file = QFileDialog::getOpenFileName(
                this, tr("타이틀 템플릿 열기"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                tr("타이틀 템플릿 (*.kelmtitle *.json);;모든 파일 (*)"));
            if (!file.isEmpty())
                m_path->setText(QDir::toNativeSeparators(file));
        });
        refreshGallery();
    }

    // A template's name or file is read whole by the engine, so a "|" in it is kept.
    QString description() const override
    {
        // The current item can outlive its selection after clearSelection(), so being current is
        // not enough to count as chosen.
        QListWidgetItem *item = m_gallery->currentItem();
        if (item && item->isSelected())
            return QStringLiteral("Title|") + item->data(Qt::UserRole).toString();
        // The text is returned only if findTitle accepts it, yet it is the typed text that is
        // passed on, with forward slashes, and not the id or path of the template found.
        const QString text = m_path->text().trimmed();
        if (text.isEmpty() || !findTitle(text))
            return QString();
        return QStringLiteral("Title|") + QDir::fromNativeSeparators(text);
    }

    void rememberChoice() override
    {
        const QString chosen = description();
        if (chosen.isEmpty())
            return;
        // Drops the six characters of "Title|", leaving the id or path that findTitle takes when
        // the recent tab is filled.
        const QString value = chosen.mid(6);
        QSettings settings;
        QStringList list = settings.value(QLatin1String(kRecentTitlesKey)).toStringList();
        // Removing the value before prepending keeps it in the list once and moves a repeated
        // choice to the front. The oldest entries fall off the end beyond 24.
        list.removeAll(value);
        list.prepend(value);
        while (list.size() > kMaxRecentTitles)
            list.removeLast();
        settings.setValue(QLatin1String(kRecentTitlesKey), list);
    }

    void preset(const QString &value) override
    {
        // Clearing the search and going to the first tab rebuilds the gallery with every built-in
        // template, so a filter cannot hide the wanted one. The comparison is exact; a value that
        // matches no item, such as a file path, goes into the path field.
        m_search->clear();
        m_tabs->setCurrentIndex(0);
        for (int i = 0; i < m_gallery->count(); ++i) {
            if (m_gallery->item(i)->data(Qt::UserRole).toString() == value) {
                m_gallery->setCurrentRow(i);
                m_gallery->item(i)->setSelected(true);
                return;
            }
        }
        m_path->setText(value);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        InputForm::showEvent(event);
        // Templates queued while the form was hidden, including those from the constructor, start
        // drawing here.
        if (!m_pending.isEmpty())
            m_timer.start();
    }

private:
    // The needle must already be normalized. It may occur anywhere in the name, id, family label,
    // category label or file name; "토크예능" finds the family labelled "토크·예능". The file name is
    // empty for a built-in template and then matches nothing.
    static bool matchesSearch(const TitleChoice &choice, const QString &needle)
    {
        if (needle.isEmpty())
            return true;
        const QString fileName = choice.sourcePath.isEmpty() ? QString() : QFileInfo(choice.sourcePath).fileName();
        for (const QString &text : {choice.name, choice.id, titleFamilyLabel(titleFamilyOf(choice)),
                                    titleCategoryLabel(choice.category), fileName}) {
            if (normalizeSearchText(text).contains(needle))
                return true;
        }
        return false;
    }

    void refreshGallery()
    {
        // m_pending refers to items by row number, so it must be emptied together with the
        // gallery; old rows would put thumbnails on the wrong items.
        m_gallery->clear();
        m_pending.clear();
        const QString needle = normalizeSearchText(m_search->text());
        const int tab = m_tabs->currentIndex();
        QList<TitleChoice> collected;
        if (tab == titleFamilyKeys().size() + 1) {
            for (const QString &entry : QSettings().value(QLatin1String(kRecentTitlesKey)).toStringList()) {
                // Entries that no longer resolve, such as deleted files, are left out of the view
                // but stay in the stored list.
                const std::optional<TitleChoice> found = findTitle(entry);
                if (found && matchesSearch(*found, needle))
                    collected.append(*found);
            }
        } else {
            const QList<TitleChoice> builtIns = builtInTitles();
            // Going through the families on the outside groups the "all" tab in key order. For a
            // single family, tab 2 lets only k = 1 through, which is "talk".
            for (qsizetype k = 0; k < titleFamilyKeys().size(); ++k) {
                if (tab != 0 && tab != k + 1)
                    continue;
                for (const TitleChoice &choice : builtIns) {
                    if (titleFamilyOf(choice) == titleFamilyKeys().at(k) && matchesSearch(choice, needle))
                        collected.append(choice);
                }
            }
        }
        for (const TitleChoice &choice : collected) {
            const bool builtIn = choice.sourcePath.isEmpty();
            auto *item = new QListWidgetItem(builtIn ? choice.name : QFileInfo(choice.sourcePath).fileName(), m_gallery);
            // This is the value description() puts after "Title|" and preset() compares with.
            item->setData(Qt::UserRole, builtIn ? choice.id : choice.sourcePath);
            item->setToolTip(builtIn ? QStringLiteral("%1 · %2").arg(choice.name, titleFamilyLabel(titleFamilyOf(choice)))
                                     : choice.sourcePath);
            const auto cached = titleThumbnailCache().constFind(titleCacheKey(choice));
            if (cached != titleThumbnailCache().constEnd()) {
                item->setIcon(*cached);
            } else {
                item->setIcon(placeholderIcon());
                m_pending.append({m_gallery->row(item), choice});
            }
        }
        if (!m_pending.isEmpty() && isVisible())
            m_timer.start();
        // Rebuilding discards the selection, so listeners are told to read description() again.
        Q_EMIT changed();
    }

    // Runs until the first template that finishes after 25 ms; the next batch on the next pass.
    void renderThumbnailBatch()
    {
        // No drawing while hidden; the queue is kept and showEvent restarts the timer.
        if (!isVisible()) {
            m_timer.stop();
            return;
        }
        QElapsedTimer clock;
        clock.start();
        // The time is checked before each template, not during one, so a slow preview can overrun
        // the 25 ms, but each batch handles at least one entry.
        while (!m_pending.isEmpty() && clock.elapsed() < 25) {
            const auto [row, choice] = m_pending.takeFirst();
            QListWidgetItem *item = m_gallery->item(row);
            if (!item)
                continue;
            const QString key = titleCacheKey(choice);
            // An earlier entry or another form may have drawn the same key since this one was
            // queued; then only the icon is set.
            if (!titleThumbnailCache().contains(key)) {
                QPixmap pixmap = titleThumbnailPlaceholder();
                QPainter p(&pixmap);
                // The preview is requested at 448 x 252 and scaled into the 224 x 126 pixmap, over
                // the checkerboard that shows through its transparent parts.
                p.drawImage(pixmap.rect(), titlePreview(choice, kTitleIconSize * 2));
                p.end();
                titleThumbnailCache().insert(key, QIcon(pixmap));
            }
            item->setIcon(titleThumbnailCache().value(key));
        }
        if (m_pending.isEmpty())
            m_timer.stop();
    }

    QLineEdit *m_search = nullptr;
    QLineEdit *m_path = nullptr;
    QTabBar *m_tabs = nullptr;
    QListWidget *m_gallery = nullptr;
    QTimer m_timer;
    QList<std::pair<int, TitleChoice>> m_pending;
};

InputForm *createTitleForm(QWidget *parent)
{
    return new TitleForm(parent);
}

} // namespace kelm::ui

#include "titleform.moc"
