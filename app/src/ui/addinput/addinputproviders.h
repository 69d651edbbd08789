// What the add-input pages take from layers outside the user interface, each behind a function
// the program installs at start and tests replace: the capturable windows, the programs that
// play sound, the browser version text and whether presentations can be exported. Unset
// functions give empty lists and the fall-back texts. GUI thread.
#pragma once

#include <QList>
#include <QSize>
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

struct AudioInputDevice
{
    QString id;
    QString description;
    int sampleRate = 0;  // of the device's preferred format
    int channels = 0;    // of the device's preferred format
    int maxChannels = 0; // the device's own channels, 1 to 32
};

struct CameraFormat
{
    QSize size;
    double maxFrameRate = 0;
    QString pixelFormat; // as Qt names it, e.g. "Format_NV12"
};

struct CameraDevice
{
    QString id;
    QString description;
    QList<CameraFormat> formats; // in the device's own order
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
    std::function<QList<AudioInputDevice>()> audioInputs; // unset: Qt Multimedia's
    std::function<QList<CameraDevice>()> cameras;         // unset: Qt Multimedia's
    std::function<QList<CapturableWindow>()> windows;
    std::function<QList<SoundApplication>()> soundApplications;
    std::function<QString()> browserVersionText;
    std::function<bool()> presentationsAvailable;
    std::function<bool()> ndiAvailable;
};

// Replaces the whole set; returns the previous one (tests restore it).
AddInputProviders setAddInputProviders(AddInputProviders providers);
const AddInputProviders &addInputProviders();

QList<AudioInputDevice> audioInputDevices();
QList<CameraDevice> cameraDevices();
QList<CapturableWindow> capturableWindows();
QList<SoundApplication> soundApplications();
// The installed text, else "웹 엔진 없음".
QString browserVersionText();
// The installed answer, else whether "soffice" is on the search path.
bool presentationsAvailable();
// True when the NDI runtime was loaded and an NDI page can be made.
bool ndiAvailable();

} // namespace kelm::ui
