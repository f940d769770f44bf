#include "printing/frmPreViewOut.h"

#include "model/ModelStore.h"
#include "printing/result_captions.h"

frmPreViewOut::frmPreViewOut() {
    setObjectName("frmPreViewOut");
    setWindowTitle("미리보기-출력창");
    setModal(true);
}

void frmPreViewOut::Form_Load() {
    if (const printing::WindowCaptions* c = printing::CaptionsOf(Store.ActiveWindowName)) setWindowTitle(c->preview);
}
