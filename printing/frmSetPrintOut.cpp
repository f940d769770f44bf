#include "printing/frmSetPrintOut.h"

#include "model/ModelStore.h"
#include "printing/result_captions.h"

frmSetPrintOut::frmSetPrintOut() {
    setObjectName("frmSetPrintOut");
    setWindowTitle("용지설정-출력창");
    setModal(true);
}

void frmSetPrintOut::Form_Load() {
    if (const printing::WindowCaptions* c = printing::CaptionsOf(Store.ActiveWindowName)) setWindowTitle(c->setup);
}
