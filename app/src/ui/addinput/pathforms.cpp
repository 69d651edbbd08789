// The forms that name one file or folder: image sequences, photo folders and presentations.
#include "core/addinputfiles.h"
#include "ui/addinput/addinputforms.h"
#include "ui/addinput/addinputproviders.h"
#include "ui/addinput/inputform.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace kelm::ui {

// The base of the three path forms; the subclasses turn path() into a description. The text field
// holds the state: the recent list, the browse dialog and preset() all write to it, and its
// textChanged signal then updates the refusal label and announces the change.
class PathForm : public InputForm
{
    Q_OBJECT

public:
    PathForm(AddInputType kind, const QString &hint, const QString &filter, bool folderMode, QWidget *parent)
        : InputForm(parent), m_kind(kind), m_folderMode(folderMode)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(6, 6, 10, 10);
        if (!hint.isEmpty()) {
            layout->addWidget(makeHintLabel(hint, this));
            layout->addSpacing(8);
        }
        auto *row = new QHBoxLayout;
        m_path = new QLineEdit(this);
        m_path->setObjectName(QStringLiteral("pathField"));
        row->addWidget(m_path, 1);
        row->addSpacing(8);
        QPushButton *browseButton = makeFixedButton(tr("찾아보기"), this);
        row->addWidget(browseButton);
        layout->addLayout(row);
        m_recent = new QListWidget(this);
        m_recent->setObjectName(QStringLiteral("recentList"));
        m_recent->addItems(recentFiles(kind));
        layout->addWidget(m_recent, 1);
        m_refusal = makeRefusalLabel(this);
        layout->addWidget(m_refusal);
        m_bottomRow = new QHBoxLayout;
        m_bottomRow->addStretch(1);
        QPushButton *clearButton = makeFixedButton(tr("지우기"), this);
        clearButton->setObjectName(QStringLiteral("clearRecent"));
        clearButton->setToolTip(tr("선택한 항목을 목록에서 지웁니다. 선택이 없으면 목록 전체를 지웁니다."));
        m_bottomRow->addWidget(clearButton);
        layout->addLayout(m_bottomRow);

        // refusalText() is virtual. The signal fires after construction, so the subclass's version
        // answers; a direct call from this constructor would not reach it.
        connect(m_path, &QLineEdit::textChanged, this, [this] {
            showRefusal(m_refusal, refusalText());
            Q_EMIT changed();
        });
        connect(browseButton, &QPushButton::clicked, this, [this, filter] { browse(filter); });
        connect(m_recent, &QListWidget::currentTextChanged, this, [this](const QString &text) {
            // An empty text arrives when the list loses its current row, for example on clearing.
            // Ignoring it keeps the path in the field.
            if (!text.isEmpty())
                m_path->setText(text);
        });
        connect(m_recent, &QListWidget::itemDoubleClicked, this, [this] { Q_EMIT activated(); });
        connect(clearButton, &QPushButton::clicked, this, [this] { clearRecentEntries(m_recent, m_kind); });
    }

    // The trimmed text in forward slashes when it names an existing file (or folder); else empty.
    QString path() const
    {
        const QString text = m_path->text().trimmed();
        if (text.isEmpty())
            return QString();
        const QFileInfo info(text);
        // The kind of entry must fit the mode: a file is no answer in folder mode, nor a folder in
        // file mode.
        if (m_folderMode ? !info.isDir() : !info.isFile())
            return QString();
        // Only the separators change: on Windows C:\pics becomes C:/pics, and a relative path
        // stays relative.
        return QDir::fromNativeSeparators(text);
    }

    void rememberChoice() override
    {
        // Text that names nothing on disk is not remembered. The path is stored with native
        // separators, the same form that browse() and preset() put in the field.
        const QString chosen = path();
        if (!chosen.isEmpty())
            rememberRecentPath(m_kind, QDir::toNativeSeparators(chosen));
    }

    void preset(const QString &value) override { m_path->setText(QDir::toNativeSeparators(value)); }

protected:
    // Usable in a subclass's constructor, since the base has built the row by then. Index 0 lies
    // before the stretch, so a widget inserted there stands at the left, opposite the clear
    // button.
    QHBoxLayout *bottomRow() const { return m_bottomRow; }

