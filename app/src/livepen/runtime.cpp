#include "livepen/runtime.h"

namespace kelm::livepen {

Document &Runtime::document(const QUuid &input)
{
    std::shared_ptr<Document> &document = m_documents[input];
    if (!document)
        document = std::make_shared<Document>();
    return *document;
}

void Runtime::installBackgroundProvider(const void *owner, BackgroundProvider provider)
{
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
