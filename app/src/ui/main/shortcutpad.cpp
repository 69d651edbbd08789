/*
 * Fills a scrolling grid with one button per shortcut of the engine and runs the shortcut when its
 * button is clicked. The constructor sets up the frame once and connects the engine's change
 * signal to rebuild, which throws the buttons away and creates them anew from the current list.
 */
#include "ui/main/shortcutpad.h"

#include "core/engine.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace kelm::ui {

namespace {

constexpr int padColumns = 5;

// MIDI and game-controller names stand as they are; keys read as the platform writes them.
QString displayKey(const QString &key)
{
    // The slash marks a MIDI or controller name, which QKeySequence could not read as a key.
    if (key.contains(QLatin1Char('/')))
        return key;
    return QKeySequence::fromString(key, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

} // namespace

ShortcutPadDialog::ShortcutPadDialog(Engine &engine, QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
{
    setWindowTitle(tr("단축키"));
    resize(640, 360);
    auto *column = new QVBoxLayout(this);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    m_inner = new QWidget;
    m_grid = new QGridLayout(m_inner);
    // Keeps the fixed-size buttons packed in the top left corner when the window is larger than
    // the grid.
    m_grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    scroll->setWidget(m_inner);
    column->addWidget(scroll, 1);

    m_empty = new QLabel(tr("등록된 단축키가 없습니다. 편집을 눌러 설정 > 단축키에서 추가하세요."), this);
    m_empty->setObjectName(QStringLiteral("shortcutPadEmpty"));
    m_empty->setStyleSheet(QStringLiteral("color: #8d959e;"));
    column->addWidget(m_empty);

    auto *row = new QHBoxLayout;
    auto *web = new QPushButton(tr("웹 컨트롤러"), this);
    web->setObjectName(QStringLiteral("shortcutPadWeb"));
    auto *edit = new QPushButton(tr("편집"), this);
    edit->setObjectName(QStringLiteral("shortcutPadEdit"));
    row->addWidget(web);
    row->addStretch();
    row->addWidget(edit);
    column->addLayout(row);

    // The button's state is read once, when the dialog is built, but the port is read at each
    // click.
    web->setEnabled(m_engine.settings().apiEnabled);
    connect(web, &QPushButton::clicked, this, [this] {
        QDesktopServices::openUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_engine.settings().apiPort)));
    });
    connect(edit, &QPushButton::clicked, this, &ShortcutPadDialog::editRequested);
    connect(&m_engine, &Engine::shortcutsChanged, this, &ShortcutPadDialog::rebuild);
    rebuild();
}

void ShortcutPadDialog::rebuild()
{
    // Deleting a layout item does not delete its widget, so both go, the widget first because it
    // is reached through the item.
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<Shortcut> list = m_engine.shortcuts;
    m_empty->setVisible(list.isEmpty());
    for (int i = 0; i < list.size(); ++i) {
        const Shortcut shortcut = list.at(i);
        const QString key = displayKey(shortcut.key);
        auto *button = new QPushButton(QStringLiteral("%1\n%2").arg(key, shortcut.function), m_inner);
        button->setFixedSize(116, 56);
        button->setToolTip(tr("%1: %2 %3 %4").arg(key, shortcut.function, shortcut.input, shortcut.value).trimmed());
        // The binding as it was at this rebuild; a changed list rebuilds the pad.
        connect(button, &QPushButton::clicked, this, [this, shortcut] { m_engine.executeShortcut(shortcut); });
        // Fills row by row: with five columns, index 7 lands in row 1, column 2.
        m_grid->addWidget(button, i / padColumns, i % padColumns);
    }
}

} // namespace kelm::ui
