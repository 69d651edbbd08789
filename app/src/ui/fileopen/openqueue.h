// Collects the preset files that reach the program from the shell and the command line until
// the program can open them. GUI thread.
#pragma once

#include <QObject>
#include <QStringList>

class QCommandLineParser;

namespace kelm::ui::fileopen {

class OpenQueue : public QObject
{
    Q_OBJECT

public:
    explicit OpenQueue(QObject *parent = nullptr);

    // Installed as the application's event filter: takes file-open events of local files.
    bool eventFilter(QObject *watched, QEvent *event) override;

    void addFiles(const QStringList &files);
    QStringList pendingFiles() const { return m_files; }

private:
    QStringList m_files; // in arrival order
};

// Declares the positional argument "preset" ("[preset.vask]").
void addPresetArgument(QCommandLineParser &parser);

} // namespace kelm::ui::fileopen
