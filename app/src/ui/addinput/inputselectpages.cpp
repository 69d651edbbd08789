// The pages the add-input dialog builds itself: the file pages of video, image and audio files,
// and the colour page (solid colour, colour bars, transparent or a generated graphic).
#include "ui/graphicpicker/graphicpicker.h"
#include "ui/addinput/inputselectdialog.h"
#include "ui/notavailable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelm::ui {
namespace {

// Draws nine 4 px squares in a 3 by 3 grid with 1 px gaps. Square 5 is in column 2, row 1, and so
// starts at x 11, y 6.
QIcon colourChoiceIcon()
{
    static const QColor colours[] = {{217, 48, 48},  {48, 160, 64}, {48, 96, 208}, {224, 176, 32}, {144, 48, 176},
                                     {32, 160, 192}, {64, 64, 64},  {224, 112, 32}, {160, 160, 160}};
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    for (int i = 0; i < 9; ++i)
        p.fillRect(1 + 5 * (i % 3), 1 + 5 * (i / 3), 4, 4, colours[i]);
    return QIcon(pixmap);
}

} // namespace

// Builds the page for one file type: a path field with a browse button above the list of recent
// files. The path field holds the page's state; browsing and the recent list just write into it,
// and its textChanged signal refreshes the OK button.
QWidget *InputSelectDialog::buildFilePage(AddInputType type)
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 10, 10);
    layout->addWidget(makeHintLabel(fileKindHint(type), page));
    layout->addSpacing(8);
    auto *row = new QHBoxLayout;
    auto *path = new QLineEdit(page);
    path->setObjectName(QStringLiteral("pathField"));
    QPushButton *browse = makeFixedButton(tr("찾아보기"), page);
    row->addWidget(path, 1);
    row->addSpacing(8);
    row->addWidget(browse);
    layout->addLayout(row);
    auto *recent = new QListWidget(page);
    recent->setObjectName(QStringLiteral("recentList"));
    recent->addItems(recentFiles(type));
    layout->addWidget(recent, 1);
    auto *bottom = new QHBoxLayout;
    if (type == 1) {
        for (const QString &text : {tr("비디오 알파 채널 포함"), tr("인터레이스 비디오")}) {
            auto *box = new QCheckBox(text, page);
            markNotAvailable(box);
            bottom->addWidget(box);
        }
    }
    bottom->addStretch(1);
    QPushButton *clear = makeFixedButton(tr("지우기"), page);
    clear->setObjectName(QStringLiteral("clearRecent"));
    clear->setToolTip(tr("선택한 항목을 목록에서 지웁니다. 선택이 없으면 목록 전체를 지웁니다."));
    bottom->addWidget(clear);
    layout->addLayout(bottom);
    // Registers the field for presetPage, inputDescription and accept, which look it up by type.
    m_pathFields[size_t(type)] = path;
    m_recentLists[size_t(type)] = recent;

    connect(browse, &QPushButton::clicked, this, [this, type, path] {
        const QStandardPaths::StandardLocation where = type == 3    ? QStandardPaths::PicturesLocation
                                                       : type == 14 ? QStandardPaths::MusicLocation
                                                                    : QStandardPaths::MoviesLocation;
        // Browsing starts in the folder of the path already entered, or in the user's standard
        // folder for this kind of file when the field is empty.
        const QString start = path->text().isEmpty() ? QStandardPaths::writableLocation(where)
                                                     : QFileInfo(path->text()).absolutePath();
        const QString file = QFileDialog::getOpenFileName(this, tr("%1 파일 열기").arg(inputTypeName(type)), start,
                                                          fileKindFilter(type));
        // A cancelled file dialog returns an empty string, which must not wipe the current path.
        if (!file.isEmpty())
            path->setText(QDir::toNativeSeparators(file));
    });
    connect(path, &QLineEdit::textChanged, this, &InputSelectDialog::updateOkButton);
    // Clearing the list makes the current text empty; the check keeps the path field as it is
    // then.
    connect(recent, &QListWidget::currentTextChanged, this, [path](const QString &text) {
        if (!text.isEmpty())
            path->setText(text);
    });
    // The first click of the double click has normally made the entry current and copied it to the
    // path field, which is what accept reads.
    connect(recent, &QListWidget::itemDoubleClicked, this, &InputSelectDialog::accept);
    connect(clear, &QPushButton::clicked, this, [type, recent] { clearRecentEntries(recent, type); });
    return page;
}

