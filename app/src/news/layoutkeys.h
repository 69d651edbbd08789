// The words of a multi-box layout's options, as function values, JSON and the state document
// spell them, read and written by one table each. Pure functions, any thread.
#pragma once

#include <QString>

namespace kelm::news {

// "bleed", "card" or "margins[,auto|standard|tall]" (any case); bleed and card take nothing after
// them and leave *profile alone; "margins" alone means auto.
bool parseLayoutStyle(const QString &text, int *style, int *profile);
// Each compares the trimmed text with its words ignoring case.
bool parseLayoutBackground(const QString &text, int *kind); // none graphic blur studio solid
bool parseLayoutFraming(const QString &text, int *framing); // MCU MS CU
bool parseNameTagRule(const QString &text, int *rule);      // auto always timed
bool parseMarginsProfile(const QString &text, int *profile); // auto standard tall
bool parseLayoutFit(const QString &text, int *fit);         // cover contain
bool parseLayoutFocus(const QString &text, int *focus);     // face centre custom
bool parseLayoutRole(const QString &text, int *role);       // person material remote
bool parseEnterMotion(const QString &text, int *enter);     // grow slide
bool parseExitMotion(const QString &text, int *exit);       // shrink slide
// Empty or "toggle" flip `current`; on/true/1 and off/false/0; false for anything else.
bool parseSwitchValue(const QString &text, bool current, bool *value);

// The first word of each table for a number outside it.
QString layoutStyleKey(int style);
QString marginsProfileKey(int profile);
QString layoutBackgroundKey(int kind);
QString layoutFramingKey(int framing);
QString nameTagRuleKey(int rule);
QString layoutFitKey(int fit);
QString layoutFocusKey(int focus);
QString layoutRoleKey(int role);
QString enterMotionKey(int enter);
QString exitMotionKey(int exit);

} // namespace kelm::news
