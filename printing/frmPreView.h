// Preview of the input board's print region at half or full size.
#pragma once

#include <QDialog>

#include <memory>

#include "platform/forms.h"

class QLabel;
class QScrollBar;

namespace printing {
class ImagePage;
}

class frmPreView : public forms::Form<QDialog> {
public:
    frmPreView();
    ~frmPreView() override;

    void Form_Load() override;
    void Form_Resize();
    void picPrinter_DblClick();
    void hsbGRid_Change();
    void vsbGrid_Change();

    // Displayed size of the picture relative to the region: 0.5 or 1.
    double PreviewZoom = 0.5;
    // The bars' ranges as computed; they go negative when the picture is
    // smaller than the window, which the bars themselves cannot hold.
    int HScrollMax = 0, VScrollMax = 0;
    int HScrollValue = 0, VScrollValue = 0;

    QLabel* picPrinter = nullptr;
    QScrollBar* hsbGRid = nullptr;
    QScrollBar* vsbGrid = nullptr;
    QWidget* picTemp = nullptr;
    std::unique_ptr<printing::ImagePage> Picture;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void size_picture();
    void show_picture();
    void place_picture();
};
