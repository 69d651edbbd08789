// Live pen settings of an input (used by kind 23).
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QUuid>

namespace kelm::livepen {

struct Settings
{
    int tool = 0;     // see toolName()
    int lastTool = 0;
    QColor colour = QColor(255, 59, 71);
    double width = 6.0;
    int fade = 0; // stroke fade time, 0 none
    bool pressure = true;
    bool smoothing = true;
    QUuid background;  // input drawn on
    int frozen = 0;    // runtime: non-zero while the background is frozen
    QUuid freezeSource;
    bool saveDrawing = false;
    QString drawing;   // the drawing in the live pen text form

    friend bool operator==(const Settings &, const Settings &) = default;
};

// "Pen", "Highlighter", "Arrow", "Line", "Ellipse", "Rectangle", "Eraser", "Laser".
inline const QStringList &toolNames()
{
    static const QStringList names = {
        QStringLiteral("Pen"),     QStringLiteral("Highlighter"), QStringLiteral("Arrow"),
        QStringLiteral("Line"),    QStringLiteral("Ellipse"),     QStringLiteral("Rectangle"),
        QStringLiteral("Eraser"),  QStringLiteral("Laser"),
    };
    return names;
}

// Numbers outside the list read as "Pen".
inline QString toolName(int tool)
{
    const QStringList &names = toolNames();
    return tool >= 0 && tool < names.size() ? names.at(tool) : names.first();
}

} // namespace kelm::livepen
