// The category bar's keyboard ring, chip menu and in-place rename editor.
#include "ui/inputbar/categorybar.h"

#include "ui/inputbar/categories.h"
#include "ui/theme/fonts.h"
#include "ui/theme/theme.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QValidator>

namespace kelm::ui {

namespace {

// Refuses a keystroke that would make the name wider than the category names may be.
class NameValidator : public QValidator
{
public:
    using QValidator::QValidator;
    // Measures the simplified text, as cleanName does. Four Hangul syllables make 8 units and
    // pass, while a fifth makes 10 and the line edit rejects the keystroke. Empty text is
    // acceptable, so Return can confirm it, which brings the default name back.
    State validate(QString &input, int &) const override
    {
        return Categories::displayWidth(input.simplified()) <= Categories::widthLimit ? Acceptable : Invalid;
    }
};

} // namespace

// Stores first and then announces the stored list, so receivers get six cleaned entries whatever
// was passed in.
void CategoryBar::setNames(const QStringList &names)
{
    Categories::setUserNames(names);
    update();
    Q_EMIT categoryNamesChanged(Categories::userNames());
}

void CategoryBar::startRename(int category)
{
    if (!Categories::isRenamable(category))
        return;
    // There is one editor for all chips, so an edit still open is committed before the editor
    // moves to another chip.
    if (m_editing >= 0)
        finishRename();
    m_editing = category;
    if (!m_editor) {
        // Created at the first rename and then reused; as a child of the bar it is deleted with
        // it.
        m_editor = new QLineEdit(this);
        m_editor->setObjectName(QStringLiteral("categoryNameEditor"));
        m_editor->setValidator(new NameValidator(m_editor));
        m_editor->setMaxLength(8);
        m_editor->setFont(uiFont(12));
        m_editor->setFrame(false);
        connect(m_editor, &QLineEdit::returnPressed, this, &CategoryBar::finishRename);
        // Return raises this signal as well as returnPressed, and losing the focus raises this one
        // alone. Whichever comes second finds m_editing at -1 and commits nothing.
        connect(m_editor, &QLineEdit::editingFinished, this, [this] {
            if (m_editing >= 0)
                finishRename();
        });
        m_editor->installEventFilter(this);
    }
    const QRect chip = chipRectOf(category);
    // Uses the same 44-pixel bound as paintChip. On a wider chip the editor starts at 17, just
    // before the name at 19, so the dot from 6 to 14 stays visible.
    const int x = chip.left() + (chip.width() < 44 ? 2 : 17);
    m_editor->setGeometry(x, chip.top() + 1, chip.right() - x - 2, chip.height() - 2);
    const QColor *colours = themeColours();
    m_editor->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; padding: 0 2px; }")
                                .arg(colours[theme::FieldBackground].name(), colours[theme::Text].name(),
                                     Categories::colour(category).name()));
    m_editor->setText(Categories::name(category));
    m_editor->selectAll();
    m_editor->show();
    m_editor->setFocus();
    update();
}

void CategoryBar::finishRename()
{
    // resizeEvent calls this with no edit open, when the editor may not exist yet. A category in
    // m_editing implies that it does.
    if (m_editing < 0)
        return;
    const int category = m_editing;
    // Reset first: hiding the editor takes its focus away, which must not commit again.
    m_editing = -1;
    m_editor->hide();
    const QStringList names = Categories::withUserName(category, m_editor->text());
    // Compares cleaned lists, so leaving the editor without a change, or typing the default over a
    // default, sends no signal.
    if (names != Categories::userNames())
        setNames(names);
    update();
}

void CategoryBar::cancelRename()
{
    if (m_editing >= 0) {
        // Reset before hiding here too; otherwise the loss of focus would commit the text that is
        // being given up.
        m_editing = -1;
        m_editor->hide();
        update();
    }
    // Returns the keyboard to the bar, so the arrow keys work again after Escape.
    setFocus();
}

bool CategoryBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        cancelRename();
        // Consumes the key, so Escape ends the rename and does not also act on a surrounding
        // window.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CategoryBar::resizeEvent(QResizeEvent *event)
{
    // The chip widths follow the bar's width, so an open editor would be left in the wrong place.
    // The typed text is committed, not dropped.
    finishRename();
    QWidget::resizeEvent(event);
}

void CategoryBar::showChipMenu(int category, const QPoint &globalPosition)
{
    QMenu menu(this);
    if (Categories::isRenamable(category)) {
        menu.addAction(tr("이름 바꾸기"), this, [this, category] { startRename(category); });
        // Resets a single name: empty text cleans to an empty entry, and the other five stay as
        // they are.
        QAction *reset = menu.addAction(tr("기본 이름으로 (%1)").arg(Categories::defaultName(category)), this,
                                        [this, category] { setNames(Categories::withUserName(category, QString())); });
        reset->setEnabled(Categories::hasUserName(category));
        menu.addSeparator();
        // An empty list is stored as six empty entries, which brings back all the defaults at
        // once.
        QAction *resetAll = menu.addAction(tr("모든 카테고리 이름을 기본값으로"), this, [this] {
            if (Categories::anyUserName())
                setNames(QStringList());
        });
        resetAll->setEnabled(Categories::anyUserName());
    } else {
        menu.addAction(tr("고정 카테고리라 이름을 바꿀 수 없습니다"))->setEnabled(false);
    }
    // Blocks until the menu closes, so the menu can live on the stack while its actions run.
    menu.exec(globalPosition);
}

void CategoryBar::contextMenuEvent(QContextMenuEvent *event)
{
    const int category = chipAt(event->pos());
    if (category >= 0)
        showChipMenu(category, event->globalPos());
}

// The arrow, Home and End keys move only the ring and stop at both ends; the category changes when
// Space, Return or Enter confirms it.
void CategoryBar::keyPressEvent(QKeyEvent *event)
{
    const QList<int> order = Categories::displayOrder();
    const int last = int(order.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        selectCategory(order.value(m_focusPosition, 0));
        return;
    case Qt::Key_Home:
        m_focusPosition = 0;
        break;
    case Qt::Key_End:
        m_focusPosition = last;
        break;
    case Qt::Key_Left:
        m_focusPosition = qMax(0, m_focusPosition - 1);
        break;
    case Qt::Key_Right:
        m_focusPosition = qMin(last, m_focusPosition + 1);
        break;
    case Qt::Key_F2:
        startRename(order.value(m_focusPosition, 0));
        return;
    case Qt::Key_Menu: {
        const int category = order.value(m_focusPosition, 0);
        // Opened from the keyboard, the menu has no pointer position to use, so it hangs below the
        // chip.
        showChipMenu(category, mapToGlobal(chipRectOf(category).bottomLeft()));
        return;
    }
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    update();
}

void CategoryBar::focusInEvent(QFocusEvent *event)
{
    // Only arriving by Tab puts the ring on the current category. Focus handed back by
    // cancelRename leaves it on the chip where it was.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        m_focusPosition = qMax(0, int(Categories::displayOrder().indexOf(m_current)));
    update();
    QWidget::focusInEvent(event);
}

void CategoryBar::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

} // namespace kelm::ui
