// The node information dialog of the modify mode: the node's place, the
// stiffness of each member at it, and the way into the node's support,
// spring, joint load, settlement and discontinuity.
#pragma once

#include <QDialog>

#include "dialogs/dialog_common.h"
#include "platform/forms.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollBar;

class frmInfoNode : public forms::Form<QDialog> {
public:
    frmInfoNode();
    void vsbNel_Change();
    void cmdSupp_Click();
    void cmdLoad_Click();
    void cmdSettle_Click();
    void cmdFdisCon_Click();
    void cmdApp_Click();
    void cmdCancel_Click();

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QLineEdit* txtNode;
    QLineEdit* txtX;
    QLineEdit* txtY;
    QLineEdit* txtNEl;
    QScrollBar* vsbNel;
    QLineEdit* txtEA;
    QLineEdit* txtEI;
    QPushButton* cmdSupp;
    QPushButton* cmdLoad;
    QPushButton* cmdSettle;
    QPushButton* cmdFdisCon;
    QPushButton* cmdApp;
    QPushButton* cmdCancel;

    WrittenNumbers written;
};

// For CurrentNode: the NodeHas... flags, the Current... records (the node's
// first, or count + 1), the drawer requests, the members at the node and,
// when the dialog is loaded, its boxes.
void ShowNodeInfo();
// The first member of the node with its material's EA and EI.
void ShowFirstNodeElement();
// The node's number and place.
void ShowNodeCoordinates();
