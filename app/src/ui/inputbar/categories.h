// The input category vocabulary: numbers 0 (every input) to 7 (inputs made by the AI features),
// their default names, the operator's names of the renamable 1 to 6, and the chip order.
// Process-wide; GUI thread (the list of names has no lock).
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace kelm::ui {

class Categories
{
public:
    static constexpr int count = 6;  // renamable categories 1 to 6
    static constexpr int widthLimit = 8; // display width units of a name: 8 Latin letters, 4 Hangul

    static QString defaultName(int n);
    // The operator's name of 1-6 when set, else the default; empty outside 0 to 7.
    static QString name(int n);
    static bool isRenamable(int n);
    static bool hasUserName(int n);
    static bool anyUserName();
    static QList<int> displayOrder();
    static QColor colour(int n);
    // Always six entries; empty where the default name shows.
    static QStringList userNames();
    // userNames() with entry n-1 replaced by the cleaned text; the process-wide list is untouched.
    static QStringList withUserName(int n, const QString &text);
    // Six cleaned entries; missing ones empty, extra ones ignored.
    static void setUserNames(const QStringList &names);
    // White space simplified, controls and format characters dropped, cut at 8 width units; empty
    // when the result is category n's default name.
    static QString cleanName(int n, const QString &text);
    // East Asian wide characters count 2, low surrogates 0, everything else 1.
    static int displayWidth(const QString &text);
};

// White on fill when white contrasts with it at least as well as near-black 11,13,15 does, else
// that near-black (WCAG ratios).
QColor textColourOn(const QColor &fill);

} // namespace kelm::ui
