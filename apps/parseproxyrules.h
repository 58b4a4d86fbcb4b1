#pragma once

#include "proxyrule.h"

#include <QString>

#include <memory>

struct Datacenters;

// Compiles a rule text into one rule per statement, in text order. The datacenters are the
// game's, looked up by "remote_dc"; may be null when the text names none. A text the language
// refuses throws std::invalid_argument, std::runtime_error or std::logic_error with the
// language's own text; each also is a RuleTextPosition (see ruletexterror.h).
std::shared_ptr<ProxyRuleList> parse_proxy_rules(const QString &text, std::shared_ptr<const Datacenters> datacenters);
