/*
 * Builds the colour key page of an input's settings and turns its edits into engine calls. An edit
 * does not change the input directly: it is sent as a SetColourKey function with a
 * "Property,Value" string, and refresh() copies the engine's state back into the widgets. The key
 * colour can come from the colour dialog or from PickDialog, and both paths end in sendColour().
 * Since refresh() changes the same widgets the user does, the combo box handlers test the loading
 * flag, and a slider in use is left alone.
 */
#include "ui/inputsettings/colourkeytab.h"

#include "core/engine.h"
#include "render/mediacache.h"
#include "ui/inputsettings/colouradjusttab.h"
#include "ui/theme/theme.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>

namespace kelm::ui {

// The eye dropper: the input's picture stretched over 800 x 450 with a hint strip below. It
// follows the input's live picture, and a press takes the pixel from the picture last painted,
// so the colour picked is the one under the pointer on screen.
class PickDialog : public QDialog
{
    Q_OBJECT

public:
    using PictureSource = std::function<QImage(quint64 *serial)>;

    // The source is called from here and again on each timer tick, so whatever it captures must
    // stay valid as long as the dialog does.
    PickDialog(PictureSource source, QWidget *parent) : QDialog(parent), m_source(std::move(source))
    {
        setWindowTitle(tr("색 고르기"));
        setFixedSize(800, 480);
        setCursor(Qt::CrossCursor);
        setAttribute(Qt::WA_MouseTracking);
        // The first picture goes straight into image instead of waiting in m_next for a paint, so
        // colourAt() can answer before the first paintEvent(). If the source gave nothing, image
        // stays null until a later tick brings a picture.
        fetch();
        image = m_next;
        m_next = QImage();
        // As often as the settings window's own preview repaints.
        m_timer.setInterval(200);
        // update() only schedules a paint. Until that paint runs, image is still the picture on
        // screen and the newer one waits in m_next.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (fetch())
                update();
        });
        m_timer.start();
    }

    // Turns a dialog position into a picture pixel by undoing the 800 x 450 stretch on each axis.
    // In a 1920 x 1080 picture the point (400, 225) gives 1920 * 400 / 800 = 960 and 1080 * 225 /
    // 450 = 540. The hint strip and a null picture give an invalid QColor, which callers must test
    // for.
    QColor colourAt(QPoint p) const
    {
        if (image.isNull() || p.y() >= 450)
            return QColor();
        // While a button is held, Qt also reports moves outside the window, so x can be negative
        // or above 799 and y negative. The clamp turns these into the nearest edge pixel instead
        // of an index outside the picture.
        const int px = std::clamp(image.width() * p.x() / 800, 0, image.width() - 1);
        const int py = std::clamp(image.height() * p.y() / 450, 0, image.height() - 1);
        QColor colour = image.pixelColor(px, py);
        // Keeps the hover swatch a solid colour over a transparent pixel, where fillRect() would
        // otherwise blend it with the strip.
        colour.setAlpha(255);
        return colour;
    }

    QImage image;
    QColor picked;
    QColor hover = Qt::black;

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        const QColor colour = colourAt(event->position().toPoint());
        // Over the hint strip the colour is invalid, so the swatch keeps showing the last pixel
        // the pointer passed.
        if (colour.isValid()) {
            hover = colour;
            update();
        }
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        picked = colourAt(event->position().toPoint());
        // A press on the hint strip picks nothing and leaves the dialog open.
        if (picked.isValid())
            accept();
    }
    void paintEvent(QPaintEvent *) override
    {
        // The swap belongs here and not in fetch(): image then changes in the same step that draws
        // it. If it changed on fetching, a press before the repaint would take a colour from a
        // picture not yet on screen. Clearing m_next lets later paints, such as those for the
        // hover swatch, reuse image.
        if (!m_next.isNull()) {
            image = m_next;
            m_next = QImage();
        }
        QPainter p(this);
        p.fillRect(rect(), QColor(0x13, 0x16, 0x19));
        // The picture fills this rectangle whatever its own aspect ratio. The 800 and 450 must
        // match the divisors in colourAt(), or the picked pixel drifts away from the pointer.
        p.drawImage(QRect(0, 0, 800, 450), image);
        p.fillRect(QRect(8, 456, 18, 18), hover);
        p.setPen(themeColours()[theme::Text]);
        p.drawText(QRect(34, 450, 760, 30), Qt::AlignLeft | Qt::AlignVCenter,
                   tr("키로 뺄 색을 누르세요 (Esc = 취소)"));
    }

