/*
 * Gives the screens operator-facing numbers and translates between number, label and QScreen. The
 * lookups go through listDisplays(), which asks Qt for the screens on each call, so numbers follow
 * the current screen list and nothing is cached.
 */
#include "ui/output/displays.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

namespace kelm::ui {

QList<int> displayNumbersForNames(const QStringList &names)
{
    static const QRegularExpression named(QStringLiteral("DISPLAY(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    QList<int> numbers;
    // One name that does not match ends the loop and leaves numbers shorter than names, which
    // selects the fallback. "DISPLAY2", "DISPLAY1" gives 2, 1; "DISPLAY3", "HDMI-1" stops with one
    // number for two names and gives 1, 2.
    for (const QString &name : names) {
        const QRegularExpressionMatch match = named.match(name);
        if (!match.hasMatch())
            break;
        numbers << match.captured(1).toInt();
    }
    if (numbers.size() == names.size())
        return numbers;
    numbers.clear();
    for (qsizetype i = 0; i < names.size(); ++i)
        numbers << int(i) + 1;
    return numbers;
}

QList<DisplayEntry> listDisplays()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QStringList names;
    for (const QScreen *screen : screens)
        names << screen->name();
    const QList<int> numbers = displayNumbersForNames(names);
    QList<DisplayEntry> entries;
    for (qsizetype i = 0; i < screens.size(); ++i)
        entries.append({numbers.at(i), screens.at(i)});
    // Stable, so screens that share a number stay in Qt's order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DisplayEntry &a, const DisplayEntry &b) { return a.number < b.number; });
    return entries;
}

QString displayLabel(const DisplayEntry &entry)
{
    const QSize size = entry.screen ? entry.screen->size() : QSize();
    QString label = QStringLiteral("%1 — %2x%3").arg(entry.number).arg(size.width()).arg(size.height());
    if (entry.screen && entry.screen == QGuiApplication::primaryScreen())
        label += QCoreApplication::translate("kelm::ui::FullscreenOutput", " (주 모니터)");
    return label;
}

QScreen *screenForDisplay(int number)
{
    const QList<DisplayEntry> entries = listDisplays();
    // Zero and negative numbers skip the lookup and go straight to the fallback, as does a number
    // that no screen has.
    if (number > 0) {
        for (const DisplayEntry &entry : entries) {
            if (entry.number == number)
                return entry.screen;
        }
    }
    QScreen *primary = QGuiApplication::primaryScreen();
    for (const DisplayEntry &entry : entries) {
        // Entries are sorted, so this picks the lowest-numbered screen beside the primary one.
        if (entry.screen != primary)
            return entry.screen;
    }
    return primary;
}

int displayNumberOf(const QScreen *screen)
{
    if (!screen)
        return 0;
    for (const DisplayEntry &entry : listDisplays()) {
        if (entry.screen == screen)
            return entry.number;
    }
    return 0;
}

} // namespace kelm::ui
