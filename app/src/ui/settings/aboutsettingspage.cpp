/*
 * Builds the settings page that shows the program's name and version, the update controls and the
 * open source components with their licence texts. The constructor creates everything once;
 * afterwards a row change in the component list drives showComponent(), which fills the
 * description and licence views. The only settings on the page belong to the update box, so
 * loading and storing are handed straight to it.
 */
#include "ui/settings/aboutsettingspage.h"

#include "core/settings.h"
#include "netvideo/ndinames.h"
#include "platform/updateinstall.h"
#include "ui/settings/componentlist.h"
#include "ui/settings/decoderssettingspage.h"
#include "ui/settings/fileassociationbox.h"
#include "ui/theme/fonts.h"
#include "ui/update/aboutupdatebox.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kelm::ui {

namespace {

// The text goes into the markup unescaped, so it has to be free of characters such as "<" and "&"
// that HTML would interpret.
QLabel *aboutHeading(const QString &text, QWidget *parent)
{
    return new QLabel(QStringLiteral("<b>%1</b>").arg(text), parent);
}

} // namespace

AboutSettingsPage::AboutSettingsPage(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("aboutSettingsPage"));
    QWidget *body = makeScrollPage(this);
    const QString app = QCoreApplication::applicationName();
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(24, 18, 24, 18);

    // The label is shown as rich text because of the bold tag, so name and version are escaped to
    // keep special characters in them from being read as markup.
    auto *title = new QLabel(QStringLiteral("<b>%1 %2</b>")
                                 .arg(app.toHtmlEscaped(), QCoreApplication::applicationVersion().toHtmlEscaped()),
                             body);
    title->setObjectName(QStringLiteral("aboutTitle"));
    title->setStyleSheet(QStringLiteral("font-size: 16px;"));
    column->addWidget(title);
    auto *facts = new QFormLayout;
    facts->addRow(tr("에디션:"), new QLabel(app, body));
    facts->addRow(tr("최대 해상도:"), new QLabel(QStringLiteral("7680x4320"), body));
    facts->addRow(tr("입력:"), new QLabel(tr("제한 없음"), body));
    column->addLayout(facts);

    column->addSpacing(6);
    column->addWidget(aboutHeading(tr("업데이트"), body));
    m_updateBox = new update::AboutUpdateBox(body);
    column->addWidget(m_updateBox);

    // The file association box appears only when the install kind is neither CurrentUser nor
    // AllUsers; for those two the whole section, heading included, is left out.
    const platform::updateinstall::InstallKind kind = platform::updateinstall::currentInstall().kind;
    if (kind != platform::updateinstall::InstallKind::CurrentUser && kind != platform::updateinstall::InstallKind::AllUsers) {
        column->addSpacing(6);
        column->addWidget(aboutHeading(tr("파일 연결"), body));
        column->addWidget(new FileAssociationBox(body));
    }

    column->addSpacing(8);
    column->addWidget(aboutHeading(tr("사용한 오픈 소스 구성요소"), body));
    auto *componentsRow = new QHBoxLayout;
    m_components = new QListWidget(body);
    m_components->setObjectName(QStringLiteral("componentList"));
    m_components->setFixedWidth(250);
    m_components->setMinimumHeight(150);
    // Items are added in the order of openSourceComponents(), and showComponent() uses the row as
    // an index into that same list. Sorting or filtering the widget would pair rows with the wrong
    // licence.
    for (const OpenSourceComponent &component : openSourceComponents())
        m_components->addItem(QStringLiteral("%1 %2 — %3").arg(component.name, component.version, component.licence));
    componentsRow->addWidget(m_components);
    auto *detailColumn = new QVBoxLayout;
    m_detail = new QLabel(body);
    m_detail->setObjectName(QStringLiteral("componentDetail"));
    m_detail->setWordWrap(true);
    m_detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    detailColumn->addWidget(m_detail);
    m_licenceView = new QPlainTextEdit(body);
    m_licenceView->setObjectName(QStringLiteral("licenceText"));
    m_licenceView->setReadOnly(true);
    m_licenceView->setMinimumHeight(170);
    m_licenceView->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The font starts from one family and then gets a list of monospace families, so licence texts
    // keep their column alignment where the first family is not installed.
    QFont licenceFont(QStringLiteral("Consolas"), 9);
    licenceFont.setFamilies(monospaceFamilies(QStringLiteral("Consolas")));
    m_licenceView->setFont(licenceFont);
    detailColumn->addWidget(m_licenceView, 1);
    componentsRow->addLayout(detailColumn, 1);
    column->addLayout(componentsRow, 1);

    auto *statement = new QLabel(tr("%1은 독립 프로그램입니다. 화면 배치·동작·API 함수 이름은 널리 쓰이는 라이브 스위처 API와 "
                                    "호환되게 맞췄으며 그림·아이콘·문구는 직접 만들었습니다. LGPL 라이브러리는 동적 "
                                    "링크이며 사용자가 같은 이름의 호환 빌드로 바꿀 수 있습니다.")
                                     .arg(app),
                                 body);
    statement->setWordWrap(true);
    column->addWidget(statement);
    // The trademark line depends on the NDI entry being the last component. Adding another
    // component behind it, or renaming it, would make the notice disappear. constLast() also
    // requires the list not to be empty.
    if (openSourceComponents().constLast().name == QLatin1String("NDI®")) {
        auto *ndiLine = new QLabel(ndi::trademarkNotice() + QLatin1Char(' ') + ndi::websiteLinkHtml(),
                                   body);
        ndiLine->setObjectName(QStringLiteral("ndiTrademark"));
        ndiLine->setTextFormat(Qt::RichText);
        // Lets the label open the website link itself; without it a click would only emit
        // linkActivated, which nothing here handles.
        ndiLine->setOpenExternalLinks(true);
        ndiLine->setWordWrap(true);
        column->addWidget(ndiLine);
    }

    // Connected before the first row is selected, so that this selection already fills the
    // description and licence views. In the other order they would stay blank until the user
    // picked another row.
    connect(m_components, &QListWidget::currentRowChanged, this, &AboutSettingsPage::showComponent);
    m_components->setCurrentRow(0);
}

// Hands the callback on to the update box, which holds it; a later call replaces the earlier one.
// The page keeps no copy.
void AboutSettingsPage::setRunningActivitiesProvider(std::function<QString()> provider)
{
    m_updateBox->runningActivities = std::move(provider);
}

void AboutSettingsPage::loadFrom(const Settings &settings)
{
    m_updateBox->loadFrom(settings);
}

void AboutSettingsPage::storeInto(Settings &settings) const
{
    m_updateBox->storeInto(settings);
}

// The row is -1 when the list has no current item. Such a row leaves the texts shown before in
// place. The component list is fetched again on each call, so it has to keep the order it had when
// the items were added.
void AboutSettingsPage::showComponent(int row)
{
    const QList<OpenSourceComponent> components = openSourceComponents();
    if (row < 0 || row >= components.size())
        return;
    m_detail->setText(components.at(row).description);
    m_licenceView->setPlainText(licenceTexts(components.at(row)));
}

} // namespace kelm::ui
