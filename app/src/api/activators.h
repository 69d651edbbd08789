// Activator states: the names hardware panels ask for, the value of each, and the change
// lines pushed to TCP subscribers. Reads the engine only; GUI thread.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

namespace kelm {

class Engine;
struct InputItem;

struct ActivatorName
{
    QString name;
    bool perInput = false; // one value per input, addressed by input number
};

// The 85 names in their fixed order; built once, read-only afterwards.
QList<ActivatorName> buildActivatorTable();
const QList<ActivatorName> &activatorTable();

struct ActivatorValue
{
    QString name;  // as the table writes it
    int input = 0; // 1-based input number; 0 for a global activator
    QString value;
};

QString oneZeroText(bool value);
// A percentage as a level 0..1 in single precision, %g with 7 digits.
QString levelText(double percent);

QString globalActivatorValue(const Engine &engine, const QString &name);
QString replayActivatorValue(const Engine &engine, const QString &name);
QString inputActivatorValue(const Engine &engine, const QString &name, const InputItem &input);
QUuid activatorRoleInput(const Engine &engine, const QString &name);
// The answer to "ACTS <text>", without line end.
QString activatorReply(const Engine &engine, const QString &text);

QList<ActivatorValue> currentActivatorValues(const Engine &engine);
QString activatorChangeLine(const ActivatorValue &value);
// Within one name the lines that switch something off come first.
QStringList activatorChangeLines(const QList<ActivatorValue> &before, const QList<ActivatorValue> &now);

struct ActivatorTracker
{
    struct Changes
    {
        QStringList lines;
        QString tallyLine;
        bool tallyChanged = false;
    };

    QList<ActivatorValue> values; // the last snapshot
    QString lastTally;
    bool forceTally = false;      // the next poll reports the tally line
    bool primed = false;

    void reset(const Engine &engine);
    Changes poll(const Engine &engine);
};

} // namespace kelm