private:
    // Takes a newer picture into m_next; true when there was one.
    bool fetch()
    {
        quint64 serial = 0;
        const QImage picture = m_source(&serial);
        // An unchanged serial is skipped only when a picture is already held. m_serial starts at
        // 0, so without the second test a first picture whose serial is also 0 would never be
        // taken.
        if (picture.isNull() || (serial == m_serial && (!image.isNull() || !m_next.isNull())))
            return false;
        m_serial = serial;
        m_next = picture.convertToFormat(QImage::Format_ARGB32);
        return true;
    }

    PictureSource m_source;
    QImage m_next; // fetched, shown from the next paint on
    quint64 m_serial = 0;
    QTimer m_timer;
};

namespace {

QPixmap dropperIcon()
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2a, 0x6d, 0xc0), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    p.drawLine(QPointF(4, 16), QPointF(13, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1d, 0x21, 0x26));
    p.drawEllipse(QPointF(14.5, 5.5), 3.5, 3.5);
    return pixmap;
}

QPixmap paletteIcon()
{
    static const char *const colours[] = {"#d93b3b", "#e8a32c", "#3bb04f", "#2a6dc0", "#8e4bc4", "#2ab3c2"};
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Two rows of three squares, 5 pixels apart: i = 4 is column 1, row 1, so its corner lies at
    // (3 + 5, 5 + 5) = (8, 10).
    for (int i = 0; i < 6; ++i)
        p.fillRect(QRect(3 + 5 * (i % 3), 5 + 5 * (i / 3), 4, 4), QColor(QLatin1String(colours[i])));
    return pixmap;
}

QToolButton *iconButton(const QPixmap &icon, const QString &tip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setFixedSize(30, 30);
    button->setIcon(QIcon(icon));
    button->setToolTip(tip);
    return button;
}

// The style rule selects by object name, so the border is drawn around the group only and is not
// inherited by the labels and sliders placed inside it.
QWidget *framedGroup(const char *name, QWidget *parent)
{
    auto *group = new QWidget(parent);
    group->setObjectName(QLatin1String(name));
    group->setStyleSheet(QStringLiteral("QWidget#%1 { border: 1px solid #c3c8ce; }").arg(QLatin1String(name)));
    // A plain QWidget needs this attribute to paint the border from its style sheet.
    group->setAttribute(Qt::WA_StyledBackground);
    return group;
}

QLabel *rightLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

// The two build functions create the widgets that refresh() fills in, so they have to run before
// the first refresh().
ColourKeyTab::ColourKeyTab(Engine *engine, MediaCache *mediaCache, const QUuid &inputKey, QWidget *parent)
    : VideoTab(engine, inputKey, parent), mediaCache(mediaCache)
{
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(16, 14, 16, 12);
    page->setSpacing(8);

    auto *top = new QHBoxLayout;
    m_keyEnabled = new QCheckBox(tr("컬러 키"), this);
    m_swatch = new QPushButton(this);
    m_swatch->setFixedSize(32, 32);
    m_swatch->setToolTip(tr("투명하게 만들 색"));
    // In a dialog, Enter presses an auto-default button. With this off, Enter typed in another
    // field does not open the colour dialog.
    m_swatch->setAutoDefault(false);
    QToolButton *dropper = iconButton(dropperIcon(), tr("자동 컬러 키: 그림에서 색 고르기"), this);
    dropper->setObjectName(QStringLiteral("eyeDropper"));
    QToolButton *palette = iconButton(paletteIcon(), tr("색 직접 고르기"), this);
    top->addWidget(m_keyEnabled);
    top->addSpacing(40);
    top->addWidget(m_swatch);
    top->addSpacing(12);
    top->addWidget(dropper);
    top->addWidget(palette);
    top->addStretch(1);
    page->addLayout(top);
    page->addWidget(buildKeyGroup());
    page->addWidget(buildLumaGroup());
    page->addStretch(1);

    connectSwitch(m_keyEnabled, QStringLiteral("SetColourKey"), QStringLiteral("Enabled"));
    connect(m_swatch, &QPushButton::clicked, this, &ColourKeyTab::chooseKeyColour);
    connect(palette, &QToolButton::clicked, this, &ColourKeyTab::chooseKeyColour);
    connect(dropper, &QToolButton::clicked, this, &ColourKeyTab::pickKeyColour);
}

