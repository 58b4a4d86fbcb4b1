#pragma once

#include "core/log.h"

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Domain templates ("games.example", "*.games.example") in a tree of labels, the last label at
// the top, each template ending in one record shared by everyone who adds the same text. A
// leading "*" label stands for one or more labels of any content.
template <class Record>
class DomainTree {
public:
    // Labels in message order, the leftmost first.
    using Labels = std::vector<std::string_view>;

    // The template's record, made on first use; empty for a template whose "*" is anything but
    // its whole first label (logged).
    std::shared_ptr<Record> add(const std::string &domain_template)
    {
        static const std::regex wildcard(R"(\*\.[^\*]+)", std::regex::ECMAScript);
        if (!domain_template.empty() && domain_template.find('*') != std::string::npos
            && !std::regex_match(domain_template, wildcard)) {
            log_error("Asterisk (*) in domain name template may be used only for subdomains");
            return {};
        }
        std::vector<std::string> labels;
        std::size_t start = 0;
        for (;;) {
            const std::size_t dot = domain_template.find('.', start);
            labels.push_back(domain_template.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
            if (dot == std::string::npos)
                break;
            start = dot + 1;
        }
        DomainTree *node = this;
        for (auto label = labels.rbegin(); label != labels.rend(); ++label) {
            auto &child = node->children_[*label];
            if (!child)
                child = std::make_unique<DomainTree>();
            node = child.get();
        }
        if (!node->record_)
            node->record_ = std::make_shared<Record>();
        return node->record_;
    }

    // The best template's record: exact labels are followed as far as they go, and a "*" is
    // tried only where no exact label continues; there is no going back up.
    std::shared_ptr<Record> find(const std::string_view *labels, std::size_t count) const
    {
        const DomainTree *node = this;
        while (count > 0) {
            const std::string_view last = labels[count - 1];
            const auto exact = node->children_.find(last);
            if (exact != node->children_.end()) {
                node = exact->second.get();
                --count;
                continue;
            }
            const auto any = node->children_.find(std::string_view("*"));
            if (any != node->children_.end())
                return any->second->record_;
            return {};
        }
        return node->record_;
    }
    std::shared_ptr<Record> find(const Labels &labels) const { return find(labels.data(), labels.size()); }

    bool empty() const { return children_.empty(); }

private:
    struct LabelHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view label) const noexcept { return std::hash<std::string_view>{}(label); }
    };
    std::unordered_map<std::string, std::unique_ptr<DomainTree>, LabelHash, std::equal_to<>> children_;
    std::shared_ptr<Record> record_;
};
