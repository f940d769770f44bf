#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "platform/forms.h"

// The about box: a picture and one of two text panels, with the button
// that brings the other one.
class frmVklAbout : public forms::Form<QDialog> {
    Q_OBJECT
public:
    frmVklAbout();
    void Form_Load() override;
    void cmdInf_Click();
    void cmdCreator_Click();
    void Form_Click();

    QLabel* picture;
    QLabel* lbInformation;
    QLabel* lbCreator;
    QPushButton* cmdInf;
    QPushButton* cmdCreator;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    // A key closes the box only while the window itself has the focus.
    bool has_own_focus() const;
};
