/*
 * Shows a read-only summary of the model: the kind of structure and how many nodes, members,
 * supports, springs and loads it holds. The constructor lays out empty labels, Form_Load copies
 * the figures from Store into them, and Form_Unload blanks the counts again. Nothing is written
 * back to Store, and the labels do not follow later changes to the model.
 */
#include "dialogs/frmInformation.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "model/ModelStore.h"

namespace {

// The minimum width keeps the value column from collapsing while the labels are still empty.
QLabel* value_label(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setMinimumWidth(80);
    return l;
}

}  // namespace

frmInformation::frmInformation() {
    setObjectName("frmInformation");
    setWindowTitle(" Varkel  구조물 정보");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    lblType = value_label(this, "lblType");
    lblNode = value_label(this, "lblNode");
    lblElem = value_label(this, "lblElem");
    lblSupp = value_label(this, "lblSupp");
    lblSpring = value_label(this, "lblSpring");
    top->addRow("구조물의 종류 :", lblType);
    top->addRow("절점 :", lblNode);
    top->addRow("부재 :", lblElem);
    top->addRow("지점 :", lblSupp);
    top->addRow("탄성 지지 :", lblSpring);
    layout->addLayout(top);

    auto* joint = new QGroupBox("절점 하중", this);
    auto* jointRows = new QFormLayout(joint);
    lblJointload = value_label(joint, "lblJointload");
    lblSettle = value_label(joint, "lblSettle");
    jointRows->addRow("하중 :", lblJointload);
    jointRows->addRow("지점 침하 :", lblSettle);
    layout->addWidget(joint);

    auto* member = new QGroupBox("부재중 하중", this);
    auto* memberRows = new QFormLayout(member);
    lblElemLoad = value_label(member, "lblElemLoad");
    lblTemp = value_label(member, "lblTemp");
    lblFabri = value_label(member, "lblFabri");
    memberRows->addRow("하중 :", lblElemLoad);
    memberRows->addRow("온도 변화 :", lblTemp);
    memberRows->addRow("제작오차 :", lblFabri);
    layout->addWidget(member);
    // Ties the window to the layout's size hint, so it fits the texts set later and cannot be
    // resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    forms::FixedDialogFrame(this);
}

void frmInformation::Form_Load() {
    switch (Store.StructureKind) {
        case 1: lblType->setText("보"); break;
        case 2: lblType->setText("트러스"); break;
        case 3: lblType->setText("프레임"); break;
        // Takes in any kind other than 1, 2 and 3, so the label is never left blank.
        default: lblType->setText("혼합 구조물"); break;
    }
    lblNode->setNum(Store.NodeCount);
    lblElem->setNum(Store.ElementCount);
    lblSupp->setNum(Store.SupportCount);
    lblSpring->setNum(Store.SpringCount);
    lblJointload->setNum(Store.JointLoadCount);
    lblSettle->setNum(Store.SettlementCount);
    lblElemLoad->setNum(Store.ElementLoadCount);
    lblTemp->setNum(Store.TemperatureCount);
    lblFabri->setNum(Store.FabricationErrorCount);
}

// Leaves its argument untouched, so this handler does not ask for the unload to be cancelled.
void frmInformation::Form_Unload(int&) {
    // lblType is not cleared; Form_Load sets it in every branch of its switch.
    for (QLabel* l : {lblNode, lblElem, lblSupp, lblSpring, lblJointload, lblSettle, lblElemLoad, lblTemp, lblFabri})
        l->clear();
}
