/*
 * Shows the result list of a buckling or vibration run and leads on to the drawing of one mode.
 * Loading counts the usable entries of Store.ModeOrder, sets the scroll bar to 1..count and shows
 * mode 1; from then on a change of the bar refreshes the number, the value and the View button.
 * The bar's mode number is not a solver column: mode_column translates it through ModeOrder, and
 * both the shown value and the mode handed on in Store.SelectedMode go through that step.
 */
#include "viewers/frmBuckl.h"

#include <QAction>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "model/ModelStore.h"
#include "model/program_port.h"
#include "platform/msgbox.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"
#include "viewers/frmDBuckl.h"

namespace {

QLabel* label(QWidget* parent, const char* name, const char* text, int x, int y, int w) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(name);
    l->setGeometry(x, y, w, 20);
    return l;
}

QLineEdit* value_box(QWidget* parent, const char* name, int x, int y, int w) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    t->setGeometry(x, y, w, 22);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setEnabled(false);
    return t;
}

// Bounded by the free degrees of freedom and by the array itself, so a loop over
// 1..listed_entries() stays inside ModeOrder: 12 free ones with an array up to 10 give 10.
int listed_entries() { return std::min(Store.FreeDofCount, Store.ModeOrder.upper()); }

}  // namespace

frmBuckl::frmBuckl() {
    setObjectName("frmBuckl");
    setWindowTitle("Varkel 좌굴 해석 결과");
    setModal(true);
    setFixedSize(330, 190);

    Frame1 = new QGroupBox("좌굴 모드와 좌굴 하중", this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(8, 6, 314, 140);
    Label1 = label(Frame1, "Label1", " 출력 가능한 좌굴 모드의 수 :", 10, 24, 190);
    lblNBuckl = label(Frame1, "lblNBuckl", "", 200, 24, 40);
    lblNBuckl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2 = label(Frame1, "Label2", "개", 246, 24, 30);
    Label3 = label(Frame1, "Label3", "좌굴 모드", 10, 58, 130);
    txtIBuckl = value_box(Frame1, "txtIBuckl", 150, 58, 100);
    vsbIBuckl = new QScrollBar(Qt::Vertical, Frame1);
    vsbIBuckl->setObjectName("vsbIBuckl");
    vsbIBuckl->setGeometry(254, 54, 17, 30);
    // The highest mode at the top: the thumb stands high for a high mode
    // and the arrows, the trough and the keys step toward the thumb's side.
    vsbIBuckl->setInvertedAppearance(true);
    connect(vsbIBuckl, &QAbstractSlider::actionTriggered, this, [this](int action) {
        // Qt has moved the slider position when this signal arrives but has not yet taken it over
        // as the value, so value() is still the old mode and setSliderPosition replaces Qt's
        // proposal. From mode 3 the up arrow proposes 2 and ends at 4.
        const int v = vsbIBuckl->value(), line = vsbIBuckl->singleStep(), page = vsbIBuckl->pageStep();
        switch (action) {
            case QAbstractSlider::SliderSingleStepAdd: vsbIBuckl->setSliderPosition(v - line); break;
            case QAbstractSlider::SliderSingleStepSub: vsbIBuckl->setSliderPosition(v + line); break;
            case QAbstractSlider::SliderPageStepAdd: vsbIBuckl->setSliderPosition(v - page); break;
            case QAbstractSlider::SliderPageStepSub: vsbIBuckl->setSliderPosition(v + page); break;
            default: break;
        }
    });
    // The bar's own wheel steps go against the thumb as well.
    vsbIBuckl->installEventFilter(this);
    // The range is set before valueChanged is connected: the bar starts at 0, so this call moves
    // it to 1, and vsbIBuckl_Change would then use txtLBuckl and cmdView before they exist.
    vsbIBuckl->setRange(1, 1);
    vsbIBuckl->setValue(1);
    connect(vsbIBuckl, &QScrollBar::valueChanged, this, [this] { vsbIBuckl_Change(); });
    Label4 = label(Frame1, "Label4", "좌굴 하중 P-critical", 10, 98, 130);
    txtLBuckl = value_box(Frame1, "txtLBuckl", 150, 98, 120);

    cmdView = new QPushButton("그림으로 출력(&V)", this);
    cmdView->setObjectName("cmdView");
    cmdView->setGeometry(40, 154, 130, 28);
    cmdClose = new QPushButton("닫기(&C)", this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setGeometry(190, 154, 100, 28);
    cmdClose->setDefault(true);
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    forms::FixedDialogFrame(this);
}

void frmBuckl::Form_Load() { ListModes(); }

bool frmBuckl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == vsbIBuckl && event->type() == QEvent::Wheel) {
        // Turned up, the wheel raises the mode by one a notch, as the up arrow.
        wheelRest_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
        // Fine wheels send less than 120 at a time, so the remainder is kept: three events of 50
        // make 150, one notch, with 30 left. Division rounds toward zero, so downward turns behave
        // alike.
        const int notches = wheelRest_ / 120;
        wheelRest_ -= notches * 120;
        if (notches != 0) vsbIBuckl->setValue(vsbIBuckl->value() + notches * vsbIBuckl->singleStep());
        event->accept();
        return true;
    }
    return forms::Form<QDialog>::eventFilter(watched, event);
}

