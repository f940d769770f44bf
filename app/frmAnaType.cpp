#include "app/frmAnaType.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "model/ModelStore.h"
#include "app/analysis_run.h"
#include "app/frmAnalysis2_Influence.h"
#include "app/frmAnalysis3_Nonlinear.h"
#include "app/frmAnalysis4_Dynamic.h"
#include "app/frmMain.h"
#include "app/lifecycle.h"
#include "platform/common_dialogs.h"
#include "platform/msgbox.h"
#include "platform/qt_platform.h"

namespace {

// The text before the first ".vkl" (any case), or the whole text without one.
std::string before_vkl(const std::string& text) {
    const qsizetype p = Q(text).indexOf(".vkl", 0, Qt::CaseInsensitive);
    return p < 0 ? text : S(Q(text).left(p));
}

bool ends_with(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

QFont dialog_font() {
    QFont f = ProgramFont("굴림", 9, false);
    f.setPointSizeF(9.75);
    return f;
}

}  // namespace

void ShowAnalysisDialog() {
    frmAnaType* dialog = forms::load<frmAnaType>();
    dialog->show();
    dialog->raise();
}

frmAnaType::frmAnaType() {
    setObjectName("frmAnaType");
    setWindowTitle(" Varkel [ 해석]");
    setFont(dialog_font());

    Frame1 = new QGroupBox("해석 종류", this);
    optLin = new QRadioButton("선형해석", Frame1);
    optNonLin = new QRadioButton("비선형 해석", Frame1);
    optBuckl = new QRadioButton("좌굴 해석", Frame1);
    optInflu = new QRadioButton("영향선해석", Frame1);
    optDynamic = new QRadioButton("동적 해석", Frame1);
    auto* options = new QVBoxLayout(Frame1);
    for (QRadioButton* o : {optLin, optNonLin, optBuckl, optInflu, optDynamic}) options->addWidget(o);

    lbOutName = new QLabel("출력 화일 이름", this);
    txtOutName = new QLineEdit(this);
    cmdOutName = new QPushButton("찾아 보기", this);
    lbAnalysis_Influence = new QLabel("출력파일 생성 안함", this);
    lbAnalysis_Influence->hide();
    lbWarning = new QLabel(this);
    lbWarning->setStyleSheet("color: red;");
    cmdOK = new QPushButton("해석 시작", this);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton("취 소", this);

    optLin->setObjectName("optLin");
    optNonLin->setObjectName("optNonLin");
    optBuckl->setObjectName("optBuckl");
    optInflu->setObjectName("optInflu");
    optDynamic->setObjectName("optDynamic");
    txtOutName->setObjectName("txtOutName");
    cmdOK->setObjectName("cmdOK");
    cmdCancel->setObjectName("cmdCancel");
    cmdOutName->setObjectName("cmdOutName");

    auto* name = new QHBoxLayout;
    name->addWidget(lbOutName);
    name->addWidget(txtOutName, 1);
    name->addWidget(cmdOutName);
    name->addWidget(lbAnalysis_Influence);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(name);
    layout->addWidget(lbWarning);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(optNonLin, &QRadioButton::clicked, this, [this] { optNonLin_Click(); });
    connect(optInflu, &QRadioButton::clicked, this, [this] { optInflu_Click(); });
    connect(optDynamic, &QRadioButton::clicked, this, [this] { optDynamic_Click(); });
    connect(txtOutName, &QLineEdit::textChanged, this, [this] { txtOutName_Change(); });
    connect(cmdOutName, &QPushButton::clicked, this, [this] { cmdOutName_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // The label takes the name controls' place at their height, so that the
    // influence option moves nothing else.
    lbAnalysis_Influence->setMinimumHeight(txtOutName->sizeHint().height());
    forms::FixedDialogFrame(this);
}

void frmAnaType::Form_Load() {
    optLin->setChecked(true);

    // The result file carries the model's title with ".out".
    Store.OutputFileName = before_vkl(Store.ModelPath) + ".out";
    show_out_name(ends_with(Store.ModelPath, "noname.vkl") ? "noname.out" : before_vkl(Store.DisplayTitle) + ".out");

    if (Store.Elements.upper() >= 1) {
        switch (Store.Elements[1].ElementType) {
            case 1: lbWarning->setText("이 구조물은  Beam 입니다. "); break;
            case 2: lbWarning->setText("이 구조물은  Truss 입니다. "); break;
            case 3: lbWarning->setText("이 구조물은  Frame 입니다. "); break;
            default: break;
        }
    }
    Store.OpenWindows(2) = 1;
}

void frmAnaType::Form_QueryUnload(int&, int) { Store.OpenWindows(2) = 0; }

void frmAnaType::show_out_name(const std::string& name) {
    txtOutName->setText(Q(name));
    txtOutName_Change();
}

void frmAnaType::txtOutName_Change() { Store.OutputFileName = S(txtOutName->text()); }

void frmAnaType::optNonLin_Click() { forms::load<frmAnalysis3_Nonlinear>()->show(); }

void frmAnaType::optDynamic_Click() { forms::load<frmAnalysis4_Dynamic>()->show(); }

void frmAnaType::optInflu_Click() {
    frmAnalysis2_Influence* options = forms::load<frmAnalysis2_Influence>();
    // Its load may have refused a beam off the X axis and closed both dialogs.
    if (!forms::isLoaded<frmAnalysis2_Influence>() || !forms::isLoaded<frmAnaType>()) return;
    options->show();
    lbOutName->hide();
    txtOutName->hide();
    cmdOutName->hide();
    lbAnalysis_Influence->show();
}

void frmAnaType::cmdCancel_Click() {
    forms::unload<frmAnaType>();
    forms::unload<frmAnalysis2_Influence>();
    forms::unload<frmAnalysis3_Nonlinear>();
}

void frmAnaType::cmdOutName_Click() {
    std::string chosen;
    for (;;) {
        std::optional<std::string> name = common_dialogs::ShowSave(this, "출력 화일 이름 바꾸기", "", "출력 화일(*.out)|*.out", "*.out");
        if (!name || name->empty()) return;
        chosen = *name;
        if (!QFileInfo::exists(Q(chosen))) break;
        const int answer = MsgBox(chosen + "이 이미 존재 합니다.\r덮어쓰시겠습니까?", 35, Store.OutputFileName);
        if (answer == vbYes) break;
        if (answer == vbCancel) {
            show();
            return;
        }
    }
    // The box shows the whole name, folder included, so the result file goes
    // where the user chose and not into the current folder.
    show_out_name(chosen);
}

int32_t frmAnaType::chosen_analysis() const {
    if (optNonLin->isChecked()) return 0;
    if (optBuckl->isChecked()) return 1;
    if (optInflu->isChecked()) return 2;
    if (optDynamic->isChecked()) return 3;
    return -1;
}

bool frmAnaType::offer_save(bool unnamed) {
    Store.MsgTitle = "Varkel ";
    Store.MsgButtons = 3;
    if (unnamed) {
        Store.MsgPrompt = "해석 하시기 전에 입력 화일 이름을 다른 이름으로 저장하시겠습니까?";
        Store.MsgAnswer = MsgBox(Store.MsgPrompt, Store.MsgButtons, Store.MsgTitle);
        if (Store.MsgAnswer == vbCancel) return false;
        if (Store.MsgAnswer == vbYes) {
            RunSaveCommands().mnuFileSaveAs_Click();
            Store.OutputFileName = before_vkl(Store.ModelPath) + ".out";
            show_out_name(before_vkl(Store.DisplayTitle) + ".out");
        } else {
            Store.SaveForced = VbTrue;
            RunSaveCommands().mnuFileSave_Click();
        }
    } else if (Store.ModelDirty == VbTrue) {
        Store.MsgPrompt = "해석 하시기 전에 저장하시겠습니까?";
        Store.MsgAnswer = MsgBox(Store.MsgPrompt, Store.MsgButtons, Store.MsgTitle);
        if (Store.MsgAnswer == vbCancel) return false;
        if (Store.MsgAnswer == vbYes) RunSaveCommands().mnuFileSave_Click();
    }
    return true;
}

void frmAnaType::cmdOK_Click() {
    const bool unnamed = ends_with(Store.ModelPath, "noname.vkl");

    Store.AnalysisType = chosen_analysis();
    if (std::optional<std::string> fault = FirstInputFault(Store)) {
        MsgBox(*fault, InputErrorCode, InputErrorTitle);
        return;
    }

    SetResultMenus(Store);
    if (Store.AnalysisType == AnalysisNonlinear) forms::load<frmAnalysis3_Nonlinear>()->show();

    if (!offer_save(unnamed)) return;

    // A longer name would be cut to another file's name. An influence line
    // writes no result file, and its dialog no longer shows the name.
    if (Store.AnalysisType != AnalysisInfluence && Store.OutputFileName.size() > ResultNameBytes) {
        MsgBox("출력 화일 이름이 너무 깁니다. 255 바이트 이하로 입력하세요.", InputErrorCode, InputErrorTitle);
        return;
    }

    Store.SolverError = 0;
    CloseOpenResultWindows(Store);

    if (!SolverRoutinesPresent()) {
        Store.AnalysisDone = 0;
        return;
    }
    CallAnalysis(Store);
    if (Store.SolverError != 0) {
        MsgBox(SolverErrorMessage(Store.SolverError), 48, "입력 에러 [Varkel]");
        Store.AnalysisDone = 0;
        return;
    }
    // Without a member in compression the buckling problem has no positive
    // load factor: there is no mode to write or show.
    if (Store.AnalysisType == AnalysisBuckling && !(Store.FreeDofCount >= 1 && Store.ModeOrder[1] >= 1)) {
        MsgBox("압축을 받는 부재가 없어 좌굴 모드가 없습니다. 하중을 확인 하세요!", InputErrorCode, InputErrorTitle);
        Store.AnalysisDone = 0;
        return;
    }
    // The solver reports a point it did not find only on its own output.
    if (Store.AnalysisType == AnalysisInfluence && Store.Influence.Element == 0 && Store.Influence.Node == 0) {
        MsgBox("영향선 입력 부분 확인하세요!", InputErrorCode, InputErrorTitle);
        Store.AnalysisDone = 0;
        return;
    }

    const SecondOrderOutcome secondOrder = Store.AnalysisType == AnalysisNonlinear ? CallNonlinearStatus() : SecondOrderOutcome{};

    const bool influence = optInflu->isChecked();
    // An influence line has no records to write; handing the name over would
    // only empty a result file left there by an earlier run.
    const OutputStatus written = Store.AnalysisType == AnalysisInfluence ? OutputStatus::Written : CallOutput(Store);
    if (written == OutputStatus::Missing) {
        Store.AnalysisDone = 0;
        return;
    }
    if (written == OutputStatus::NotWritten) {
        // The results are there for the windows; the name can be changed and
        // the run repeated from the open dialog.
        MsgBox("해석이 완료되었으나 출력파일을 쓸 수 없습니다. \r" + Store.OutputFileName, 48, "출력 진행판 [Varkel]");
        Store.AnalysisDone = 1;
        Store.ModelDirty.MarkByRun();
        return;
    }
    if (secondOrder.flags != 0) {
        // The last pass stays in the store for the windows; the file and the
        // message say it is not a settled, stable result.
        std::string plain = Store.OutputFileName;
        plain.erase(plain.find_last_not_of(' ') + 1);
        AppendResultLine(plain, SecondOrderResultLine(secondOrder));
        MsgBox(SecondOrderMessage(secondOrder), 48, "출력 진행판 [Varkel]");
        report_success();
        return;
    }
    MsgBox(influence ? "해석이 완료되었습니다. 출력판을  보세요" : "해석이 완료되었습니다. 출력파일이  쓰여졌습니다. ", 48,
           "출력 진행판 [Varkel]");
    report_success();
}

void frmAnaType::report_success() {
    Store.AnalysisDone = 1;
    if (frmMain* main = forms::find<frmMain>()) {
        main->SetStatusPanel(1, "해석 완료");
        for (int p = 2; p <= 4; ++p) main->SetStatusPanel(p, "");
    }
    UnloadNamedForm("frmSetupStructure");
    forms::unload<frmAnalysis2_Influence>();
    forms::unload<frmAnalysis3_Nonlinear>();
    forms::unload<frmAnaType>();
    Store.ModelDirty.MarkByRun();
}
