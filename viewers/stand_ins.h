// Thin result windows: their names, open flags, captions, activation names,
// close handling and print and preview commands. Each class moves to a file
// of its own when its full window is built.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "platform/forms.h"
#include "viewers/frmForce.h"
#include "viewers/frmForce.h"

// What every thin result window shares: a picture of fixed size and the
// print and preview commands acting on it.
class ResultWindowBase : public forms::Form<QWidget> {
public:
    ResultWindowBase(const char* name, const char* caption);
    void mnuPrintStart_Click();
    void mnuPrintPreView_Click();

    void Form_Activate() override;

    QWidget* picMove;

protected:
    // The name this window answers to on activation and printing.
    virtual std::string WindowName() const = 0;
    virtual std::string PrintStatusText() const = 0;
    void set_print_region();
};

class frmDeflection : public ResultWindowBase {
    Q_OBJECT
public:
    frmDeflection();
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

protected:
    std::string WindowName() const override { return "Deflection"; }
    std::string PrintStatusText() const override { return " 처짐곡선 인쇄"; }
};

class frmInfluence : public ResultWindowBase {
    Q_OBJECT
public:
    frmInfluence();
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

protected:
    std::string WindowName() const override { return "Influence"; }
    std::string PrintStatusText() const override { return " 영향선 인쇄"; }
};

// The mode-shape window, buckling or vibration by AnalysisType.
class frmDBuckl : public ResultWindowBase {
    Q_OBJECT
public:
    frmDBuckl();
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

protected:
    std::string WindowName() const override;
    std::string PrintStatusText() const override;
};

// The mode list, shown modally.
class frmBuckl : public forms::Form<QDialog> {
    Q_OBJECT
public:
    frmBuckl();

    QGroupBox* Frame1;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label4;
};

// The node-displacement dialog of the deflection window.
class frmDispl2 : public forms::Form<QDialog> {
    Q_OBJECT
public:
    frmDispl2();
};
