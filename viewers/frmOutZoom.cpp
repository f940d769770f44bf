/*
 * Asks for one zoom factor and accepts it only if both sides of the picture stay between 1 pixel
 * and the largest allowed side. The caller sets the picture size before showing the dialog, and
 * the answer goes back through the Store's OutputZoom, where 0 means cancelled.
 */
#include "viewers/frmOutZoom.h"

#include <cmath>
#include <optional>

#include "model/ModelStore.h"
#include "platform/msgbox.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"

// Rounds halves to the even number: 185 at 0.5 is 92.5 and gives 92. The negated comparison also
// catches a NaN, which comes back as one more than the limit.
int ZoomedSide(int size, double factor) {
    const double side = size * factor;
    // Beyond any int the check below refuses it anyway.
    if (!(side < 1e9)) return MaxZoomedPicture + 1;
    return RoundHalfEven(side);
}

frmOutZoom::frmOutZoom() {
    setObjectName("frmOutZoom");
    setWindowTitle("Varkel [확대]");
    setModal(true);
    setFont(ProgramFont("굴림체", 12, false));
    setFixedSize(185, 63);  // 2775 x 945 twips

    Label1 = new QLabel("확대 비율", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(6, 4, 84, 20);
    Label2 = new QLabel("1:", this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(6, 32, 18, 22);
    txtZoom = new QLineEdit(this);
    txtZoom->setObjectName("txtZoom");
    txtZoom->setGeometry(26, 32, 62, 24);
    cmdOK = new QPushButton("확인", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(98, 4, 80, 26);
    cmdOK->setDefault(true);  // Enter presses it
    cmdCancel = new QPushButton("취소", this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(98, 33, 80, 26);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    forms::FixedDialogFrame(this);
    setWindowFlag(Qt::Tool, true);  // no task bar entry of its own
}

void frmOutZoom::Form_Load() { txtZoom->clear(); }

void frmOutZoom::cmdOK_Click() {
    const std::optional<double> factor = ParseNumber(S(txtZoom->text()));
    // The tests run left to right, so ZoomedSide sees only a finite, positive factor. For a side
    // of 800 a factor of 40 gives 32000 and passes, 41 gives 32800 and is refused, and 0.0005
    // gives 0.4, which rounds to 0 and is refused too.
    const bool taken = factor && std::isfinite(*factor) && *factor > 0 &&
                       ZoomedSide(PictureWidth, *factor) >= 1 && ZoomedSide(PictureWidth, *factor) <= MaxZoomedPicture &&
                       ZoomedSide(PictureHeight, *factor) >= 1 && ZoomedSide(PictureHeight, *factor) <= MaxZoomedPicture;
    if (!taken) {
        Store.MsgPrompt = "숫자를 정확히 입력해 주세요.";
        Store.MsgTitle = "Varkel";
        Store.MsgButtons = 16;
        Store.MsgAnswer = MsgBox(Store.MsgPrompt, Store.MsgButtons, Store.MsgTitle);
        // Returning without unloading keeps the dialog open with the typed text, and OutputZoom is
        // untouched.
        return;
    }
    Store.OutputZoom = *factor;
    forms::unload<frmOutZoom>();
}

void frmOutZoom::cmdCancel_Click() {
    // Zero cannot be an accepted factor, so it serves as the cancel sign that mnuZoom_Click tests.
    Store.OutputZoom = 0;
    forms::unload<frmOutZoom>();
}
