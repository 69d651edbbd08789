/*
 * Lets the user pick an NDI source, from a list or by typing a name or address, and turns the
 * choice and its options into one text of fields separated by "|". The list comes from the shared
 * ndi::Discovery, which the page acquires in its constructor and releases in its destructor, and
 * whose signals lead to refreshList(). That starts short-lived receivers for sources without a
 * thumbnail. chosenSource() decides between the field and the list, and both description() and
 * refusalText() build on it.
 */
#include "ui/net/ndisourcepage.h"

#include "media/ndisource.h"
#include "netvideo/ndidiscovery.h"
#include "netvideo/ndinames.h"
#include "netvideo/ndireceiver.h"
#include "ui/net/netthumbnails.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

namespace kelm::ui {

NdiSourcePage::NdiSourcePage(QWidget *parent)
    : SourcePage(QStringLiteral("ndi"), parent)
{
    setObjectName(QStringLiteral("ndiSourcePage"));
    // Read once, so a changed setting takes effect with the next page created.
    m_thumbnailsEnabled = QSettings().value(QStringLiteral("performance/ndiThumbnails"), true).toBool();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    auto *hint = new QLabel(tr("같은 네트워크의 NDI® 카메라·변환기·프로그램이 여기 저절로 나타납니다."), this);
    hint->setObjectName(QStringLiteral("ndiHint"));
    hint->setWordWrap(true);
    auto *link = new QLabel(tr("NDI®: ") + ndi::websiteLinkHtml(), this);
    link->setObjectName(QStringLiteral("ndiLink"));
    link->setTextFormat(Qt::RichText);
    link->setOpenExternalLinks(true);
    link->setToolTip(tr("NDI 기술과 NDI 도구 안내 (웹 브라우저에서 열림)"));
    top->addWidget(hint, 1);
    top->addWidget(link, 0);
    layout->addLayout(top);

    addListAndStatus(layout);

    auto *addressRow = new QHBoxLayout;
    addressRow->addWidget(new QLabel(tr("이름 또는 주소로 추가"), this));
    m_address->setPlaceholderText(tr("STUDIO-PC (Camera 1) 또는 192.168.0.20"));
    m_address->setToolTip(tr("목록에 나오지 않는 소스: 이름(\"컴퓨터 (소스)\"), 보내는 쪽 주소와 포트(192.168.0.20:5961), "
                             "또는 다른 서브넷 컴퓨터의 IP 주소(그 컴퓨터의 소스를 찾아 목록에 보여 줍니다)."));
    addressRow->addWidget(m_address, 1);
    m_search = new QPushButton(tr("이 주소에서 찾기"), this);
    m_search->setObjectName(QStringLiteral("ndiSearchAddress"));
    m_search->setEnabled(false);
    addressRow->addWidget(m_search);
    auto *refresh = new QPushButton(tr("새로 고침"), this);
    refresh->setObjectName(QStringLiteral("ndiRefresh"));
    addressRow->addWidget(refresh);
    layout->addLayout(addressRow);

    auto *options = new QHBoxLayout;
    auto option = [&](const QString &text, const QString &tip, bool on) {
        auto *box = new QCheckBox(text, this);
        box->setToolTip(tip);
        box->setChecked(on);
        options->addWidget(box);
        return box;
    };
    m_lowBandwidth = option(tr("낮은 대역폭 모드"), tr("보내는 쪽의 낮은 해상도 스트림(프록시)을 받습니다. 대역폭이 크게 줄어듭니다."), false);
    m_audioOnly = option(tr("오디오만"), tr("영상 없이 소리만 받습니다."), false);
    m_receiveAudio = option(tr("소리 받기"), tr("끄면 이 소스의 소리를 받지 않습니다(믹서에 채널이 생기지 않음)."), true);
    m_lowLatency = option(tr("낮은 지연"), tr("소리 버퍼를 100 ms에서 40 ms로 줄입니다. 네트워크가 안정적일 때만 켜세요."), false);
    options->addStretch();
    layout->addLayout(options);

    // Audio only needs audio, so it ticks the receive box and locks it. Turning it off unlocks the
    // box but leaves it ticked. If the tick changes here, changed() goes out twice, once through
    // that box's own signal.
    connect(m_audioOnly, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_receiveAudio->setChecked(true);
        m_receiveAudio->setEnabled(!on);
        Q_EMIT changed();
    });
    for (QCheckBox *box : {m_lowBandwidth, m_receiveAudio, m_lowLatency})
        connect(box, &QCheckBox::toggled, this, &NdiSourcePage::changed);
    connect(m_address, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Only the part before the first comma is tested, so a list of addresses enables the
        // button by its first entry.
        m_search->setEnabled(ndi::isIpv4Address(text.section(QLatin1Char(','), 0, 0)));
        Q_EMIT changed();
    });
    connect(m_address, &QLineEdit::returnPressed, this, [this] {
        if (m_search->isEnabled())
            searchAddress();
    });
    connect(m_search, &QPushButton::clicked, this, &NdiSourcePage::searchAddress);
    // The cache has to be emptied before refreshList(), which asks only for thumbnails missing
    // from it. This also gives a source with a cached placeholder another try.
    connect(refresh, &QPushButton::clicked, this, [this] {
        m_thumbnails.clear();
        ndi::Discovery::instance().rescan();
        refreshList();
    });

    ndi::Discovery &discovery = ndi::Discovery::instance();
    discovery.acquire();
    connect(&discovery, &ndi::Discovery::sourcesChanged, this, &NdiSourcePage::refreshList);
    connect(&discovery, &ndi::Discovery::problemChanged, this, &NdiSourcePage::refreshList);
    refreshList();
    QTimer::singleShot(kFirstSourceRefreshMs, this, &NdiSourcePage::refreshList);
}

