#pragma once

#include "../messagebox.h"

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Shows nothing: records every box and gives the answers queued by the test, in order. With
// no answer left, a question is answered No and a notice Ok.
class AnsweringMessageBox final : public MessageBox {
public:
    struct Shown {
        std::string title, text;
        MessageBoxIcon icon;
        MessageBoxButtons buttons;
        MessageBoxAnswer answer;
    };

    explicit AnsweringMessageBox(std::vector<MessageBoxAnswer> answers = {},
                                 std::function<void(const Shown &)> observer = {})
        : answers_(answers.begin(), answers.end()), observer_(std::move(observer))
    {
    }

    MessageBoxAnswer show(const std::string &title, const std::string &text, MessageBoxIcon icon,
                          MessageBoxButtons buttons) override
    {
        Shown shown{title, text, icon, buttons,
                    buttons == MessageBoxButtons::YesNo ? MessageBoxAnswer::No : MessageBoxAnswer::Ok};
        {
            std::lock_guard lock(mutex_);
            if (!answers_.empty()) {
                shown.answer = answers_.front();
                answers_.pop_front();
            }
            shown_.push_back(shown);
        }
        if (observer_)
            observer_(shown);
        return shown.answer;
    }

    void queueAnswer(MessageBoxAnswer answer)
    {
        std::lock_guard lock(mutex_);
        answers_.push_back(answer);
    }

    std::vector<Shown> shown() const
    {
        std::lock_guard lock(mutex_);
        return shown_;
    }

private:
    mutable std::mutex mutex_;
    std::deque<MessageBoxAnswer> answers_;
    std::vector<Shown> shown_;
    std::function<void(const Shown &)> observer_;
};

} // namespace platform
