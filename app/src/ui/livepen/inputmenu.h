// A telestrator's tile: its live-pen menu, the badges over its thumbnail and the link of its
// tablet page. GUI thread.
#pragma once

#include <QRect>
#include <QString>
#include <QUuid>

class QMenu;
class QPainter;
class QWidget;

namespace kelm {
class Engine;
struct InputItem;
} // namespace kelm

namespace kelm::ui::livepenui {

QMenu *inputMenu(QWidget *parent, Engine &engine, const InputItem &input);
void paintTileBadge(QPainter &painter, const QRect &thumbnail, const Engine &engine, const InputItem &input);
// "http://<first LAN IPv4 address, else 127.0.0.1>:<API port>/livepen/?key=<key>".
QString tabletUrl(const Engine &engine, const QUuid &input);

} // namespace kelm::ui::livepenui
