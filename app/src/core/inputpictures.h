// The pictures of input kinds that have no source and are drawn from the input's record alone
// (generated graphics): a module registers one maker per kind, and the media cache asks by kind.
// The cache shows the quick picture at once and replaces it with the full one when the thread
// pool has drawn it.
#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

namespace kelm {

struct InputItem;

struct InputPictureMaker
{
    // A text that changes whenever the picture would: the cache draws again when it changes.
    std::function<QString(const InputItem &input)> identity;
    // GUI thread: the picture shown until the full one is ready.
    std::function<QImage(const InputItem &input, QSize outputSize)> quick;
    // Any thread (the pool, with a copy of the record): the full-size picture.
    std::function<QImage(const InputItem &input, QSize outputSize)> full;
};

class InputPictureMakers
{
public:
    void add(int kind, InputPictureMaker maker) { m_makers.insert(kind, std::move(maker)); }
    // Null for a kind that no module draws.
    const InputPictureMaker *find(int kind) const
    {
        const auto found = m_makers.constFind(kind);
        return found == m_makers.cend() ? nullptr : &found.value();
    }

private:
    QHash<int, InputPictureMaker> m_makers;
};

} // namespace kelm
