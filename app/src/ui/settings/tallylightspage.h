// The "탈리 조명" page of the settings dialog: the address of the web tally page for phones and
// tablets, the tally lights without a device behind them, and the Arduino pin table (preview and
// active pin of tally numbers 1 to 16) that the serial tally output drives once the settings are
// applied. GUI thread.
#pragma once

#include "control/tallymanager.h"

#include <QHostAddress>
#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QTableWidget;
class QTableWidgetItem;

namespace kelm {
struct Settings;
}

namespace kelm::ui {

// "http://<address>:<port>/tally" with the first IPv4 address that is neither loopback nor
// link-local, or 127.0.0.1 without one.
QString webTallyAddress(int port, const QList<QHostAddress> &addresses);

class TallyLightsPage : public QWidget
{
    Q_OBJECT

public:
    explicit TallyLightsPage(QWidget *parent = nullptr);

    void loadFrom(const Settings &settings);
    void storeInto(Settings &settings) const;

    const QList<control::TallyPinPair> &pins() const { return m_pins; }

private:
    void refreshTallyPins();
    void takeEditedPin(QTableWidgetItem *item);
    void setPins(const QList<control::TallyPinPair> &pins);

    QLabel *m_address = nullptr;
    QCheckBox *m_radioFar = nullptr;
    QTableWidget *m_table = nullptr;
    QList<control::TallyPinPair> m_pins;
};

} // namespace kelm::ui
