// Forms are created on first use and destroyed when unloaded, so an unloaded
// form starts from its designed state. Close handlers run on every unload:
// by code, by the window's close box, or by another window unloading it.
#pragma once

#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <typeindex>
#include <unordered_map>

namespace forms {

// UnloadMode of the close handlers: 0 the close box, 1 unloaded by code.
constexpr int vbFormControlMenu = 0;
constexpr int vbFormCode = 1;

class FormHandlers {
public:
    virtual ~FormHandlers() = default;
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    // Setting Cancel to a non-zero value keeps the form loaded.
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) { (void)Cancel; (void)UnloadMode; }
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }
};

std::unordered_map<std::type_index, QPointer<QWidget>>& registry();
void forget(QWidget* form);

// Runs the close handlers; on no cancel the form is hidden, forgotten and
// destroyed. Returns false when a handler cancelled.
bool unload_form(QWidget* widget, FormHandlers* handlers, int mode);

// The base of a form: a modal dialog runs one exec at a time. A second
// click or key that reaches the window below while the dialog is up would
// otherwise open it again inside its own loop; that call returns Rejected
// at once and the dialog comes to the front.
template <typename QtBase>
class ModalOnce : public QtBase {
public:
    using QtBase::QtBase;
};

template <>
class ModalOnce<QDialog> : public QDialog {
public:
    using QDialog::QDialog;
    int exec() override;
    bool Running() const { return running_; }

private:
    bool running_ = false;
};

template <typename QtBase>
class Form : public ModalOnce<QtBase>, public FormHandlers {
public:
    using ModalOnce<QtBase>::ModalOnce;

protected:
    void closeEvent(QCloseEvent* event) override {
        if (unload_form(this, this, vbFormControlMenu)) event->accept();
        else event->ignore();
    }
    bool event(QEvent* e) override {
        if (e->type() == QEvent::WindowActivate) Form_Activate();
        return QtBase::event(e);
    }
};

template <typename F>
F* find() {
    auto it = registry().find(typeid(F));
    if (it == registry().end() || it->second.isNull()) return nullptr;
    return static_cast<F*>(it->second.data());
}

template <typename F>
bool isLoaded() { return find<F>() != nullptr; }

// Whether any form is in its modal loop.
bool ModalFormRunning();

// Whether form F is in its modal loop: a command that would run it and then
// unload it must leave the running one alone.
template <typename F>
bool running() {
    F* f = find<F>();
    return f && f->Running();
}

// The form, created and its Form_Load run when it is not loaded.
template <typename F>
F* load();
template <typename F>
bool unload();

// Runs form F modally and unloads it. While F already runs, the call leaves
// it alone and returns false: unloading it would close the running dialog.
template <typename F>
bool run_modal() {
    if (running<F>()) return false;
    load<F>()->exec();
    unload<F>();
    return true;
}

// The form, created and its Form_Load run when it is not loaded.
template <typename F>
F* load() {
    if (F* f = find<F>()) return f;
    F* f = new F();
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    registry()[typeid(F)] = f;
    f->Form_Load();
    return f;
}

template <typename F>
bool unload() {
    F* f = find<F>();
    if (!f) return true;
    return unload_form(f, f, vbFormCode);
}

// Destroys every loaded form without its close handling (ending the program).
void destroy_all();

// A fixed dialog frame: title and close box only, no minimise or maximise
// box. The customize flag makes Qt take the boxes as given instead of adding
// the defaults of the window's type.
void FixedFrameFlags(QWidget* dialog);

// A fixed-size dialog frame: the flags above and the size the dialog has
// now, whatever it later hides or shows.
void FixedDialogFrame(QWidget* dialog);

}  // namespace forms
