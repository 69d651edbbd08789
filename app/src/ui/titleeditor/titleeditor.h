// The title editor: the operator's window for one Title input. It keeps no copy of any value:
// every change is a title function run on the input for the selected field, and each page is
// read back from the engine afterwards. While "live" is off the title's picture stays frozen
// (PauseRender) and turning it on releases it. At most one editor exists. GUI thread.
#pragma once

#include "titles/titletemplate.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace kelm {
class Engine;
struct FunctionResult;
struct InputItem;
struct TitleField;
} // namespace kelm

namespace kelm::ui {

class TitleEditor : public QDialog
{
    Q_OBJECT

public:
    TitleEditor(Engine &engine, const QUuid &key, QWidget *parent = nullptr);
    ~TitleEditor() override;

    const QUuid &inputKey() const { return m_key; }
    const QString &selectedField() const { return m_selectedField; }
    bool isLive() const { return m_live; }

    // The function for the input and the selected field, origin user interface; nothing without
    // a selected field. The result is not looked at: the next loadField shows what was stored.
    void runFieldFunction(const QString &function, const QString &value);
    // Refills the page of the selected field from the engine.
    void loadField();

public Q_SLOTS:
    void fillFieldList();
    void setLive(bool on);
    void pickColour();
    void chooseImage();
    void clearImage();
    void openFontDialog();
    void stepFontSize(int delta);
    void openCountdownDialog();
    void openTickerDialog();
    void refreshPresets();
    void clearPresets();
    void importPresets();
    void exportPresets();
    void refreshGuests();
    void followGuest();
    void addGuestFromTitle();

private:
    QWidget *buildToolRow();
    QWidget *buildTextPage();
    QWidget *buildImagePage();
    QWidget *buildColourPage();
    QWidget *buildPresetRow();
    QWidget *buildGuestRow();
    QMenu *buildClockMenu(QWidget *parent);

    const InputItem *input() const;
    // The selected field of the input, or null.
    const TitleField *field() const;
    // The last element of the input's template bound to the field; none without a template.
    std::optional<TitleElement> templateElement(const QString &fieldName) const;
    // Shows the picture of an image field's source, read off the GUI thread.
    void showPicture(const QString &source);
    void runInputFunction(const QString &function, const QString &value = QString());
    void runGuestFunction(const QString &function, const QString &value);
    void showGuestResult(const FunctionResult &result);

    Engine &m_engine;
    QUuid m_key;
    bool m_live = true;
    bool m_loading = false;
    bool m_engineAlive = true;
    quint64 m_imageLoads = 0; // the picture read last is shown only when no later read began
    QString m_selectedField;
    QTabBar *m_tabs = nullptr;
    QListWidget *m_fieldList = nullptr;
    QStackedWidget *m_pages = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QPushButton *m_textColour = nullptr;
    QToolButton *m_clock = nullptr;
    QLabel *m_imagePreview = nullptr;
    QLabel *m_imagePath = nullptr;
    QPushButton *m_swatch = nullptr;
    QLabel *m_colourValue = nullptr;
    QListWidget *m_presets = nullptr;
    QPushButton *m_presetClear = nullptr;
    QPushButton *m_presetExport = nullptr;
    QPushButton *m_liveButton = nullptr;
    QWidget *m_guestRow = nullptr;
    QComboBox *m_guests = nullptr;
    QList<QWidget *> m_guestNavigation;
    QLabel *m_note = nullptr;
};

// Shows the one editor of a Title input: the same input's editor is raised, another input's
// is closed first. Null, showing nothing, when the key names no title.
TitleEditor *openTitleEditor(Engine &engine, const QUuid &key, QWidget *parent);

// One preset row as a CSV line without its line end.
QString csvLine(const QStringList &cells);
// Milliseconds as "HH:mm:ss".
QString durationText(qint64 ms);

// Lets the tile menus open the editor.
void installTitleEditor();

} // namespace kelm::ui
