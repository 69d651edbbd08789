/*
 * Answers a location-path query over an XML document with one text. xpathSelect has parseXPath cut
 * the expression into steps and predicates, then has buildXPathTree read the document into a tree,
 * and walks the steps from the document node, replacing a list of context nodes at every element
 * step. An attribute or text() step ends the walk with its answer; otherwise the text of the first
 * node left is the answer. Nodes are passed as raw pointers into the tree, which lives until the
 * call returns, and xpathReply turns the result into the reply text.
 */
#include "api/xpath.h"

#include <QSet>
#include <QXmlStreamReader>

#include <climits>

namespace kelm {

namespace {

bool isXPathQuote(QChar c)
{
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}

// Index of the first "]" at or after from that is outside quotes, or -1.
qsizetype xpathClosingBracket(const QString &text, qsizetype from)
{
    // Null while outside quotes, otherwise the quote character that will close the literal. Only
    // the same character closes it, so in [@t="a']b"] neither the ' nor the first ] counts, and
    // the second ] is found.
    QChar quote;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isXPathQuote(c)) {
            quote = c;
        } else if (c == QLatin1Char(']')) {
            return i;
        }
    }
    return -1;
}

// A decimal integer with an optional sign; a value past int range saturates.
std::optional<qint64> xpathDecimalInteger(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Clamped after each digit, so a long run of digits cannot overflow: the value stays at
        // INT_MAX + 1 or below, and ten times that plus a digit still fits in 64 bits. The limit
        // lies one above INT_MAX, so with a minus sign it comes out as INT_MIN.
        value = qMin<qint64>(value * 10 + (c - u'0'), qint64(INT_MAX) + 1);
    }
    return negative ? -value : value;
}

// The node test and predicate row of one step's text; false when the step is invalid.
bool parseXPathStepText(const QString &stepText, XPathStep &step)
{
    // The node test ends at the first bracket: "item[2]" gives the test "item" and leaves "[2]"
    // for the loop below. An empty step text, as after the trailing slash in "a/", matches no
    // branch and is rejected.
    const qsizetype bracket = stepText.indexOf(QLatin1Char('['));
    const QString test = (bracket < 0 ? stepText : stepText.left(bracket)).trimmed();
    if (test.startsWith(QLatin1Char('@'))) {
        step.kind = XPathStep::Attribute;
        step.name = test.mid(1);
        if (!isXPathName(step.name))
            return false;
    } else if (test == QLatin1String("text()")) {
        step.kind = XPathStep::Text;
    } else if (test == QLatin1String("*") || isXPathName(test)) {
        step.kind = XPathStep::Element;
        step.name = test;
    } else {
        return false;
    }
    if (bracket < 0)
        return true;
    // Predicates belong to element steps, so "@id[1]" and "text()[1]" are invalid.
    if (step.kind != XPathStep::Element)
        return false;
    // Walked by index: cutting the rest off after each predicate would copy the text once per predicate.
    qsizetype at = bracket;
    // Space between predicates is skipped, other text there is an error: "item[1] [2]" has two
    // predicates, "item[1]x" fails. A closing bracket inside a quoted value does not end a
    // predicate, because xpathClosingBracket tracks the quotes.
    while (at < stepText.size()) {
        if (stepText.at(at).isSpace()) {
            ++at;
            continue;
        }
        if (stepText.at(at) != QLatin1Char('['))
            return false;
        const qsizetype close = xpathClosingBracket(stepText, at + 1);
        if (close < 0)
            return false;
        const std::optional<XPathPredicate> predicate = parseXPathPredicate(stepText.mid(at + 1, close - at - 1));
        if (!predicate)
            return false;
        step.predicates << *predicate;
        at = close + 1;
    }
    return true;
}

// Descendants of node matching name, skipping subtrees already walked in this step.
void collectXPathDescendantsOnce(const XPathNode &node, const QString &match, QList<const XPathNode *> &out,
                                 QSet<const XPathNode *> &walked)
{
    const bool any = match == QLatin1String("*");
    for (const auto &child : node.children) {
        if (walked.contains(child.get()))
            continue;
        // Marked before the descent: the subtree is then walked in full, so a later context node
        // that reaches this child can skip it with everything below it. Matches in there are
        // already in the step's result.
        walked.insert(child.get());
        if (any || child->name == match)
            out << child.get();
        collectXPathDescendantsOnce(*child, match, out, walked);
    }
}

void collectXPathCandidates(const XPathNode &node, const XPathStep &step, QList<const XPathNode *> &out)
{
    // A step with predicates needs the complete list for its context node, nodes reached from
    // other context nodes included, because positions are counted in it: "//item[2]" takes the
    // second item of the pre-order walk, whatever its parent.
    if (step.descendant) {
        node.collectDescendants(step.name, out);
        return;
    }
    const bool any = step.name == QLatin1String("*");
    for (const auto &child : node.children) {
        if (any || child->name == step.name)
            out << child.get();
    }
}

