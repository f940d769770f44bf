#include "printing/frmSetPrint.h"

#include <QCheckBox>
#include <QLineEdit>

#include <optional>

#include "model/ModelStore.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"
#include "printing/board_replay.h"
#include "printing/frmPreView.h"
#include "printing/page.h"

using namespace printing;

frmSetPrint::frmSetPrint() : PageSetupBase("frmSetPrint", "용지설정-입력창") {}

void frmSetPrint::Form_Load() {
    txtTopic->setText(Q("[입력창] " + Store.DisplayTitle));
    LoadPage();
}

void frmSetPrint::cmdOK_Click() {
    if (ScaleRatio <= 0) return;
    Page& p = page();
    p.Print("");
    SetBaseDrawWidth();
    SpringLineScale = ScaleRatio < 1 ? 1 : ScaleRatio;

    const std::optional<double> band = ParseNumber(txtTopicMargin->text().toStdString());
    if (!band || *band != 0) {
        const QString topic = txtTopic->text();
        p.FontName = "바탕";
        const double size = p.FontSize;
        p.FontSize = RoundHalfEven((HeaderMargin - 113.4) / 20);
        p.CurrentX = (PrintX(Store.RegionLeft) + PrintX(Store.RegionRight)) / 2 - p.TextWidth(topic) / 2;
        p.CurrentY = PrintTop + HeaderMargin / 2 - p.TextHeight(topic) / 2;
        p.Print(topic);
        p.FontSize = size;
    }
    p.SetDrawWidth(BaseDrawWidth);
    p.Box(PrintX(Store.RegionLeft), PrintY(Store.RegionTop), PrintedWidth, PrintedHeight);
    p.SetDrawWidth(1);

    if (const InputBoardObjects* board = InputBoardPicture()) {
        BoardReplay r{p, *board};
        r.scaleRatio = ScaleRatio;
        r.baseDrawWidth = BaseDrawWidth;
        r.springLineScale = SpringLineScale;
        r.gridLinesToo = chkGridLine->isChecked();
        r.X = [this](double x) { return static_cast<double>(PrintX(x)); };
        r.Y = [this](double y) { return static_cast<double>(PrintY(y)); };
        r.Length = [this](double len) { return static_cast<double>(PrintLength(len)); };
        r.LineWidth = [this](double w) { return static_cast<double>(PrintLineWidth(w)); };
        if (chkGridPoint->isChecked()) r.GridPoints();
        if (chkGridLine->isChecked()) r.GridLines();
        r.NumberLabels();
        r.JointLoads();
        r.ElementLoads();
        r.Elements();
        r.Supports();
        r.Springs();
        r.Nodes();
        r.Discontinuities();
    }
    forms::unload_form(this, this, forms::vbFormCode);
}

void frmSetPrint::picPaper_DblClick() {
    forms::load<frmPreView>()->exec();
    forms::unload<frmPreView>();
}
