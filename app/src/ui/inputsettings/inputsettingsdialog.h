// The settings window of one input: the pages the UI registry gives its input's kind listed on
// the left (and a content page above them for some kinds), the input's name band, the chosen
// page and a live preview on the right. At most one window per input; it follows the engine's
// inputsChanged and closes when its input leaves the production. GUI thread.
#pragma once

#include <QDialog>
#include <QLatin1String>
#include <QList>
#include <QUuid>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;
class QStackedWidget;

namespace kelm {
class Engine;
class MediaCache;
} // namespace kelm

namespace kelm::ui {

class InputPreviewView;
class CategorySwatch;
class UiRegistry;

// The ids of the window's pages.
namespace inputpage {
constexpr QLatin1String general("general"), colourAdjust("colourAdjust"), colourKey("colourKey"),
    colourCorrection("colourCorrection"), effects("effects"), position("position"), layers("layers"),
    triggers("triggers"), tally("tally"), ptz("ptz"), advanced("advanced"), aiCamera("aiCamera"),
    newsSource("newsSource");
// The content pages.
constexpr QLatin1String graphic("graphic"), connection("connection"), ndi("ndi"), newsContent("newsContent");
} // namespace inputpage

class InputSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    InputSettingsDialog(Engine &engine, MediaCache *cache, const QUuid &key, QWidget *parent = nullptr);
    ~InputSettingsDialog() override;

    static QString lastPage; // the page last chosen in any settings window; a new one opens on it

    // The window's own pages: general, triggers, advanced and the news inputs' content page.
    static void registerOwnPages(UiRegistry &registry);

    // The rows of the page list, in order, by id and by title.
    QStringList pageIds() const;
    QStringList pageNames() const;
    // Turns to the page; false when the window has none of that id.
    bool showPage(const QString &id);
    QString currentPageId() const; // empty on the content page
    QWidget *page(const QString &id) const;
    QUuid inputKey() const { return m_key; }

    void refresh();
    void refreshCategoryNames();
    // Sends "SetInputName" with the trimmed name field when it is new and not empty.
    void applyName();
    void showContentPage();
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    // The layers page's request to edit a layer: the position page on that layer slot.
    void showLayerPosition(int layer);

private:
    struct Row
    {
        QString id;
        bool resizable;
        bool showsNameBand;
        bool showsPreview;
        QWidget *page;
    };
    const Row *currentRow() const;
    int rowOf(const QString &id) const;

    QWidget *pageGeneral();
    QWidget *newsContentPage();
    void refreshGeneral();
    QWidget *messagePage(const QString &text);
    QWidget *makeContentPage(QString *buttonText);
    void rowChanged(int row);
    void updateSplitter();
    void setInputProperty(const QString &name, const QString &value);

    QList<Row> m_rows;
    QSplitter *m_splitter = nullptr;
    QPushButton *m_contentButton = nullptr;
    QWidget *m_contentPage = nullptr;
    Engine &m_engine;
    MediaCache *m_cache;
    QUuid m_key;
    bool m_loading = false;
    QListWidget *m_pageList = nullptr;
    QStackedWidget *m_pageStack = nullptr;
    QLabel *m_nameLabel = nullptr;

    // The general page.
    QLineEdit *m_name = nullptr;
    QComboBox *m_aspect = nullptr;
    QComboBox *m_clickAction = nullptr;
    QComboBox *m_goAction = nullptr;
    QList<CategorySwatch *> m_swatches;
    QLabel *m_categoryName = nullptr;
    QList<QCheckBox *> m_flags; // in the order of the flag table
    QLabel *m_sourceAspect = nullptr;
    QLabel *m_resolution = nullptr;
    QLabel *m_frameRate = nullptr;
    QLabel *m_deinterlacing = nullptr;

    InputPreviewView *m_preview = nullptr;
};

// Shows the input's settings window, or raises the one already open; nothing for an unknown key.
void openInputSettingsDialog(Engine &engine, MediaCache *cache, const QUuid &key, QWidget *parent);
// The same, on the page of that id (also remembered for later windows).
void openInputSettingsDialogAt(Engine &engine, MediaCache *cache, const QUuid &key, const QString &page,
                               QWidget *parent);
// The settings windows open now.
QList<InputSettingsDialog *> openInputSettingsDialogs();

} // namespace kelm::ui
