// The video delay form (a delayed copy of the output) and the web page form.
#include "core/settings.h"
#include "ui/addinput/addinputforms.h"
#include "ui/addinput/addinputproviders.h"
#include "ui/addinput/inputform.h"
#include "ui/notavailable.h"
#include "ui/settings/settingsstorage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

namespace kelm::ui {

// Only the slider feeds description(); the source, resolution and storage rows just inform. Since
// the slider always holds a value from 1 to 120, the description is never empty.
class VideoDelayForm : public InputForm
{
    Q_OBJECT

public:
    explicit VideoDelayForm(QWidget *parent) : InputForm(parent)
    {
        // The settings are read once, so the frame rate and size shown are those stored when the
        // form was created.
        const Settings settings = loadStoredSettings();
        m_frameRate = settings.displayFrameRate;
        auto *grid = new QGridLayout(this);
        grid->setContentsMargins(30, 14, 20, 20);
        grid->setHorizontalSpacing(12);
        // The control always goes into column 1 at a fixed width; an empty label leaves column 0
        // of that row blank.
        const auto addRow = [this, grid](int row, const QString &label, QWidget *control) {
            if (!label.isEmpty())
                grid->addWidget(new QLabel(label, this), row, 0, Qt::AlignRight | Qt::AlignVCenter);
            control->setFixedWidth(370);
            grid->addWidget(control, row, 1);
        };
        const auto infoCombo = [this](const QString &entry, const QString &tip) {
            auto *combo = new QComboBox(this);
            combo->addItem(entry);
            combo->setToolTip(tip);
            return combo;
        };
        addRow(0, tr("출처:"), infoCombo(QStringLiteral("Output"), notAvailableText(tr("카메라 입력을 출처로 쓰기"))));
        QComboBox *size = infoCombo(QStringLiteral("%1x%2").arg(settings.displayOutputSize.width()).arg(settings.displayOutputSize.height()), QString());
        size->setEnabled(false);
        addRow(1, tr("해상도:"), size);
        addRow(2, tr("저장 방식:"),
               infoCombo(tr("JPEG 메모리 버퍼"),
                         tr("저장 코덱 대신 메모리 안 JPEG 프레임으로 지연을 만듭니다. 클립 저장은 이 버전에서는 사용할 수 없습니다.")));
        m_slider = new QSlider(Qt::Horizontal, this);
        m_slider->setObjectName(QStringLiteral("delaySeconds"));
        m_slider->setRange(1, 120);
        m_slider->setValue(20);
        m_slider->setTickPosition(QSlider::TicksBelow);
        m_slider->setTickInterval(5);
        addRow(3, tr("초:"), m_slider);
        m_memory = new QLabel(this);
        m_memory->setObjectName(QStringLiteral("delayMemory"));
        grid->addWidget(m_memory, 4, 1, Qt::AlignHCenter);
        grid->setColumnStretch(2, 1);
        grid->setRowStretch(5, 1);
        connect(m_slider, &QSlider::valueChanged, this, [this] {
            updateMemoryText();
            Q_EMIT changed();
        });
        // The slider got its starting value before the connection above, so the first text has to
        // be set by hand.
        updateMemoryText();
    }

    QString description() const override { return QStringLiteral("VideoDelay|%1").arg(m_slider->value()); }

    void preset(const QString &value) override
    {
        bool ok = false;
        const int seconds = value.trimmed().toInt(&ok);
        // The slider's range limits the value: "45" gives 45, "300" gives 120, and text that is
        // not a number becomes 0 and ends up as 1 second.
        m_slider->setValue(ok ? seconds : 0);
    }

private:
    // Estimates the cost of the chosen delay. At 20 seconds and 59.94 frames per second there are
    // 1198.8 frames, times 0.3 MB is 359.64, shown as 360 MB.
    void updateMemoryText()
    {
        const int s = m_slider->value();
        const double frames = s * m_frameRate;
        // About 0.3 MB per delayed JPEG frame.
        const long long megabytes = std::llround(frames * 0.3);
        m_memory->setText(tr("%1프레임, %2초 @ %3 FPS (약 %4 MB)")
                              .arg(QString::number(frames, 'f', 1))
                              .arg(s)
                              .arg(QString::number(m_frameRate, 'f', 2))
                              .arg(megabytes));
    }