// The child widgets still exist at this point. They are deleted later, in QWidget's destructor,
// when the ColourKeyTab part of the object is already gone.
ColourKeyTab::~ColourKeyTab()
{
    silenceEditBoxes();
}

// The property name is both the object name and the first half of the value sent, so it must be
// spelled as SetColourKey expects. Moving the ToleranceR slider to 40 sends "ToleranceR,40";
// fractions are rounded to the nearest whole number.
ValueSlider *ColourKeyTab::keySlider(int maximum, const QString &property, QWidget *parent)
{
    auto *slider = new ValueSlider(0, maximum, 0, parent, false);
    slider->setObjectName(property);
    connect(slider, &ValueSlider::valueEdited, this, [this, property](double v) {
        runFunction(QStringLiteral("SetColourKey"), QStringLiteral("%1,%2").arg(property).arg(std::lround(v)));
    });
    return slider;
}

// One grid holds two halves: the chroma controls in columns 0 and 1, the red, green and blue
// tolerances in columns 3 and 4, with column 2 left empty as a gap. The group is kept in
// m_keyGroup because refresh() disables it as a whole while the key is off.
QWidget *ColourKeyTab::buildKeyGroup()
{
    m_keyGroup = framedGroup("keyGroup", this);
    auto *grid = new QGridLayout(m_keyGroup);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->setVerticalSpacing(6);
    m_chroma = keySlider(100, QStringLiteral("Chroma"), m_keyGroup);
    m_chromaFilterAmount = keySlider(100, QStringLiteral("ChromaFilterAmount"), m_keyGroup);
    m_toleranceR = keySlider(255, QStringLiteral("ToleranceR"), m_keyGroup);
    m_toleranceG = keySlider(255, QStringLiteral("ToleranceG"), m_keyGroup);
    m_toleranceB = keySlider(255, QStringLiteral("ToleranceB"), m_keyGroup);
    m_chromaFilter = new QCheckBox(tr("크로마 키 필터"), m_keyGroup);
    m_chromaFilter->setToolTip(tr("초록·파랑 번짐을 지우고, 슬라이더를 올리면 그 색 부분이 더 투명해집니다"));
    grid->addWidget(rightLabel(tr("크로마 키"), m_keyGroup), 0, 0);
    grid->addWidget(m_chroma, 0, 1);
    grid->addWidget(m_chromaFilter, 1, 0, Qt::AlignRight);
    grid->addWidget(m_chromaFilterAmount, 1, 1);
    const QColor labelColour(0x1d, 0x21, 0x26);
    const std::array<std::pair<QString, ValueSlider *>, 3> tolerances{
        {{tr("빨강"), m_toleranceR}, {tr("초록"), m_toleranceG}, {tr("파랑"), m_toleranceB}}};
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(colouredLabel(tolerances[size_t(row)].first, labelColour, m_keyGroup), row, 3);
        tolerances[size_t(row)].second->setToolTip(tr("허용 범위: 맨 왼쪽 = 정확히 같은 색만"));
        grid->addWidget(tolerances[size_t(row)].second, row, 4);
    }

    auto *aaRow = new QHBoxLayout;
    m_antiAliasing = new QCheckBox(tr("앤티 앨리어싱"), m_keyGroup);
    m_antiAliasingLevel = new QComboBox(m_keyGroup);
    m_antiAliasingLevel->setMinimumWidth(116);
    // The item order is tied to refresh(), which uses the engine's level 0 to 2 as the index. The
    // engine receives the item data, so the visible texts can be translated freely.
    m_antiAliasingLevel->addItem(tr("낮음"), QStringLiteral("Low"));
    m_antiAliasingLevel->addItem(tr("중간"), QStringLiteral("Medium"));
    m_antiAliasingLevel->addItem(tr("높음"), QStringLiteral("High"));
    aaRow->addStretch(1);
    aaRow->addWidget(m_antiAliasing);
    aaRow->addWidget(m_antiAliasingLevel);
    aaRow->addStretch(2);
    grid->addLayout(aaRow, 2, 0, 1, 2);

    auto *presetRow = new QHBoxLayout;
    presetRow->addWidget(new QLabel(tr("자동 크로마 키 프리셋"), m_keyGroup));
    for (int n = 1; n <= 3; ++n) {
        auto *preset = new QPushButton(QString::number(n), m_keyGroup);
        preset->setFixedWidth(34);
        preset->setAutoDefault(false);
        preset->setToolTip(tr("그림 가장자리의 배경색으로 크로마 키를 맞춥니다 (프리셋 %1)").arg(n));
        // n is captured by value because the loop variable is gone by the time the button is
        // clicked.
        connect(preset, &QPushButton::clicked, this,
                [this, n] { runFunction(QStringLiteral("ColourKeyAutoChroma"), QString::number(n)); });
        presetRow->addWidget(preset);
    }
    presetRow->addSpacing(40);
    auto *reset = new QPushButton(tr("재설정"), m_keyGroup);
    reset->setMinimumWidth(84);
    reset->setAutoDefault(false);
    connect(reset, &QPushButton::clicked, this, [this] { runFunction(QStringLiteral("ColourKeyReset"), QString()); });
    presetRow->addWidget(reset);
    presetRow->addStretch(1);
    grid->addLayout(presetRow, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    grid->setColumnMinimumWidth(2, 50);

    connectSwitch(m_chromaFilter, QStringLiteral("SetColourKey"), QStringLiteral("ChromaFilter"));
    connectSwitch(m_antiAliasing, QStringLiteral("SetColourKey"), QStringLiteral("AntiAliasing"));
    // setCurrentIndex() in refresh() raises this signal too. Without the loading test, a refresh
    // would send the value it had just read back to the engine as an edit. The index is -1 when no
    // item is current.
    connect(m_antiAliasingLevel, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!loading && i >= 0)
            runFunction(QStringLiteral("SetColourKey"),
                        QStringLiteral("AntiAliasingLevel,%1").arg(m_antiAliasingLevel->itemData(i).toString()));
    });
    return m_keyGroup;
}

