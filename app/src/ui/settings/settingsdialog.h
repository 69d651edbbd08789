// The application settings dialog: one page per group of settings keys, the shortcut list and
// the about page. It edits a copy; the caller saves and applies what it returns. GUI thread.
#pragma once

#include "core/settings.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <vector>

class QListWidget;
class QStackedWidget;
class QTableWidget;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    SettingsDialog(const Settings &settings, Engine &engine, QWidget *parent = nullptr);

    void setCurrentPage(int page); // out of range: nothing
    int currentPage() const;
    int pageCount() const;
    // The stored record with every field of the pages as edited.
    Settings settings() const;
    // The shortcut list as edited; the production's own bindings keep their flag.
    QList<Shortcut> shortcuts() const;

private:
    // A page that loads from and saves into the settings record itself.
    template <typename Page>
    QWidget *buildEditorPage(Page *page);
    QWidget *buildAudioPage();
    QWidget *buildKeyPage(int page);
    QWidget *buildShortcutsPage(const QList<Shortcut> &list);
    QWidget *buildAboutPage();

    Settings m_settings;
    QListWidget *m_pageList = nullptr;
    QStackedWidget *m_pages = nullptr;
    QTableWidget *m_shortcutTable = nullptr;
    std::vector<std::function<void(Settings &)>> m_writers; // one per edited field or page
    QList<QWidget *> m_hiddenWidgets; // rows the pages carry but never show
};

} // namespace kelm::ui
