// The frame both previews share: a white picture, sized by the zoom, moved
// behind the window by two scroll bars that take the board's thickness and
// centre it on every resize.
#pragma once

#include <QDialog>

#include <memory>

#include "platform/forms.h"

class QLabel;
class QScrollBar;

namespace printing {

class ImagePage;

class PreviewFrame : public forms::Form<QDialog> {
public:
    PreviewFrame(const char* name, const char* caption, Qt::WindowFlags buttons);
    ~PreviewFrame() override;

    void Form_Resize();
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
    // The picture in region units, PreviewZoom screen pixels each.
    std::unique_ptr<ImagePage> Picture;

protected:
    // A blank picture of the print region at PreviewZoom.
    void size_picture();
    void show_picture();
    void resizeEvent(QResizeEvent* event) override;

private:
    void place_picture();
};

}  // namespace printing
