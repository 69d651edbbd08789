// The rows whose pages other parts of the program build: the outputs, performance, decoders,
// audio, alerts, shortcuts and about pages, each loaded and stored through its own operations.
#include "ui/settings/settingsdialog.h"

#include "ui/audio/alertstab.h"
#include "ui/audio/audiooutputspage.h"
#include "ui/audio/audiosettingspage.h"
#include "ui/output/externalsettingspage.h"
#include "ui/output/outputssettingspage.h"
#include "ui/settings/aboutsettingspage.h"
#include "ui/settings/controlsettingspages.h"
#include "ui/settings/decoderssettingspage.h"
#include "ui/settings/performancesettingspage.h"
#include "ui/settings/settingslabels.h"
#include "ui/settings/shortcutspage.h"

#include <QPushButton>
#include <QStackedWidget>

namespace kelm::ui {

// The page brings its own load and save, which the dialog only wraps. The bound functions hold the
// bare page pointer, so they may run only while the page exists.
QWidget *SettingsDialog::pageAudio()
{
    auto *page = new AudioSettingsPage;
    // Adds the page's widgets to the dialog's own list, so that they are handled together with the
    // advanced widgets of the other pages.
    m_advancedWidgets += page->hiddenWidgets;
    bindPage(PageOrder::Audio, [page](const Settings &s) { page->load(s); }, [page](Settings &s) { page->save(s); });
    return wrapInScrollArea(page);
}

QWidget *SettingsDialog::pageAudioOutputs()
{
    auto *page = new AudioOutputsPage;
    bindPage(PageOrder::AudioOutputs, [page](const Settings &s) { page->load(s); }, [page](Settings &s) { page->save(s); });
    return wrapInScrollArea(page);
}

// Unlike the two audio pages, this one is created as a child of m_pages and returned without a
// scroll area.
QWidget *SettingsDialog::pageAlerts()
{
    auto *page = new AlertsTab(m_pages);
    bindPage(PageOrder::Alerts, [page](const Settings &s) { page->load(s); }, [page](Settings &s) { page->save(s); });
    return page;
}

// Nothing is bound to load or store here. The page is given m_shortcuts, and the edited list is
// read from that member through shortcuts().
QWidget *SettingsDialog::pageShortcuts()
{
    m_shortcutsPage = new kelm::ui::ShortcutsPage(m_shortcuts, shortcutFilter, m_engine);
    // The button is looked up by its object name, so renaming it in the shortcuts page breaks this
    // connection without a compile error.
    ControlSettingsPages::connectMidiButton(
        m_shortcutsPage->findChild<QPushButton *>(QStringLiteral("shortcutMidiSettings")), this, m_engine);
    return m_shortcutsPage;
}

void SettingsDialog::refreshShortcutTable()
{
    // Lets callers ask for a refresh even when pageShortcuts has not made the page.
    if (m_shortcutsPage)
        m_shortcutsPage->refreshShortcutTable();
}

QList<Shortcut> SettingsDialog::shortcuts() const
{
    // A row added but never filled in binds nothing.
    QList<Shortcut> list;
    // Copies the rows that have both a key and a function, in their order. m_shortcuts itself
    // keeps the half-filled rows, so they do not vanish from the list being edited.
    for (const Shortcut &shortcut : m_shortcuts) {
        if (!shortcut.key.isEmpty() && !shortcut.function.isEmpty())
            list << shortcut;
    }
    return list;
}

QWidget *SettingsDialog::pageAbout()
{
    auto *page = new AboutSettingsPage;
    // Handing over a function instead of a list lets the page ask for the running activities at
    // the moment it needs them. It captures the dialog, which must outlive the calls.
    page->setRunningActivitiesProvider([this] { return runningActivities(); });
    bindPage(PageOrder::About, page);
    return page;
}

QWidget *SettingsDialog::pagePerformance()
{
    auto *page = new PerformanceSettingsPage;
    // Joins the dialog's list in the same way as the audio page's widgets do.
    m_advancedWidgets += page->advancedWidgets();
    bindPage(PageOrder::Performance, page);
    return page;
}

QWidget *SettingsDialog::pageDecoders()
{
    auto *page = new DecodersSettingsPage;
    bindPage(PageOrder::Decoders, page);
    return page;
}

// Both work on the engine themselves when the dialog is accepted; they store nothing here.
QWidget *SettingsDialog::pageOutputs()
{
    // The engine is passed by pointer and no bindPage call follows, so the dialog's load and store
    // pass does not reach this page.
    return new OutputsSettingsPage(&m_engine, this);
}

QWidget *SettingsDialog::pageExternalOutputs()
{
    return new ExternalSettingsPage(&m_engine, this);
}

} // namespace kelm::ui
