// The engine's services: the long-running objects that `main` and the modules provide, found by
// their type. A module finds what it needs when it starts; an object withdraws itself before it
// goes, so a user that finds null goes without. GUI thread, like the engine.
#pragma once

#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace kelm {

class Services
{
public:
    // Provides `service` as the T, in place of any before it; null withdraws the T. T is always
    // named (provide<OutputControl>(&manager)): the service is found by that type, not its own.
    template <class T>
    void provide(std::type_identity_t<T> *service)
    {
        if (service)
            m_services[key<T>()] = const_cast<void *>(static_cast<const void *>(service));
        else
            m_services.erase(key<T>());
    }
    template <class T>
    void withdraw()
    {
        m_services.erase(key<T>());
    }
    // Withdraws the T only while it is still `service`: an owner going never takes a later one.
    template <class T>
    void withdraw(const std::type_identity_t<T> *service)
    {
        if (find<T>() == service)
            withdraw<T>();
    }
    // The T provided, or null.
    template <class T>
    T *find() const
    {
        const auto found = m_services.find(key<T>());
        return found == m_services.end() ? nullptr : static_cast<T *>(found->second);
    }

private:
    template <class T>
    static std::type_index key()
    {
        return std::type_index(typeid(std::remove_cv_t<T>));
    }

    std::unordered_map<std::type_index, void *> m_services;
};

} // namespace kelm