// The receivers belong to the page and go before its hold on the discovery is released. That
// release matches the one acquire() in the constructor.
NdiSourcePage::~NdiSourcePage()
{
    qDeleteAll(m_receivers);
    m_receivers.clear();
    ndi::Discovery::instance().release();
    m_thumbnails.clear();
}

// Rebuilds the list from nothing, handing the name selected before to each addItem(). The list's
// signals are blocked meanwhile, so clearing it does not pass for a change of choice; one
// changed() at the end covers the whole rebuild.
void NdiSourcePage::refreshList()
{
    const QString remembered = selectedText(Qt::UserRole);
    ndi::Discovery &discovery = ndi::Discovery::instance();
    const QList<ndi::SourceEntry> sources = discovery.sources();
    {
        const QSignalBlocker block(m_list);
        m_list->clear();
        for (const ndi::SourceEntry &source : sources) {
            QString machine, part;
            // A name that does not split gets an empty second line, so it takes the same two lines
            // as the others.
            const QString label = ndi::splitSourceName(source.name, &machine, &part)
                                      ? QString(part + QLatin1Char('\n') + machine)
                                      : source.name + QLatin1Char('\n');
            QListWidgetItem *item = addItem(source.name, label, cameraPlaceholderIcon(), remembered);
            item->setToolTip(source.address.isEmpty() ? source.name : source.name + QLatin1Char('\n') + source.address);
            // Cache keys are lower case, while m_receivers uses the name as announced. A source
            // turned away by the receiver limit stays uncached and is asked for again at a later
            // refresh.
            if (m_thumbnailsEnabled && !m_thumbnails.contains(source.name.toLower()))
                requestThumbnail(source.name);
        }
    }
    const ndi::Status problem = discovery.problem();
    QString status;
    if (problem.code != 0)
        status = tr("NDI®를 쓸 수 없습니다: %1").arg(media::ndiStatusText(problem.code, problem.text));
    else if (!sources.isEmpty())
        status = tr("NDI 소스 %1개").arg(sources.size());
    else
        status = tr("같은 네트워크에서 NDI 소스를 찾는 중입니다...");
    if (!discovery.searchAddresses().isEmpty())
        status += QStringLiteral("  ") + tr("(더 찾는 주소: %1)").arg(discovery.searchAddresses());
    m_status->setText(status);
    Q_EMIT changed();
}

