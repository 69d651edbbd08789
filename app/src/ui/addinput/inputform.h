// The page forms of the add-input dialog: each turns the operator's choice into the AddInput
// description the engine parses, and the widgets several forms share. GUI thread.
#pragma once

#include "ui/addinput/addinputtypes.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;

namespace kelm::ui {

// What a new input must know but its description must not carry: the description stays in the
// production (and in its file), these go to the input's secret-store-backed fields instead.
struct InputSecrets
{
    QString streamSecret; // an SRT passphrase, or the password of a typed address

    bool isEmpty() const { return streamSecret.isEmpty(); }
};

class InputForm : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Empty while the form is incomplete, its choice is invalid or a field would be split.
    virtual QString description() const = 0;
    virtual void rememberChoice() {}
    virtual void preset(const QString &value) { Q_UNUSED(value) }
    // Why the description is empty although something is chosen; empty otherwise.
    virtual QString refusalText() const { return QString(); }
    virtual InputSecrets secrets() const { return {}; }

Q_SIGNALS:
    void changed();
    void activated();
};

// Exclusive checkable buttons, ids 0.., then a stretch; button 0 checked without a signal.
QButtonGroup *addChoiceButtons(QHBoxLayout *layout, const QStringList &labels, QWidget *parent);
QLabel *makeHintLabel(const QString &text, QWidget *parent);
// Fixed height 30, fixed width the larger of the size hint's and minimumWidth.
QPushButton *makeFixedButton(const QString &text, QWidget *parent, int minimumWidth = 86);
// Deletes the selected entries, or all when none is selected, and stores the rest as the type's list.
void clearRecentEntries(QListWidget *list, AddInputType type);
// A label for refusal texts in the failure colour, hidden while empty.
QLabel *makeRefusalLabel(QWidget *parent);
void showRefusal(QLabel *label, const QString &text);

// A description joins its fields with "|" and has no escape: the refusal text naming the first
// field (by its label) that holds one, else empty.
QString barRefusal(const QList<std::pair<QString, QString>> &labelledFields);

} // namespace kelm::ui
