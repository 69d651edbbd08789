// The display capture form: the screens of this computer and its titled windows as tiles.
#include "ui/addinput/addinputforms.h"
#include "ui/addinput/addinputproviders.h"
#include "ui/addinput/inputform.h"
#include "ui/theme/fonts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>

namespace kelm::ui {

// Offers screens and titled windows as tiles and turns the selected one into a description. Each
// tile carries its target as user data, "Display2" or "Window:" and the title; description(),
// refusalText() and preset() work on that string, not on the visible label. Because this Q_OBJECT
// class stands in a .cpp file, the moc include at the end is required.
class DisplayCaptureForm : public InputForm
{
    Q_OBJECT

public:
    // refresh() comes last because it needs the finished list.
    explicit DisplayCaptureForm(QWidget *parent) : InputForm(parent)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(6, 6, 10, 10);
        m_targets = new QListWidget(this);
        m_targets->setObjectName(QStringLiteral("displayCaptureSources"));
        m_targets->setViewMode(QListView::IconMode);
        m_targets->setIconSize(QSize(96, 54));
        m_targets->setGridSize(QSize(170, 100));
        m_targets->setResizeMode(QListView::Adjust);
        m_targets->setMovement(QListView::Static);
        m_targets->setWordWrap(true);
        layout->addWidget(m_targets, 1);
        m_refusal = makeRefusalLabel(this);
        layout->addWidget(m_refusal);
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(tr("창 캡처 방법"), this));
        m_method = new QComboBox(this);
        m_method->setObjectName(QStringLiteral("displayCaptureMethod"));
        // The item texts go into the description as its last field, so they stay untranslated.
        m_method->addItems({QStringLiteral("Default"), QStringLiteral("GDI"), QStringLiteral("WindowsGraphicsCapture"),
                            QStringLiteral("DWM")});
        m_method->setToolTip(tr("VASK는 운영체제 캡처(X11 화면 잡기)를 씁니다. 다른 방법은 저장만 합니다."));
        row->addWidget(m_method);
        row->addStretch(1);
        QPushButton *refreshButton = makeFixedButton(tr("새로 고침"), this);
        refreshButton->setObjectName(QStringLiteral("refreshTargets"));
        row->addWidget(refreshButton);
        layout->addLayout(row);
        auto *hint = new QLabel(tr("다른 PC의 화면은 그 PC에 '%1 da zar'를 설치하면 'NDI / OMT'에 저절로 나타납니다. 설치 없이 "
                                   "브라우저 링크로 받으려면 '%2'를 쓰세요.")
                                    .arg(QCoreApplication::applicationName(), inputTypeName(27)),
                                this);
        hint->setObjectName(QStringLiteral("displayCaptureHint"));
        hint->setWordWrap(true);
        layout->addWidget(hint);

        connect(refreshButton, &QPushButton::clicked, this, [this] { refresh(); });
        // The refusal label is updated before changed() goes out, so a listener finds label and
        // description() in agreement.
        connect(m_targets, &QListWidget::itemSelectionChanged, this, [this] {
            showRefusal(m_refusal, refusalText());
            Q_EMIT changed();
        });
        connect(m_targets, &QListWidget::itemDoubleClicked, this, [this] { Q_EMIT activated(); });
        refresh();
    }

    // A refused title gives an empty description just as no choice does; refusalText() tells the
    // two apart. The first screen with the first method gives "DesktopCapture|Display1|Default".
    QString description() const override
    {
        const QString target = chosenTarget();
        if (target.isEmpty() || !refusalText().isEmpty())
            return QString();
        return QStringLiteral("DesktopCapture|%1|%2").arg(target, m_method->currentText());
    }

    // The window's title is a field of its own: a "|" in it would shift the method.
    QString refusalText() const override { return barRefusal({{tr("창 제목"), chosenTarget()}}); }

    // The value is the target field alone, such as "Display2", and is compared exactly. Selecting
    // a new row runs the selection handler; a target that is not listed leaves the selection as it
    // was. Windows with equal titles cannot be told apart, so the first is taken.
    void preset(const QString &value) override
    {
        for (int i = 0; i < m_targets->count(); ++i) {
            if (m_targets->item(i)->data(Qt::UserRole).toString() == value) {
                m_targets->setCurrentRow(i);
                return;
            }
        }
    }

private:
    QString chosenTarget() const
    {
        // An item can be current without being selected, so being current is not enough to count
        // as chosen.
        QListWidgetItem *item = m_targets->currentItem();
        return item && item->isSelected() ? item->data(Qt::UserRole).toString() : QString();
    }

    static QIcon screenTile(int number)
    {
        // The size equals the icon size set on the list in the constructor; change them together.
        QPixmap pixmap(96, 54);
        pixmap.fill(QColor(43, 95, 168));
        QPainter p(&pixmap);
        p.setPen(Qt::white);
        p.setFont(uiFont(18, true));
        p.drawText(pixmap.rect(), Qt::AlignCenter, QString::number(number));
        return QIcon(pixmap);
    }

    static QIcon windowTile()
    {
        QPixmap pixmap(96, 54);
        pixmap.fill(QColor(58, 64, 72));
        QPainter p(&pixmap);
        p.setPen(QColor(200, 205, 211));
        // Both corner points belong to the QRect, which makes it 83 wide, and the one-pixel
        // outline adds one more: it covers 84 columns, the width of the bar filled next.
        p.drawRect(QRect(QPoint(6, 6), QPoint(88, 46)));
        p.fillRect(QRect(6, 6, 84, 8), QColor(86, 94, 104));
        return QIcon(pixmap);
    }

    // Screens are numbered from 1 in the order Qt lists them, so "Display2" names a place in that
    // order and not a fixed monitor.
    void refresh()
    {
        m_targets->clear();
        int n = 0;
        for (QScreen *screen : QGuiApplication::screens()) {
            ++n;
            auto *item = new QListWidgetItem(screenTile(n),
                                             tr("디스플레이 %1\n%2x%3").arg(n).arg(screen->size().width()).arg(screen->size().height()),
                                             m_targets);
            item->setData(Qt::UserRole, QStringLiteral("Display%1").arg(n));
        }
        // Leaves out windows described by a bare handle, such as "Window 0x3a00007". The anchors
        // keep a longer title that merely contains such text.
        static const QRegularExpression untitled(QStringLiteral("^Window 0x[0-9a-fA-F]+$"));
        const QIcon tile = windowTile();
        for (const CapturableWindow &window : capturableWindows()) {
            if (window.description.trimmed().isEmpty() || untitled.match(window.description).hasMatch())
                continue;
            auto *item = new QListWidgetItem(tile, window.description, m_targets);
            // The prefix keeps a window titled "Display1" apart from the first screen. The title
            // goes in untrimmed, as the provider gave it.
            item->setData(Qt::UserRole, QString(QStringLiteral("Window:") + window.description));
        }
        // The rebuilt list starts without a selection, so listeners have to read description()
        // again.
        Q_EMIT changed();
    }

    QListWidget *m_targets = nullptr;
    QComboBox *m_method = nullptr;
    QLabel *m_refusal = nullptr;
};

// The Qt parent owns the form and deletes it; without a parent that falls to the caller.
InputForm *createDisplayCaptureForm(QWidget *parent)
{
    return new DisplayCaptureForm(parent);
}

} // namespace kelm::ui

#include "displaycaptureform.moc"
