/*
 * Gives widgets a fixed light style sheet and lets a button show a short confirmation in place of
 * its text. The style sheet is one template whose numbered places are filled with the same colours
 * on each call. The confirmation keeps the button's former text, style sheet and minimum width in
 * dynamic properties on the button itself, and a named child timer puts them back. A valid saved
 * text is the mark that a flash is running.
 */
#include "ui/theme/lightpane.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <QTimer>

namespace kelm::ui {
namespace {

// %1 pane, %2 text, %3 field, %4 push button, %5 border, %6 disabled text; fixed in every theme.
const char *const kLightPaneTemplate =
    "*[vaskLightPane=\"true\"] { background: %1; }"
    "QStackedWidget, QScrollArea, QScrollArea > QWidget, QScrollArea > QWidget > QWidget { background: %1; }"
    "QLabel, QCheckBox, QRadioButton, QGroupBox { color: %2; background: transparent; }"
    "QLineEdit, QListWidget, QTreeWidget, QTableWidget, QPlainTextEdit, QComboBox, QSpinBox, QDoubleSpinBox { "
    "background: %3; color: %2; border: 1px solid %5; padding: 2px 4px; selection-background-color: #2a6dc0; "
    "selection-color: white; }"
    "QComboBox QAbstractItemView { background: %3; color: %2; border: 1px solid %5; }"
    "QPushButton { background: %4; color: %2; border: 1px solid %5; padding: 4px 10px; }"
    "QPushButton:hover { background: #d4d8dd; }"
    "QPushButton:pressed { background: #c4c9cf; }"
    "QLabel:disabled, QCheckBox:disabled, QRadioButton:disabled, QPushButton:disabled, QLineEdit:disabled, "
    "QComboBox:disabled { color: %6; }"
    "QComboBox:disabled, QLineEdit:disabled { background: %1; }"
    "QRadioButton::indicator, QCheckBox::indicator { width: 12px; height: 12px; border: 1px solid #6b737c; "
    "background: %3; }"
    "QRadioButton::indicator { border-radius: 7px; }"
    "QRadioButton::indicator:checked { border: 4px solid #2a6dc0; width: 6px; height: 6px; }"
    "QCheckBox::indicator:checked { background: #2a6dc0; border-color: #1f5aa3; image: url(:/ui/check.png); }"
    "QRadioButton::indicator:disabled, QCheckBox::indicator:disabled { border-color: #b8bec5; background: %1; }"
    "QCheckBox::indicator:checked:disabled { background: #9fb6d3; border-color: #9fb6d3; }";

const char *const kConfirmText = "vaskConfirmText";
const char *const kConfirmStyle = "vaskConfirmStyle";
const char *const kConfirmMinWidth = "vaskConfirmMinWidth";
const QString kConfirmTimer = QStringLiteral("vaskConfirmTimer");

// Clearing the saved text comes last, since it ends the flash: an invalid QVariant removes the
// property, and the next call then saves the button's state afresh.
void restoreButton(QAbstractButton *button)
{
    button->setText(button->property(kConfirmText).toString());
    button->setStyleSheet(button->property(kConfirmStyle).toString());
    button->setMinimumWidth(button->property(kConfirmMinWidth).toInt());
    button->setProperty(kConfirmText, QVariant());
}

} // namespace

void applyLightPane(QWidget *widget)
{
    if (!widget)
        return;
    // A plain QWidget subclass paints a style sheet background only with this attribute set.
    widget->setAttribute(Qt::WA_StyledBackground);
    // A tab widget keeps its own frame; only its pages take the pane background.
    if (!qobject_cast<QTabWidget *>(widget))
        widget->setProperty("vaskLightPane", true);
    // This arg overload fills the places in a single pass, in the order listed above the template,
    // and a place such as %1 may occur many times.
    widget->setStyleSheet(QString::fromLatin1(kLightPaneTemplate)
                              .arg(QStringLiteral("#f3f4f6"), QStringLiteral("#1d2126"), QStringLiteral("#ffffff"),
                                   QStringLiteral("#e3e6ea"), QStringLiteral("#c3c8ce"), QStringLiteral("#9aa1a9")));
}

void flashButtonConfirmation(QAbstractButton *button, const QString &message, int durationMs)
{
    if (!button)
        return;
    // Tests for a valid value, not for a non-empty text, so a button with an icon alone is handled
    // too. Without the test, a second call during a flash would save the green look as the
    // original.
    if (!button->property(kConfirmText).isValid()) {
        button->setProperty(kConfirmText, button->text());
        button->setProperty(kConfirmStyle, button->styleSheet());
        button->setProperty(kConfirmMinWidth, button->minimumWidth());
        // Keeps the button from shrinking to the message.
        button->setMinimumWidth(std::max(button->width(), button->minimumWidth()));
        button->setText(QStringLiteral("✓ ") + message);
        // Appended after the button's own rules, because the later of two equally specific rules
        // wins in a style sheet.
        button->setStyleSheet(button->styleSheet()
                              + QStringLiteral(" QPushButton { background: #1f8a4c; color: white; "
                                               "border: 1px solid #1f8a4c; }"));
    }
    // The timer is a child of the button, so one is reused for every flash and it dies with the
    // button, along with the pending restore.
    auto *timer = button->findChild<QTimer *>(kConfirmTimer);
    if (!timer) {
        timer = new QTimer(button);
        timer->setObjectName(kConfirmTimer);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, button, [button] { restoreButton(button); });
    }
    // Starting a running timer stops it first, so a repeated call counts the full duration again.
    timer->start(durationMs);
}

} // namespace kelm::ui
