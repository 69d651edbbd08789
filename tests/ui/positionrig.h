// A preview monitor on the monitor rig with the position functions and a title renderer whose
// template "box" draws one opaque rectangle (picture fractions from its first field,
// "x,y,w,h"); "empty" draws nothing. Test thread only.
#pragma once

#include "core/kinds/titleservices.h"
#include "core/video/videofunctionsmodule.h"
#include "monitorrig.h"
#include "titles/titletemplate.h"

#include <QPainter>

namespace positiontest {

struct BoxTitles
{
    BoxTitles()
    {
        kelm::titles::Renderer r;
        // A template of the box's geometry, made per lookup: the position tool measures elements.
        r.findTemplate = [](const kelm::InputItem &item, QString *) -> kelm::titles::TemplatePtr {
            if (item.titleTemplate != QLatin1String("box") && item.titleTemplate != QLatin1String("empty"))
                return nullptr;
            auto made = std::make_shared<kelm::TitleTemplate>();
            made->id = item.titleTemplate;
            kelm::TitleElement element;
            if (item.titleTemplate == QLatin1String("box")) {
                const QStringList f = item.titleFields.value(0).text.split(QLatin1Char(','));
                const QSizeF canvas(made->canvas);
                element.rect = QRectF(f.value(0).toDouble() * canvas.width(), f.value(1).toDouble() * canvas.height(),
                                      f.value(2).toDouble() * canvas.width(), f.value(3).toDouble() * canvas.height());
            } else {
                element.type = kelm::TitleElementType::Text; // no text: covers nothing
                element.rect = QRectF(0, 0, 100, 100);
            }
            made->elements << element;
            return made;
        };
        r.render = [](const kelm::TitleTemplate &, const kelm::InputItem &item, QSize size, qint64,
                      const QDateTime &, double) {
            QImage picture(size, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            if (item.titleTemplate == QLatin1String("box")) {
                const QStringList f = item.titleFields.value(0).text.split(QLatin1Char(','));
                QPainter p(&picture);
                p.fillRect(QRectF(f.value(0).toDouble() * size.width(), f.value(1).toDouble() * size.height(),
                                  f.value(2).toDouble() * size.width(), f.value(3).toDouble() * size.height()),
                           Qt::white);
            }
            return picture;
        };
        kelm::titles::installRenderer(std::move(r));
    }
    ~BoxTitles() { kelm::titles::installRenderer({}); }
};

struct PositionRig : monitortest::MonitorRig
{
    BoxTitles titles;

    PositionRig()
    {
        addModule<kelm::VideoFunctionsModule>();
    }

    // A title input whose content covers box (picture fractions).
    QUuid addTitle(const QString &name, const QRectF &box, const QString &templateName = QStringLiteral("box"))
    {
        const QUuid key = addInput(name, kelm::InputKind::Title);
        kelm::InputItem &item = engine->mutableState().inputs.last();
        item.titleTemplate = templateName;
        kelm::TitleField field;
        field.text = QStringLiteral("%1,%2,%3,%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
        item.titleFields << field;
        return key;
    }

    kelm::InputItem &item(const QUuid &key) { return *engine->findInputForWrite(key); }
    kelm::InputPosition position(const QUuid &key) const { return engine->findInput(key)->video.position; }
};

} // namespace positiontest
