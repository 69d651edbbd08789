// The web controller page: the HTTP API with its login and access limits, the pages open without
// login, the TCP API, and the address a phone on the same network opens.
#include "ui/settings/settingsdialog.h"

#include "ui/notavailable.h"
#include "ui/settings/settingslabels.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkInterface>
#include <QScrollArea>
#include <QSpinBox>

namespace kelm::ui {

namespace {

// The web pages that can be opened without login, by the name the API server knows them by.
const char *const kNoLoginPages[] = {"Controller", "Shortcuts", "Titles", "Tally", "API", "RaveDIR", "Telestrator"};

// Looked up at each call in the "LivePen" context, as a free function has no tr() of its own. The
// page list and the note under the TCP rows both take the word from here, so they cannot differ.
QString liveDrawingName()
{
    return QCoreApplication::translate("LivePen", "라이브 펜");
}

// The range leaves out 0, which is no port a client can open, and ends at the highest 16-bit port.
// setValue() clamps to it, so a stored 0 shows as 1 and a stored 70000 as 65535. The name becomes
// the object name and has to be Latin-1.
QSpinBox *portBox(QWidget *parent, const char *name)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setRange(1, 65535);
    return spin;
}

// The first IPv4 address that is neither loopback nor link-local; 127.0.0.1 without one.
QString webHost()
{
    // With several network adapters the first match in the system's order wins. IPv6 addresses are
    // passed over; they would also need brackets in the URL that updateWebAddress() builds.
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback() && !address.isLinkLocal())
            return address.toString();
    }
    return QStringLiteral("127.0.0.1");
}

} // namespace

// Creates the widgets without values; loadWebController() and storeWebController() later move the
// values between them and a Settings record. Both use the member pointers set here without a null
// check, so the page has to be built before either runs.
QWidget *SettingsDialog::pageWebController()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    form->setContentsMargins(24, 18, 24, 18);

    m_apiEnabled = makeCheckBox(tr("사용"), page);
    m_apiEnabled->setObjectName(QStringLiteral("api/enabled"));
    form->addRow(m_apiEnabled);
    m_apiPort = portBox(page, "api/port");
    form->addRow(tr("포트:"), m_apiPort);
    m_webAddress = new QLabel(page);
    m_webAddress->setObjectName(QStringLiteral("webAddress"));
    m_webAddress->setTextFormat(Qt::RichText);
    // Makes the link in the label clickable and its text selectable; setOpenExternalLinks() then
    // hands a click to the system's browser instead of emitting linkActivated().
    m_webAddress->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_webAddress->setOpenExternalLinks(true);
    form->addRow(tr("웹 사이트 주소:"), m_webAddress);
    form->addRow(makeNoteLabel(tr("같은 네트워크의 휴대 전화·태블릿 브라우저에서 이 주소를 열면 웹 컨트롤러(단축키·스위처·탈리)를 쓸 "
                                  "수 있습니다."),
                               page));

    m_apiUsername = new QLineEdit(page);
    m_apiUsername->setObjectName(QStringLiteral("api/username"));
    form->addRow(tr("사용자 이름:"), m_apiUsername);
    m_apiPassword = new QLineEdit(page);
    m_apiPassword->setObjectName(QStringLiteral("api/password"));
    m_apiPassword->setEchoMode(QLineEdit::Password);
    form->addRow(tr("암호:"), m_apiPassword);

    m_noLoginPages = new QListWidget(page);
    m_noLoginPages->setObjectName(QStringLiteral("api/noLoginPages"));
    m_noLoginPages->setFixedSize(266, 84);
    for (const char *name : kNoLoginPages) {
        const QString pageName = QString::fromLatin1(name);
        // One entry is shown under a translated name, the others under the name they are stored
        // by.
        auto *item = new QListWidgetItem(pageName == QLatin1String("Telestrator") ? liveDrawingName() : pageName,
                                         m_noLoginPages);
        // The untranslated name travels with the row, and loading and storing read this role, not
        // the visible text. Without it the "Telestrator" row would be saved under its translated
        // label and no longer match at the next load.
        item->setData(Qt::UserRole, pageName);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A list row draws its box only once it has a check state, so an unticked row needs one as
        // well.
        item->setCheckState(Qt::Unchecked);
    }
    form->addRow(tr("로그인 없이 허용할 페이지:"), m_noLoginPages);

    m_localWithoutLogin = makeCheckBox(tr("이 컴퓨터의 프로그램은 로그인 없이 접근 허용"), page);
    m_localWithoutLogin->setObjectName(QStringLiteral("api/localWithoutLogin"));
    form->addRow(m_localWithoutLogin);
    QCheckBox *hardening = makeCheckBox(tr("웹 및 TCP API 보안 강화"), page);
    markNotAvailable(hardening);
    form->addRow(hardening);
    m_lanOnly = makeCheckBox(tr("LAN에서만 접근 허용"), page);
    m_lanOnly->setObjectName(QStringLiteral("api/lanOnly"));
    form->addRow(m_lanOnly);

    auto *tcpHeading = new QLabel(QStringLiteral("<b>TCP API</b>"), page);
    tcpHeading->setTextFormat(Qt::RichText);
    form->addRow(tcpHeading);
    m_tcpEnabled = makeCheckBox(tr("사용"), page);
    m_tcpEnabled->setObjectName(QStringLiteral("api/tcpEnabled"));
    form->addRow(m_tcpEnabled);
    m_tcpPort = portBox(page, "api/tcpPort");
    form->addRow(tr("TCP 포트:"), m_tcpPort);
    m_tcpLanOnly = makeCheckBox(tr("LAN에서만 접근 허용"), page);
    m_tcpLanOnly->setObjectName(QStringLiteral("api/tcpLanOnly"));
    form->addRow(m_tcpLanOnly);
    // The page name is filled in after the translation lookup, so a translated text has to keep
    // its %1.
    form->addRow(makeNoteLabel(tr("웹 컨트롤러 페이지(/, /controller, /tally, %1 /livepen/)와 HTTP API(/api)가 이 포트로 열립니다. "
                                  "HTTP 포트·사용 변경은 다시 시작하면, 로그인·LAN 제한·TCP API 변경은 확인을 누르면 바로 "
                                  "적용됩니다. TCP 포트도 바꿀 수 있습니다(호환 클라이언트의 기본값은 8099).")
                                   .arg(liveDrawingName()),
                               page));

    // The link follows the port box while it is being edited, before anything is stored.
    connect(m_apiPort, &QSpinBox::valueChanged, this, &SettingsDialog::updateWebAddress);
    // Both callbacks capture the dialog and run on its members, so they must not be called after
    // it is gone.
    bindPage(PageOrder::WebController, [this](const Settings &s) { loadWebController(s); },
             [this](Settings &s) { storeWebController(s); });
    return wrapInScrollArea(page);
}