XPathResult xpathAnswer(int status, const QString &value = {})
{
    XPathResult result;
    result.status = status;
    result.value = value;
    return result;
}

} // namespace

void XPathNode::collectDescendants(const QString &match, QList<const XPathNode *> &out) const
{
    const bool any = match == QLatin1String("*");
    for (const auto &child : children) {
        if (any || child->name == match)
            out << child.get();
        child->collectDescendants(match, out);
    }
}

std::optional<QString> XPathNode::attribute(const QString &attributeName) const
{
    for (const auto &pair : attributes) {
        if (pair.first == attributeName)
            return pair.second;
    }
    return std::nullopt;
}

bool isXPathName(const QString &name)
{
    if (name.isEmpty() || name.at(0).isDigit())
        return false;
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('.')
            && c != QLatin1Char(':') && c != QLatin1Char('_'))
            return false;
    }
    return true;
}

std::optional<QString> parseXPathLiteral(const QString &text)
{
    const QString t = text.trimmed();
    if (t.size() < 2 || !isXPathQuote(t.front()) || t.back() != t.front())
        return std::nullopt;
    return t.mid(1, t.size() - 2);
}

std::optional<XPathPredicate> parseXPathPredicate(const QString &text)
{
    const QString t = text.trimmed();
    XPathPredicate predicate;
    // Numbers are tried first. "[0]" and "[-1]" are invalid because positions start at 1, while a
    // number too big for an int becomes INT_MAX, which in practice lies past the end of the
    // candidates and so selects nothing.
    if (const std::optional<qint64> number = xpathDecimalInteger(t)) {
        if (*number < 1)
            return std::nullopt;
        predicate.kind = XPathPredicate::Position;
        predicate.position = int(qMin<qint64>(*number, INT_MAX));
        return predicate;
    }
    if (t == QLatin1String("last()")) {
        predicate.kind = XPathPredicate::Last;
        return predicate;
    }
    // The first equals sign divides name from literal, so the value may contain more of them:
    // "@a='b=c'" gives the name "a" and the value "b=c".
    const qsizetype equals = t.indexOf(QLatin1Char('='));
    if (t.startsWith(QLatin1Char('@'))) {
        predicate.name = (equals < 0 ? t.mid(1) : t.mid(1, equals - 1)).trimmed();
        if (!isXPathName(predicate.name))
            return std::nullopt;
        if (equals < 0) {
            predicate.kind = XPathPredicate::AttributePresent;
            return predicate;
        }
        predicate.kind = XPathPredicate::AttributeEquals;
    } else if (equals > 0) {
        predicate.name = t.left(equals).trimmed();
        if (!isXPathName(predicate.name))
            return std::nullopt;
        predicate.kind = XPathPredicate::ChildTextEquals;
    } else {
        return std::nullopt;
    }
    const std::optional<QString> literal = parseXPathLiteral(t.mid(equals + 1));
    if (!literal)
        return std::nullopt;
    predicate.value = *literal;
    return predicate;
}

std::optional<QList<XPathStep>> parseXPath(const QString &expression)
{
    const QString text = expression.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    QList<XPathStep> steps;
    qsizetype i = 0;
    while (i < text.size()) {
        XPathStep step;
        if (text.mid(i, 2) == QLatin1String("//")) {
            step.descendant = true;
            i += 2;
        } else if (text.at(i) == QLatin1Char('/')) {
            i += 1;
        } else if (!steps.isEmpty()) {
            return std::nullopt; // cannot happen: collection stops at a slash
        }
        const qsizetype start = i;
        // A slash ends the step when it is outside brackets and quotes. In
        // "item[name='a/b']/text()" the slash in the literal is passed over and the one after the
        // bracket cuts, which gives the steps "item[name='a/b']" and "text()".
        int depth = 0;
        QChar quote;
        for (; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (isXPathQuote(c)) {
                quote = c;
            } else if (c == QLatin1Char('[')) {
                ++depth;
            } else if (c == QLatin1Char(']')) {
                if (--depth < 0)
                    return std::nullopt;
            } else if (c == QLatin1Char('/') && depth == 0) {
                break;
            }
        }
        if (depth > 0 || !quote.isNull())
            return std::nullopt;
        if (!parseXPathStepText(text.mid(start, i - start), step))
            return std::nullopt;
        steps << step;
    }
    // An attribute or text() step has nothing below it to select, so it is valid as the last step
    // alone: "@id/name" is rejected.
    for (qsizetype s = 0; s + 1 < steps.size(); ++s) {
        if (steps.at(s).kind != XPathStep::Element)
            return std::nullopt;
    }
    if (steps.isEmpty())
        return std::nullopt;
    return steps;
}

