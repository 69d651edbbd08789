// The configuration of the running replay session in five tabs: the session form, the event
// options and list names, the background music, the tags and the view options. OK sends every
// changed setting as SetReplayProperty; the engine checks each. GUI thread.
#pragma once

#include <QDialog>
#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace kelm {
class Engine;
}

namespace kelm::replay {

class ReplaySessionForm;

class ReplayConfigureDialog : public QDialog
{
    Q_OBJECT

public:
    // replayManager: the replay manager (null without one), for the session's disk figure.
    ReplayConfigureDialog(Engine &engine, QObject *replayManager, QWidget *parent = nullptr);
    explicit ReplayConfigureDialog(Engine &engine, QWidget *parent = nullptr);
    ~ReplayConfigureDialog() override;

    // Closes only when the session form and every option were accepted by the engine.
    void accept() override;

    QStringList tabTitles() const;
    void setCurrentTab(int index);

    // What the tag buttons do once a file is chosen; a file that cannot be opened changes nothing.
    bool importTags(const QString &path);
    bool exportTags(const QString &path) const;

private:
    QWidget *buildEventsTab();
    QWidget *buildMusicTab();
    QWidget *buildTagsTab();
    QWidget *buildOptionsTab();
    QStringList changedOptionValues() const;
    void browseMusic();

    Engine &m_engine;
    QTabWidget *m_tabs = nullptr;
    ReplaySessionForm *m_session = nullptr;
    QComboBox *m_preRoll = nullptr;
    QComboBox *m_postRoll = nullptr;
    // DoubleClickPlay, AutoSort, ContinuePlayback, PlayEventsToOutput, ShowLiveSources,
    // PreviewAllAngles, AudioBelow100, OnlyVideoOnMultiView.
    std::array<QCheckBox *, 8> m_flags{};
    QComboBox *m_idDigits = nullptr;
    std::array<QLineEdit *, 20> m_listNames{};
    QLineEdit *m_music = nullptr;
    QPlainTextEdit *m_tags = nullptr;
};

} // namespace kelm::replay
