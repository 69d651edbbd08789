/*
 * Keeps the theme name in a process-wide static and gives the application its widget style, font
 * and style sheet.
 */
#include "ui/appstyle.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>

namespace kelm::ui {
namespace {

QString &currentThemeSlot()
{
    static QString theme = QStringLiteral("graphite");
    return theme;
}

bool applicationStyleInstalled = false;

} // namespace

void setTheme(const QString &name)
{
    // Case and outer blanks do not count: " Dark " is stored as "dark", and a name of blanks alone
    // gives "graphite".
    const QString trimmed = name.trimmed().toLower();
    currentThemeSlot() = trimmed.isEmpty() ? QStringLiteral("graphite") : trimmed;
}

QString currentThemeName()
{
    return currentThemeSlot();
}

void applyApplicationStyle(QApplication &app)
{
    if (!applicationStyleInstalled) {
        // The application takes ownership of the style.
        if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
            app.setStyle(style);
        applicationStyleInstalled = true;
    }
    // Starts from the present application font, so its family stays and just the size and the
    // style hint change.
    QFont font = QApplication::font();
    font.setPixelSize(12);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
    app.setStyleSheet(QStringLiteral("QAbstractItemView { outline: 0; }"));
}

} // namespace kelm::ui