// These controls sit outside m_keyGroup, so the luma key and the key/fill input stay usable while
// the colour key is switched off.
QWidget *ColourKeyTab::buildLumaGroup()
{
    QWidget *group = framedGroup("lumaGroup", this);
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(12, 8, 12, 8);
    m_lumaKey = keySlider(255, QStringLiteral("LumaKey"), group);
    m_lumaKey->setToolTip(tr("밝기로 배경을 뺍니다 (예: 검은 바탕의 흰 글자)"));
    // The list stays empty here; refresh() fills it with inputs.
    m_keyFillInput = new QComboBox(group);
    m_keyFillInput->setMinimumWidth(270);
    m_keyFillInput->setToolTip(tr("이 입력의 투명도로 쓸 흑백 키 입력 (검정 = 투명, 흰색 = 불투명)"));
    grid->addWidget(rightLabel(tr("루마 키"), group), 0, 0);
    grid->addWidget(m_lumaKey, 0, 1);
    grid->addWidget(rightLabel(tr("키/필 입력"), group), 1, 0);
    grid->addWidget(m_keyFillInput, 1, 1, Qt::AlignLeft);
    grid->setColumnMinimumWidth(1, 270);
    grid->setColumnStretch(2, 1);
    connect(m_keyFillInput, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (loading || i < 0)
            return;
        // An item with an empty key is sent as the word None, so that the value never ends in a
        // bare comma.
        const QString key = m_keyFillInput->itemData(i).toString();
        runFunction(QStringLiteral("SetColourKey"),
                    QStringLiteral("KeyFillInput,%1").arg(key.isEmpty() ? QStringLiteral("None") : key));
    });
    return group;
}

