// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message-box port. The window answers with real message boxes; tests and the
// autoplay driver answer from a script.

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace vp {

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A Yes/No question; true for "Kyllä".
    virtual bool ask(const std::string& title, const std::string& text) = 0;
    // An information box.
    virtual void tell(const std::string& title, const std::string& text) = 0;
};

// Answers questions from a list and remembers everything shown.
class ScriptedDialogs : public Dialogs {
  public:
    struct Shown {
        bool question;
        std::string title;
        std::string text;
    };

    explicit ScriptedDialogs(std::deque<bool> answers = {}) : answers_(std::move(answers)) {}

    bool ask(const std::string& title, const std::string& text) override {
        shown.push_back({true, title, text});
        if (answers_.empty()) throw std::logic_error("unexpected question: " + text);
        const bool a = answers_.front();
        answers_.pop_front();
        return a;
    }
    void tell(const std::string& title, const std::string& text) override {
        shown.push_back({false, title, text});
    }

    void answer(bool a) { answers_.push_back(a); }
    std::size_t answersLeft() const { return answers_.size(); }

    std::vector<Shown> shown;

  private:
    std::deque<bool> answers_;
};

// Says yes to every question and lets every message pass; the autoplay driver's default.
class AgreeingDialogs : public Dialogs {
  public:
    bool ask(const std::string&, const std::string&) override { return true; }
    void tell(const std::string&, const std::string&) override {}
};

} // namespace vp
