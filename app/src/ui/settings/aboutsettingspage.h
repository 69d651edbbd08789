// The about page of the settings dialog: the product and its version, the update section, the
// file association box on a copy that was not installed, and the outside components with their
// licences. GUI thread.
#pragma once

#include <QScrollArea>

#include <functional>

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace kelm {
struct Settings;
}

namespace kelm::update {
class AboutUpdateBox;
}

namespace kelm::ui {

class AboutSettingsPage : public QScrollArea
{
    Q_OBJECT

public:
    explicit AboutSettingsPage(QWidget *parent = nullptr);

    // Names the production activities that forbid installing an update now; empty for none.
    void setRunningActivitiesProvider(std::function<QString()> provider);
    void loadFrom(const Settings &settings);
    void storeInto(Settings &settings) const;
    // Shows the description and the licence texts of a row of the component list.
    void showComponent(int row);

private:
    QListWidget *m_components = nullptr;
    QPlainTextEdit *m_licenceView = nullptr;
    QLabel *m_detail = nullptr;
    update::AboutUpdateBox *m_updateBox = nullptr;
};

} // namespace kelm::ui
