// The location-path subset that XMLTEXT queries use: child and descendant steps, position, last(),
// attribute and child-text predicates, a closing attribute or text() step. One text per answer,
// never a node set. Pure functions, any thread; nothing is kept between queries.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace kelm {

struct XPathNode
{
    QString name; // local name; empty for the document node
    QList<QPair<QString, QString>> attributes; // qualified names, document order
    QString text; // all character data inside, descendants included, untrimmed
    std::vector<std::unique_ptr<XPathNode>> children;

    // Pre-order (children first, each followed by its own), this node excluded; "*" matches all.
    void collectDescendants(const QString &name, QList<const XPathNode *> &out) const;
    std::optional<QString> attribute(const QString &name) const;
};

struct XPathPredicate
{
    enum Kind { Position = 0, Last = 1, AttributePresent = 2, AttributeEquals = 3, ChildTextEquals = 4 };
    int kind = Position;
    int position = 0; // 1-based
    QString name;
    QString value; // literal without its quotes
};

struct XPathStep
{
    enum Kind { Element = 0, Attribute = 1, Text = 2 };
    bool descendant = false; // introduced with "//"
    int kind = Element;
    QString name; // element name or "*", attribute name, empty for text()
    QList<XPathPredicate> predicates; // element steps only
};

struct XPathResult
{
    enum Status { Found = 0, NotFound = 1, Invalid = 2 };
    int status = NotFound;
    QString value; // may be empty when found
    QString error;
};

XPathResult xpathSelect(const QString &document, const QString &expression);
// The TCP reply text without its line end: command + " OK " + value, or command + " ER " + why.
// Line breaks in the value stay; the TCP server makes every reply one line.
QString xpathReply(const QString &command, const XPathResult &result);

std::optional<QList<XPathStep>> parseXPath(const QString &expression);
std::optional<XPathPredicate> parseXPathPredicate(const QString &text);
std::optional<QString> parseXPathLiteral(const QString &text);
bool isXPathName(const QString &name);
// Malformed XML ends the reading quietly; the tree read so far is returned.
std::unique_ptr<XPathNode> buildXPathTree(const QString &document);
QList<const XPathNode *> applyXPathPredicates(QList<const XPathNode *> candidates,
                                               const QList<XPathPredicate> &predicates);

} // namespace kelm
