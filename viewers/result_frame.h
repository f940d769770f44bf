// The frame every result window shares: a picture that is moved behind the
// client area by two scroll bars, an optional fixed panel at the right edge,
// the View and Print menus, the layout on resize and the hand-off of the
// whole picture to printing.
#pragma once

#include <QAction>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>
#include <QString>
#include <QWidget>

#include <optional>

#include "platform/forms.h"
#include "printing/result_window.h"

// Sizes of one window of the family, in twips as the window was laid out.
struct ResultFrameLayout {
    int windowWidth = 0, windowHeight = 0;
    int pictureWidth = 0, pictureHeight = 0;
    int verticalBar = 255, horizontalBar = 255;
    int fixedPanelWidth = 0;  // 0: no panel at the right edge
};

class ResultFrame : public forms::Form<QMainWindow> {
public:
    explicit ResultFrame(const ResultFrameLayout& layout);
    ~ResultFrame() override;

    // The window's value of ActiveWindowName and the status text of Print.
    virtual QString WindowName() const = 0;
    virtual QString PrintStatusText() const = 0;

    void Form_Activate() override;
    void Form_Resize();
    void UpdatePicScrollBars();

    void vsbPic_Change();
    void vsbPic_Scroll();
    void hsbPic_Change();
    void hsbPic_Scroll();

    virtual void mnuPrintStart_Click();
    virtual void mnuPrintPreView_Click();
    // The zoom dialog, then RescaleResultView when it leaves a factor.
    void mnuZoom_Click();
    // Picture, view transform and every item scaled by Store.OutputZoom
    // about the picture's top left; OutputZoom becomes 1.
    void RescaleResultView();
    // Product of the factors this window was zoomed by.
    double Zoom() const { return zoom_; }

    // The client area, whose size is the window's inner width and height.
    QWidget* client = nullptr;
    QGraphicsView* picMove = nullptr;
    QGraphicsScene* scene = nullptr;
    QScrollBar* vsbPic = nullptr;
    QScrollBar* hsbPic = nullptr;
    QWidget* pictemp = nullptr;
    QWidget* picFix = nullptr;  // force windows only

    QMenu* mnuView = nullptr;
    QAction* mnuZoom = nullptr;
    QMenu* mnuPrint = nullptr;
    QAction* mnuPrintPreView = nullptr;
    QAction* mnuPrintStart = nullptr;

    // Width and height of the part of the client the picture shows through.
    int ViewportWidth() const;
    int ViewportHeight() const;
    // The viewport less the scroll bars over it: what the bars scroll across.
    int OpenWidth() const;
    int OpenHeight() const;

protected:
    // The window's view transform in the store, scaled with the picture.
    struct ViewRefs {
        double* scale;
        double* originX;
        double* originY;
    };
    virtual ViewRefs TransformRefs() = 0;
    // Positions and sizes of the window's drawn items times f.
    virtual void RescaleItems(double f) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Print and preview steps 1 and 2: the name and the whole picture.
    void HandOverPicture();
    // The objects printing replays, handed over for the window's life; the
    // board's dots and bars are added here.
    void HandOverObjects(printing::ResultKind kind, const printing::ResultWindowObjects& objects);

private:
    printing::ResultWindowObjects printObjects_;
    std::optional<printing::ResultKind> printKind_;
    void place_picture();
    double zoom_ = 1;
};

// The main window's Output item `item` gets `caption` (nothing when the main
// window is not loaded or has no such item).
void SetMainMenuCaption(const char* item, const QString& caption);
// Status-bar panel 1..4 of the main window, when it is loaded.
void SetMainStatusPanel(int panel, const QString& text);
