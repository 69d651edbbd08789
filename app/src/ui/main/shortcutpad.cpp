#include "ui/main/shortcutpad.h"

#include "core/engine.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelm::ui {

namespace {
constexpr int padColumns = 4;
}

ShortcutPadDialog::ShortcutPadDialog(Engine &engine, QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
{
    setWindowTitle(tr("단축키"));
    auto *edit = new QPushButton(tr("단축키 편집..."));
    connect(edit, &QPushButton::clicked, this, &ShortcutPadDialog::editRequested);
    auto *column = new QVBoxLayout(this);
    m_grid = new QWidget;
    column->addWidget(m_grid, 1);
    column->addWidget(edit, 0, Qt::AlignRight);
    connect(&m_engine, &Engine::shortcutsChanged, this, &ShortcutPadDialog::rebuild);
    rebuild();
}

void ShortcutPadDialog::rebuild()
{
    delete m_grid->layout();
    qDeleteAll(m_grid->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    auto *grid = new QGridLayout(m_grid);
    const QList<Shortcut> list = m_engine.shortcuts;
    if (list.isEmpty())
        grid->addWidget(new QLabel(tr("등록된 단축키가 없습니다.")), 0, 0);
    for (int i = 0; i < list.size(); ++i) {
        const Shortcut shortcut = list.at(i);
        auto *button = new QPushButton(QStringLiteral("%1\n%2").arg(shortcut.key, shortcut.function));
        button->setMinimumSize(120, 52);
        // The binding as it was when the pad was built; a changed list rebuilds the pad.
        connect(button, &QPushButton::clicked, this, [this, shortcut] { m_engine.executeShortcut(shortcut); });
        grid->addWidget(button, i / padColumns, i % padColumns);
    }
}

} // namespace kelm::ui