// Builds the four modes as radio buttons whose ids 0 to 3 are what inputDescription switches on,
// with the colour swatch beside mode 0 and the graphic picker below. The mode, m_colour and the
// picker's selection are kept apart, so changing the mode loses neither the colour nor the
// graphic.
QWidget *InputSelectDialog::buildColourPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(44, 20, 20, 12);
    grid->setHorizontalSpacing(30);
    grid->setVerticalSpacing(10);
    m_colourModes = new QButtonGroup(page);
    const QStringList labels{tr("단색"), tr("컬러 바"), tr("투명"), tr("그래픽")};
    // The id is also the grid row, which is why the swatch goes to row 0 and the picker to row 4.
    for (int id = 0; id < labels.size(); ++id) {
        auto *button = new QRadioButton(labels.at(id), page);
        m_colourModes->addButton(button, id);
        grid->addWidget(button, id, 0);
    }
    // Checked before idToggled is connected, because that handler uses m_picker, which does not
    // exist yet.
    m_colourModes->button(0)->setChecked(true);
    m_colourModes->button(3)->setObjectName(QStringLiteral("colourModeGraphic"));
    m_colourModes->button(3)->setToolTip(tr("VASK가 그리는 방송용 배경: 아래에서 그림과 테마 색을 고릅니다."));
    m_swatch = new QLabel(page);
    m_swatch->setObjectName(QStringLiteral("colourSwatch"));
    m_swatch->setFixedSize(32, 32);
    m_swatch->setStyleSheet(QStringLiteral("background: #000000; border: 1px solid #c3c8ce;"));
    auto *pick = new QToolButton(page);
    pick->setFixedSize(30, 30);
    pick->setToolTip(tr("색 고르기"));
    pick->setIcon(colourChoiceIcon());
    auto *swatchRow = new QHBoxLayout;
    swatchRow->addWidget(m_swatch);
    swatchRow->addSpacing(6);
    swatchRow->addWidget(pick);
    swatchRow->addStretch(1);
    grid->addLayout(swatchRow, 0, 1);
    m_picker = new GraphicPicker(page, QSize(136, 76));
    grid->addWidget(m_picker, 4, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
    // The page starts in solid colour mode, so no graphic is highlighted.
    m_picker->clearSelection();

    connect(pick, &QToolButton::clicked, this, [this] {
        const QColor colour = QColorDialog::getColor(m_colour, this, tr("색"), QColorDialog::ShowAlphaChannel);
        // A cancelled colour dialog returns an invalid colour; the previous one stays.
        if (!colour.isValid())
            return;
        m_colour = colour;
        // The swatch shows the colour without its alpha, while m_colour keeps the alpha for the
        // description.
        m_swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #c3c8ce;").arg(colour.name(QColor::HexRgb)));
        // Picking a colour implies the solid mode. If that mode is already on, nothing toggles,
        // and OK needs no refresh because this mode has a description for any colour.
        m_colourModes->button(0)->setChecked(true);
    });
    connect(m_picker, &GraphicPicker::changed, this, [this] {
        m_colourModes->button(3)->setChecked(true);
        // Needed for a change from one graphic to another: mode 3 is already checked then, so
        // idToggled does not fire.
        updateOkButton();
    });
    connect(m_picker, &GraphicPicker::activated, this, &InputSelectDialog::accept);
    // A change of mode reports both buttons, the one going off and the one going on: from graphic
    // to colour bars gives id 3 unchecked and id 1 checked.
    connect(m_colourModes, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // Leaving the graphic mode removes the highlight, so the list does not suggest a graphic
        // that is not in use. The picker still remembers the choice.
        if (id == 3 && !checked)
            m_picker->clearSelection();
        else if (id == 3 && !m_picker->hasSelection())
            m_picker->setSelection(m_picker->selection());
        updateOkButton();
    });
    return page;
}

} // namespace kelm::ui
