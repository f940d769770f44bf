/*
 * Shows the current deflection ratio and takes a new one. Form_Load fills the boxes, cmdOK_Click
 * parses the entry and writes it to Store.DeflectionRatio, and cmdCancel_Click closes without
 * writing. Nothing is redrawn here: frmDeflection::mnuDeflRatio_Click does that from the store
 * once exec has returned.
 */
#include "viewers/frmDeflRatio.h"

#include <cmath>
#include <optional>

#include "model/ModelStore.h"
#include "platform/msgbox.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"

frmDeflRatio::frmDeflRatio() {
    setObjectName("frmDeflRatio");
    setWindowTitle("처짐비율변경");
    setModal(true);
    setFixedSize(290, 110);
    forms::FixedDialogFrame(this);

    lblOldRatio = new QLabel("현재 비율 :", this);
    lblOldRatio->setObjectName("lblOldRatio");
    lblOldRatio->setGeometry(10, 12, 80, 22);
    txtOldRatio = new QLineEdit(this);
    txtOldRatio->setObjectName("txtOldRatio");
    txtOldRatio->setGeometry(95, 12, 185, 22);
    lblNewRatio = new QLabel("새로운 비율:", this);
    lblNewRatio->setObjectName("lblNewRatio");
    lblNewRatio->setGeometry(10, 42, 80, 22);
    txtNewRatio = new QLineEdit(this);
    txtNewRatio->setObjectName("txtNewRatio");
    txtNewRatio->setGeometry(95, 42, 185, 22);

    cmdOK = new QPushButton("확인", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(60, 76, 80, 26);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton("취소", this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(150, 76, 80, 26);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmDeflRatio::Form_Load() {
    txtOldRatio->setText(Q(GeneralNumber(Store.DeflectionRatio)));
    txtOldRatio->setEnabled(false);
    txtNewRatio->setText("");
}

void frmDeflRatio::cmdOK_Click() {
    // Any finite ratio is taken, 0 and negative ones included.
    const std::optional<double> ratio = ParseNumber(S(txtNewRatio->text()));
    // Text that is not a number, an infinity or a NaN brings up the message, and the dialog stays
    // open with the stored ratio unchanged. A non-finite ratio would make the curve and marker
    // positions non-finite, and those are skipped when placed.
    if (!ratio || !std::isfinite(*ratio)) {
        Store.MsgPrompt = "숫자를 정확히 입력해 주세요.";
        Store.MsgTitle = "Varkel";
        Store.MsgButtons = 16;
        Store.MsgAnswer = MsgBox(Store.MsgPrompt, Store.MsgButtons, Store.MsgTitle);
        return;
    }
    Store.DeflectionRatio = *ratio;
    forms::unload<frmDeflRatio>();
}

void frmDeflRatio::cmdCancel_Click() { forms::unload<frmDeflRatio>(); }
