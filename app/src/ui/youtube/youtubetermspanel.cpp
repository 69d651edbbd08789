/*
 * Shows the terms notice and a check box that mirrors the consent kept by youtubeconsent. A click
 * writes to that store, its Notifier triggers refresh, and refresh corrects the box and emits
 * changed. ensureYouTubeConsent puts such a panel into a modal dialog whose OK button follows that
 * signal.
 */
#include "ui/youtube/youtubetermspanel.h"

#include "media/youtubeconsent.h"
#include "ui/theme/fonts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace kelm::ui {

namespace {

QString panelText(const char *text)
{
    return QCoreApplication::translate("kelm::ui::YouTubeTermsPanel", text);
}

} // namespace

YouTubeTermsPanel::YouTubeTermsPanel(QWidget *parent, bool darkBackground) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_notice = new QLabel(youTubeTermsNoticeHtml(darkBackground), this);
    m_notice->setTextFormat(Qt::RichText);
    m_notice->setWordWrap(true);
    // With this off, QLabel emits linkActivated, which the handler below passes to the desktop's
    // browser. Turned on, the label would open links itself and the signal would not come.
    m_notice->setOpenExternalLinks(false);
    m_notice->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(m_notice, &QLabel::linkActivated, this, [](const QString &link) { QDesktopServices::openUrl(QUrl(link)); });
    layout->addWidget(m_notice);
    m_check = new QCheckBox(panelText(QT_TRANSLATE_NOOP("kelm::ui::YouTubeTermsPanel",
                                                        "YouTube 서비스 약관과 VASK 개인정보처리방침에 동의합니다")),
                            this);
    m_check->setToolTip(panelText(QT_TRANSLATE_NOOP(
        "kelm::ui::YouTubeTermsPanel", "동의는 이 컴퓨터에 한 번 기록되고, 방침이 바뀌면 다시 묻습니다. 동의하기 전에는 "
                                       "YouTube에 아무것도 요청하지 않습니다.")));
    layout->addWidget(m_check);
    connect(m_check, &QCheckBox::toggled, this, [](bool checked) {
        // Writes only when the box and the store disagree, so a box that merely caught up causes
        // no second write.
        if (checked == youtubeconsent::isAccepted())
            return;
        if (checked)
            youtubeconsent::accept();
        else
            youtubeconsent::withdraw();
    });
    connect(youtubeconsent::Notifier::instance(), &youtubeconsent::Notifier::changed, this, &YouTubeTermsPanel::refresh);
    // This first changed goes out before the code creating the panel can connect to it, so that
    // code has to read the starting state itself.
    refresh();
}

void YouTubeTermsPanel::refresh()
{
    const bool accepted = youtubeconsent::isAccepted();
    if (m_check->isChecked() != accepted) {
        // Keeps toggled silent, so that a correction made by the program is not taken for a click.
        // Listeners learn of it through changed.
        const QSignalBlocker blocker(m_check);
        m_check->setChecked(accepted);
    }
    // Sent even when the box was already right, so a listener hears the current state at every
    // refresh.
    emit changed(accepted);
}

QString termsLinkHtml(const QString &colour, const QString &url, const QString &label)
{
    QString text = label.toHtmlEscaped();
    // Works on the escaped text, since escaping afterwards would turn the entity into visible
    // characters. "A B C" becomes "A B&nbsp;C"; a label without a space, or with its only space in
    // front, stays as it is.
    if (const qsizetype space = text.lastIndexOf(QLatin1Char(' ')); space > 0)
        text.replace(space, 1, QStringLiteral("&nbsp;"));
    return QStringLiteral("<a href=\"%1\" style=\"color:%2\">%3</a>").arg(url.toHtmlEscaped(), colour, text);
}

QString youTubeTermsNoticeHtml(bool darkBackground)
{
    const QString colour = darkBackground ? QStringLiteral("#7fb3ff") : QStringLiteral("#1f5aa3");
    const QString terms = termsLinkHtml(colour, youtubeconsent::termsUrl(),
                                        panelText(QT_TRANSLATE_NOOP("kelm::ui::YouTubeTermsPanel", "YouTube 서비스 약관")));
    const QString google = termsLinkHtml(
        colour, youtubeconsent::googlePrivacyUrl(),
        panelText(QT_TRANSLATE_NOOP("kelm::ui::YouTubeTermsPanel", "Google 개인정보처리방침")));
    const QString maker = termsLinkHtml(
        colour, youtubeconsent::privacyUrl(uiLanguage()),
        panelText(QT_TRANSLATE_NOOP("kelm::ui::YouTubeTermsPanel", "VASK 개인정보처리방침 (YouTube)")));
    // One pass, so that a "%" inside a link is never read as a marker.
    return panelText(QT_TRANSLATE_NOOP("kelm::ui::YouTubeTermsPanel",
                                       "VASK는 YouTube API 서비스를 씁니다. 쓰면 %1에 동의하는 것입니다. %2 · %3"))
        .arg(terms, google, maker);
}

bool ensureYouTubeConsent(QWidget *parent)
{
    if (youtubeconsent::isAccepted())
        return true;
    QDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("YouTubeTerms", "YouTube 약관 동의"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *intro = new QLabel(
        QCoreApplication::translate("YouTubeTerms", "YouTube 기능(YouTube 입력, 댓글)을 처음 쓰기 전에 동의가 필요합니다."),
        &dialog);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto *panel = new YouTubeTermsPanel(&dialog, true);
    layout->addWidget(panel);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    // The panel's first signal was emitted in its constructor, before the connection below exists,
    // so the button takes its starting state from the store.
    ok->setEnabled(youtubeconsent::isAccepted());
    QObject::connect(panel, &YouTubeTermsPanel::changed, ok, &QPushButton::setEnabled);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.resize(520, dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The store is asked again after the dialog, because the consent may have changed while its
    // event loop was running.
    return youtubeconsent::isAccepted();
}

} // namespace kelm::ui
