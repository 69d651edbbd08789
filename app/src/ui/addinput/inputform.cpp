/*
 * Provides the small widgets the input pages share, the trimming of a recent-entry list, and the
 * check for the field separator. The widgets are created with the caller's parent, which owns
 * them. barRefusal returns an empty text when no field is at fault, and showRefusal hides its
 * label for an empty text, so the result of one can be passed straight to the other.
 */
#include "ui/addinput/inputform.h"

#include <QButtonGroup>
#include <QColor>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace kelm::ui {

QButtonGroup *addChoiceButtons(QHBoxLayout *layout, const QStringList &labels, QWidget *parent)
{
    auto *group = new QButtonGroup(parent);
    const QColor accent(113, 50, 245);
    const QString style = QStringLiteral("QPushButton:checked { background: %1; color: white; border: 1px solid %2; }")
                              .arg(accent.name(), accent.darker(120).name());
    for (int i = 0; i < labels.size(); ++i) {
        auto *button = new QPushButton(labels.at(i), parent);
        button->setCheckable(true);
        button->setFixedHeight(30);
        // A size hint of 150 gives the minimum of 176, a hint of 180 gives 192.
        button->setFixedWidth(std::max(button->sizeHint().width() + 12, 176));
        button->setStyleSheet(style);
        layout->addWidget(button);
        // The id equals the label's index, so callers can use it directly as a page index.
        group->addButton(button, i);
    }
    layout->addStretch(1);
    // With no labels there is no button 0, hence the null check.
    if (QAbstractButton *first = group->button(0))
        first->setChecked(true);
    return group;
}

QLabel *makeHintLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFixedHeight(36);
    label->setContentsMargins(6, 0, 6, 0);
    label->setStyleSheet(QStringLiteral("background: #0e1114; color: #e8eaed;"));
    return label;
}

QPushButton *makeFixedButton(const QString &text, QWidget *parent, int minimumWidth)
{
    auto *button = new QPushButton(text, parent);
    button->setFixedHeight(30);
    // The style sheet's padding and font first, so a longer translation is not cut.
    button->ensurePolished();
    button->setFixedWidth(std::max(button->sizeHint().width(), minimumWidth));
    return button;
}

void clearRecentEntries(QListWidget *list, AddInputType type)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (selected.isEmpty())
        list->clear();
    else
        qDeleteAll(selected);
    // Deleting a QListWidgetItem also takes it out of its list, so this loop sees just the
    // surviving entries; after clear() an empty list is stored.
    QStringList remaining;
    for (int i = 0; i < list->count(); ++i)
        remaining.append(list->item(i)->text());
    storeRecentFiles(type, remaining);
}

QLabel *makeRefusalLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("formRefusal"));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: rgb(255, 45, 61);"));
    label->hide();
    return label;
}

void showRefusal(QLabel *label, const QString &text)
{
    if (!label)
        return;
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

QString barRefusal(const QList<std::pair<QString, QString>> &labelledFields)
{
    for (const auto &[label, text] : labelledFields) {
        // A field such as "a|b" would be read back as two fields. The search stops at the first
        // such field, so one label is named at a time.
        if (text.contains(QLatin1Char('|')))
            return QCoreApplication::translate("QObject", "%1에 \"|\"를 쓸 수 없습니다: 입력 설명의 칸을 나누는 문자입니다.")
                .arg(label);
    }
    return QString();
}

} // namespace kelm::ui
