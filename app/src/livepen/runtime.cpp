/*
 * Holds the drawings, the drawing modes and the background providers that the live pen code
 * shares. Documents come into being on first request and go with removeDocument, which also ends
 * the drawing mode. Providers form a stack by order of installation, of which the last one
 * answers.
 */
#include "livepen/runtime.h"

namespace kelm::livepen {

Runtime::~Runtime()
{
    m_providers.clear();
    m_drawingInputs.clear();
    m_documents.clear();
}

Document &Runtime::document(const QUuid &input)
{
    // operator[] adds an empty entry for a new key, filled just below. The document itself is on
    // the heap, so references to it survive when the hash grows.
    std::shared_ptr<Document> &document = m_documents[input];
    if (!document)
        document = std::make_shared<Document>();
    return *document;
}

Document *Runtime::findDocument(const QUuid &input) const
{
    const auto found = m_documents.constFind(input);
    return found == m_documents.constEnd() ? nullptr : found->get();
}

void Runtime::removeDocument(const QUuid &input)
{
    m_documents.remove(input);
    if (m_drawingInputs.removeAll(input) > 0)
        Q_EMIT drawingModeChanged(input, false);
}

void Runtime::setDrawingMode(const QUuid &input, bool on)
{
    // Setting the same mode again sends no signal and adds no second entry.
    if (on == m_drawingInputs.contains(input))
        return;
    if (on)
        m_drawingInputs.append(input);
    else
        m_drawingInputs.removeAll(input);
    Q_EMIT drawingModeChanged(input, on);
}

bool Runtime::isStrokeInProgress(const QUuid &input) const
{
    const Document *document = findDocument(input);
    return document && document->activeStrokeCount() > 0;
}

void Runtime::installBackgroundProvider(const void *owner, BackgroundProvider provider)
{
    // An owner has one provider at most; installing again moves it to the end, where it is in use.
    removeBackgroundProvider(owner);
    if (provider)
        m_providers.append({owner, std::move(provider)});
}

void Runtime::removeBackgroundProvider(const void *owner)
{
    m_providers.removeIf([owner](const InstalledProvider &installed) { return installed.owner == owner; });
}

Runtime::BackgroundProvider Runtime::backgroundProvider() const
{
    return m_providers.isEmpty() ? BackgroundProvider() : m_providers.constLast().provider;
}

QImage Runtime::background(const QUuid &input) const
{
    return m_providers.isEmpty() ? QImage() : m_providers.constLast().provider(input);
}

} // namespace kelm::livepen
