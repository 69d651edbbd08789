// The list form: an ordered list of media files that becomes one play-list input.
#include "ui/addinput/addinputforms.h"
#include "ui/addinput/inputform.h"
#include "ui/notavailable.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <cstdlib>

namespace kelm::ui {

// The rows of the list widget are the form's only store: the description, the refusal text and the
// shuffle all read the item texts back from it. Rows that name no existing file stay visible but
// take no part in the result.
class ListForm : public InputForm
{
    Q_OBJECT

public:
    explicit ListForm(QWidget *parent) : InputForm(parent)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(6, 6, 10, 10);
        layout->addWidget(makeHintLabel(tr("목록에는 비디오·오디오·재생목록(M3U) 파일을 넣을 수 있습니다."), this));
        layout->addSpacing(8);
        m_entries = new QListWidget(this);
        m_entries->setObjectName(QStringLiteral("listEntries"));
        m_entries->setSelectionMode(QAbstractItemView::ExtendedSelection);
        layout->addWidget(m_entries, 1);
        m_refusal = makeRefusalLabel(this);
        layout->addWidget(m_refusal);
        auto *row = new QHBoxLayout;
        QPushButton *add = makeFixedButton(tr("추가"), this, 108);
        QPushButton *remove = makeFixedButton(tr("제거"), this, 108);
        remove->setObjectName(QStringLiteral("removeEntries"));
        QPushButton *clear = makeFixedButton(tr("지우기"), this, 108);
        clear->setObjectName(QStringLiteral("clearEntries"));
        auto *interlaced = new QCheckBox(tr("선택한 비디오는 인터레이스"), this);
        markNotAvailable(interlaced);
        QPushButton *shuffleButton = makeFixedButton(tr("섞기"), this, 142);
        shuffleButton->setObjectName(QStringLiteral("shuffleEntries"));
        for (QWidget *w : {static_cast<QWidget *>(add), static_cast<QWidget *>(remove), static_cast<QWidget *>(clear)})
            row->addWidget(w);
        row->addStretch(1);
        row->addWidget(interlaced);
        row->addStretch(1);
        row->addWidget(shuffleButton);
        layout->addLayout(row);

        connect(add, &QPushButton::clicked, this, [this] { addFiles(); });
        connect(remove, &QPushButton::clicked, this, [this] {
            // Deleting an item also takes its row out of the list widget. The selection is
            // returned as a separate list, so the rows can go while it is being walked.
            qDeleteAll(m_entries->selectedItems());
            entriesChanged();
        });
        connect(clear, &QPushButton::clicked, this, [this] {
            m_entries->clear();
            entriesChanged();
        });
        connect(shuffleButton, &QPushButton::clicked, this, [this] { shuffle(); });
    }

    QString description() const override
    {
        // The result is empty while no row names an existing file or while one of the names is
        // refused. Two rows C:\a.mp4 and C:\b.mp4 give "VideoList|C:/a.mp4|C:/b.mp4" on Windows,
        // in row order.
        const QStringList files = existingFiles();
        if (files.isEmpty() || !refusalText().isEmpty())
            return QString();
        return QStringLiteral("VideoList|") + files.join(QLatin1Char('|'));
    }

    // Every entry is a field of its own: a file name holding "|" would become two.
    QString refusalText() const override
    {
        // The first refused name ends the search, so the label shows one problem at a time.
        for (const QString &file : existingFiles()) {
            const QString refusal = barRefusal({{tr("파일 이름"), file}});
            if (!refusal.isEmpty())
                return refusal;
        }
        return QString();
    }

    void preset(const QString &value) override
    {
        // Takes the paths as description() joins them, but without the "VideoList|" in front,
        // which would become a row of its own. Empty parts are dropped, so "a.mp4||b.mp4" adds two
        // rows. The rows go after those already there.
        for (const QString &part : value.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            m_entries->addItem(QDir::toNativeSeparators(part));
        entriesChanged();
    }

private:
    // The disk is asked on each call, so the answer can change without an edit. Folders and
    // missing files are skipped, duplicates and row order are kept, and the native separators
    // shown in the rows become forward slashes.
    QStringList existingFiles() const
    {
        QStringList files;
        for (int i = 0; i < m_entries->count(); ++i) {
            const QString text = m_entries->item(i)->text();
            if (QFileInfo(text).isFile())
                files.append(QDir::fromNativeSeparators(text));
        }
        return files;
    }

    void entriesChanged()
    {
        // The label is brought up to date before the signal goes out, so a listener finds the form
        // in its new state.
        showRefusal(m_refusal, refusalText());
        Q_EMIT changed();
    }

    void addFiles()
    {
        // A cancelled dialog returns an empty list, which adds no rows.
        const QStringList chosen = QFileDialog::getOpenFileNames(
            this, tr("목록에 추가"), QStandardPaths::writableLocation(QStandardPaths::MoviesLocation),
            tr("미디어 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts *.mp3 *.wav *.m4a *.aac *.flac "
               "*.png *.jpg *.m3u *.m3u8);;모든 파일 (*)"));
        for (const QString &file : chosen)
            m_entries->addItem(QDir::toNativeSeparators(file));
        entriesChanged();
    }

    // Fisher-Yates over the C library's generator, which the form does not seed.
    void shuffle()
    {
        // The texts are shuffled outside the widget and the rows are then rebuilt, so the
        // selection is lost.
        QStringList texts;
        for (int i = 0; i < m_entries->count(); ++i)
            texts.append(m_entries->item(i)->text());
        // With three rows, i = 2 swaps with one of 0 to 2 and i = 1 with 0 or 1; a row may be
        // swapped with itself. The index is signed, so an empty list starts at -1 and the loop
        // does not run.
        for (qsizetype i = texts.size() - 1; i >= 1; --i)
            texts.swapItemsAt(i, std::rand() % (i + 1));
        // addItems() appends, so the old rows must go first.
        m_entries->clear();
        m_entries->addItems(texts);
    }

    QListWidget *m_entries = nullptr;
    QLabel *m_refusal = nullptr;
};

InputForm *createListForm(QWidget *parent)
{
    return new ListForm(parent);
}

} // namespace kelm::ui

#include "listform.moc"