// Choosing a colour also switches the key on, in a call of its own before the colour. With the key
// left off, refresh() would go on showing a white swatch and the choice would seem lost. Pure
// green is sent as "Colour,#00ff00"; name() leaves out alpha.
void ColourKeyTab::sendColour(const QColor &colour)
{
    const InputItem *input = engine->findInput(inputKey);
    if (input && !input->video.key.enabled)
        runFunction(QStringLiteral("SetColourKey"), QStringLiteral("Enabled,True"));
    runFunction(QStringLiteral("SetColourKey"), QStringLiteral("Colour,%1").arg(colour.name()));
}

// The dialog runs its own event loop, during which the engine's inputs can change. The input
// pointer is therefore used only to give the starting colour, and sendColour() looks the input up
// again. Cancelling returns an invalid colour and sends nothing.
void ColourKeyTab::chooseKeyColour()
{
    const InputItem *input = engine->findInput(inputKey);
    if (!input)
        return;
    const QColor colour = QColorDialog::getColor(input->video.key.colour, this, tr("키 색"));
    if (colour.isValid())
        sendColour(colour);
}

// Without a cache or a picture for this input there is nothing to pick from, so the dialog does
// not open.
void ColourKeyTab::pickKeyColour()
{
    if (!mediaCache || mediaCache->image(inputKey).isNull())
        return;
    // The cache may go before a dialog that outlives this page's window; the page owns the dialog.
    MediaCache *cache = mediaCache;
    const QUuid key = inputKey;
    // The serial is read before the picture. If a new picture came between the two reads, it would
    // be stored under the old serial and simply fetched again on the next tick; in the reverse
    // order, an old picture could be held under the new serial.
    PickDialog dialog([cache, key](quint64 *serial) {
        *serial = cache->serial(key);
        return QImage(cache->image(key));
    }, this);
    if (dialog.exec() == QDialog::Accepted && dialog.picked.isValid())
        sendColour(dialog.picked);
}

// The input must still exist in the engine when this is called, as the lookup result is used
// directly.
void ColourKeyTab::refresh()
{
    const ColourKey &key = engine->findInput(inputKey)->video.key;
    m_keyEnabled->setChecked(key.enabled);
    // White stands for "key off". The stored colour is not lost: chooseKeyColour() still opens
    // with it.
    const QColor swatch = key.enabled ? key.colour : QColor(Qt::white);
    m_swatch->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: 1px solid #6b737c; }").arg(swatch.name()));
    m_keyGroup->setEnabled(key.enabled);
    const std::array<std::pair<ValueSlider *, int>, 6> sliders{{{m_chroma, key.chroma},
                                                                {m_chromaFilterAmount, key.chromaFilterAmount},
                                                                {m_toleranceR, key.toleranceR},
                                                                {m_toleranceG, key.toleranceG},
                                                                {m_toleranceB, key.toleranceB},
                                                                {m_lumaKey, key.lumaKey}}};
    // A slider the user is holding keeps its position; writing the engine's value into it would
    // pull it back in the middle of the drag.
    for (const auto &[slider, value] : sliders) {
        if (!slider->isInteracting())
            slider->setValue(value);
    }
    m_chromaFilter->setChecked(key.chromaFilter);
    m_chromaFilterAmount->setEnabled(key.chromaFilter);
    m_antiAliasing->setChecked(key.antiAliasing);
    // A level outside the list still selects an item: 5 shows as the last one and -1 as the first.
    m_antiAliasingLevel->setCurrentIndex(std::clamp(key.antiAliasingLevel, 0, 2));
    m_antiAliasingLevel->setEnabled(key.antiAliasing);
    // An open list is the operator's choice in progress: refilling would close it.
    if (!m_keyFillInput->view()->isVisible())
        fillInputCombo(m_keyFillInput, key.keyFillInput, false);
}

} // namespace kelm::ui

#include "colourkeytab.moc"