void NdiSourcePage::requestThumbnail(const QString &name)
{
    if (m_receivers.contains(name) || m_receivers.size() >= kMaxThumbnailReceivers)
        return;
    auto *receiver = new ndi::NdiReceiver;
    // The handler holds the page through a QPointer, so a picture delivered after the page is
    // destroyed is ignored.
    receiver->setVideoHandler([page = QPointer<NdiSourcePage>(this), name](const QImage &picture, const ndi::VideoFrame &) {
        postSourceThumbnail(picture, [page, name](const QImage &small) {
            if (page)
                page->thumbnailArrived(name, small);
        });
    });
    ndi::ReceiverOptions options;
    options.sourceName = name;
    options.address = ndi::Discovery::instance().addressOf(name);
    options.lowBandwidth = true;
    options.wantVideo = true;
    options.wantAudio = false;
    options.receiverName = QCoreApplication::applicationName() + QStringLiteral(" (thumbnail)");
    options.reconnectIntervalMs = 3000;
    options.noSourceLimitMs = 4000;
    receiver->start(options);
    m_receivers.insert(name, receiver);
    // The cached placeholder satisfies the contains() test in refreshList(), which keeps it from
    // opening receiver after receiver for a silent source.
    QTimer::singleShot(kThumbnailWaitMs, this, [this, name] {
        // No frame came: the placeholder stays until the refresh button empties the cache.
        if (dropReceiverLater(m_receivers, name))
            m_thumbnails.insert(name.toLower(), cameraPlaceholderIcon());
    });
}

void NdiSourcePage::thumbnailArrived(const QString &name, const QImage &picture)
{
    dropReceiverLater(m_receivers, name);
    if (!picture.isNull())
        showThumbnail(name, picture);
}

// Clearing the field makes chosenSource() fall back to the list selection, and the field's
// textChanged signal sends changed().
void NdiSourcePage::searchAddress()
{
    const QString text = m_address->text().trimmed();
    if (text.isEmpty())
        return;
    ndi::Discovery::instance().addSearchAddresses(text);
    m_address->clear();
    refreshList();
}

// Typed text wins over the list. A full source name is used as it stands, and anything else must
// pass as host and port; if it does not, the result is empty and so is description().
QString NdiSourcePage::chosenSource() const
{
    const QString typed = m_address->text().trimmed();
    if (typed.isEmpty())
        return selectedText(Qt::UserRole);
    if (ndi::isSourceName(typed))
        return typed;
    QString hostPort;
    return ndi::normalizeHostPort(typed, &hostPort) ? hostPort : QString();
}

QString NdiSourcePage::refusalText() const
{
    return chosenSource().contains(QLatin1Char('|')) ? barRefusal() : QString();
}

// Example: "STUDIO-PC (Camera 1)" with low bandwidth on and audio off gives "NDI|STUDIO-PC (Camera
// 1)|LowBandwidth|NoAudio". AudioOnly and NoAudio exclude each other.
QString NdiSourcePage::description() const
{
    const QString source = chosenSource();
    // A "|" in a name announced or typed would start a field of its own.
    if (source.isEmpty() || source.contains(QLatin1Char('|')))
        return QString();
    QString text = QStringLiteral("NDI|") + source;
    if (m_lowBandwidth->isChecked())
        text += QStringLiteral("|LowBandwidth");
    if (m_audioOnly->isChecked())
        text += QStringLiteral("|AudioOnly");
    else if (!m_receiveAudio->isChecked())
        text += QStringLiteral("|NoAudio");
    if (m_lowLatency->isChecked())
        text += QStringLiteral("|LowLatency");
    return text;
}

// A source that is not listed goes into the address field, where chosenSource() looks first.
void NdiSourcePage::selectSource(const QString &text)
{
    if (!selectListed(text))
        m_address->setText(text);
}

} // namespace kelm::ui
