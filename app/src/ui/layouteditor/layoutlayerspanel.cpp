/*
 * Shows or hides itself by whether the input's stored layout names a preset, and leaves the
 * editing to an embedded LayoutOptions. Apart from the fold flag it keeps no state of its own:
 * refresh looks the input up by key at each call, so a removed input just hides the panel. The
 * buttons run an engine function or open the layout window, and the watch holds refresh as its
 * callback to bring title and options back in line.
 */
#include "ui/layouteditor/layoutlayerspanel.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "layouts/layoutpresets.h"
#include "news/newsmodule.h"
#include "ui/enginewatch.h"
#include "ui/layouteditor/layoutoptions.h"
#include "ui/layouteditor/layoutwindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace kelm::ui {
namespace {

const QString kExpandedKey = QStringLiteral("layers/newsOptionsExpanded");

} // namespace

LayoutLayersPanel::LayoutLayersPanel(Engine &engine, const QUuid &inputKey, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_inputKey(inputKey)
{
    setObjectName(QStringLiteral("newsLayoutPanel"));
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 4, 0, 0);
    box->setSpacing(2);

    m_headerLayout = new QHBoxLayout;
    m_titleButton = new QPushButton(this);
    m_titleButton->setObjectName(QStringLiteral("newsLayoutPanelTitle"));
    m_titleButton->setToolTip(tr("눌러서 뉴스 화면 구성 옵션을 접거나 펼칩니다"));
    m_titleButton->setFlat(true);
    m_titleButton->setCursor(Qt::PointingHandCursor);
    m_titleButton->setAutoDefault(false);
    m_titleButton->setStyleSheet(QStringLiteral(
        "QPushButton#newsLayoutPanelTitle { text-align: left; font-weight: bold; border: none; background: transparent; "
        "padding: 3px 2px; }QPushButton#newsLayoutPanelTitle:hover { color: #ffffff; }"));
    connect(m_titleButton, &QPushButton::clicked, this, &LayoutLayersPanel::toggleExpanded);
    m_headerLayout->addWidget(m_titleButton, 1);

    auto *edit = new QPushButton(tr("상자·인물 편집..."), this);
    edit->setObjectName(QStringLiteral("newsLayoutEdit"));
    edit->setToolTip(tr("상자에 입력을 끌어 놓고, 상자마다 인물·이름표·초점을 고르는 화면 구성 편집 창"));
    connect(edit, &QPushButton::clicked, this, [this] { showLayoutWindow(m_engine, m_inputKey, this); });
    m_headerLayout->addWidget(edit);
    auto *clear = new QPushButton(tr("해제"), this);
    clear->setObjectName(QStringLiteral("newsLayoutClear"));
    clear->setToolTip(tr("뉴스 화면 구성을 끕니다. 레이어의 입력과 위치는 그대로 남습니다."));
    // The handler does not refresh the panel itself; that is left to the watch created below.
    connect(clear, &QPushButton::clicked, this, [this] {
        m_engine.executeFunction(QStringLiteral("LayoutClear"), m_inputKey.toString(QUuid::WithoutBraces), QString(),
                                 QString(), QString(), QString(), OriginUser);
    });
    m_headerLayout->addWidget(clear);
    box->addLayout(m_headerLayout);

    m_options = new LayoutOptions(m_engine, m_inputKey, true, this);
    box->addWidget(m_options);
    // Read before the first refresh, which needs the flag for the arrow and for the options. With
    // nothing saved the panel starts unfolded.
    m_expanded = QSettings().value(kExpandedKey, true).toBool();
    m_options->setVisible(m_expanded);

    auto *watch = new EngineWatch(m_engine, this, EngineWatch::InputChanges, [this] { refresh(); });
    // The options show theme colours from the news module, which are not part of the input, so its
    // changes must mark the watch too. With the watch as context, Qt drops the connection when the
    // watch dies.
    connect(&m_engine, &Engine::moduleChanged, watch, [watch](const ModuleChange &change) {
        if (change.is(news::change::module))
            watch->markChanged();
    });
    refresh();
}

void LayoutLayersPanel::refresh()
{
    const InputItem *input = m_engine.findInput(m_inputKey);
    if (!input || input->newsGraphics.layout.preset.isEmpty()) {
        hide();
        return;
    }
    show();
    m_titleButton->setText(tr("뉴스 화면 구성 옵션 · %1").arg(news::layoutPresetLabel(input->newsGraphics.layout.preset))
                           + (m_expanded ? QStringLiteral("  \u25BE") : QStringLiteral("  \u25B8")));
    // Folded options are left stale here; toggleExpanded ends in refresh, so they are current once
    // unfolded.
    if (m_expanded)
        m_options->refresh();
}

void LayoutLayersPanel::toggleExpanded()
{
    m_expanded = !m_expanded;
    QSettings().setValue(kExpandedKey, m_expanded);
    m_options->setVisible(m_expanded);
    refresh();
}

// The spacing counts once because the column holds two items: with hints of 26 and 80, the result
// is 4 + 0 + 26 + 80 + 2 = 112.
int LayoutLayersPanel::preferredHeight() const
{
    const QMargins margins = layout()->contentsMargins();
    return margins.top() + margins.bottom() + m_headerLayout->sizeHint().height() + m_options->sizeHint().height()
           + layout()->spacing();
}

} // namespace kelm::ui
