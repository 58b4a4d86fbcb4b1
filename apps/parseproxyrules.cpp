#include "parseproxyrules.h"

#include "rulestatements.h"
#include "ruletexterror.h"
#include "ruletokenizer.h"

#include <stdexcept>

std::shared_ptr<ProxyRuleList> parse_proxy_rules(const QString &text, std::shared_ptr<const Datacenters> datacenters)
{
    RuleParseContext context(std::move(datacenters));
    Root root(context);
    RuleTokenizer tokenizer(text);
    RuleToken token;
    while (tokenizer.next(token)) {
        root.set_token_position(token.line, token.column);
        FeedResult result;
        at_rule_text_position(token.line, token.column, [&] { result = root.feed(token.type, token.text); });
        if (!result.ok || !result.consumed)
            throw RuleTextError<std::invalid_argument>("Cannot parse token: " + token.text, token.line, token.column);
    }
    return root.export_rules();
}
