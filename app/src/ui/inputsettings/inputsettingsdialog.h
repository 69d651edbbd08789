// The settings window of one input: thirteen pages listed on the left, the input's name band,
// the chosen page and a live preview on the right. At most one window per input; it follows
// the engine's inputsChanged and closes when its input leaves the production. GUI thread.
#pragma once

#include <QDialog>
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

class InputSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    InputSettingsDialog(Engine &engine, MediaCache *cache, const QUuid &key, QWidget *parent = nullptr);
    ~InputSettingsDialog() override;

    static constexpr int generalRow = 0, positionRow = 5, layersRow = 6, triggersRow = 7, tallyRow = 8, ptzRow = 9,
                         advancedRow = 10, pageCount = 13;
    static int lastPage; // the row last chosen in any settings window; a new one opens on it

    static QList<QString> pageNames();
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
    QWidget *pageGeneral();
    void refreshGeneral();
    QWidget *messagePage(const QString &text);
    QWidget *makeContentPage(QString *buttonText);
    void rowChanged(int row);
    void updateSplitter();
    void setInputProperty(const QString &name, const QString &value);

    QSplitter *m_splitter = nullptr;
    QWidget *m_layersTab = nullptr;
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
// The same, on list row `page` (also remembered for later windows).
void openInputSettingsDialogAt(Engine &engine, MediaCache *cache, const QUuid &key, int page, QWidget *parent);
// The settings windows open now.
QList<InputSettingsDialog *> openInputSettingsDialogs();

} // namespace kelm::ui
