// The outside components and data sources the program uses, with versions and licences, for
// the about page; the licence texts are compiled into the resources. GUI thread.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kelm::ui {

struct OpenSourceComponent
{
    QString name;
    QString version;
    QString licence;
    QStringList licenceFiles; // resource paths, possibly none
    QString description;
};

// Built anew on every call; the NDI row comes last and only while the NDI runtime is loaded.
QList<OpenSourceComponent> openSourceComponents();

// The licence texts of a component as the page shows them: each file's text (or a line naming a
// file that is missing or empty) joined by a separator line; a sentence when it has none.
QString licenceTexts(const OpenSourceComponent &component);

} // namespace kelm::ui
