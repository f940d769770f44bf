/*
 * Edits the model's capacities through one table that ties each line edit to its running value,
 * its configured value and its line in the settings file. Form_Load fills the edits from the
 * running values, and cmdClose_Click reads them back into a copy of the configuration, stopping at
 * the first bad entry. Then come a question about changing the sizes, a question about an unsaved
 * model, the file write and EndProgram. Each of these can stop the ones after it, so their order
 * matters.
 */
#include "app/frmPreference.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "model/ModelStore.h"
#include "app/frmMain.h"
#include "app/lifecycle.h"
#include "model/settings_file.h"
#include "app/startup.h"
#include "platform/msgbox.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"

namespace {

constexpr char CR = '\r';

// Pointers to members let one loop reach the box in the dialog, the running value in the store and
// the value bound for the file. The row holds no data of its own.
struct CapacityBox {
    QLineEdit* frmPreference::*box;
    int32_t ModelStore::*active;
    int32_t Capacities::*configured;
    int line;  // of the settings file, whose reader bounds it
};

// Rows follow the dialog's order, so the first bad box from the top is the one reported. The line
// numbers do not run in that order; a wrong one would check a box against another capacity's
// limit.
const CapacityBox Boxes[] = {
    {&frmPreference::txtMaxNode, &ModelStore::MaxNodes, &Capacities::MaxNodes, 32},
    {&frmPreference::txtMaxElement, &ModelStore::MaxElements, &Capacities::MaxElements, 33},
    {&frmPreference::txtMaxDiscontinuity, &ModelStore::MaxDiscontinuities, &Capacities::MaxDiscontinuities, 37},
    {&frmPreference::txtMaxMaterial, &ModelStore::MaxMaterials, &Capacities::MaxMaterials, 35},
    {&frmPreference::txtMaxSupport, &ModelStore::MaxSupports, &Capacities::MaxSupports, 36},
    {&frmPreference::txtMaxSpring, &ModelStore::MaxSprings, &Capacities::MaxSprings, 34},
    {&frmPreference::txtMaxJointLoad, &ModelStore::MaxJointLoads, &Capacities::MaxJointLoads, 38},
    {&frmPreference::txtMaxElementLoad, &ModelStore::MaxElementLoads, &Capacities::MaxElementLoads, 39},
    {&frmPreference::txtMaxFabrication, &ModelStore::MaxFabricationErrors, &Capacities::MaxFabricationErrors, 40},
    {&frmPreference::txtMaxTemperature, &ModelStore::MaxTemperatures, &Capacities::MaxTemperatures, 41},
};

// A capacity the next start can size the store with: a whole number from 1
// to the reader's limit.
std::optional<int32_t> read_capacity(const QLineEdit* box, int line) {
    // "12.5" fails because its floor is 12, and "0" fails the lower bound. The range is tested on
    // the double, before the cast, since casting a value too large for int32_t is undefined.
    const std::optional<double> v = ParseNumber(S(box->text()));
    if (!v || *v != std::floor(*v) || *v < 1 || *v > CapacityLimit(line)) return std::nullopt;
    return static_cast<int32_t>(*v);
}

// The model's own question before the program ends: true when it may end.
bool model_may_end() {
    // Only the exact value VbTrue counts as unsaved changes; otherwise no question is asked.
    if (Store.ModelDirty != VbTrue) return true;
    const int answer = MsgBox("저장하시고 종료하시겠습니까?", 3, "Varkel ");
    if (answer == vbCancel) return false;
    if (answer == vbNo) return true;
    // The remaining answer means save first. The program may end only if the save reports success,
    // and without a main window there is nothing to save through.
    frmMain* main = forms::find<frmMain>();
    return main && main->mnuFileSave_Click();
}

}  // namespace

