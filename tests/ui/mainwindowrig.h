// A main window on the monitor rig's engine, media cache and render engine, with the settings
// store in a throw-away folder; children are found by their object names. Test thread only.
#pragma once

#include "common/settingssandbox.h"
#include "monitorrig.h"
#include "ui/mainwindow.h"
#include "ui/operatorlock.h"

#include <QApplication>
#include <QSettings>
#include <QTest>
#include <memory>

namespace mainwindowtest {

struct MainWindowRig
{
    SettingsSandbox sandbox;
    monitortest::MonitorRig rig;
    std::unique_ptr<kelm::ui::MainWindow> window;

    MainWindowRig() { kelm::ui::operatorLocked = false; }
    ~MainWindowRig()
    {
        kelm::ui::operatorLocked = false;
        window.reset();
    }

    // Preferences stored before the window is made, as a previous run would have left them.
    void storePreference(const QString &key, const QVariant &value) { QSettings().setValue(key, value); }

    kelm::ui::MainWindow &make(const kelm::Settings &settings = kelm::Settings())
    {
        window = std::make_unique<kelm::ui::MainWindow>(*rig.engine, rig.cache.get(), rig.render.get(), settings,
                                                        nullptr);
        return *window;
    }

    // Makes the window and gives its central widget the size, as the window system would.
    kelm::ui::MainWindow &makeSized(QSize centralSize, const kelm::Settings &settings = kelm::Settings())
    {
        make(settings);
        window->resize(centralSize);
        window->show();
        QCoreApplication::processEvents();
        return *window;
    }

    template <class T = QWidget>
    T *child(const QString &name) const
    {
        return window->findChild<T *>(name);
    }

    QRect rectOf(const QString &name) const
    {
        QWidget *widget = child(name);
        return widget ? widget->geometry() : QRect();
    }
};

} // namespace mainwindowtest
