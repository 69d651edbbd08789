/*
 * Lists the OMT senders that discovery reports and turns the chosen one, or a typed address, into
 * the input's text. Discovery signals, the refresh button and a one-time timer all lead to
 * refreshList(), which rebuilds the tiles and asks for missing thumbnails. Each request starts a
 * short-lived receiver whose picture comes back through a queued call, after which the receiver is
 * dropped. The thumbnail cache decides which senders are asked again, so clearing it forces new
 * pictures. Discovery is shared and acquired once in the constructor, and the destructor gives it
 * back.
 */
#include "ui/net/omtsourcepage.h"

#include "netvideo/omtdiscovery.h"
#include "netvideo/omtreceiver.h"
#include "netvideo/omtwire.h"
#include "ui/net/netthumbnails.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace kelm::ui {

namespace {

// Holds the readable name next to the full source name in Qt::UserRole; description() needs both.
constexpr int kDisplayNameRole = Qt::UserRole + 1;

// "MACHINE (Source)" into its parts; false when the name has no parenthesised part.
bool splitDisplayName(const QString &name, QString *machine, QString *source)
{
    // "STUDIO (Cam 1)" gives "STUDIO" and "Cam 1". The bracket may not be the first character, so
    // there is always some text before it. Only a ")" at the very end is cut off; one followed by
    // more text stays in the source part.
    const qsizetype open = name.indexOf(QLatin1Char('('));
    if (open < 1 || !name.contains(QLatin1Char(')')))
        return false;
    *machine = name.left(open).trimmed();
    *source = name.mid(open + 1);
    if (source->endsWith(QLatin1Char(')')))
        source->chop(1);
    return true;
}

} // namespace

