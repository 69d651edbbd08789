// The OMT page of the add-input dialog: the senders announced on the network (those meant for
// another computer hidden), a field for an "omt://" address and the receive options;
// description() is the "OMT|" AddInput text. Thumbnails come from at most 8 short-lived receivers
// of the senders' preview streams, cut down on their own threads. GUI thread.
#pragma once

#include "ui/net/sourcepage.h"

class QCheckBox;

namespace kelm::omt {
class OmtReceiver;
}

namespace kelm::ui {

class OmtSourcePage : public SourcePage
{
    Q_OBJECT

public:
    explicit OmtSourcePage(QWidget *parent = nullptr);
    ~OmtSourcePage() override;

    // Empty when nothing usable is chosen, or when a name to be written holds a "|"
    // (refusalText() then says so).
    QString description() const;
    QString refusalText() const override;
    // Selects the first listed source of that instance name (ignoring case); otherwise nothing changes.
    void selectSource(const QString &text);

private:
    void refreshList();
    void requestThumbnail(const QString &name);
    void thumbnailArrived(const QString &name, const QImage &picture);

    QCheckBox *m_lowBandwidth = nullptr;
    QCheckBox *m_audioOnly = nullptr;
    QCheckBox *m_increaseBuffer = nullptr;
    QHash<QString, omt::OmtReceiver *> m_receivers; // owned; at most 8
    bool m_discoveryAcquired = false;
};

} // namespace kelm::ui
