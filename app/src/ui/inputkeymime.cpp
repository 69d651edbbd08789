/*
 * Writes an input key into drag data and reads it back in the same text form.
 */
#include "ui/inputkeymime.h"

#include <QMimeData>

namespace kelm::ui {

QByteArray inputKeyPayload(const QUuid &key)
{
    return key.toString(QUuid::WithoutBraces).toLatin1();
}

QMimeData *inputKeyMimeData(const QUuid &key)
{
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(kInputKeyMime), inputKeyPayload(key));
    return mime;
}

QUuid droppedInputKey(const QMimeData *mime)
{
    if (!mime || !mime->hasFormat(QLatin1String(kInputKeyMime)))
        return QUuid();
    // fromString() gives a null key for malformed text, the same answer as for a missing format.
    return QUuid::fromString(QString::fromLatin1(mime->data(QLatin1String(kInputKeyMime))).trimmed());
}

} // namespace kelm::ui
