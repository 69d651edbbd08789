/*
 * Holds the helpers that output dialogs share: stream state queries, the question before a stop,
 * storing the configuration, list selection and time formatting. The largest part is a three-way
 * merge, in which mergeStreamingChanges compares a dialog's result with the values it started from
 * and passes each stream slot to mergeSlot. Both rest on takeChange, which decides for one value
 * at a time. Nothing is cached here: stream states and options are read from the engine at each
 * call.
 */
#include "ui/output/outputdialogs.h"

#include "core/engine.h"
#include "ui/operatorlock.h"
#include "ui/settings/settingsstorage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QLoggingCategory>

namespace kelm::ui {
namespace {

Q_LOGGING_CATEGORY(lcOutputDialogs, "kelm.ui.outputs")

template <class T>
void takeChange(T &target, const T &base, const T &edited)
{
    // With base 2 and edited 2, a target that meanwhile became 4 stays 4. With edited 5 it becomes
    // 5, so the dialog wins when both sides changed the value.
    if (!(base == edited))
        target = edited;
}

// Merges field by field, so a new key typed in the dialog does not undo a URL that was changed
// elsewhere in the meantime.
void mergeSlot(OutputsConfig::StreamSlot &t, const OutputsConfig::StreamSlot &b, const OutputsConfig::StreamSlot &e)
{
    takeChange(t.destination, b.destination, e.destination);
    takeChange(t.url, b.url, e.url);
    takeChange(t.key, b.key, e.key);
    takeChange(t.username, b.username, e.username);
    takeChange(t.password, b.password, e.password);
    takeChange(t.userAgent, b.userAgent, e.userAgent);
    takeChange(t.label, b.label, e.label);
    takeChange(t.useStream1Quality, b.useStream1Quality, e.useStream1Quality);
    // A quality block is one choice: a renamed preset carries all its numbers together.
    takeChange(t.quality, b.quality, e.quality);
}

} // namespace

QColor streamStateColour(int state)
{
    if (state == 2)
        return outputRunningColour();
    if (state == 1 || state == 3)
        return streamConnectingColour();
    // An invalid colour stands for "none", so callers can test it with isValid().
    return QColor();
}

bool streamActive(const Engine &engine, int slot)
{
    const int state = engine.state().streams.at(std::size_t(slot)).state;
    return state >= 1 && state <= 3;
}

bool anyStreamActive(const Engine &engine)
{
    for (int slot = 0; slot < streamChannelCount; ++slot) {
        if (streamActive(engine, slot))
            return true;
    }
    return false;
}

bool confirmOutputStop(const Engine &engine, QWidget *parent, const QString &title, const QString &question,
                       QString *refusal)
{
    if (operatorLocked) {
        *refusal = QCoreApplication::translate("kelm::ui::OutputUi", "잠금 상태에서는 %1을(를) 멈출 수 없습니다").arg(title);
        return false;
    }
    if (!engine.settings().optionsConfirmRecording)
        return true;
    // Reached only when the option asks for confirmation. Closing the box with Escape counts as
    // No, since that is its only button with the No role, and *refusal is then left as it was.
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("confirmStopBox"));
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("kelm::ui::OutputUi", "예"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("kelm::ui::OutputUi", "아니요"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void saveOutputsConfig(const OutputsConfig &config, const QStringList &unreadableSecrets)
{
    // The function returns nothing, so the log line is the only trace of a failure reported here.
    QString error;
    if (!saveStoredOutputs(config, unreadableSecrets, &error))
        qCWarning(lcOutputDialogs, "a secret of the outputs was not stored: %s", qUtf8Printable(error));
}

void selectComboText(QComboBox *box, const QString &text)
{
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i) == text) {
            box->setCurrentIndex(i);
            return;
        }
    }
    // Reached only when no item matches. Setting the edit text does not add an item to the list.
    if (box->isEditable())
        box->setEditText(text);
}

QString formatDuration(qint64 ms)
{
    ms = std::max<qint64>(0, ms);
    const QLatin1Char zero('0');
    // Fractions of a second are cut off and hours are not wrapped at a day: 3661999 ms gives
    // 01:01:01, and 100 hours gives 100:00:00.
    return QStringLiteral("%1:%2:%3")
        .arg(ms / 3600000, 2, 10, zero)
        .arg((ms / 60000) % 60, 2, 10, zero)
        .arg((ms / 1000) % 60, 2, 10, zero);
}

// Members not named here keep the target's value, so a member added to the streaming block needs
// its own line or a dialog's edits to it are lost.
void mergeStreamingChanges(OutputsConfig::Streaming &t, const OutputsConfig::Streaming &b,
                           const OutputsConfig::Streaming &e)
{
    takeChange(t.profile, b.profile, e.profile);
    takeChange(t.application, b.application, e.application);
    takeChange(t.keyframeSec, b.keyframeSec, e.keyframeSec);
    takeChange(t.delaySec, b.delaySec, e.delaySec);
    takeChange(t.threads, b.threads, e.threads);
    takeChange(t.networkBufferSec, b.networkBufferSec, e.networkBufferSec);
    takeChange(t.strictCbr, b.strictCbr, e.strictCbr);
    takeChange(t.nalCbr, b.nalCbr, e.nalCbr);
    takeChange(t.keyframeAligned, b.keyframeAligned, e.keyframeAligned);
    // Slots are paired by index, so a slot's position is its identity in all three blocks.
    for (std::size_t i = 0; i < t.streamSlots.size(); ++i)
        mergeSlot(t.streamSlots[i], b.streamSlots[i], e.streamSlots[i]);
}

} // namespace kelm::ui
