// What the NDI and OMT source pages share: the icon grid of senders with their thumbnails, the
// status line, the address field, the refusal line, and the bookkeeping of the short-lived
// receivers that fetch one thumbnail each. GUI thread.
#pragma once

#include <QHash>
#include <QIcon>
#include <QWidget>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace kelm::ui {

class SourcePage : public QWidget
{
    Q_OBJECT

public:
    // Why description() is empty although a source is chosen (a "|" in a name); empty otherwise.
    virtual QString refusalText() const = 0;

Q_SIGNALS:
    void changed();
    void activated();

protected:
    // prefix names the children: "<prefix>Sources", "<prefix>Status", "<prefix>Address", "<prefix>Refusal".
    SourcePage(const QString &prefix, QWidget *parent);

    // The grid with stretch, the status and refusal lines; the address field is made but placed by the page.
    void addListAndStatus(QBoxLayout *layout);
    QListWidgetItem *selectedItem() const;
    QString selectedText(int role) const;
    // Selects the first item whose name (role 256) equals text ignoring case; false when none.
    bool selectListed(const QString &text);
    // A new grid item for name with its cached thumbnail (else placeholder), selected again when
    // remembered names it.
    QListWidgetItem *addItem(const QString &name, const QString &label, const QIcon &placeholder,
                             const QString &remembered);
    void showThumbnail(const QString &name, const QImage &picture);
    static QString barRefusal();

    QListWidget *m_list = nullptr;
    QLabel *m_status = nullptr;
    QLineEdit *m_address = nullptr;
    QLabel *m_refusal = nullptr;
    QHash<QString, QIcon> m_thumbnails; // by lower-case name

private:
    void showRefusal();
};

// Takes name's receiver out of the table and deletes it once control returns to the event loop
// (it may be the one whose frame is being delivered).
template<typename Receiver>
bool dropReceiverLater(QHash<QString, Receiver *> &receivers, const QString &name)
{
    Receiver *receiver = receivers.take(name);
    if (receiver)
        receiver->deleteLater();
    return receiver != nullptr;
}

} // namespace kelm::ui
