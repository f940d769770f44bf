// The seven value dialogs of a mechanical member load: one family that shares
// its layout, its axis and side options and its OK, each dialog described by
// a row of the table in member_load_dialogs.cpp.
#pragma once

#include <QDialog>

#include "platform/drawing_objects.h"
#include "platform/forms.h"

class QGraphicsScene;
class QGraphicsView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace varkel {
struct ElementLoadRecord;
}
using varkel::ElementLoadRecord;
struct MemberLoadKind;

class MemberLoadDialog : public forms::Form<QDialog> {
public:
    explicit MemberLoadDialog(const MemberLoadKind& kind);
    ~MemberLoadDialog() override;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    void ResetInputs();
    void SetSideOptions();
    void StoreLoadSide();
    void FillFromRecord();
    void DrawAddedLoad();
    void DrawLoadSketch();
    void optGlobal_Click();
    void optLocal_Click();
    void txtDist_Change();
    void txtDist1_Change();
    void txtDist2_Change();
    void cmdOK_Click();
    void cmdCancel_Click();

    // controls (null where the dialog has none)
    QGroupBox* Frame1 = nullptr;   // "하중 입력 기준 방향"
    QRadioButton* optGlobal = nullptr;
    QRadioButton* optLocal = nullptr;
    QGroupBox* fraPos = nullptr;   // "하중을 그려넣을 위치"
    QRadioButton* optUp = nullptr;
    QRadioButton* optDn = nullptr;
    QRadioButton* optLeft = nullptr;
    QRadioButton* optRight = nullptr;
    QLineEdit* txtDist = nullptr;   // a
    QLineEdit* txtVal = nullptr;    // P, q or M
    QLineEdit* txtDist1 = nullptr;  // a
    QLineEdit* txtVal1 = nullptr;   // q1
    QLineEdit* txtDist2 = nullptr;  // b
    QLineEdit* txtVal2 = nullptr;   // q2
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // preview
    QGraphicsScene* PreviewScene = nullptr;
    QGraphicsView* picLoad = nullptr;
    LineObject* linElem = nullptr;
    ObjectArray<LineObject> linLoad;
    ObjectArray<LineObject> linRule;
    // Letters of the load value and the first dimension; the second value
    // and dimension in the distributed-load dialogs only.
    LabelObject* lblP = nullptr;
    LabelObject* lblA = nullptr;
    LabelObject* lblP1 = nullptr;
    LabelObject* lblB = nullptr;
    ShapeObject* shpM = nullptr;

    // The record the dialog acts on: LoopK in modify mode, otherwise the
    // record ElementLoadCount + 1 (a scratch record when the table is full).
    ElementLoadRecord& Target();
    int TargetIndex() const;
    bool ModifyMode() const;

private:
    void build();
    void member_geometry();
    void create_preview_objects();
    void check_single_position(QLineEdit* box, bool dotToo);
    void check_pair_position(QLineEdit* box, QLineEdit* other, const char* message);
    void select_side(int side);
    int& target_side();

    const MemberLoadKind& kind_;
    // The axes of record LoopK when a modify dialog opened, given back when it
    // closes without OK.
    int savedCoordSystem_ = 0;
    bool stored_ = false;
};

class frmElLdCon : public MemberLoadDialog {
public:
    frmElLdCon();
};
class frmElLdCenCon : public MemberLoadDialog {
public:
    frmElLdCenCon();
};
class frmElLdConX : public MemberLoadDialog {
public:
    frmElLdConX();
};
class frmElLdDisY : public MemberLoadDialog {
public:
    frmElLdDisY();
};
class frmElLdDisX : public MemberLoadDialog {
public:
    frmElLdDisX();
};
class frmElLdDist : public MemberLoadDialog {
public:
    frmElLdDist();
};
class frmElLdMnt : public MemberLoadDialog {
public:
    frmElLdMnt();
};
