// The live pen's state for the whole production: one drawing document per telestrator input,
// and the provider of an input's background picture that freezing a drawing uses. GUI thread.
#pragma once

#include "livepen/document.h"

#include <QHash>
#include <QList>
#include <QImage>
#include <QUuid>
#include <functional>
#include <memory>

namespace kelm::livepen {

class Runtime
{
public:
    using BackgroundProvider = std::function<QImage(const QUuid &input)>;

    // The input's document, made empty (16:9) on first use; valid until the runtime goes.
    Document &document(const QUuid &input);
    bool hasDocument(const QUuid &input) const { return m_documents.contains(input); }

    // The last provider installed is used. Its owner removes it when it goes, so that the
    // runtime never calls into an object that no longer exists; the one installed before it
    // (whose owner is still there) is used again then.
    void installBackgroundProvider(const void *owner, BackgroundProvider provider);
    void removeBackgroundProvider(const void *owner);
    // The input's background, null when no provider is installed.
    QImage background(const QUuid &input) const;
    // Empty when none is installed.
    BackgroundProvider backgroundProvider() const;

private:
    struct InstalledProvider
    {
        const void *owner;
        BackgroundProvider provider;
    };
    QHash<QUuid, std::shared_ptr<Document>> m_documents;
    QList<InstalledProvider> m_providers; // the last one is in use
};

} // namespace kelm::livepen
