// The graphics settings dialog: symbol sizes and widths, board colours, the
// grid, the number fonts, the mouse step and the result windows' widths.
// Every change goes into the current settings at once and restyles the
// board's objects; only "기본값 설정" makes them the defaults on file.
#pragma once

#include <QDialog>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include <array>
#include <cstdint>
#include <string>

#include "platform/drawing_objects.h"
#include "platform/forms.h"

// A small picture holding preview objects in its own pixels.
class PreviewPicture : public QGraphicsView {
public:
    PreviewPicture(int width, int height, QWidget* parent);
    QGraphicsScene* Scene;
};

// A colour swatch beside a colour button.
class ColorSwatch : public QLabel {
public:
    explicit ColorSwatch(QWidget* parent);
    void setColor(int32_t rgb);
    int32_t Color() const { return color_; }

private:
    int32_t color_ = 0;
};

class frmSetGrp : public forms::Form<QDialog> {
public:
    frmSetGrp();
    ~frmSetGrp() override;

    void Form_Load() override;

    // size tab
    void vsbNodeSize_Change();
    void vsbMemberSize_Change();
    void txtNodeSize_Change();
    void txtMemberSize_Change();
    void HScroll1_Change();
    void VScroll1_Change();
    void HScroll2_Change();
    void VScroll2_Change();
    void cmdSizeOK_Click();
    void cmdSizeCancel_Click();

    // colour tab
    void cmdColorNode_Click();
    void cmdColorElement_Click();
    void cmdColorLoad_Click();
    void cmdColorSupport_Click();
    void cmdColorDiscontinuity_Click();
    void cmdColorStructure_Click();
    void cmdColorDiagram_Click();
    void cmdColorStructure1_Click();
    void cmdColorDeformedShape_Click();

    // grid tab
    void vsbGridScale1_Change();
    void cmdGridOK_Click();
    void cmdGridCancel_Click();

    // font, mouse and output tabs
    void cmdFontNode_Click();
    void cmdFontElement_Click();
    void cmdMouseOk_Click();
    void cmdOutOk_Click();
    void cmdOutCancel_Click();

    void cmdClose_Click();
    void cmdSystemSetup_Click();

    QTabWidget* SSTab1;

    // size
    QGroupBox* picSizeNode;
    QRadioButton *optNode4, *optNode6, *optNode8, *optNode10, *optNode12, *optNode14, *optNode16;
    QLabel* lbNodeSizeOthers;
    PreviewPicture* picNode16;
    ShapeObject* shpNode16;
    QLineEdit* txtNodeSize;
    QScrollBar* vsbNodeSize;
    QGroupBox* picSizeElement;
    QRadioButton *optElement1, *optElement2, *optElement3, *optElement4;
    QLabel* lbMemberSizeOthers;
    PreviewPicture* picElement4;
    ShapeObject* shpElement4;
    QLineEdit* txtMemberSize;
    QScrollBar* vsbMemberSize;
    QGroupBox* picSizeLoad;
    PreviewPicture* picLoad;
    LineObject* linLoad;
    ShapeObject* shpMoment;
    QScrollBar *HScroll1, *VScroll1, *HScroll2, *VScroll2;
    QLabel *lbForceSize, *lbForceUnit, *lbMomentSize, *lbMomentUnit;
    QPushButton *cmdSizeOK, *cmdSizeCancel;

    // colour
    QPushButton *cmdColorNode, *cmdColorElement, *cmdColorLoad, *cmdColorSupport, *cmdColorDiscontinuity;
    QPushButton *cmdColorStructure, *cmdColorDiagram, *cmdColorStructure1, *cmdColorDeformedShape;
    ColorSwatch *picColorNode, *picColorElement, *picColorLoad, *picColorSupport, *picColorDiscontinuity;
    ColorSwatch *picColorStructure, *picColorDiagram, *picColorStructure1, *picColorDeformedShape;

    // grid
    QLineEdit* txtGridScale;
    QScrollBar* vsbGridScale1;
    QLabel* lbGridUnit;
    QRadioButton *optMKS, *optKorea, *optCGS, *optEngland;
    QLineEdit* txtGridColumns;
    QLineEdit* txtGridRows;
    QPushButton *cmdGridOK, *cmdGridCancel;

    // font
    QLabel *lblNodeFont, *lbNodeFontName, *lbNodeFontSize;
    QLabel *lblElementFont, *lbElementFontName, *lbElementFontSize;
    QPushButton *cmdFontNode, *cmdFontElement;

    // mouse: " 1 :  1", " 1 :  2", " 1 :  5", " 1 : 10", " 1 : 20"
    std::array<QRadioButton*, 5> optMouse;
    QPushButton *cmdMouseOk, *cmdMouseCancel;

    // output
    std::array<QRadioButton*, 4> optStructure1;  // 2, 4, 6, 8
    std::array<QRadioButton*, 4> optDiagramSize;  // 1..4
    std::array<QRadioButton*, 4> optStructure2;  // 2, 4, 6, 8
    std::array<QRadioButton*, 4> optDeform;       // 1..4
    QPushButton *cmdOutOk, *cmdOutCancel;

    QPushButton *cmdClose, *cmdSystemSetup;

    // 1 MKS, 2 Korean units, 3 CGS, 4 British, 0 none recognised.
    int UnitSystem = 0;
    // The centre of the moment preview, kept while it is resized.
    double MomentCentreX = 0, MomentCentreY = 0;

private:
    QWidget* build_size_tab();
    QWidget* build_color_tab();
    QWidget* build_grid_tab();
    QWidget* build_font_tab();
    QWidget* build_mouse_tab();
    QWidget* build_output_tab();

    void show_node_size(int size);
    void show_member_width(int width);
    void show_unit_system(bool onApply);
    void show_output_options();
    void place_moment_preview(double size);
    void pick_color(int32_t& setting, ColorSwatch* swatch, void (*recolor)(int32_t), bool marksDirty,
                     bool selectionColors);
    void change_font(bool nodes);
};

// The "##.##" form of the dialog's value labels: at most two decimals, no
// leading zero, the point always written ("1.", ".05", "2.3").
std::string HashHashNumber(double value);
// A number as a text box shows it: "0.5", "2000".
QString PlainNumber(double value);

// The board redraw that ends a settings change: nothing unless the board is
// visible with nodes; the edit mode survives it.
void RefreshBoardAfterSettings();
