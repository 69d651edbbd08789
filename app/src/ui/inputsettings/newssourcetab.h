// The input settings page of an input's source credit (kind, provider, date, author) with its
// on-air preview and warnings, and the masks panel that edits the picture masks together with
// the mask designer on the window's live preview. Every edit runs the engine function
// "SourceSet"; the page reloads from the engine's record. GUI thread.
#pragma once

#include "core/inputnewsgraphics.h"

#include <QJsonArray>
#include <QPointer>
#include <QUuid>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace kelm {
class Engine;
struct InputItem;
}

namespace kelm::ui {

class MaskDesigner;

// The "masks" value of "SourceSet" for a list: what the source-credit writer makes of it.
QJsonArray masksToJson(const QList<news::SourceMask> &masks);

class NewsSourceTab : public QWidget
{
    Q_OBJECT

public:
    // preview may be null: then there is no mask designer.
    NewsSourceTab(Engine &engine, const QUuid &inputKey, QWidget *preview, QWidget *parent = nullptr);
    ~NewsSourceTab() override;

    void refresh();
    // Runs "SourceSet" with json; a refusal shows in the warning label.
    void sendSource(const QString &json);

    // Mask operations; each stores the input's whole mask list.
    void addMask(int shape, const QRectF &rect = QRectF());
    void removeSelectedMask();
    void editSelectedMask(const std::function<void(news::SourceMask &)> &change);
    // A rectangle per stored mask, in order; any other count does nothing.
    void setMaskRects(const QList<QRectF> &rects);
    // The input's stored masks; empty when the input is gone.
    QList<news::SourceMask> storedMasks() const;

    int selectedMask() const { return m_selectedMask; }
    void setSelectedMask(int index) { m_selectedMask = index; }
    MaskDesigner *designer() const;
    Engine &engine() const { return m_engine; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildCreditForm();
    QWidget *buildMaskPanel();
    void connectCreditForm();
    void connectMaskPanel();
    void sendObject(const QJsonObject &object);
    void dateEdited();
    void labelModeChosen();
    void reloadCreditPreview();
    void reloadWarnings(const InputItem &input);
    void reloadMaskPanel(const news::SourceInfo &info);
    void storeMasks(const QList<news::SourceMask> &masks);

    Engine &m_engine;
    const QUuid m_inputKey;
    bool m_loading = false;
    int m_selectedMask = -1;

    QComboBox *m_kind = nullptr;
    QComboBox *m_dateStyle = nullptr;
    QComboBox *m_labelMode = nullptr;
    QLineEdit *m_provider = nullptr;
    QLineEdit *m_date = nullptr;
    QLineEdit *m_dateText = nullptr;
    QLineEdit *m_author = nullptr;
    QLineEdit *m_url = nullptr;
    QLabel *m_preview = nullptr;
    QLabel *m_previewText = nullptr;
    QLabel *m_warning = nullptr;

    QListWidget *m_maskList = nullptr;
    QPushButton *m_addRect = nullptr;
    QPushButton *m_addEllipse = nullptr;
    QPushButton *m_remove = nullptr;
    QComboBox *m_maskStyle = nullptr;
    QComboBox *m_maskShape = nullptr;
    QSpinBox *m_strength = nullptr;
    QCheckBox *m_maskEnabled = nullptr;
    QDoubleSpinBox *m_maskX = nullptr;
    QDoubleSpinBox *m_maskY = nullptr;
    QDoubleSpinBox *m_maskW = nullptr;
    QDoubleSpinBox *m_maskH = nullptr;
    QLineEdit *m_maskName = nullptr;

    // What the credit preview was drawn from: the page reloads on every engine change.
    QString m_creditShown;
    bool m_creditDrawn = false;

    QPointer<MaskDesigner> m_designer;
};

} // namespace kelm::ui
