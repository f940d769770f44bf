// Drives modal dialogs during a test: each step waits until its form is the
// active modal window, then acts on it from the event loop, so that dialogs
// opened by the action run their own modal loops in turn.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>

#include "app/lifecycle.h"
#include "platform/forms.h"

class ModalScript {
public:
    ModalScript() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
        clock_.start();
    }
    ~ModalScript() { timer_.stop(); }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    template <typename F>
    void on(std::function<void(F*)> act) {
        steps_.push_back({[] { return static_cast<QWidget*>(forms::find<F>()); },
                          [act](QWidget* w) { act(static_cast<F*>(w)); }});
    }

    // A form found by its class name (the forms answer to their names).
    void onNamed(const std::string& name, std::function<void(QWidget*)> act) {
        steps_.push_back({[name] { return FindNamedForm(name); }, std::move(act)});
    }

    // Steps left when the dialogs closed; a script that got stuck says so.
    size_t pending() const { return steps_.size(); }
    bool stuck() const { return stuck_; }

private:
    struct Step {
        std::function<QWidget*()> find;
        std::function<void(QWidget*)> act;
    };

    void poll() {
        if (steps_.empty()) return;
        QWidget* w = steps_.front().find();
        if (w && w->isVisible() && QApplication::activeModalWidget() == w) {
            auto act = steps_.front().act;
            steps_.pop_front();
            clock_.restart();
            QTimer::singleShot(0, w, [act, w] { act(w); });
            return;
        }
        if (clock_.elapsed() > 3000) {
            // Nothing to act on: close the modal window so the test ends.
            stuck_ = true;
            steps_.clear();
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
        }
    }

    QTimer timer_;
    QElapsedTimer clock_;
    std::deque<Step> steps_;
    bool stuck_ = false;
};
