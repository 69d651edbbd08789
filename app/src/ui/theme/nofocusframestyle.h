// The application's style: Fusion underneath (so the platform theme cannot change the look),
// drawing no keyboard-focus decorations and no default-button emphasis. GUI thread.
#pragma once

#include <QProxyStyle>

namespace kelm::ui {

class NoFocusFrameStyle : public QProxyStyle
{
    Q_OBJECT

public:
    NoFocusFrameStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget = nullptr) const override;
};

} // namespace kelm::ui
