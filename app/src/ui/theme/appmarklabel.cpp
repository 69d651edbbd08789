/*
 * Builds a label whose rich text comes from wordmarkHtml().
 */
#include "ui/theme/appmarklabel.h"

#include "titles/appmark.h"
#include "ui/theme/fonts.h"

#include <QCoreApplication>
#include <QLabel>

namespace kelm::ui {

QLabel *wordmarkLabel(const QString &word, int pixelSize, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setText(wordmarkHtml(word, colour));
    label->setFont(uiFont(pixelSize, true));
    // The visible text is HTML, so the accessible name is composed separately from the application
    // name and word.
    label->setAccessibleName(QCoreApplication::applicationName() + QLatin1Char(' ') + word);
    return label;
}

} // namespace kelm::ui
