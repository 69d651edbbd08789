// The notice of the video site's terms with its links and the consent check box, embedded where
// YouTube features start, and the consent dialog that asks before a first YouTube feature runs.
// Every panel mirrors the one stored consent. GUI thread.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

namespace kelm::ui {

class YouTubeTermsPanel : public QWidget
{
    Q_OBJECT
public:
    // The links are light on a dark background, dark on a light one.
    YouTubeTermsPanel(QWidget *parent, bool darkBackground);

    // Brings the box in line with the stored consent and announces it.
    void refresh();

    QCheckBox *checkBox() const { return m_check; }
    QLabel *notice() const { return m_notice; }

signals:
    // After every refresh: at construction and after every change of the stored consent.
    void changed(bool accepted);

private:
    QLabel *m_notice = nullptr;
    QCheckBox *m_check = nullptr;
};

QString youTubeTermsNoticeHtml(bool darkBackground);
// One link whose last two words never break apart.
QString termsLinkHtml(const QString &colour, const QString &url, const QString &label);
// True when the consent is given, asking in a modal dialog first when it is not.
bool ensureYouTubeConsent(QWidget *parent);

} // namespace kelm::ui
