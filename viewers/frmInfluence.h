// The influence-line window: the undeformed structure with its node
// circles and symbols, and the influence line of the requested force as
// the deflected shape of every member.
#pragma once

#include <QString>

#include "viewers/frmDeflection.h"

class frmInfluence : public DeformedShapeWindow {
public:
    frmInfluence();

    QString WindowName() const override { return "Influence"; }
    QString PrintStatusText() const override { return " 영향선 인쇄"; }

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    void DrawInfluenceView();
    // The longer extent spans 65 % of the picture's width or height.
    ViewTransform FitInfluenceView();
    void DrawInfluenceLine();

protected:
    // Only the undisplaced symbols: the window draws no displaced ones.
    void RescaleItems(double f) override;

private:
    // How member i's (dx, dy) become pixels: the ratio in both directions,
    // except in the member holding the unit-load point between nodes,
    // whose along-axis component is drawn at the structure's own scale.
    Factors factors_of(int i) const;
};
