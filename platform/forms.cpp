/*
 * Keeps one live widget per form type in a registry and takes forms down again. Closing by code or
 * by the close box goes through unload_form, where handlers can refuse; destroy_all skips them.
 * Modal dialogs also keep a running flag and a shared loop count, which ModalFormRunning reads.
 */
#include "platform/forms.h"

#include <QDialog>
#include <QLayout>
#include <vector>

namespace forms {

std::unordered_map<std::type_index, QPointer<QWidget>>& registry() {
    static std::unordered_map<std::type_index, QPointer<QWidget>> forms;
    return forms;
}

// Also sweeps out entries whose widget has already been destroyed.
void forget(QWidget* form) {
    auto& r = registry();
    for (auto it = r.begin(); it != r.end();) {
        if (it->second.isNull() || it->second.data() == form) it = r.erase(it);
        else ++it;
    }
}

bool unload_form(QWidget* widget, FormHandlers* handlers, int mode) {
    int cancel = 0;
    handlers->Form_QueryUnload(cancel, mode);
    if (cancel) return false;
    handlers->Form_Unload(cancel);
    if (cancel) return false;
    // Forgotten before the deferred delete, so a load in between builds a new form.
    forget(widget);
    // A modal dialog's exec() returns when it is hidden; the object goes once
    // control is back in the event loop, after the handler that unloaded it.
    if (auto* dialog = qobject_cast<QDialog*>(widget)) dialog->reject();
    widget->hide();
    widget->deleteLater();
    return true;
}

namespace {
int& modal_loops() {
    static int loops = 0;
    return loops;
}
}  // namespace

int ModalOnce<QDialog>::exec() {
    if (running_) {
        raise();
        activateWindow();
        return QDialog::Rejected;
    }
    running_ = true;
    // The dialog may be destroyed inside its own loop, so running_ is touched only if it survived;
    // the static count is lowered either way.
    const QPointer<QDialog> self(this);
    ++modal_loops();
    const int result = QDialog::exec();
    --modal_loops();
    if (self) running_ = false;
    return result;
}

bool ModalFormRunning() { return modal_loops() > 0; }

void destroy_all() {
    // Works on a copy: deleting one form may destroy another, which its QPointer then shows as
    // null.
    std::vector<QPointer<QWidget>> all;
    for (auto& [type, form] : registry()) all.push_back(form);
    registry().clear();
    for (auto& form : all)
        if (form) delete form.data();
}

}  // namespace forms

namespace forms {

void FixedFrameFlags(QWidget* dialog) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
}

void FixedDialogFrame(QWidget* dialog) {
    // Read before the frame and layout change; equal limits mean the size was already fixed.
    const bool sized = dialog->minimumSize() == dialog->maximumSize();
    FixedFrameFlags(dialog);
    if (QLayout* layout = dialog->layout()) layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    dialog->setFixedSize(sized ? dialog->minimumSize() : dialog->sizeHint());
}

}  // namespace forms
