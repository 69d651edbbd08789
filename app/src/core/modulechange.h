// A change a module tells the rest of the program about: the payload of the engine's one
// signal for every subsystem (Engine::moduleChanged). Listeners filter on the module's name
// and its word for the change; the names and words are the module's own. GUI thread.
#pragma once

#include <QAnyStringView>
#include <QMetaType>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <utility>

namespace kelm {

struct ModuleChange
{
    ModuleChange() = default;
    ModuleChange(QString module, QString what, QUuid input = QUuid(), QVariant value = QVariant())
        : module(std::move(module)), what(std::move(what)), input(input), value(std::move(value))
    {
    }

    QString module; // the module's name, as EngineModule::name() gives it
    QString what;   // the module's word for this change
    QUuid input;    // the input the change is about, when it is about one
    QVariant value; // what else the change carries (a channel number, a message ...)

    // The change comes from `name`, and is the change `word` when one is given.
    bool is(QAnyStringView name, QAnyStringView word = {}) const
    {
        return QAnyStringView::equal(module, name) && (word.isEmpty() || QAnyStringView::equal(what, word));
    }
};

} // namespace kelm

Q_DECLARE_METATYPE(kelm::ModuleChange)
