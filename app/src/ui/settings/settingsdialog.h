// The application settings dialog: the pages the UI registry holds, import, export and
// defaults, the advanced toggle. It edits a working copy; nothing is saved before 확인, and then the main window saves
// what storeInto returns and applies what changed. GUI thread, one modal run.
#pragma once

#include "core/settings.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QStackedWidget;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class AlertsTab;
class AudioOutputsPage;
class AudioSettingsPage;
class ShortcutsPage;
class ColourButton;
class UiRegistry;

class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    SettingsDialog(const Settings &settings, Engine &engine, QWidget *parent = nullptr);
    ~SettingsDialog() override;

    // Fills every page from the record; the shortcut working list stays as it is.
    void loadFrom(const Settings &settings);
    // The working copy overwritten by every page's values, without the production's own shortcuts.
    Settings storeInto() const;
    // The whole shortcut working list, the production's own bindings included.
    QList<Shortcut> shortcuts() const;

    // The dialog's own pages, each bound to the settings it loads and stores.
    static void registerOwnPages(UiRegistry &registry);

    void showPage(const QString &id); // an id the dialog lacks: nothing
    QString currentPage() const;
    int pageCount() const;
    QStringList pageIds() const;
    static QStringList pageNames();

    // What runs now and would stop with the program ("녹화, 송출"); empty when nothing does.
    QString runningActivities() const;

private:
    // Load and store run in this order, whatever the row of the page.
    enum class PageOrder : int {
        Display,
        Options,
        Recording,
        Audio,
        AudioOutputs,
        WebController,
        Alerts,
        Control,
        Call,
        Ai,
        Performance,
        Decoders,
        About,
        Keys,
    };
    struct PageBinding
    {
        PageOrder order;
        std::function<void(const Settings &)> load;
        std::function<void(Settings &)> store;
    };
    // A page of its own class that loads with loadFrom and stores with storeInto.
    template <typename Page>
    void bindPage(PageOrder order, Page *page)
    {
        bindPage(order, [page](const Settings &s) { page->loadFrom(s); }, [page](Settings &s) { page->storeInto(s); });
    }
    void bindPage(PageOrder order, std::function<void(const Settings &)> load, std::function<void(Settings &)> store);

    QWidget *pageDisplay();
    QWidget *pageOptions();
    QWidget *pageRecording();
    QWidget *pageWebController();
    QWidget *pageShortcuts();
    QWidget *pageAbout();
    QWidget *pageAudio();
    QWidget *pageAudioOutputs();
    QWidget *pageAlerts();
    QWidget *pageOutputs();
    QWidget *pageExternalOutputs();
    QWidget *pagePerformance();
    QWidget *pageDecoders();
    // A page this version does not have.
    QWidget *pageNotAvailable(const QString &title);
    // The plain editor of a page's settings keys, added to page (a new one when null).
    static bool hasKeyPage(const QString &id);
    QWidget *pageOfKeys(const QString &id, QWidget *page = nullptr);

    void loadDisplay(const Settings &settings);
    void storeDisplay(Settings &settings) const;
    void loadOptions(const Settings &settings);
    void storeOptions(Settings &settings) const;
    void loadRecording(const Settings &settings);
    void storeRecording(Settings &settings) const;
    void loadWebController(const Settings &settings);
    void storeWebController(Settings &settings) const;

    void setAdvancedShown(bool shown);
    void importSettings();
    void exportSettings();
    void resetToDefaults();
    void browseRecordingFolder();
    void updateRecordingExample();
    void updateWebAddress(int port);
    void refreshShortcutTable();

    Engine &m_engine;
    Settings m_working;
    QListWidget *m_pageList = nullptr;
    QStackedWidget *m_pages = nullptr;
    QStringList m_pageIds; // by row
    QCheckBox *m_advancedToggle = nullptr;
    QList<QWidget *> m_advancedWidgets; // not owned: shown only with the advanced toggle
    std::vector<PageBinding> m_bindings; // sorted by order

    // Display page.
    QComboBox *m_theme = nullptr;
    ColourButton *m_previewColour = nullptr;
    ColourButton *m_outputColour = nullptr;
    QComboBox *m_frameRate = nullptr;
    QComboBox *m_outputSize = nullptr;
    QComboBox *m_aspect = nullptr;
    QComboBox *m_display = nullptr;
    QCheckBox *m_positionOn = nullptr;
    QList<QSpinBox *> m_position; // X, Y, W, H
    QCheckBox *m_hideCursor = nullptr;
    QCheckBox *m_onTop = nullptr;
    QCheckBox *m_minimise = nullptr;
    QComboBox *m_inputSize = nullptr;

    // Options page; the language texts of the last load decide what an untouched combo stores.
    QComboBox *m_language = nullptr;
    QString m_loadedLanguage;
    QString m_shownLanguage;
    QList<QCheckBox *> m_optionFlags; // in the order of the options table
    QComboBox *m_quickPlayEffect = nullptr;
    QSpinBox *m_quickPlayTime = nullptr;
    QSpinBox *m_ftbTime = nullptr;

    // Recording page.
    QLineEdit *m_recordingFolder = nullptr;
    QLabel *m_recordingExample = nullptr;
    QSpinBox *m_memoryBuffer = nullptr;
    QCheckBox *m_autoSetup = nullptr;

    // Web controller page.
    QCheckBox *m_apiEnabled = nullptr;
    QSpinBox *m_apiPort = nullptr;
    QLabel *m_webAddress = nullptr;
    QLineEdit *m_apiUsername = nullptr;
    QLineEdit *m_apiPassword = nullptr;
    QListWidget *m_noLoginPages = nullptr;
    QCheckBox *m_localWithoutLogin = nullptr;
    QCheckBox *m_lanOnly = nullptr;
    QCheckBox *m_tcpEnabled = nullptr;
    QSpinBox *m_tcpPort = nullptr;
    QCheckBox *m_tcpLanOnly = nullptr;

    // Shortcuts: the rows in table order, and the page's filter mode (0: all).
    QList<Shortcut> m_shortcuts;
    int shortcutFilter = 0;
    ShortcutsPage *m_shortcutsPage = nullptr;
};

} // namespace kelm::ui
