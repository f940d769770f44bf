// The element information dialog of the modify mode: one member's nodes and
// material values, and the list of the loads on it, from which a load is
// added, modified or removed.
#pragma once

#include <QDialog>

#include "dialogs/dialog_common.h"
#include "platform/forms.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class frmElemInfo : public forms::Form<QDialog> {
public:
    frmElemInfo();
    void vsbNLd_Change();
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdRemove_Click();
    void cmdApp_Click();
    void cmdCancel_Click();

    QGroupBox* Frame2;
    QGroupBox* Frame1;
    QGroupBox* Frame3;
    QLineEdit* txtElem;
    QLineEdit* txtL;
    QLineEdit* txtR;
    QLineEdit* txtEA;
    QLineEdit* txtEI;
    QLineEdit* txtKind_A;
    QLineEdit* txtWeight;
    QLabel* lblNLd;
    QLineEdit* txtNld;
    QScrollBar* vsbNLd;
    QLineEdit* txtLType;
    QPushButton* cmdAdd;
    QPushButton* cmdRemove;
    QPushButton* cmdModify;
    QPushButton* cmdApp;
    QPushButton* cmdCancel;

    WrittenNumbers written;

private:
    // Runs a dialog of the chain modally with this one on screen behind it,
    // then unloads it.
    void run_chain(QDialog* (*open)(), void (*close)());
};

// Fills the dialog, when loaded, from CurrentElement.
void ShowElementInfo();
// LoadListCount entries (LoadListIndex, LoadListKind): the member loads of
// CurrentElement, then its temperature rows (kind 8), then its fabrication
// errors (kind 9), each in record order.
void CollectMemberLoads();
// The text of the kind of list entry i into txtLType.
void ShowLoadKind(int i);
