// What the add-input pages take from layers outside the user interface, each behind a function
// the program installs at start and tests replace: the capturable windows, the programs that
// play sound, the browser version text and whether presentations can be exported. Unset
// functions give empty lists and the fall-back texts. GUI thread.
#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace kelm::ui {

struct CapturableWindow
{
    QString description; // the window's title as the capture layer names it
};

struct SoundApplication
{
    quint32 processId = 0;
    QString executable; // file name, e.g. "player.exe"
    QString title;      // the window or stream title; may be empty
    QString displayName;
};

// A source page of the network form (NDI or OMT): its widget, which has the signals changed()
// and activated(), its description ("NDI|..." / "OMT|...", empty while nothing usable is chosen),
// why that is empty, and its selection by a stored value without the type prefix.
struct NetworkSourcePage
{
    QWidget *widget = nullptr;
    std::function<QString()> description;
    std::function<QString()> refusalText;
    std::function<void(const QString &)> selectSource;
};
using NetworkPageMaker = std::function<NetworkSourcePage(QWidget *parent)>;

struct AddInputProviders
{
    NetworkPageMaker ndiPage;
    NetworkPageMaker omtPage;
    std::function<QList<CapturableWindow>()> windows;
    std::function<QList<SoundApplication>()> soundApplications;
    std::function<QString()> browserVersionText;
    std::function<bool()> presentationsAvailable;
    std::function<bool()> ndiAvailable;
};

// Replaces the whole set; returns the previous one (tests restore it).
AddInputProviders setAddInputProviders(AddInputProviders providers);
const AddInputProviders &addInputProviders();

QList<CapturableWindow> capturableWindows();
QList<SoundApplication> soundApplications();
// The installed text, else "웹 엔진 없음".
QString browserVersionText();
// The installed answer, else whether "soffice" is on the search path.
bool presentationsAvailable();
// True when the NDI runtime was loaded and an NDI page can be made.
bool ndiAvailable();

} // namespace kelm::ui
