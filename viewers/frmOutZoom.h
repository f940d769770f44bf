// The zoom dialog of the result windows: one factor for the picture.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms.h"

class frmOutZoom : public forms::Form<QDialog> {
public:
    frmOutZoom();

    void Form_Load() override;
    void cmdOK_Click();
    void cmdCancel_Click();

    // The picture the factor applies to, set by the zoom command: a factor
    // that would make it wider or higher than a scroll value reaches, or
    // smaller than a pixel, is refused like a word.
    int PictureWidth = 0;
    int PictureHeight = 0;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtZoom = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

// The largest picture side in pixels a zoom may give.
inline constexpr int MaxZoomedPicture = 32767;
// round(size * factor), the side the zoom gives the picture.
int ZoomedSide(int size, double factor);
