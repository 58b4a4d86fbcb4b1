#pragma once

#include "../commandrunner.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <mutex>

namespace platform {

// Records every command and runs nothing. A command line (program and arguments joined by
// single blanks; the program without folder or ".exe", in any letter case) can be scripted
// with an effect that gives its result; anything else answers the default result.
class EmulatedCommandRunner final : public CommandRunner {
public:
    struct Call {
        std::string program;
        std::vector<std::string> arguments;
        std::chrono::milliseconds timeout;
        // Requested when the caller ends the command early; an effect that waits may watch it.
        std::stop_token stop = {};
    };
    using Effect = std::function<CommandResult(const Call &)>;

    CommandResult run(const std::string &program, const std::vector<std::string> &arguments,
                      std::chrono::milliseconds timeout) override
    {
        return runUntil(program, arguments, timeout, {});
    }

    CommandResult runUntil(const std::string &program, const std::vector<std::string> &arguments,
                           std::chrono::milliseconds timeout, std::stop_token stop) override
    {
        const Call call{program, arguments, timeout, stop};
        Effect effect;
        CommandResult result;
        {
            std::lock_guard lock(mutex_);
            // A long run asks the Windows-tool stand-in again and again: only the latest calls
            // are kept.
            if (calls_.size() >= maxCalls)
                calls_.erase(calls_.begin(), calls_.begin() + maxCalls / 2);
            calls_.push_back(call);
            const auto it = scripts_.find(key(call));
            if (it != scripts_.end())
                effect = it->second;
            else if (const auto program = programs_.find(bareProgram(call.program)); program != programs_.end())
                effect = program->second;
            result = defaultResult_;
        }
        // Outside the lock: an effect may drive other stand-ins or look at this one.
        return effect ? effect(call) : result;
    }

    void script(const std::string &commandLine, Effect effect)
    {
        std::lock_guard lock(mutex_);
        scripts_[normalised(commandLine)] = std::move(effect);
    }

    // Answers every command of the program (bare name, as bareProgram gives it) that has no
    // script of its own line.
    void scriptProgram(const std::string &program, Effect effect)
    {
        std::lock_guard lock(mutex_);
        programs_[bareProgram(program)] = std::move(effect);
    }

    void setDefaultResult(CommandResult result)
    {
        std::lock_guard lock(mutex_);
        defaultResult_ = std::move(result);
    }

    std::vector<Call> calls() const
    {
        std::lock_guard lock(mutex_);
        return calls_;
    }

    // The recorded calls as command lines, program and arguments joined by single blanks.
    std::vector<std::string> lines() const
    {
        std::vector<std::string> out;
        for (const auto &call : calls())
            out.push_back(line(call));
        return out;
    }

    static std::string line(const Call &call)
    {
        std::string text = call.program;
        for (const auto &argument : call.arguments)
            text += ' ' + argument;
        return text;
    }

    // The program's bare name in lower case: "C:\Windows\System32\SC.EXE" gives "sc".
    static std::string bareProgram(const std::string &program)
    {
        std::string name =
            program.substr(program.find_last_of("\\/") == std::string::npos ? 0 : program.find_last_of("\\/") + 1);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".exe") == 0)
            name.resize(name.size() - 4);
        return name;
    }

private:
    static std::string key(const Call &call)
    {
        std::string text = bareProgram(call.program);
        for (const auto &argument : call.arguments)
            text += ' ' + argument;
        return text;
    }

    static std::string normalised(const std::string &commandLine)
    {
        const std::vector<std::string> words = splitCommandLine(commandLine);
        if (words.empty())
            return {};
        return key(Call{words.front(), std::vector<std::string>(words.begin() + 1, words.end()), {}});
    }

    static constexpr std::size_t maxCalls = 10000;

    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::map<std::string, Effect> scripts_;
    std::map<std::string, Effect> programs_;
    CommandResult defaultResult_{true, false, 0, {}};
};

} // namespace platform
