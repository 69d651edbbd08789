/*
 * Shows the web tally address and edits the tally settings on a copy: loadFrom fills the page,
 * storeInto writes it back, and nothing in between touches the settings. m_pins holds the pins
 * being edited and the table only mirrors it. The buttons and loadFrom replace the list through
 * setPins, a cell edit goes through takeEditedPin, and both then redraw with refreshTallyPins. The
 * redraw blocks the table's signals, so it is not taken for another edit.
 */
#include "ui/settings/tallylightspage.h"

#include "core/settings.h"
#include "ui/inputsettings/tallytab.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkInterface>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

namespace kelm::ui {
namespace {

// The table has this many rows whatever the length of the pin list.
constexpr int kPinRows = 16;
// Highest pin an edit may enter; the range is 0 to 69 inclusive.
constexpr int kMaxPin = 69;

// The texts of the external-control settings pages share one translation context.
QString pageText(const char *text)
{
    // The literals are marked with QT_TRANSLATE_NOOP where they are used, because the extraction
    // tool cannot see through this function. The context in those macros must equal the one here,
    // or the lookup finds nothing and returns the source text.
    return QCoreApplication::translate("kelm::ui::ControlSettingsPages", text);
}

QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The first usable IPv4 address in the list wins, so the result depends on the order the system
// reports. From a loopback, a link-local and a private address in that order, the third is taken.
// IPv6 entries are passed over; their text would need brackets in a URL.
QString webTallyAddress(int port, const QList<QHostAddress> &addresses)
{
    // The fallback when no address qualifies, for example without a network; it then works only on
    // this computer.
    QString host = QStringLiteral("127.0.0.1");
    for (const QHostAddress &address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback() && !address.isLinkLocal()) {
            host = address.toString();
            break;
        }
    }
    return QStringLiteral("http://%1:%2/tally").arg(host).arg(port);
}

// Builds the widgets only. The table has no items until loadFrom calls setPins, so the page has to
// be loaded before it shows or stores anything meaningful.
TallyLightsPage::TallyLightsPage(QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->addWidget(sectionLabel(pageText(QT_TRANSLATE_NOOP("kelm::ui::ControlSettingsPages", "웹 탈리 조명")), this));
    column->addWidget(wrappedLabel(
        pageText(QT_TRANSLATE_NOOP("kelm::ui::ControlSettingsPages",
                                   "Wi-Fi로 연결한 휴대 전화·태블릿의 브라우저에서 아래 주소를 열면 즉석 탈리 조명이 됩니다.")),
        this));
    m_address = new QLabel(this);
    m_address->setObjectName(QStringLiteral("webTallyAddress"));
    // Lets the user select and copy the address, which a plain label does not allow.
    m_address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_address->setStyleSheet(QStringLiteral("background: #eef0f2; padding: 3px 6px;"));
    m_address->setFixedWidth(340);
    column->addWidget(m_address);

    column->addWidget(sectionLabel(QStringLiteral("Tally Lights LLC / metaSETZ"), this));
    column->addWidget(wrappedLabel(
        pageText(QT_TRANSLATE_NOOP("kelm::ui::ControlSettingsPages",
                                   "이 USB 탈리 조명은 아직 지원하지 않습니다 (장치 통신 규격 자료 없음).")),
        this));
    column->addWidget(sectionLabel(pageText(QT_TRANSLATE_NOOP("kelm::ui::ControlSettingsPages", "Radio-Far 탈리 조명")), this));
    m_radioFar = new QCheckBox(
        pageText(QT_TRANSLATE_NOOP("kelm::ui::ControlSettingsPages", "사용 (저장만 됨: 장치 통신 규격 자료 없음)")), this);
    m_radioFar->setObjectName(QStringLiteral("tally/radioFar"));
    column->addWidget(m_radioFar);

    column->addWidget(sectionLabel(pageText(QT_TRANSLATE_NOOP("kelm::ui::ControlSettingsPages", "아두이노 탈리 조명")), this));
    m_table = new QTableWidget(kPinRows, 3, this);
    m_table->setObjectName(QStringLiteral("tallyPins"));
    m_table->setHorizontalHeaderLabels({pageText(QT_TRANSLATE_NOOP("kelm::ui::ControlSettingsPages", "탈리 번호")),
                                        pageText(QT_TRANSLATE_NOOP("kelm::ui::ControlSettingsPages", "미리보기 핀")),
                                        pageText(QT_TRANSLATE_NOOP("kelm::ui::ControlSettingsPages", "활성 핀"))});
    m_table->verticalHeader()->hide();
    m_table->setColumnWidth(0, 150);
    m_table->setColumnWidth(1, 90);
    m_table->setColumnWidth(2, 90);
    m_table->setMinimumHeight(190);
    column->addWidget(m_table, 1);
    // Fires for changes made by code as well as by the user, which is why refreshTallyPins blocks
    // it.
    connect(m_table, &QTableWidget::itemChanged, this, &TallyLightsPage::takeEditedPin);

    auto *buttons = new QHBoxLayout;
    auto *swap = new QPushButton(pageText(QT_TRANSLATE_NOOP("kelm::ui::ControlSettingsPages", "미리보기·활성 핀 바꾸기")), this);
    auto *defaults = new QPushButton(pageText(QT_TRANSLATE_NOOP("kelm::ui::ControlSettingsPages", "기본값으로 재설정")), this);
    auto *legacy = new QPushButton(pageText(QT_TRANSLATE_NOOP("kelm::ui::ControlSettingsPages", "레거시 모드로 재설정")), this);
    swap->setObjectName(QStringLiteral("swapPins"));
    defaults->setObjectName(QStringLiteral("defaultPins"));
    legacy->setObjectName(QStringLiteral("legacyPins"));
    buttons->addWidget(swap);
    buttons->addStretch(1);
    buttons->addWidget(defaults);
    buttons->addWidget(legacy);
    column->addLayout(buttons);
    // Swaps within each pair on a copy, then installs the whole list: preview 2 and active 3
    // become preview 3 and active 2. A second click restores the former state.
    connect(swap, &QPushButton::clicked, this, [this] {
        QList<control::TallyPinPair> swapped = m_pins;
        for (control::TallyPinPair &pair : swapped)
            std::swap(pair.previewPin, pair.programPin);
        setPins(swapped);
    });
    // Both resets replace the whole list and so discard edits made in the table; the settings keep
    // their old pins until storeInto runs.
    connect(defaults, &QPushButton::clicked, this, [this] { setPins(control::TallyManager::defaultPins()); });
    connect(legacy, &QPushButton::clicked, this, [this] { setPins(control::TallyManager::legacyPins()); });
}

// The address is worked out at this moment from the current interfaces and the stored port; a
// later network change shows only after another load.
void TallyLightsPage::loadFrom(const Settings &settings)
{
    m_address->setText(webTallyAddress(settings.apiPort, QNetworkInterface::allAddresses()));
    m_radioFar->setChecked(settings.tallyRadioFar);
    setPins(control::TallyManager::parsePins(settings.tallyArduinoPins));
}

// Writes just the two values that can be edited here. The pins come from m_pins, not from the
// cells, so text still being typed or refused is not stored.
void TallyLightsPage::storeInto(Settings &settings) const
{
    settings.tallyRadioFar = m_radioFar->isChecked();
    settings.tallyArduinoPins = control::TallyManager::pinsToString(m_pins);
}

void TallyLightsPage::setPins(const QList<control::TallyPinPair> &pins)
{
    m_pins = pins;
    refreshTallyPins();
}

void TallyLightsPage::refreshTallyPins()
{
    // Without the blocker each setText would raise itemChanged, and takeEditedPin would call back
    // into this function while it is still filling the table. The model's own signals are not
    // blocked, so the cells still repaint. The block ends when the function returns.
    const QSignalBlocker blocker(m_table);
    // Texts are set on the items in place: this also runs from an item's own change signal.
    const auto show = [this](int row, int column, int value, bool editable) {
        QTableWidgetItem *item = m_table->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            // Flags are set before the item joins the table and only on creation, as items are
            // reused afterwards. Only the number column is passed as not editable.
            if (!editable)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_table->setItem(row, column, item);
        }
        item->setText(QString::number(value));
    };
    for (int row = 0; row < kPinRows; ++row) {
        // value() returns a default pair past the end of a short list, where at() would be out of
        // range.
        const control::TallyPinPair pair = m_pins.value(row);
        show(row, 0, row + 1, false);
        show(row, 1, pair.previewPin, true);
        show(row, 2, pair.programPin, true);
    }
}

// Receives each change of an item, takes a valid pin into m_pins and redraws.
void TallyLightsPage::takeEditedPin(QTableWidgetItem *item)
{
    const int row = item->row();
    // The number column holds no pin, and a row past the end of the list has no pair to write to;
    // indexing m_pins there would be out of range.
    if (item->column() == 0 || row >= m_pins.size())
        return;
    bool number = false;
    const int pin = item->text().trimmed().toInt(&number);
    // toInt returns 0 on failure, so the flag must be tested too, or "abc" would be stored as pin
    // 0. " 13 " is trimmed and accepted; "70" and "-1" are refused and leave m_pins as it was. The
    // redraw also tidies accepted text, so "007" becomes "7".
    if (number && pin >= 0 && pin <= kMaxPin) {
        if (item->column() == 1)
            m_pins[row].previewPin = pin;
        else
            m_pins[row].programPin = pin;
    }
    // Also puts back the stored pin when the text was no pin.
    refreshTallyPins();
}

} // namespace kelm::ui
