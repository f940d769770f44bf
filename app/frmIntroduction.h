#pragma once

#include <QTimer>
#include <QWidget>

#include "platform/forms.h"

// The splash: borderless, dark blue, closed on the first tick of its timer,
// which fires only once start-up has returned to the event loop.
class frmIntroduction : public forms::Form<QWidget> {
    Q_OBJECT
public:
    frmIntroduction();
    void Timer1_Timer();

    QTimer* Timer1;
};
