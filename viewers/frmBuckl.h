// The mode list of a buckling or vibration run: how many modes can be
// shown, each mode's critical load or natural frequency, and the button
// that draws the mode shape.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "platform/forms.h"

class frmBuckl : public forms::Form<QDialog> {
public:
    frmBuckl();

    void Form_Load() override;
    void ListModes();
    void vsbIBuckl_Change();
    void cmdView_Click();
    void cmdClose_Click();

    // Critical load (buckling) or natural frequency in Hz (vibration) of
    // mode number m.
    static double ModeValue(int m);

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblNBuckl = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtIBuckl = nullptr;
    // Mode 1 at the bottom, the highest mode at the top.
    QScrollBar* vsbIBuckl = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtLBuckl = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int wheelRest_ = 0;
    // Entries of ModeOrder that name a mode.
    int ShowableModeCount = 0;
    // ModeOrder of mode number m, 0 when there is none.
    static int mode_column(int m);
    void enable_view();
};
