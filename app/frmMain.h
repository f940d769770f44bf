#pragma once

#include <QLabel>
#include <QMainWindow>
#include <array>

#include "platform/forms.h"

// The main window. Its load sizes the model store and resets it.
class frmMain : public forms::Form<QMainWindow> {
    Q_OBJECT
public:
    frmMain();
    void Form_Load() override;

    // Status bar panels 1..4.
    void SetStatusPanel(int panel, const QString& text);
    QString StatusPanel(int panel) const;

    std::array<QLabel*, 4> StatusBar1{};
};

// The main window, loaded on first use.
frmMain* MainForm();
