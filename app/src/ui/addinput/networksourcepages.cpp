/*
 * Wraps the two concrete source pages in the callback struct that the network source form works
 * with, and registers factories for them. Pages are created only when a form calls a factory.
 */
#include "ui/addinput/networksourcepages.h"

#include "netvideo/ndibackend.h"
#include "ui/addinput/addinputproviders.h"
#include "ui/net/ndisourcepage.h"
#include "ui/net/omtsourcepage.h"

namespace kelm::ui {
namespace {

template <class Page>
NetworkSourcePage wrapSourcePage(Page *page)
{
    // The callbacks hold the bare page pointer, so they must not be called once the page is
    // destroyed.
    return {page, [page] { return page->description(); }, [page] { return page->refusalText(); },
            [page](const QString &value) { page->selectSource(value); }};
}

} // namespace

void installNetworkSourcePages()
{
    // A copy is changed and put back, so the other providers keep their values.
    AddInputProviders providers = addInputProviders();
    if (providers.ndiPage || providers.omtPage)
        return;
    providers.ndiPage = [](QWidget *parent) { return wrapSourcePage(new NdiSourcePage(parent)); };
    providers.omtPage = [](QWidget *parent) { return wrapSourcePage(new OmtSourcePage(parent)); };
    providers.ndiAvailable = [] { return ndi::isAvailable(); };
    setAddInputProviders(std::move(providers));
}

} // namespace kelm::ui
