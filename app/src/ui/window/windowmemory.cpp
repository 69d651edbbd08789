/*
 * A single event filter on the application object watches shows and hides and moves window
 * geometry between QSettings and the widgets. windowKey decides which windows take part. What has
 * been restored is noted in a dynamic property on each widget, so the filter keeps no list of
 * windows.
 */
#include "ui/window/windowmemory.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QSettings>
#include <QWidget>

namespace kelm::ui::windowmemory {

namespace {

constexpr char kKeyProperty[] = "kelmWindowKey";
constexpr char kRestoredProperty[] = "kelmWindowRestored";

QString settingsKey(const QString &key)
{
    return QStringLiteral("windows/") + key;
}

class Filter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Hide)
            return false;
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isWindow())
            return false;
        const QString key = windowKey(widget);
        if (key.isEmpty())
            return false;
        if (type == QEvent::Show) {
            // The mark is set once per widget, so a window that is hidden and shown again keeps
            // its current place.
            if (!widget->property(kRestoredProperty).toBool()) {
                widget->setProperty(kRestoredProperty, true);
                const QByteArray geometry = QSettings().value(settingsKey(key)).toByteArray();
                if (!geometry.isEmpty())
                    widget->restoreGeometry(geometry);
            }
        } else if (widget->property(kRestoredProperty).toBool()) {
            // Saved only after a show has passed through here; otherwise a hide could overwrite
            // the stored place with one that was never restored.
            QSettings().setValue(settingsKey(key), widget->saveGeometry());
        }
        return false;
    }
};

QPointer<Filter> &installedFilter()
{
    static QPointer<Filter> filter;
    return filter;
}

} // namespace

void install()
{
    QCoreApplication *app = QCoreApplication::instance();
    // The QPointer turns null when the application deletes the filter, so a later application
    // object can get a new one.
    if (!app || installedFilter())
        return;
    auto *filter = new Filter(app);
    app->installEventFilter(filter);
    installedFilter() = filter;
}

QString windowKey(const QObject *object)
{
    if (!object)
        return QString();
    const QVariant key = object->property(kKeyProperty);
    if (key.isValid())
        return key.toString();
    const auto *dialog = qobject_cast<const QDialog *>(object);
    if (!dialog || dialog->windowModality() != Qt::NonModal || dialog->isModal())
        return QString();
    const QString className = QString::fromLatin1(object->metaObject()->className());
    if (!className.startsWith(QLatin1String("kelm::")))
        return QString();
    // The 2 skips the "::" itself: "kelm::ui::FooDialog" gives "FooDialog". Classes with the same
    // bare name share one stored place.
    return className.mid(className.lastIndexOf(QLatin1String("::")) + 2);
}

void setWindowKey(QWidget *widget, const QString &key)
{
    if (widget)
        widget->setProperty(kKeyProperty, key);
}

} // namespace kelm::ui::windowmemory