std::unique_ptr<XPathNode> buildXPathTree(const QString &document)
{
    auto root = std::make_unique<XPathNode>();
    // The path of open elements from the document node down to the current one. The raw pointers
    // stay good while children are added, because each node sits in its own heap block and a
    // growing vector moves the unique_ptrs alone.
    QList<XPathNode *> open{root.get()};
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            auto node = std::make_unique<XPathNode>();
            node->name = reader.name().toString();
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes)
                node->attributes.append({attribute.qualifiedName().toString(), attribute.value().toString()});
            XPathNode *raw = node.get();
            open.last()->children.push_back(std::move(node));
            open << raw;
            break;
        }
        case QXmlStreamReader::EndElement:
            if (open.size() > 1)
                open.removeLast();
            break;
        case QXmlStreamReader::Characters: {
            const QString text = reader.text().toString();
            // Text goes to each open element, which gives a node the text of its descendants in
            // document order: when a contains x, then an element b with y, then z, a ends up with
            // "xyz" and b with "y".
            for (XPathNode *node : std::as_const(open))
                node->text += text;
            break;
        }
        default:
            break;
        }
    }
    return root;
}

QList<const XPathNode *> applyXPathPredicates(QList<const XPathNode *> candidates,
                                               const QList<XPathPredicate> &predicates)
{
    // Each predicate filters what the one before left, and positions count in that shorter list.
    // "item[@on='1'][2]" is therefore the second item that is on, while "item[2][@on='1']" is the
    // second item if it is on.
    for (const XPathPredicate &predicate : predicates) {
        QList<const XPathNode *> survivors;
        switch (predicate.kind) {
        case XPathPredicate::Position:
            if (predicate.position <= candidates.size())
                survivors << candidates.at(predicate.position - 1);
            break;
        case XPathPredicate::Last:
            if (!candidates.isEmpty())
                survivors << candidates.last();
            break;
        case XPathPredicate::AttributePresent:
        case XPathPredicate::AttributeEquals:
            for (const XPathNode *node : std::as_const(candidates)) {
                const std::optional<QString> value = node->attribute(predicate.name);
                if (value && (predicate.kind == XPathPredicate::AttributePresent || *value == predicate.value))
                    survivors << node;
            }
            break;
        case XPathPredicate::ChildTextEquals:
            for (const XPathNode *node : std::as_const(candidates)) {
                for (const auto &child : node->children) {
                    if (child->name == predicate.name && child->text == predicate.value) {
                        survivors << node;
                        // One matching child is enough; going on would list the node again for a
                        // second match.
                        break;
                    }
                }
            }
            break;
        }
        candidates = survivors;
    }
    return candidates;
}

XPathResult xpathSelect(const QString &document, const QString &expression)
{
    const std::optional<QList<XPathStep>> steps = parseXPath(expression);
    if (!steps) {
        XPathResult invalid = xpathAnswer(XPathResult::Invalid);
        invalid.error = QStringLiteral("Invalid XPath expression.");
        return invalid;
    }
    const std::unique_ptr<XPathNode> root = buildXPathTree(document);
    QList<const XPathNode *> context{root.get()};
    for (const XPathStep &step : *steps) {
        if (step.kind == XPathStep::Attribute) {
            for (const XPathNode *node : std::as_const(context)) {
                if (const std::optional<QString> value = node->attribute(step.name))
                    return xpathAnswer(XPathResult::Found, *value);
            }
            return xpathAnswer(XPathResult::NotFound);
        }
        if (step.kind == XPathStep::Text) {
            // Nodes without text are passed over: for an empty element a, "/a" is found with an
            // empty value, while "/a/text()" is not found.
            for (const XPathNode *node : std::as_const(context)) {
                if (!node->text.isEmpty())
                    return xpathAnswer(XPathResult::Found, node->text);
            }
            return xpathAnswer(XPathResult::NotFound);
        }
        // A node reached from several context nodes counts once: without that, each "//" step
        // multiplies the list by the depth of the document.
        QList<const XPathNode *> next;
        QSet<const XPathNode *> seen;
        QSet<const XPathNode *> walked;
        for (const XPathNode *node : std::as_const(context)) {
            QList<const XPathNode *> candidates;
            // Without predicates the subtrees already walked for this step can be skipped. With
            // them, each context node needs its own full candidate list, so repeats are removed
            // afterwards through seen.
            if (step.descendant && step.predicates.isEmpty())
                collectXPathDescendantsOnce(*node, step.name, candidates, walked);
            else
                collectXPathCandidates(*node, step, candidates);
            for (const XPathNode *found : applyXPathPredicates(std::move(candidates), step.predicates)) {
                if (!seen.contains(found)) {
                    seen.insert(found);
                    next << found;
                }
            }
        }
        if (next.isEmpty())
            return xpathAnswer(XPathResult::NotFound);
        context = std::move(next);
    }
    return xpathAnswer(XPathResult::Found, context.first()->text);
}

// A found but empty value leaves "OK" and a space at the end of the reply.
QString xpathReply(const QString &command, const XPathResult &result)
{
    switch (result.status) {
    case XPathResult::Found:
        return command + QStringLiteral(" OK ") + result.value;
    case XPathResult::NotFound:
        return command + QStringLiteral(" ER XML Entry Not Found");
    default:
        return command + QStringLiteral(" ER ") + result.error;
    }
}

} // namespace kelm
