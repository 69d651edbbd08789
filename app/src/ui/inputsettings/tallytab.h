// The "탈리 조명" page of the input settings dialog: binds the input to one light (1 to 16) of an
// Arduino tally box on a serial port through "SetInputControlProperty", shows the tally manager's
// status for the input and points to the application settings for other tally lights.
// GUI thread.
#pragma once

#include <QUuid>
#include <QWidget>

class QComboBox;
class QLabel;

namespace kelm {
class Engine;
}

namespace kelm::ui {

// A bold section title owned by the parent, the title HTML-escaped.
QLabel *sectionLabel(const QString &title, QWidget *parent);

class TallyTab : public QWidget
{
    Q_OBJECT

public:
    TallyTab(Engine *engine, const QUuid &inputKey, QWidget *parent = nullptr);
    ~TallyTab() override;

    // Reads the ports present now, the input's binding and the tally status.
    void refresh();

private:
    void applyPort();
    void applyNumber();
    void sendProperty(const QString &value);

    Engine *m_engine;
    QUuid m_key;
    bool m_loading = false;
    QComboBox *m_port = nullptr;
    QComboBox *m_number = nullptr;
    QLabel *m_status = nullptr;
};

} // namespace kelm::ui
