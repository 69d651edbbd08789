// The title format tables hold in the C locale: the default locale is C for the life of one
// test class and the caller's locale comes back afterwards. Test thread only.
#pragma once

#include <QLocale>

namespace kelm::testing {

class DefaultLocaleC
{
public:
    void enter()
    {
        m_saved = QLocale();
        QLocale::setDefault(QLocale::c());
    }
    void leave() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

} // namespace kelm::testing
