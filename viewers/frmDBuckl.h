// The mode-shape window of a buckling or vibration run: the undeformed
// structure with its node circles and symbols, and the selected mode with
// the symbols at the displaced nodes.
#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QString>

#include "model/ModelStore.h"
#include "varkel/solver_api.h"
#include "viewers/frmDeflection.h"

class frmDBuckl : public DeformedShapeWindow {
public:
    frmDBuckl();
    ~frmDBuckl() override;

    // "DBuckl" after a buckling run, "Dynamic" after a vibration run; the
    // name in force otherwise.
    QString WindowName() const override;
    QString PrintStatusText() const override;

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    void DrawModeShapeView();
    void ComputeModeShapeRatio(const NodeBox& box);
    void DrawModeShape();

    // Shows the window modally and returns when it is hidden or unloaded.
    void ShowModal();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QPointer<QEventLoop> modalLoop_;
};