    QSlider *m_slider = nullptr;
    QLabel *m_memory = nullptr;
    // The constructor replaces this with the stored display frame rate before the first text is
    // built.
    double m_frameRate = 59.94;
};

// Builds "Browser|address|WIDTHxHEIGHT", with the style sheet as an optional last part. The
// address alone decides whether there is a description: it must be non-empty, valid and not
// refused. The version box and the GPU check box have no part in the result.
class WebBrowserForm : public InputForm
{
    Q_OBJECT

public:
    explicit WebBrowserForm(QWidget *parent) : InputForm(parent)
    {
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(20, 6, 10, 10);
        auto *grid = new QGridLayout;
        m_url = new QLineEdit(this);
        m_url->setObjectName(QStringLiteral("browserUrl"));
        m_width = new QSpinBox(this);
        m_width->setObjectName(QStringLiteral("browserWidth"));
        m_width->setRange(16, 3840);
        m_width->setValue(1920);
        m_height = new QSpinBox(this);
        m_height->setObjectName(QStringLiteral("browserHeight"));
        m_height->setRange(16, 2160);
        m_height->setValue(1080);
        m_css = new QPlainTextEdit(this);
        m_css->setObjectName(QStringLiteral("browserCss"));
        m_css->setFixedHeight(70);
        const auto label = [this](const QString &text) { return new QLabel(text, this); };
        grid->addWidget(label(QStringLiteral("URL")), 0, 0, Qt::AlignRight);
        grid->addWidget(m_url, 0, 1, 1, 4);
        grid->addWidget(label(tr("너비")), 1, 0, Qt::AlignRight);
        grid->addWidget(m_width, 1, 1);
        grid->addWidget(label(QStringLiteral("CSS")), 1, 2, Qt::AlignRight | Qt::AlignTop);
        // The style sheet box spans rows 1 to 3 beside the size and version fields, and columns 3
        // and 4, of which column 4 takes the spare width.
        grid->addWidget(m_css, 1, 3, 3, 2);
        grid->addWidget(label(tr("높이")), 2, 0, Qt::AlignRight);
        grid->addWidget(m_height, 2, 1);
        grid->addWidget(label(tr("브라우저 버전")), 3, 0, Qt::AlignRight);
        auto *versionRow = new QHBoxLayout;
        auto *version = new QComboBox(this);
        version->setObjectName(QStringLiteral("browserVersion"));
        version->addItem(browserVersionText());
        auto *gpuOff = new QCheckBox(tr("GPU 가속 끄기"), this);
        gpuOff->setEnabled(false);
        gpuOff->setToolTip(tr("웹 엔진은 항상 GPU 합성을 씁니다"));
        versionRow->addWidget(version);
        versionRow->addWidget(gpuOff);
        grid->addLayout(versionRow, 3, 1);
        grid->setColumnStretch(4, 1);
        outer->addLayout(grid);
        m_refusal = makeRefusalLabel(this);
        outer->addWidget(m_refusal);
        auto *box = new QLabel(this);
        box->setFrameShape(QFrame::Box);
        outer->addWidget(box, 1);
        auto *row = new QHBoxLayout;
        row->addStretch(1);
        QPushButton *clear = makeFixedButton(tr("지우기"), this);
        clear->setObjectName(QStringLiteral("clearBrowser"));
        row->addWidget(clear);
        outer->addLayout(row);
        // The refusal label is updated before changed() is emitted, so listeners find the message
        // in step with the new address.
        connect(m_url, &QLineEdit::textChanged, this, [this] {
            showRefusal(m_refusal, refusalText());
            Q_EMIT changed();
        });
        // Clears the address and the style sheet but keeps the width and height. Clearing the
        // address comes first and emits changed(); description() is empty from then on, whatever
        // the style sheet still holds.
        connect(clear, &QPushButton::clicked, this, [this] {
            m_url->clear();
            m_css->clear();
        });
    }

    QString description() const override
    {
        const QString url = m_url->text().trimmed();
        // fromUserInput accepts addresses typed without a scheme, but it is used only as a check;
        // the description carries the trimmed text as typed.
        if (url.isEmpty() || !QUrl::fromUserInput(url).isValid() || !refusalText().isEmpty())
            return QString();
        QString text = QStringLiteral("Browser|") + url + QLatin1Char('|') + QString::number(m_width->value())
                       + QLatin1Char('x') + QString::number(m_height->value());
        // The style sheet comes last because it may itself contain "|". Without one the text ends
        // after the size, as in "Browser|address|1920x1080".
        const QString css = m_css->toPlainText().trimmed();
        if (!css.isEmpty())
            text += QLatin1Char('|') + css; // the engine reads the style sheet to the end
        return text;
    }

    // A web input has no secret-store field: a password typed into the address would be kept in
    // the production file, so such an address is refused.
    QString refusalText() const override
    {
        // An empty result means the address is accepted, and any other text makes description()
        // empty. The password check comes first, so its message wins when both checks would
        // object; a user name alone passes it.
        const QString url = m_url->text().trimmed();
        if (!url.isEmpty() && !QUrl::fromUserInput(url).password().isEmpty())
            return tr("웹 주소에 암호를 넣을 수 없습니다: 암호가 제작 파일에 그대로 남습니다.");
        return barRefusal({{tr("주소"), url}});
    }

    // Replaces only the address, with the value taken whole; size and style sheet keep what they
    // hold. The connection on m_url then updates the refusal label, provided the text really
    // changed.
    void preset(const QString &value) override { m_url->setText(value); }

private:
    QLineEdit *m_url = nullptr;
    QSpinBox *m_width = nullptr;
    QSpinBox *m_height = nullptr;
    QPlainTextEdit *m_css = nullptr;
    QLabel *m_refusal = nullptr;
};

InputForm *createVideoDelayForm(QWidget *parent)
{
    return new VideoDelayForm(parent);
}

InputForm *createWebBrowserForm(QWidget *parent)
{
    return new WebBrowserForm(parent);
}

} // namespace kelm::ui

#include "webforms.moc"
