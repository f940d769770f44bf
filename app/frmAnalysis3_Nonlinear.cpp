/*
 * Edits the two settings of a nonlinear run held in Store, the error tolerance and the pass count.
 * Form_Load copies them into the text boxes, and cmdOk_Click parses the boxes and writes them
 * back. OptionNumber and OptionWholeNumber do the parsing; an empty result means the message has
 * already been shown, so the caller just returns and the dialog stays open.
 */
#include "app/frmAnalysis3_Nonlinear.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "model/ModelStore.h"
#include "app/analysis_run.h"
#include "platform/msgbox.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"

namespace {

void number_message() {
    Store.MsgTitle = "Varkel";
    Store.MsgButtons = 16;
    Store.MsgPrompt = "숫자를 정확히 입력해 주세요.";
    Store.MsgAnswer = MsgBox(Store.MsgPrompt, Store.MsgButtons, Store.MsgTitle);
}

}  // namespace

std::optional<double> OptionNumber(const QLineEdit* box) {
    std::optional<double> value = ParseNumber(S(box->text()));
    if (!value) number_message();
    return value;
}

std::optional<int32_t> OptionWholeNumber(const QLineEdit* box) {
    std::optional<double> value = ParseNumber(S(box->text()));
    const double whole = value ? std::nearbyint(*value) : 0;
    // The range is tested on the rounded value, before any narrowing to 32 bits. With the default
    // rounding mode 2147483647.4 becomes 2147483647 and passes, while 2147483647.5 becomes
    // 2147483648 and is refused. Written as a negated "inside" test, it turns away a NaN too,
    // since comparisons with NaN are false.
    if (!value || !(whole >= std::numeric_limits<int32_t>::min() && whole <= std::numeric_limits<int32_t>::max())) {
        number_message();
        return std::nullopt;
    }
    return RoundHalfEven(*value);
}

frmAnalysis3_Nonlinear::frmAnalysis3_Nonlinear() {
    setObjectName("frmAnalysis3_Nonlinear");
    setWindowTitle("Varkel   비선형 해석");

    fmNonlinar = new QGroupBox(" 비선형  해석", this);
    lbLimit = new QLabel("오차의  한계", fmNonlinar);
    txLimit = new QLineEdit(fmNonlinar);
    Label1 = new QLabel("반복 횟수", fmNonlinar);
    txIteration = new QLineEdit(fmNonlinar);
    auto* grid = new QGridLayout(fmNonlinar);
    grid->addWidget(lbLimit, 0, 0);
    grid->addWidget(txLimit, 0, 1);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(txIteration, 1, 1);

    lbWarning = new QLabel("부재의 강성을 확인한후 해석하세요", this);
    lbWarning->setStyleSheet("color: red;");
    cmdOk = new QPushButton("확 인", this);
    cmdOk->setDefault(true);
    txLimit->setObjectName("txLimit");
    txIteration->setObjectName("txIteration");
    cmdOk->setObjectName("cmdOk");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fmNonlinar);
    layout->addWidget(lbWarning);
    layout->addWidget(cmdOk, 0, Qt::AlignRight);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    forms::FixedDialogFrame(this);
}

void frmAnalysis3_Nonlinear::Form_Load() {
    txLimit->setText(Q(ScientificNumber(Store.NonlinearTolerance)));
    txIteration->setText(QString::number(Store.NonlinearMaxIterations));
}

void frmAnalysis3_Nonlinear::cmdOk_Click() {
    // No range is enforced: the values are stored as typed.
    const RunOptionWatch passesWatch(Store.NonlinearMaxIterations);
    const RunOptionWatch toleranceWatch(Store.NonlinearTolerance);
    std::optional<int32_t> passes = OptionWholeNumber(txIteration);
    if (!passes) return;
    // Stored as soon as its own box parses: if the tolerance text is then refused, the new pass
    // count is already in Store.
    Store.NonlinearMaxIterations = *passes;
    std::optional<double> tolerance = OptionNumber(txLimit);
    if (!tolerance) return;
    Store.NonlinearTolerance = *tolerance;
    forms::unload<frmAnalysis3_Nonlinear>();
}
