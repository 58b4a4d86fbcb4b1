#include "rulecheck.h"

#include "parseproxyrules.h"
#include "ruletexterror.h"

#include "core/datacenters.h"

#include <QString>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

// A rule file is a short text; anything larger is refused rather than read into memory.
constexpr std::uintmax_t maxRuleFileSize = 16u << 20;

std::optional<std::string> readRuleFile(const std::string &path)
{
    try {
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error) || error)
            return std::nullopt;
        const auto size = std::filesystem::file_size(path, error);
        if (error || size > maxRuleFileSize)
            return std::nullopt;
        std::ifstream file;
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file.open(path);
        std::string content;
        content.reserve(size);
        // Read through the buffer, which reports the end of the file as a short read instead
        // of a stream failure. At most one block more than allowed is read, so a file that grew
        // since it was measured is still refused without being read whole.
        char buffer[64 * 1024];
        for (;;) {
            const auto read = file.rdbuf()->sgetn(buffer, sizeof buffer);
            if (read <= 0)
                break;
            content.append(buffer, std::size_t(read));
            if (content.size() > maxRuleFileSize)
                return std::nullopt;
        }
        file.close();
        return content;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace

std::string check_rules_file(const std::string &path)
{
    const auto content = readRuleFile(path);
    if (!content)
        return "Exception opening/reading file";

    std::string report;
    try {
        // Every "remote_dc" id is reported as not found and skipped; "all" is accepted.
        const auto rules = parse_proxy_rules(QString::fromUtf8(content->data(), qsizetype(content->size())),
                                             std::make_shared<Datacenters>());
        bool defaultWithOptions = false;
        bool semiAutomaticFs = false;
        for (const auto &rule : *rules) {
            if (rule->kind == ProxyRule::Default && rule->route_options) {
                if (defaultWithOptions)
                    report += "Allow only one default rule\r\n";
                defaultWithOptions = true;
                if (rule->route_options->semi_auto_fs) {
                    if (semiAutomaticFs)
                        report += "Multiple definitions of value: semi automatic FS\r\n";
                    semiAutomaticFs = true;
                }
            }
            if (rule->errors) {
                for (const auto &error : *rule->errors)
                    report += "Rule was not parsed or parsed incompletely: " + error + "\r\n";
            }
        }
    } catch (const std::exception &e) {
        report = e.what();
        if (const auto *position = rule_text_position(e))
            report +=
                " (line " + std::to_string(position->line()) + ", column " + std::to_string(position->column()) + ")";
        report += "\r\n";
    }
    return report.empty() ? "Success" : "Error:\r\n" + report;
}
