// One field value of a title input, with its countdown and data binding.
#pragma once

#include <QColor>
#include <QString>

namespace kelm {

enum TitleFieldKind : int { TitleFieldText = 0, TitleFieldImage = 1, TitleFieldColour = 2 };

struct CountdownState
{
    bool enabled = false;
    qint64 duration = 0; // ms
    qint64 stop = 0;     // ms added to what is shown
    QString format = QStringLiteral("HH:mm:ss");
    bool reverse = false; // counts up
    bool showWhenStopped = false;
    // Run state, never stored.
    int mode = 0; // 0 stopped, 1 running, 2 paused
    bool completed = false;
    qint64 startMs = 0;   // engine clock at the last start or resume
    qint64 elapsedMs = 0; // accumulated before startMs

    friend bool operator==(const CountdownState &, const CountdownState &) = default;
};

struct TitleFieldBinding
{
    QString source;
    QString table;
    QString column = QStringLiteral("Auto");
    int row = -1; // -1: the data source's current row
    QString format = QStringLiteral("{0}");
    QString formatType; // empty stands for Auto

    friend bool operator==(const TitleFieldBinding &, const TitleFieldBinding &) = default;
};

struct TitleField
{
    QString name; // as the template gives it, e.g. "Headline.Text"
    TitleFieldKind kind = TitleFieldText;
    QString text; // an image field's source
    QColor colour; // invalid: the template's
    bool visible = true;
    QString fontFamily; // empty: the template's
    int fontSize = 0;   // 0: the template's
    int fontWeight = 0;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    double lineSpacing = 1.0;
    int tickerSpeed = 4;
    QString tickerDirection = QStringLiteral("Left");
    bool tickerType = false; // true "Add", false "Replace"
    qint64 textChangedMs = 0; // engine clock, runtime
    CountdownState countdown;
    TitleFieldBinding binding;

    friend bool operator==(const TitleField &, const TitleField &) = default;
};

} // namespace kelm