// Asks webHost() again at each call, so a changed network shows up at the next load or port
// change. The pattern holds %1 twice, and the one arg() fills both the link target and the visible
// text.
void SettingsDialog::updateWebAddress(int port)
{
    const QString address = QStringLiteral("http://%1:%2").arg(webHost()).arg(port);
    m_webAddress->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(address));
}

void SettingsDialog::loadWebController(const Settings &settings)
{
    m_apiEnabled->setChecked(settings.apiEnabled);
    m_apiPort->setValue(settings.apiPort);
    // Takes the port from the box and not from the record, so the link shows the value after
    // clamping to the box's range.
    updateWebAddress(m_apiPort->value()); // also when the port was already this one
    m_apiUsername->setText(settings.apiUsername);
    m_apiPassword->setText(settings.apiPassword);
    // Skipping empty parts turns an empty setting into an empty list instead of a list with one
    // empty name. "controller|API" ticks the Controller and API rows, since case is ignored below.
    // A name without a row ticks nothing and is gone after the next store, which writes row names
    // only.
    const QStringList open = settings.apiNoLoginPages.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (int row = 0; row < m_noLoginPages->count(); ++row) {
        QListWidgetItem *item = m_noLoginPages->item(row);
        item->setCheckState(open.contains(item->data(Qt::UserRole).toString(), Qt::CaseInsensitive) ? Qt::Checked
                                                                                                     : Qt::Unchecked);
    }
    m_localWithoutLogin->setChecked(settings.apiLocalWithoutLogin);
    m_lanOnly->setChecked(settings.apiLanOnly);
    m_tcpEnabled->setChecked(settings.apiTcpEnabled);
    m_tcpPort->setValue(settings.apiTcpPort);
    m_tcpLanOnly->setChecked(settings.apiTcpLanOnly);
}

void SettingsDialog::storeWebController(Settings &settings) const
{
    settings.apiEnabled = m_apiEnabled->isChecked();
    settings.apiPort = m_apiPort->value();
    // Blanks around the name are dropped, and a name of blanks alone is stored as "admin", so the
    // record does not end up with an empty user name: " studio " becomes "studio", "  " becomes
    // "admin".
    const QString username = m_apiUsername->text().trimmed();
    settings.apiUsername = username.isEmpty() ? QStringLiteral("admin") : username;
    settings.apiPassword = m_apiPassword->text(); // as typed: blanks belong to the password
    // Rebuilt from the ticked rows in list order, whatever the order in the loaded text was.
    // Ticking Controller and Tally gives "Controller|Tally"; no tick gives an empty text, which
    // loads as no open page. A page name must therefore not contain "|".
    QStringList open;
    for (int row = 0; row < m_noLoginPages->count(); ++row) {
        if (m_noLoginPages->item(row)->checkState() == Qt::Checked)
            open << m_noLoginPages->item(row)->data(Qt::UserRole).toString();
    }
    settings.apiNoLoginPages = open.join(QLatin1Char('|'));
    settings.apiLocalWithoutLogin = m_localWithoutLogin->isChecked();
    settings.apiLanOnly = m_lanOnly->isChecked();
    settings.apiTcpEnabled = m_tcpEnabled->isChecked();
    settings.apiTcpPort = m_tcpPort->value();
    settings.apiTcpLanOnly = m_tcpLanOnly->isChecked();
}

} // namespace kelm::ui
