// The texts an operator may type for an NDI sender: a source name "MACHINE (Source)" or a
// sender's host and port. Any thread.
#pragma once

#include <QString>
#include <QtGlobal>

namespace kelm::ndi {

// A name of the form "MACHINE (Source)" with both parts non-empty.
bool isSourceName(const QString &text);
// "host:port" with a port of 1 to 65535 (a numeric host must be a valid IPv4 address); the
// normalised form (port without leading zeros) goes to normalized.
bool normalizeHostPort(const QString &text, QString *normalized = nullptr);
bool isIpv4Address(const QString &text);
// The NDI vendor's site: its host name as link text, its address, and a link to it for the pages
// that offer NDI.
QString websiteHost();
QString websiteUrl();
QString websiteLinkHtml();
// The trademark line every page that names NDI shows.
QString trademarkNotice();

} // namespace kelm::ndi