// Gives 0 for a mode out of range and for an entry that names no column of EigenValues, so callers
// need to test for 0 alone.
int frmBuckl::mode_column(int m) {
    if (m < 1 || m > listed_entries()) return 0;
    const int column = Store.ModeOrder[m];
    return column >= 1 && column <= Store.EigenValues.upper() ? column : 0;
}

double frmBuckl::ModeValue(int m) {
    const int column = mode_column(m);
    if (column == 0) return 0;
    const double lambda = Store.EigenValues[column];
    // The eigenvalue of a vibration run is the square of the circular frequency: 3947.84 gives
    // 62.83 rad/s and so 10 Hz.
    if (Store.AnalysisType == AnalysisVibration) return std::sqrt(lambda) / (2 * 3.141592);
    return lambda;
}

void frmBuckl::enable_view() {
    // View hands the bar's mode to the solver; without one there is nothing to draw.
    cmdView->setEnabled(ShowableModeCount > 0 && mode_column(vsbIBuckl->value()) > 0);
}

void frmBuckl::ListModes() {
    ShowableModeCount = 0;
    for (int k = 1; k <= listed_entries(); ++k)
        if (Store.ModeOrder[k] > 0) ++ShowableModeCount;

    if (ShowableModeCount > 0) {
        lblNBuckl->setText(QString::number(ShowableModeCount));
        vsbIBuckl->setRange(1, ShowableModeCount);
        vsbIBuckl->setValue(1);
        // Written directly as well, because setValue(1) emits nothing when the bar already stands
        // at 1.
        txtIBuckl->setText("1");
        txtLBuckl->setText(Q(ScientificNumber(ModeValue(1))));
    } else {
        Store.MsgPrompt = Store.AnalysisType == AnalysisVibration ? "출력 가능한 진동 모드가 없습니다." : "출력 가능한 좌굴 모드가 없습니다.";
        Store.MsgTitle = "Varkel";
        Store.MsgButtons = 16;
        Store.MsgAnswer = MsgBox(Store.MsgPrompt, Store.MsgButtons, Store.MsgTitle);
        CallPort(Port.setMenuEnabled, std::string("mnuOutBuckl"), false);
    }
    enable_view();
}

void frmBuckl::vsbIBuckl_Change() {
    const int m = vsbIBuckl->value();
    txtIBuckl->setText(QString::number(m));
    txtLBuckl->setText(Q(ScientificNumber(ModeValue(m))));
    enable_view();
}

void frmBuckl::cmdView_Click() {
    const int column = mode_column(vsbIBuckl->value());
    if (column == 0) return;
    Store.SelectedMode = column;
    // The list stays on screen behind the mode shape and is modal again
    // once that window has closed.
    frmDBuckl* shape = forms::load<frmDBuckl>();
    shape->ShowModal();
    // ShowModal also returns when the window was merely hidden, so it is unloaded here. The
    // pointer is not used again, since the window may already be gone.
    forms::unload<frmDBuckl>();
}

void frmBuckl::cmdClose_Click() { forms::unload<frmBuckl>(); }