OmtSourcePage::OmtSourcePage(QWidget *parent)
    : SourcePage(QStringLiteral("omt"), parent)
{
    setObjectName(QStringLiteral("omtSourcePage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *hint = new QLabel(tr("다른 PC 화면은 그 PC에 'VASK da zar'를 설치하면 여기 자동으로 보입니다."), this);
    hint->setWordWrap(true);
    auto *top = new QHBoxLayout;
    top->addWidget(hint, 1);
    layout->addLayout(top);

    addListAndStatus(layout);

    auto *addressRow = new QHBoxLayout;
    addressRow->addWidget(new QLabel(tr("주소로 추가"), this));
    m_address->setPlaceholderText(QStringLiteral("omt://192.168.0.10:6400"));
    m_address->setToolTip(tr("목록에 나오지 않을 때(멀티캐스트 DNS가 막힌 네트워크) 보내는 PC의 주소와 포트를 적습니다."));
    addressRow->addWidget(m_address, 1);
    auto *refresh = new QPushButton(tr("새로 고침"), this);
    refresh->setObjectName(QStringLiteral("omtRefresh"));
    addressRow->addWidget(refresh);
    layout->addLayout(addressRow);

    auto *options = new QHBoxLayout;
    m_lowBandwidth = new QCheckBox(tr("낮은 대역폭 모드"), this);
    m_lowBandwidth->setToolTip(tr("OMT 미리보기(가로세로 1/8 크기)를 받습니다. 대역폭이 크게 줄어듭니다."));
    m_audioOnly = new QCheckBox(tr("오디오만"), this);
    m_increaseBuffer = new QCheckBox(tr("버퍼 크기 늘리기"), this);
    m_increaseBuffer->setToolTip(tr("불안정한 네트워크·무선에서 소리가 끊길 때: 지연이 100 ms 늘어납니다."));
    for (QCheckBox *box : {m_lowBandwidth, m_audioOnly, m_increaseBuffer})
        options->addWidget(box);
    options->addStretch();
    layout->addLayout(options);

    connect(m_address, &QLineEdit::textChanged, this, &OmtSourcePage::changed);
    connect(refresh, &QPushButton::clicked, this, [this] {
        // refreshList() asks only for pictures missing from the cache, so without this the button
        // would keep showing the old ones.
        m_thumbnails.clear();
        refreshList();
    });

    omt::OmtDiscovery &discovery = omt::OmtDiscovery::instance();
    // Paired with the release() in the destructor; the flag records that there is something to
    // give back.
    discovery.acquire();
    m_discoveryAcquired = true;
    connect(&discovery, &omt::OmtDiscovery::sourcesChanged, this, &OmtSourcePage::refreshList);
    connect(&discovery, &omt::OmtDiscovery::statusChanged, this, &OmtSourcePage::refreshList);
    refreshList();
    QTimer::singleShot(kFirstSourceRefreshMs, this, &OmtSourcePage::refreshList);
}

OmtSourcePage::~OmtSourcePage()
{
    // The receivers go first, while the page is whole. A picture already queued for the GUI thread
    // finds its QPointer empty and is discarded.
    qDeleteAll(m_receivers);
    m_receivers.clear();
    if (m_discoveryAcquired)
        omt::OmtDiscovery::instance().release();
    m_thumbnails.clear();
}

void OmtSourcePage::refreshList()
{
    // Read before the list is cleared, so that the same source can be selected again when its tile
    // is rebuilt.
    const QString remembered = selectedText(Qt::UserRole);
    const QString here = omt::localMachineName();
    omt::OmtDiscovery &discovery = omt::OmtDiscovery::instance();
    QList<omt::OmtSourceInfo> kept;
    int hidden = 0;
    for (const omt::OmtSourceInfo &source : discovery.sources()) {
        // A sender may name the one machine it is meant for. It is listed when the entry is blank
        // or matches this machine, ignoring case; otherwise it is only counted for the status
        // line.
        const QString meantFor = source.txt.value(QStringLiteral("vask")).trimmed();
        if (meantFor.isEmpty() || meantFor.compare(here, Qt::CaseInsensitive) == 0)
            kept << source;
        else
            ++hidden;
    }
    // Sorted by machine, then by source, so that tiles keep their places however discovery orders
    // its answers.
    std::sort(kept.begin(), kept.end(), [](const omt::OmtSourceInfo &a, const omt::OmtSourceInfo &b) {
        if (const int c = a.machineName.compare(b.machineName, Qt::CaseInsensitive))
            return c < 0;
        return a.sourceName.compare(b.sourceName, Qt::CaseInsensitive) < 0;
    });
    {
        // Clearing and refilling would report selection changes halfway through; listeners get the
        // single changed() at the end instead.
        const QSignalBlocker block(m_list);
        m_list->clear();
        for (const omt::OmtSourceInfo &source : std::as_const(kept)) {
            const QString display = source.displayName();
            QString machine, part;
            // Each label has two lines, the source above its machine. A name that cannot be split
            // gets an empty second line, which keeps the tiles alike.
            const QString label = splitDisplayName(display, &machine, &part) ? QString(part + QLatin1Char('\n') + machine)
                                                                             : display + QLatin1Char('\n');
            QListWidgetItem *item = addItem(source.name, label, screenPlaceholderIcon(), remembered);
            item->setData(kDisplayNameRole, display);
            QString tip = source.name;
            if (!source.addresses.isEmpty())
                tip += QLatin1Char('\n') + source.addresses.first().toString() + QLatin1Char(':') + QString::number(source.port);
            item->setToolTip(tip);
            // A receiver is started only when there is a port and either an address or a host name
            // to connect to. The cache is looked up in lower case, so a sender that changes the
            // case of its name keeps its picture.
            const bool reachable = source.port != 0 && (!source.addresses.isEmpty() || !source.hostTarget.isEmpty());
            if (reachable && !m_thumbnails.contains(source.name.toLower()))
                requestThumbnail(source.name);
        }
    }
    const QString problem = discovery.status();
    QString status;
    if (!problem.isEmpty())
        status = tr("네트워크 검색을 쓸 수 없습니다: %1. 주소로 추가할 수 있습니다.").arg(problem);
    else if (!kept.isEmpty())
        status = tr("OMT 소스 %1개").arg(kept.size());
    else
        status = tr("같은 네트워크에서 OMT 소스를 찾는 중입니다...");
    if (hidden > 0)
        status += QStringLiteral("  ") + tr("(다른 VASK용으로 지정된 소스 %1개는 숨김)").arg(hidden);
    m_status->setText(status);
    Q_EMIT changed();
}

void OmtSourcePage::requestThumbnail(const QString &name)
{
    // One receiver per name and 8 in all. Senders beyond that keep the placeholder until a later
    // refresh finds a free place.
    if (m_receivers.contains(name) || m_receivers.size() >= kMaxThumbnailReceivers)
        return;
    auto *receiver = new omt::OmtReceiver;
    // The handler runs on the receiving thread, so it only passes the QPointer along; the page is
    // checked and used in the inner lambda, on the GUI thread.
    receiver->setVideoHandler([page = QPointer<OmtSourcePage>(this), name](const QImage &picture, const omt::VideoHeader &, qint64) {
        postSourceThumbnail(picture, [page, name](const QImage &small) {
            if (page)
                page->thumbnailArrived(name, small);
        });
    });
    omt::ReceiverOptions options;
    options.address = name;
    options.wantVideo = true;
    options.wantAudio = false;
    // The reduced preview stream is enough for a small tile and spares the network while several
    // receivers run.
    options.lowBandwidth = true;
    options.quality = 0;
    options.retryMs = 3000;
    options.connectTimeoutMs = 2000;
    receiver->start(options);
    m_receivers.insert(name, receiver);
    // Frees the place of a sender that never delivers a picture. With the page as context, the
    // timer does nothing once the page is gone.
    QTimer::singleShot(kThumbnailWaitMs, this, [this, name] {
        dropReceiverLater(m_receivers, name); // nothing cached: the next refresh asks again
    });
}

void OmtSourcePage::thumbnailArrived(const QString &name, const QImage &picture)
{
    // The receiver is dropped even when the picture is null, so a failed one does not hold a
    // place; nothing is shown then, and the sender can be asked again.
    dropReceiverLater(m_receivers, name);
    if (!picture.isNull())
        showThumbnail(name, picture);
}

QString OmtSourcePage::refusalText() const
{
    const QString typed = m_address->text().trimmed();
    if (!typed.isEmpty())
        return QString(); // a valid omt:// address holds no "|" in its host or port
    // Joining both names lets one search cover them; a "|" in either makes description() return
    // nothing, and this text tells the user why.
    const QString names = selectedText(Qt::UserRole) + selectedText(kDisplayNameRole);
    return names.contains(QLatin1Char('|')) ? barRefusal() : QString();
}

QString OmtSourcePage::description() const
{
    // A typed address wins over the selected tile, and an invalid one gives an empty result
    // instead of falling back to the selection.
    const QString typed = m_address->text().trimmed();
    QString source;
    QString display;
    if (typed.isEmpty()) {
        if (!selectedItem())
            return QString();
        source = selectedText(Qt::UserRole);
        display = selectedText(kDisplayNameRole);
    } else {
        // Only the verdict is wanted here, so no host or port is taken out.
        if (!omt::parseOmtUrl(typed, nullptr, nullptr))
            return QString();
        source = typed;
    }
    // A "|" in a name announced on the network would start a field of its own.
    if (source.contains(QLatin1Char('|')) || display.contains(QLatin1Char('|')))
        return QString();
    // A tile with low bandwidth ticked gives "OMT|" plus its full name and "|LowBandwidth". The
    // options follow in a fixed order, and the readable name is added only when it differs from
    // the source.
    QString text = QStringLiteral("OMT|") + source;
    if (m_lowBandwidth->isChecked())
        text += QStringLiteral("|LowBandwidth");
    if (m_audioOnly->isChecked())
        text += QStringLiteral("|AudioOnly");
    if (m_increaseBuffer->isChecked())
        text += QStringLiteral("|IncreaseBuffer");
    if (!display.isEmpty() && display != source)
        text += QStringLiteral("|Name=") + display;
    return text;
}

void OmtSourcePage::selectSource(const QString &text)
{
    selectListed(text);
}

} // namespace kelm::ui