private:
    void browse(const QString &filter)
    {
        // An empty field starts the dialog in the pictures folder, otherwise in the folder that
        // contains the entry. In folder mode that is the parent: for C:/pics/trip the dialog opens
        // in C:/pics.
        const QString text = m_path->text();
        const QString start = text.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                                             : QFileInfo(text).absolutePath();
        // The folder dialog takes no filter, which is why the photo form can pass an empty one.
        const QString chosen = m_folderMode
                                   ? QFileDialog::getExistingDirectory(this, tr("폴더 고르기"), start,
                                                                       QFileDialog::ShowDirsOnly)
                                   : QFileDialog::getOpenFileName(this, tr("파일 열기"), start, filter);
        // A cancelled dialog returns an empty string, and the field keeps its text.
        if (!chosen.isEmpty())
            m_path->setText(QDir::toNativeSeparators(chosen));
    }

    // Chooses which recent list is shown, added to and cleared.
    AddInputType m_kind;
    // Decides both what path() accepts and which dialog browse() opens.
    bool m_folderMode;
    QLineEdit *m_path = nullptr;
    QListWidget *m_recent = nullptr;
    QHBoxLayout *m_bottomRow = nullptr;
    QLabel *m_refusal = nullptr;
};

class ImageSequenceForm : public PathForm
{
    Q_OBJECT

public:
    // The 5 is the kind that createPathForm() maps to this form, and it also picks the recent
    // list.
    explicit ImageSequenceForm(QWidget *parent)
        : PathForm(5, QString(), tr("이미지 (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp);;모든 파일 (*)"), false, parent)
    {
        // The field is private to the base, so it is found by its object name. If the name changed
        // in the base alone, findChild() would return null here and the call would fail.
        findChild<QLineEdit *>(QStringLiteral("pathField"))
            ->setPlaceholderText(tr("시퀀스의 첫 이미지 (예: image0001.png)"));
    }

    // The engine reads the whole rest as the file name, so a "|" in it is kept.
    QString description() const override
    {
        // The description names a single image, for example
        // "ImageSequence|C:/shots/image0001.png".
        const QString chosen = path();
        return chosen.isEmpty() ? QString() : QStringLiteral("ImageSequence|") + chosen;
    }
};

class PhotosForm : public PathForm
{
    Q_OBJECT

public:
    explicit PhotosForm(QWidget *parent)
        : PathForm(4, tr("폴더 하나의 사진을 슬라이드쇼로 보여 줍니다."), QString(), true, parent)
    {
        m_noThumbnails = new QCheckBox(tr("썸네일 사용 안 함"), this);
        bottomRow()->insertWidget(0, m_noThumbnails);
        // The check box changes the description but not the folder name, so the signal is passed
        // straight on without a new look at the refusal.
        connect(m_noThumbnails, &QCheckBox::toggled, this, &InputForm::changed);
    }

    QString description() const override
    {
        const QString folder = path();
        // An existing folder is not enough: its name must fit in one field and it must hold at
        // least one picture. The folder is searched last, after the checks that need no listing.
        if (folder.isEmpty() || !refusalText().isEmpty() || pictureFilesInFolder(folder).isEmpty())
            return QString();
        // The flag is a second field, written only when set: "Photos|C:/pics|NoThumbnails", or
        // just "Photos|C:/pics".
        return QStringLiteral("Photos|") + folder
               + (m_noThumbnails->isChecked() ? QStringLiteral("|NoThumbnails") : QString());
    }

    // The folder is the first of two fields.
    QString refusalText() const override { return barRefusal({{tr("폴더 이름"), path()}}); }

private:
    QCheckBox *m_noThumbnails = nullptr;
};

class PowerPointForm : public PathForm
{
    Q_OBJECT

public:
    explicit PowerPointForm(QWidget *parent)
        : PathForm(10, tr("파일을 고르기 전에 열려 있는 PowerPoint 문서를 저장하고 닫으세요."),
                   tr("파워포인트 (*.pptx *.ppt *.pps *.ppsx);;모든 파일 (*)"), false, parent)
    {
        // The missing program is only reported in the bottom row. The form stays usable and still
        // gives a description.
        if (!presentationsAvailable()) {
            auto *missing = new QLabel(tr("LibreOffice(soffice)가 없어 슬라이드를 내보낼 수 없습니다."), this);
            missing->setObjectName(QStringLiteral("presentationsMissing"));
            bottomRow()->insertWidget(0, missing);
        }
    }

    QString description() const override
    {
        // The path is the last field, so this form, like the image sequence form, has no refusal
        // of its own for a "|" in the name.
        const QString chosen = path();
        return chosen.isEmpty() ? QString() : QStringLiteral("PowerPoint|") + chosen;
    }
};

InputForm *createPathForm(AddInputType kind, QWidget *parent)
{
    // Other kinds have no path form, so the caller must be ready for null. Each new form gets the
    // parent as its Qt owner.
    switch (kind) {
    case 4: return new PhotosForm(parent);
    case 5: return new ImageSequenceForm(parent);
    case 10: return new PowerPointForm(parent);
    default: return nullptr;
    }
}

} // namespace kelm::ui

#include "pathforms.moc"
