// The live pen's state beyond the input records: one drawing document per telestrator input,
// the inputs whose drawing mode is on, and the provider of an input's picture that freezing a
// drawing uses. Code that changes a document emits changed() with the input right after.
// GUI thread.
#pragma once

#include "livepen/document.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QUuid>
#include <functional>
#include <memory>

namespace kelm::livepen {

class Runtime : public QObject
{
    Q_OBJECT

public:
    using BackgroundProvider = std::function<QImage(const QUuid &input)>;

    Runtime() = default;
    ~Runtime() override;

    // The input's document, made empty (16:9) on first use; valid until the runtime drops it.
    Document &document(const QUuid &input);
    Document *findDocument(const QUuid &input) const;
    bool hasDocument(const QUuid &input) const { return m_documents.contains(input); }
    QList<QUuid> documentKeys() const { return m_documents.keys(); }
    // Drops the document and switches the input's drawing mode off.
    void removeDocument(const QUuid &input);

    void setDrawingMode(const QUuid &input, bool on);
    bool isDrawingMode(const QUuid &input) const { return m_drawingInputs.contains(input); }
    bool isStrokeInProgress(const QUuid &input) const;

    // The last provider installed is used. Its owner removes it when it goes, so that the
    // runtime never calls into an object that no longer exists; the one installed before it
    // (whose owner is still there) is used again then.
    void installBackgroundProvider(const void *owner, BackgroundProvider provider);
    void removeBackgroundProvider(const void *owner);
    // The input's current picture, null when no provider is installed.
    QImage background(const QUuid &input) const;
    // Empty when none is installed.
    BackgroundProvider backgroundProvider() const;

Q_SIGNALS:
    void drawingModeChanged(const QUuid &input, bool on);
    // Asks the user interface to open or close the input's drawing window.
    void windowToggleRequested(const QUuid &input);
    void changed(const QUuid &input);

private:
    struct InstalledProvider
    {
        const void *owner;
        BackgroundProvider provider;
    };
    QList<InstalledProvider> m_providers; // the last one is in use
    QList<QUuid> m_drawingInputs;         // in the order they were switched on
    QHash<QUuid, std::shared_ptr<Document>> m_documents;
};

} // namespace kelm::livepen
