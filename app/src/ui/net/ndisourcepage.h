// The NDI page of the add-input dialog: the senders that discovery finds, as thumbnail tiles, a
// field for a name or a sender's address, and the receive options; description() is the "NDI|"
// AddInput text. Thumbnails come from at most 8 short-lived receivers whose frames are cut down on
// their own threads. GUI thread.
#pragma once

#include "ui/net/sourcepage.h"

class QCheckBox;
class QPushButton;

namespace kelm::ndi {
class NdiReceiver;
}

namespace kelm::ui {

class NdiSourcePage : public SourcePage
{
    Q_OBJECT

public:
    explicit NdiSourcePage(QWidget *parent = nullptr);
    ~NdiSourcePage() override;

    // Empty when nothing usable is chosen, or when the source's name holds a "|" (refusalText()
    // then says so).
    QString description() const;
    QString refusalText() const override;
    // Selects the listed source of that name (ignoring case), else puts the text in the address field.
    void selectSource(const QString &text);

private:
    QString chosenSource() const;
    void refreshList();
    void requestThumbnail(const QString &name);
    void searchAddress();
    void thumbnailArrived(const QString &name, const QImage &picture);

    QPushButton *m_search = nullptr;
    QCheckBox *m_lowBandwidth = nullptr;
    QCheckBox *m_audioOnly = nullptr;
    QCheckBox *m_receiveAudio = nullptr;
    QCheckBox *m_lowLatency = nullptr;
    QHash<QString, ndi::NdiReceiver *> m_receivers; // owned; at most 8
    bool m_thumbnailsEnabled = true;
};

} // namespace kelm::ui
