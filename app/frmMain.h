#pragma once

#include <QLabel>
#include <QMainWindow>
#include <array>
#include <string>

#include "platform/forms.h"

class QAction;
class QMenu;
class QToolBar;
class QStatusBar;

// The main window: a strip at the top of the screen with the menus, the
// toolbar and the four-panel status bar. The model is edited on the input
// board; the result windows are windows of their own.
class frmMain : public forms::Form<QMainWindow> {
    Q_OBJECT
public:
    frmMain();
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    void Form_Resize();

    // Status bar panels 1..4.
    void SetStatusPanel(int panel, const QString& text);
    QString StatusPanel(int panel) const;
    void ClearStatusPanels(int from, int to);

    // File commands. Save and Save As return whether the model now stands
    // written in its file; the callers go on only then.
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    bool mnuFileSave_Click();
    bool mnuFileSaveAs_Click();
    void mnuFileClose_Click();
    void mnuFileExit_Click();

    void mnuPrintPreView_Click();
    void mnuPrintStart_Click();
    void mnuPrintSetup_Click();
    void mnuFileSetUp_Click();
    void mnuFileToolbar_Click();
    void mnuFileStatusBar_Click();

    void mnuSetupStructure_Click();
    void mnuSetupGraphic_Click();

    void mnuOutAll_Click();
    void mnuOutAxial_Click();
    void mnuOutShear_Click();
    void mnuOutMoment_Click();
    void mnuOutDeflection_Click();
    void mnuOutBuckl_Click();
    void mnuOutDynamic_Click();
    void mnuOutInflunce_Click();

    void mnuHelp_Click();
    void mnuHelpGuide_Click();
    void mnuHelpAbout_Click();

    void Toolbar1_ButtonClick(const QString& key);

    QMenu* mnuFile;
    QAction* mnuFileNew;
    QAction* mnuFileOpen;
    QAction* mnuFileClose;
    QAction* mnuFileSave;
    QAction* mnuFileSaveAs;
    QAction* mnuPrintPreView;
    QAction* mnuPrintStart;
    QAction* mnuPrintSetup;
    QAction* mnuFileSetUp;
    QAction* mnuFileToolbar;
    QAction* mnuFileStatusBar;
    QAction* mnuFileExit;
    QMenu* mnuSetup;
    QAction* mnuSetupStructure;
    QAction* mnuSetupGraphic;
    QMenu* mnuOut;
    QAction* mnuOutAll;
    QAction* mnuOutAxial;
    QAction* mnuOutShear;
    QAction* mnuOutMoment;
    QAction* mnuOutDeflection;
    QAction* mnuOutBuckl;
    QAction* mnuOutDynamic;
    QAction* mnuOutInflunce;
    QMenu* mnuHelp;
    QAction* mnuHelpGuide;
    QAction* mnuHelpAbout;

    QToolBar* Toolbar1;
    QStatusBar* sbrInp;
    std::array<QLabel*, 4> StatusBar1{};

    // The window's outer height in twips.
    int OuterHeightTwips() const;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void build_menus();
    void build_toolbar();
    void build_status_bar();
    void set_outer_height_twips(int twips);
    void fit_height_to_bars();
    void measure_frame_height();
    int menu_bar_height() const;
    int toolbar_height_twips() const;
    int status_bar_height_twips() const;
    int window_state_code() const;
};

// The main window, loaded on first use.
frmMain* MainForm();
