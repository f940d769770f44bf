// Preview of the result window named by ActiveWindowName at half or full
// size: the window's drawing as its printout replays it, without the page.
#pragma once

#include "printing/preview_frame.h"
#include "printing/result_window.h"

class frmPreViewOut : public printing::PreviewFrame {
public:
    frmPreViewOut();

    void Form_Load() override;
    void picPrinter_Click();

    // The printout's replays on the picture, in the window's own pixels; a
    // window that is not loaded draws nothing.
    void PreviewForceDiagram(printing::ResultKind window);
    void PreviewDeflection();
    void PreviewModeShape();
    void PreviewInfluenceLine();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void replay();
    // The release that ends a double-click is no click of its own.
    bool swallowRelease_ = false;
};