frmPreference::frmPreference() {
    setObjectName("frmPreference");
    setWindowTitle("Varkel   기본 설정값");

    SSTab1 = new QTabWidget(this);
    auto* tab = new QWidget;
    SSTab1->addTab(tab, "해석 가능 크기");
    // Each row passes the address of a member pointer, so the edit is created straight into the
    // member that Boxes refers to. The group box is its parent and deletes it.
    auto frame = [tab](const char* caption, std::initializer_list<std::pair<const char*, QLineEdit**>> rows) {
        auto* f = new QGroupBox(caption, tab);
        auto* g = new QGridLayout(f);
        int r = 0;
        for (const auto& [label, box] : rows) {
            *box = new QLineEdit(f);
            (*box)->setFixedWidth(80);
            g->addWidget(new QLabel(label, f), r, 0);
            g->addWidget(*box, r++, 1);
        }
        return f;
    };
    QGroupBox* shape = frame("구조물 형상", {{"절점의 수", &txtMaxNode},
                                             {"부재의 수", &txtMaxElement},
                                             {"불연속 수", &txtMaxDiscontinuity},
                                             {"재료의 수", &txtMaxMaterial}});
    QGroupBox* supports = frame("지점", {{"Rigid 지점의 수", &txtMaxSupport}, {"스프링의 수", &txtMaxSpring}});
    QGroupBox* loads = frame("하중 ", {{"하중 작용하는 절점의 수", &txtMaxJointLoad},
                                      {"부재에 작용하는 하중의수", &txtMaxElementLoad},
                                      {"제작 오차의 수", &txtMaxFabrication},
                                      {"온도차 가진 부재수", &txtMaxTemperature}});
    auto* left = new QVBoxLayout;
    left->addWidget(shape);
    left->addWidget(supports);
    auto* h = new QHBoxLayout(tab);
    h->addLayout(left);
    h->addWidget(loads, 0, Qt::AlignTop);

    cmdClose = new QPushButton("적 용", this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setDefault(true);
    cmdCancel = new QPushButton("취 소", this);
    cmdCancel->setObjectName("cmdCancel");
    // With auto-default off, Enter triggers the default button, cmdClose, even while this one has
    // the focus.
    cmdCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    forms::FixedDialogFrame(this);
}

// Shows the sizes in force now, which can differ from Store.Cfg after a change that has not been
// through a restart.
void frmPreference::Form_Load() {
    for (const CapacityBox& b : Boxes) (this->*b.box)->setText(QString::number(Store.*b.active));
}

void frmPreference::cmdClose_Click() {
    // Every box is checked before any is stored.
    Capacities typed = Store.Cfg;
    // The copy starts from Store.Cfg, so a field without a box would keep its configured value. On
    // a bad entry the copy is dropped, and the numbers read before it with it.
    for (const CapacityBox& b : Boxes) {
        const std::optional<int32_t> v = read_capacity(this->*b.box, b.line);
        if (!v) {
            Store.MsgTitle = "Varkel";
            Store.MsgButtons = 16;
            Store.MsgPrompt = "숫자를 정확히 입력해 주세요.";
            Store.MsgAnswer = MsgBox(Store.MsgPrompt, Store.MsgButtons, Store.MsgTitle);
            (this->*b.box)->setFocus();
            return;
        }
        typed.*b.configured = *v;
    }
    Store.Cfg = typed;

    Store.MsgTitle = "Varkel ";
    Store.MsgButtons = 3;
    Store.MsgPrompt = std::string("프로그램 해석 가능 크기를 변경시키겠습니까?") + CR + CR +
                      "변경시키시면 프로그램이 종료되고 다시 시작 하셔야 합니다.";
    Store.MsgAnswer = MsgBox(Store.MsgPrompt, Store.MsgButtons, Store.MsgTitle);
    // Cancel leaves the dialog open with the typed numbers in place; No closes it.
    if (Store.MsgAnswer == vbCancel) return;
    if (Store.MsgAnswer == vbNo) {
        forms::unload<frmPreference>();
        return;
    }

    // The model is not lost to the ending, and the running program keeps
    // the capacities its arrays were sized with: only the file changes.
    if (!model_may_end()) return;
    // Written only after the model question, so cancelling there leaves the file untouched. If the
    // write fails, the program keeps running.
    if (!SaveSettingsAsDefaults(typed)) return;
    EndProgram();
}

void frmPreference::cmdCancel_Click() { forms::unload<frmPreference>(); }
