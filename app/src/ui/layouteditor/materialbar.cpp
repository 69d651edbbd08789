/*
 * Shows where one box stands in its material list and steps it through engine functions.
 * Everything visible is rebuilt in refresh(), which runs at construction, when another box is
 * chosen and when the watch reports a change. The step buttons do not touch the display; it
 * follows once the engine reports the new state. Combo items carry the box index from 0, while the
 * step functions get the number from 1.
 */
#include "ui/layouteditor/materialbar.h"

#include "core/engine.h"
#include "news/newsmodule.h"
#include "ui/callenginefunction.h"
#include "ui/enginewatch.h"
#include "ui/layouteditor/materialboxes.h"
#include "ui/layouteditor/materiallistwindow.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace kelm::ui {

MaterialBar::MaterialBar(Engine &engine, const QUuid &input, QWidget *parent)
    : QWidget(parent)
    , m_engine(&engine)
    , m_input(input)
    , m_inputText(input.toString(QUuid::WithoutBraces))
{
    setObjectName(QStringLiteral("materialBar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    m_box = new QComboBox(this);
    m_box->setObjectName(QStringLiteral("materialBarBox"));
    m_previous = new QPushButton(QStringLiteral("◀"), this);
    m_previous->setObjectName(QStringLiteral("materialBarPrev"));
    m_previous->setToolTip(tr("이전 자료 (LayoutMaterialPrev)"));
    m_position = new QLabel(this);
    m_position->setObjectName(QStringLiteral("materialBarPosition"));
    m_position->setAlignment(Qt::AlignCenter);
    // Reserves room for two digits on both sides, so the buttons do not shift while stepping from
    // 9 to 10; longer texts can still widen the label.
    m_position->setMinimumWidth(m_position->fontMetrics().horizontalAdvance(QStringLiteral("88 / 88")) + 8);
    m_next = new QPushButton(QStringLiteral("▶"), this);
    m_next->setObjectName(QStringLiteral("materialBarNext"));
    m_next->setToolTip(tr("다음 자료 (LayoutMaterialNext)"));
    m_open = new QPushButton(tr("자료 목록..."), this);
    m_open->setObjectName(QStringLiteral("materialBarOpen"));
    m_open->setToolTip(tr("상자의 자료 목록 창: 순서 바꾸기, 파일·입력 추가, 빼기"));
    // Both step buttons measure the same arrow, so they stay the same width.
    for (QPushButton *button : {m_previous, m_next})
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("◀")) + 22);
    for (QWidget *widget : {static_cast<QWidget *>(m_box), static_cast<QWidget *>(m_previous),
                            static_cast<QWidget *>(m_position), static_cast<QWidget *>(m_next),
                            static_cast<QWidget *>(m_open)})
        layout->addWidget(widget);

    connect(m_previous, &QPushButton::clicked, this, [this] { step(QStringLiteral("LayoutMaterialPrev")); });
    connect(m_next, &QPushButton::clicked, this, [this] { step(QStringLiteral("LayoutMaterialNext")); });
    // The list window takes the box index from 0, hence the step back from boxNumber().
    connect(m_open, &QPushButton::clicked, this,
            [this] { openMaterialListWindow(*m_engine, m_input, boxNumber() - 1, this); });
    connect(m_box, &QComboBox::currentIndexChanged, this, &MaterialBar::refresh);
    // Input changes and news module changes both go through this one watch, so refresh() has a
    // single callback for engine changes. As a child of the bar it is destroyed with it.
    auto *watch = new EngineWatch(*m_engine, this, EngineWatch::InputChanges, [this] { refresh(); });
    connect(m_engine, &Engine::moduleChanged, watch, [watch](const ModuleChange &change) {
        if (change.is(news::change::module))
            watch->markChanged();
    });
    refresh();
}

int MaterialBar::boxNumber() const
{
    // An item with data 2 gives box 3. An empty combo has no data, which reads as 0 and gives box
    // 1.
    return std::max(m_box->currentData().toInt(), 0) + 1;
}

void MaterialBar::step(const QString &function)
{
    // A refused step (the last material already shown) simply leaves the bar as it is.
    callEngineFunction(*m_engine, function, m_inputText, QString::number(boxNumber()));
}

void MaterialBar::refresh()
{
    const InputItem *input = m_engine->findInput(m_input);
    // The combo keeps its items while the bar is hidden, so the chosen box is still known if a
    // layout comes back.
    if (!input || input->newsGraphics.layout.preset.isEmpty()) {
        hide();
        return;
    }
    // Without a parent, show() would open the bar as a window of its own.
    if (isHidden() && parentWidget())
        show();
    // Clearing and refilling the combo changes its current index, and that signal is connected to
    // refresh(); unblocked, it would call itself in the middle of the rebuild.
    const QSignalBlocker blocker(m_box);
    const QList<news::LayoutBox> &boxes = input->newsGraphics.layout.boxes;
    int chosen = 0;
    // The first fill picks the first box with role 1: roles 0, 1, 1 choose index 1, shown as "2".
    // Later fills keep the operator's choice, read here before clear() discards it.
    if (m_box->count() == 0) {
        for (int i = 0; i < boxes.size(); ++i) {
            if (boxes.at(i).role == 1) {
                chosen = i;
                break;
            }
        }
    } else {
        chosen = m_box->currentData().toInt();
    }
    m_box->clear();
    // Boxes beyond the layer slots have no layer to show an input in, so they are not offered.
    const int count = std::min(int(boxes.size()), kLayerSlotCount);
    for (int i = 0; i < count; ++i) {
        m_box->addItem(QString::number(i + 1), i);
        m_box->setItemData(i, materialBoxLabel(*input, i), Qt::ToolTipRole);
    }
    // If the chosen box is gone, say index 3 after a change to two boxes, findData gives -1 and
    // the first box is taken.
    m_box->setCurrentIndex(std::max(m_box->findData(chosen), 0));
    const int box = std::max(m_box->currentData().toInt(), 0);
    m_box->setToolTip(tr("자료 목록을 넘길 상자: %1").arg(materialBoxLabel(*input, box)));
    const QString position = materialPositionText(*m_engine, *input, box);
    m_position->setText(position.isEmpty() ? QStringLiteral("0 / 0") : position);
    // An empty position means an empty list, so there is nothing to step. When the shown input is
    // outside a filled list the text is not empty and both buttons stay usable.
    m_previous->setEnabled(!position.isEmpty());
    m_next->setEnabled(!position.isEmpty());
}

} // namespace kelm::ui
