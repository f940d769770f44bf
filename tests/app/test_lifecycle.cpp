/*
 * Drives the main window's file, close, exit and print commands and checks what they leave in the
 * global Store, on the board, in the status panels and on disk. Answers for message boxes and file
 * dialogs are queued before a command runs; afterwards expect compares what was shown, in order,
 * and starts a new record. Store and board outlive a single test, so the fixture begins with New,
 * and the table-driven loops do so for each case. Ending the program only raises the counter
 * programEnded, except in the test that runs the event loop.
 */
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <vector>

#include "model/model_file.h"
#include "app/startup.h"
#include "board/frmInp.h"
#include "platform/msgbox.h"
#include "printing/frmPreView.h"
#include "printing/frmPreViewOut.h"
#include "printing/frmSetPrint.h"
#include "printing/frmSetPrintOut.h"
#include "main_window_fixture.h"
#include "support/usable_printer.h"

namespace {

// A file that cannot be opened reads as an empty string, just like an empty file, so tests that
// build on a fixture's text first assert that it holds something.
std::string read_all(const std::string& path) {
    QFile f(Q(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

// WriteOnly truncates, so earlier content is gone even when the new text is shorter. A failed
// ASSERT returns from this helper only; the calling test is marked as failed but runs on.
void write_all(const std::string& path, const std::string& text) {
    QFile f(Q(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
}

// With no CR LF in the text, find gives npos and the whole text comes back, so a comparison with a
// header line also fails when the line ending is wrong.
std::string first_line(const std::string& path) {
    const std::string text = read_all(path);
    return text.substr(0, text.find("\r\n"));
}

// Puts a known text in all four panels, so that a panel found empty later was cleared by the
// command and one still reading "old" was left alone.
void fill_status(frmMain* m) {
    for (int p = 1; p <= 4; ++p) m->SetStatusPanel(p, "old");
}

common_dialogs::Request file_dialog(common_dialogs::Kind kind, const char* title, const char* fileName,
                                    const char* filter) {
    return FileDialogRequest(kind, title, fileName, filter, "*.vkl");
}

// Compared character for character: two blanks before the dash and none after it, unlike the "name
// - Varkel [입력창]" that a saved or opened model gets.
const std::string NewCaption = "noname.vkl  -Varkel[입력창]";

const common_dialogs::Request OpenDialog = file_dialog(common_dialogs::Kind::Open, "불러오기", "",
                                                       "입력 파일(*.vkl)|*.vkl|출력 파일(*.out)|*.out|모든 파일(*.*)|*.*");

common_dialogs::Request save_as_dialog(const char* fileName) {
    return file_dialog(common_dialogs::Kind::Save, "새이름으로 저장하기", fileName, "입력 파일(*.vkl)|*.vkl|모든 파일(*.*)|*.*");
}

}  // namespace

class LifecycleTest : public MainWindowTest {
protected:
    // Uses New itself to reach a known state. The empty message list shows that no save question
    // came up, so the model it replaced was not marked as modified.
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        main->mnuFileNew_Click();
        messages.expect({});
    }

    std::string path(const char* name) const { return S(dir.filePath(name)); }

    // A never-saved model with one node, modified.
    void edit_new_model() {
        // Sets the Store directly and draws nothing, so the board's shapes do not follow. A test
        // that compares shapes with the model needs another way to add nodes.
        Store.NodeCount = 1;
        Store.Nodes[1].Coord[0] = 2.5;
        Store.ModelDirty = VbTrue;
    }

    // The same model as if it had been opened from a file of that name.
    void edit_named_model(const std::string& file) {
        // Only the Store and the caption change. No file is written, so a test can later take the
        // file's existence as proof of a save.
        edit_new_model();
        Store.ModelPath = file;
        Store.FileTitle = Store.DisplayTitle = FileTitleOf(file);
        SetBoardCaption(Store.DisplayTitle + " - Varkel [입력창]");
    }

    // Removed with its contents when the fixture is destroyed, so each test has a folder of its
    // own.
    QTemporaryDir dir;
};

TEST_F(LifecycleTest, NewStartsTheEmptyModelUnderTheDefaultName) {
    // A finished analysis is pretended, so that the 0 checked below has to come from New.
    Store.AnalysisDone = 1;
    main->mnuFileNew_Click();
    EXPECT_EQ(BoardCaption(), NewCaption);
    EXPECT_EQ(Store.FileTitle, "noname.vkl");
    EXPECT_EQ(Store.DisplayTitle, "noname.vkl");
    EXPECT_EQ(Store.ModelPath, S(QDir(Q(ProgramFolder())).absoluteFilePath("noname.vkl")));
    EXPECT_EQ(main->StatusPanel(1), "새화일");
    EXPECT_EQ(main->StatusPanel(2), "편집");
    EXPECT_EQ(Store.OpenWindows(1), 1);
    EXPECT_EQ(Store.AnalysisDone, 0);
    messages.expect({});
    dialogs.expect({});
}

// Every Yes/No/Cancel path of the commands that ask before they go on.
TEST_F(LifecycleTest, QuestionsAndAnswersOfTheFileCommands) {
    // CloseRequest calls the window's query handler and does not close the window, so no row of it
    // sets ended; whether the close may go on is read from the cancel argument.
    enum class Command { New, Open, Exit, CloseRequest };
    struct Case {
        const char* what;
        Command command;
        bool named;
        int answer;  // 0: no question expected
        bool chooseSaveName;
        // outcomes
        bool written;
        // Judged by NodeCount: the edited model has one node, the model that New starts has none.
        bool modelKept;
        bool ended;
        bool closeCancelled;
    };
    const Case cases[] = {
        {"new, Cancel", Command::New, true, vbCancel, false, false, true, false, false},
        {"new, No", Command::New, true, vbNo, false, false, false, false, false},
        {"new, Yes", Command::New, true, vbYes, false, true, false, false, false},
        {"new, Yes, unnamed: Save As, name given", Command::New, false, vbYes, true, true, false, false, false},
        {"new, Yes, unnamed: Save As cancelled", Command::New, false, vbYes, false, false, true, false, false},
        {"open, Cancel", Command::Open, true, vbCancel, false, false, true, false, false},
        {"open, No", Command::Open, true, vbNo, false, false, true, false, false},
        {"open, Yes", Command::Open, true, vbYes, false, true, true, false, false},
        {"open, Yes, unnamed, Save As cancelled", Command::Open, false, vbYes, false, false, true, false, false},
        {"exit, Cancel", Command::Exit, true, vbCancel, false, false, true, false, false},
        {"exit, No", Command::Exit, true, vbNo, false, false, true, true, false},
        {"exit, Yes", Command::Exit, true, vbYes, false, true, true, true, false},
        {"exit, Yes, unnamed, Save As cancelled", Command::Exit, false, vbYes, false, false, true, false, false},
        {"close, Cancel", Command::CloseRequest, true, vbCancel, false, false, true, false, true},
        {"close, No", Command::CloseRequest, true, vbNo, false, false, true, false, false},
        {"close, Yes", Command::CloseRequest, true, vbYes, false, true, true, false, false},
        {"close, Yes, unnamed, Save As cancelled", Command::CloseRequest, false, vbYes, false, false, true, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store.ModelDirty = 0;  // a case may leave its model unsaved
        main->mnuFileNew_Click();
        const std::string file = path("model.vkl");
        // A file left by an earlier case would make the check for a written file say nothing about
        // this one.
        QFile::remove(Q(file));
        if (c.named) edit_named_model(file);
        else edit_new_model();
        // Taken before the command, since the close question is titled with the caption the board
        // has when it is asked.
        const std::string caption = BoardCaption();
        messages.expect({});
        dialogs.expect({});
        programEnded = 0;
        if (c.answer) messages.answer(c.answer);
        // An unnamed model goes through Save As before New, and after a Yes.
        const bool saveAs = !c.named && (c.command == Command::New || c.answer == vbYes);
        // A dialog's result has to be queued before the command starts. For New on an unnamed
        // model, a chosen name means the file is written and the model replaced; a cancelled
        // dialog ends New with the model still there and still modified.
        if (saveAs && c.chooseSaveName) dialogs.choose(file);
        else if (saveAs) dialogs.cancel();
        // Open goes on to its file dialog, which this test cancels.
        const bool openDialog = c.command == Command::Open && c.answer != vbCancel && (c.named || c.answer != vbYes);
        // After a Cancel, or after a Yes whose Save As was cancelled, Open ends before it reaches
        // this dialog. The condition relies on the table, where the one unnamed Open row answers
        // Yes and cancels Save As; a row that gives a name there would need it extended.
        if (openDialog) dialogs.cancel();

        int cancel = 0;
        switch (c.command) {
            case Command::New: main->mnuFileNew_Click(); break;
            case Command::Open: main->mnuFileOpen_Click(); break;
            case Command::Exit: main->mnuFileExit_Click(); break;
            case Command::CloseRequest: main->Form_QueryUnload(cancel, forms::vbFormControlMenu); break;
        }

        std::vector<ShownMessage> expected;
        if ((c.command == Command::New || c.command == Command::Open) && c.answer)
            expected.push_back({"저장하시겠습니까?", 3, "Varkel "});
        if (c.command == Command::Exit && c.answer) expected.push_back({"저장하시고 종료하시겠습니까?", 3, "Varkel "});
        if (c.command == Command::CloseRequest && c.answer)
            expected.push_back({" 문서가 변경되었습니다.\r 저장하시고 종료하시겠습니까?", 35, caption});
        messages.expect(expected);
        std::vector<common_dialogs::Request> expectedDialogs;
        if (saveAs) expectedDialogs.push_back(save_as_dialog("noname.vkl"));
        if (openDialog) expectedDialogs.push_back(OpenDialog);
        dialogs.expect(expectedDialogs);
        EXPECT_EQ(QFileInfo::exists(Q(file)), c.written);
        EXPECT_EQ(Store.NodeCount == 1, c.modelKept);
        if (c.modelKept) {
            // Answering No does not clear the flag: the "open, No" row ends with the file dialog
            // cancelled, the old model still loaded and still unsaved.
            EXPECT_EQ(Store.ModelDirty, c.written ? 0 : VbTrue);
        } else {
            EXPECT_EQ(Store.ModelDirty, 0);  // the new, empty model has nothing to save
        }
        // The counter was set to 0 before the command, so 1 means that this command ended the
        // program exactly once.
        EXPECT_EQ(programEnded, c.ended ? 1 : 0);
        EXPECT_EQ(cancel, c.closeCancelled ? 1 : 0);
        // A result still queued means that a dialog this row counted on did not open; it would
        // also be handed to the next row.
        EXPECT_EQ(dialogs.pending(), 0u);
    }
}

TEST_F(LifecycleTest, AnUnmodifiedModelEndsAtOnceAndClosesWithoutAQuestion) {
    main->mnuFileExit_Click();
    // The end is only counted, so the window is still there and can be asked to close next.
    EXPECT_EQ(programEnded, 1);
    EXPECT_EQ(main->StatusPanel(1), "프로그램 종료");
    int cancel = 0;
    main->Form_QueryUnload(cancel, forms::vbFormControlMenu);
    EXPECT_EQ(cancel, 0);
    messages.expect({});
}

TEST_F(LifecycleTest, SaveOfAnUnmodifiedNamedModelWritesNothing) {
    const std::string file = path("kept.vkl");
    edit_named_model(file);
    Store.ModelDirty = 0;
    // The file was not created beforehand, so its absence after a Save that reports success shows
    // that the write was skipped.
    EXPECT_TRUE(main->mnuFileSave_Click());
    EXPECT_FALSE(QFileInfo::exists(Q(file)));
    EXPECT_EQ(Store.ModelDirty, 0);
    EXPECT_EQ(main->StatusPanel(1), "파일 저장");
    dialogs.expect({});
}

TEST_F(LifecycleTest, SaveAsAsksItsOwnOverwriteQuestions) {
    const std::string existing = path("frame.vkl");
    const std::string other = path("other.vkl");
    const std::string noname = path("noname.vkl");
    write_all(existing, "old");
    write_all(noname, "old");
    edit_new_model();
    // A title unlike the file names used below separates what comes from FileTitle, namely the
    // offered name and the %FILE line, from what follows the chosen path.
    Store.FileTitle = "start.vkl";
    const std::string caption = BoardCaption();

    // Existing file: No asks for another name, Yes overwrites.
    dialogs.choose(existing);
    // Dialog results and message answers wait in separate queues and are used up in turn: first
    // choice, No, second choice, Yes, all within one call of the command.
    messages.answer(vbNo);
    dialogs.choose(existing);
    messages.answer(vbYes);
    EXPECT_TRUE(main->mnuFileSaveAs_Click());
    const ShownMessage overwrite{"frame.vkl이 이미 존재 합니다.\r덮어쓰시겠습니까?", 35, caption};
    messages.expect(std::vector<ShownMessage>{overwrite, overwrite});
    const common_dialogs::Request saveDialog = save_as_dialog("start.vkl");
    dialogs.expect(std::vector<common_dialogs::Request>{saveDialog, saveDialog});
    EXPECT_EQ(BoardCaption(), "frame.vkl - Varkel [입력창]");
    EXPECT_EQ(Store.ModelPath, existing);
    EXPECT_EQ(Store.DisplayTitle, "frame.vkl");
    EXPECT_EQ(Store.SaveForced, 0);
    EXPECT_EQ(Store.ModelDirty, 0);
    // The file carries the title the model was given at New or Open.
    EXPECT_EQ(first_line(existing), "%FILE: start.vkl");
    EXPECT_EQ(read_all(noname), "old");

    // An existing "noname.vkl": Yes asks for another name, No writes it.
    Store.ModelDirty = VbTrue;
    dialogs.choose(noname);
    messages.answer(vbYes);
    dialogs.choose(noname);
    messages.answer(vbNo);
    EXPECT_TRUE(main->mnuFileSaveAs_Click());
    const ShownMessage another{"noname.vkl을 다른 이름으로 저장하세요!\r새화일 호출시 이정보는 손실될 수 있습니다. ", 51,
                               "frame.vkl - Varkel [입력창]"};
    messages.expect(std::vector<ShownMessage>{another, another});
    // The same request as before: Save As changed ModelPath and DisplayTitle but not FileTitle, so
    // start.vkl is offered again although the caption reads frame.vkl.
    dialogs.expect({saveDialog, saveDialog});
    EXPECT_EQ(first_line(noname), "%FILE: start.vkl");

    // Cancel at either question ends the command with nothing written.
    for (const std::string& target : {existing, noname}) {
        // Both files were overwritten above. The old text is put back so that a write by the
        // cancelled command would show.
        write_all(target, "old");
        Store.ModelDirty = VbTrue;
        const std::string before = BoardCaption();
        dialogs.choose(target);
        messages.answer(vbCancel);
        EXPECT_FALSE(main->mnuFileSaveAs_Click());
        messages.expect({target == existing ? ShownMessage{"frame.vkl이 이미 존재 합니다.\r덮어쓰시겠습니까?", 35, before}
                                            : ShownMessage{another.prompt, 51, before}});
        dialogs.expect({saveDialog});
        EXPECT_EQ(read_all(target), "old");
        EXPECT_EQ(BoardCaption(), before);
        EXPECT_EQ(Store.ModelDirty, VbTrue);
    }

    // Cancel in the dialog ends it as well.
    dialogs.cancel();
    EXPECT_FALSE(main->mnuFileSaveAs_Click());
    dialogs.expect({saveDialog});
    messages.expect({});
    EXPECT_FALSE(QFileInfo::exists(Q(other)));
    EXPECT_EQ(main->StatusPanel(1), "새이름으로 저장");
}

TEST_F(LifecycleTest, AFailedWriteLeavesTheModelModifiedAndTheOldFileIntact) {
    const std::string file = path("frame.vkl");
    write_all(file, "old");
    edit_named_model(file);

    // Save As to a place that cannot be written keeps the model's old name.
    const std::string unwritable = path("gone/new.vkl");
    // The folder "gone" is not created, so opening the file for writing fails whatever rights the
    // test runs with; a file that is merely read-only could still be written by root.
    dialogs.choose(unwritable);
    EXPECT_FALSE(main->mnuFileSaveAs_Click());
    messages.expect(std::vector<ShownMessage>{{unwritable + "파일에 쓰는 도중 오류가 발생하였습니다.", 0, "Varkel"}});
    dialogs.expect({save_as_dialog("frame.vkl")});
    EXPECT_EQ(Store.ModelPath, file);
    EXPECT_EQ(Store.DisplayTitle, "frame.vkl");
    EXPECT_EQ(BoardCaption(), "frame.vkl - Varkel [입력창]");
    EXPECT_EQ(Store.SaveForced, 0);
    EXPECT_EQ(Store.ModelDirty, VbTrue);
    EXPECT_EQ(read_all(file), "old");

    // The model's own file cannot be written: Save fails, and Exit and New
    // after a "save first" stay with the model.
    Store.ModelPath = path("gone/frame.vkl");
    // ModelPath alone is moved into the absent folder. Title and caption keep frame.vkl, so the
    // checks below can tell that no command replaced the model.
    const ShownMessage writeError{path("gone/frame.vkl") + "파일에 쓰는 도중 오류가 발생하였습니다.", 0, "Varkel"};
    EXPECT_FALSE(main->mnuFileSave_Click());
    messages.expect({writeError});
    EXPECT_EQ(Store.ModelDirty, VbTrue);
    // Each of the three commands from here on asks its question because the failed save before it
    // left ModelDirty set. The order in the expected lists matters: first the question answered
    // Yes, then the write error, after which the command stops.
    messages.answer(vbYes);
    main->mnuFileExit_Click();
    messages.expect({{"저장하시고 종료하시겠습니까?", 3, "Varkel "}, writeError});
    EXPECT_EQ(programEnded, 0);
    messages.answer(vbYes);
    main->mnuFileNew_Click();
    messages.expect({{"저장하시겠습니까?", 3, "Varkel "}, writeError});
    EXPECT_EQ(Store.NodeCount, 1);
    EXPECT_EQ(BoardCaption(), "frame.vkl - Varkel [입력창]");
    int cancel = 0;
    messages.answer(vbYes);
    main->Form_QueryUnload(cancel, forms::vbFormControlMenu);
    messages.expect({{" 문서가 변경되었습니다.\r 저장하시고 종료하시겠습니까?", 35, "frame.vkl - Varkel [입력창]"}, writeError});
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(read_all(file), "old");
}

TEST_F(LifecycleTest, OpenAsksForAFileAndCancelLeavesTheModel) {
    edit_named_model(path("frame.vkl"));
    // With the flag cleared Open asks no save question, so the file dialog is the first thing
    // shown.
    Store.ModelDirty = 0;
    dialogs.cancel();
    main->mnuFileOpen_Click();
    dialogs.expect({OpenDialog});
    EXPECT_EQ(Store.NodeCount, 1);
    EXPECT_EQ(BoardCaption(), "frame.vkl - Varkel [입력창]");
    EXPECT_EQ(main->StatusPanel(1), "파일 열기");
}

TEST_F(LifecycleTest, OpenReadsEverySectionIntoTheStore) {
    const std::string file = std::string(VARKEL_FIXTURES) + "/open-every-section.vkl";
    // Set so that the 0 after the read has to come from Open dropping the old results.
    Store.AnalysisDone = 1;
    Store.ModelDirty = 0;
    dialogs.choose(file);
    main->mnuFileOpen_Click();
    messages.expect({});
    dialogs.expect({OpenDialog});
    EXPECT_EQ(Store.ModelPath, file);
    EXPECT_EQ(Store.FileTitle, "open-every-section.vkl");
    EXPECT_EQ(BoardCaption(), "open-every-section.vkl - Varkel [입력창]");
    EXPECT_EQ(Store.NodeCount, 4);
    EXPECT_EQ(Store.Nodes[4].Coord[0], 8);
    EXPECT_EQ(Store.ElementCount, 3);
    EXPECT_EQ(Store.MaterialCount, 2);
    EXPECT_EQ(Store.SupportCount, 2);
    EXPECT_EQ(Store.SettlementCount, 1);
    EXPECT_EQ(Store.DiscontinuityCount, 1);
    EXPECT_EQ(Store.SpringCount, 1);
    EXPECT_EQ(Store.JointLoadCount, 2);
    EXPECT_EQ(Store.ElementLoadCount, 2);
    EXPECT_EQ(Store.FixedEndForceCount, 1);
    EXPECT_EQ(Store.FabricationErrorCount, 1);
    EXPECT_EQ(Store.TemperatureCount, 3);
    EXPECT_EQ(Store.AnalysisType, AnalysisInfluence);
    EXPECT_EQ(Store.Current.BoardWidth, 3000);
    EXPECT_EQ(Store.Current.BoardHeight, 2500);
    EXPECT_EQ(Store.AnalysisDone, 0);
    EXPECT_EQ(Store.ModelDirty, 0);
    EXPECT_EQ(Store.OpenWindows(1), 1);
    EXPECT_EQ(Store.OpenCommandLinePending, 0);
    EXPECT_EQ(main->StatusPanel(1), "구조물 편집");
}

TEST_F(LifecycleTest, AReadThatStopsStartsANewModelSoTheSourceIsNotOverwritten) {
    const std::string source = path("broken.vkl");
    std::string text = read_all(std::string(VARKEL_FIXTURES) + "/missing-generic.vkl");
    ASSERT_FALSE(text.empty());
    // The broken fixture is copied into the temporary folder. If the source were written over
    // after all, the copy would be hit and not the shared fixture, and the last check would show
    // it.
    write_all(source, text);
    dialogs.choose(source);
    main->mnuFileOpen_Click();
    dialogs.expect({OpenDialog});
    messages.expect({{"'%GENERIC 입력 순서입니다", 0, "Varkel"}});
    EXPECT_EQ(Store.NodeCount, 0);
    EXPECT_EQ(BoardCaption(), NewCaption);
    EXPECT_EQ(Store.FileTitle, "noname.vkl");
    EXPECT_NE(Store.ModelPath, source);
    EXPECT_EQ(Store.ModelDirty, 0);
    // A later Save asks for a name instead of writing over the source.
    Store.ModelDirty = VbTrue;
    dialogs.cancel();
    EXPECT_FALSE(main->mnuFileSave_Click());
    dialogs.expect({save_as_dialog("noname.vkl")});
    EXPECT_EQ(read_all(source), text);
}

// A stamp line inside the display part ends the read early: the model is
// whole, so it opens like a complete file, the unread display settings at
// their defaults.
TEST_F(LifecycleTest, AnEarlyEndOfTheDisplayPartStillOpensTheModel) {
    const std::string whole = read_all(std::string(VARKEL_FIXTURES) + "/open-every-section.vkl");
    // Guards the cut below: with no %SIZE in the text, substr(0, npos) would keep everything and
    // the case would no longer stop inside the display part.
    ASSERT_NE(whole.find("%SIZE"), std::string::npos);
    const std::string stamp = "******** 2026-12-21 09:05:07*************************\r\n";
    write_all(path("grid-then-stamp.vkl"), whole.substr(0, whole.find("%SIZE")) + stamp);
    struct Case {
        const char* file;
        int nodes, elements;
        double boardWidth, boardHeight;  // 0: the size before the read
        int32_t nodeColor;               // -1: the default
    };
    const Case cases[] = {
        {"stamp-after-temperatures.vkl", 3, 2, 0, 0, -1},
        {"grid-then-stamp.vkl", 4, 3, 3000, 2500, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        main->mnuFileNew_Click();
        ResizeBoardCanvas();  // the board stays loaded between tests: start from a matching canvas
        // Has to be read before Open runs; read afterwards, a size wrongly changed by the file
        // would be compared with itself.
        const double width = c.boardWidth ? c.boardWidth : Store.Current.BoardWidth;
        const double height = c.boardHeight ? c.boardHeight : Store.Current.BoardHeight;
        messages.expect({});
        fill_status(main);
        Store.AnalysisDone = 1;
        const std::string file = c.file == std::string("grid-then-stamp.vkl")
                                     ? path(c.file)
                                     : std::string(VARKEL_FIXTURES) + "/" + c.file;
        dialogs.choose(file);
        main->mnuFileOpen_Click();
        messages.expect({});
        dialogs.expect({OpenDialog});
        EXPECT_EQ(Store.ModelPath, file);
        EXPECT_EQ(Store.NodeCount, c.nodes);
        EXPECT_EQ(Store.ElementCount, c.elements);
        // In the second case the colour 255 is read before the stamp stops the reading, whereas
        // the symbol size stays at its default in both cases.
        EXPECT_EQ(Store.Current.NodeColor, c.nodeColor < 0 ? Store.Defaults.NodeColor : c.nodeColor);
        EXPECT_EQ(Store.Current.NodeSymbolSize, Store.Defaults.NodeSymbolSize);
        EXPECT_EQ(Store.Current.BoardWidth, width);
        EXPECT_EQ(Store.Current.BoardHeight, height);
        frmInp* board = forms::find<frmInp>();
        ASSERT_NE(board, nullptr);
        EXPECT_TRUE(board->isVisible());
        EXPECT_EQ(BoardCaption(), std::string(c.file) + " - Varkel [입력창]");
        // The canvas follows the board size at the current zoom: a width of 3000 gives 3000 pixels
        // at zoom 1 and would give 1500 at zoom 0.5.
        EXPECT_EQ(board->picInput->width(), static_cast<int>(Store.BoardZoom * width));
        EXPECT_EQ(board->picInput->height(), static_cast<int>(Store.BoardZoom * height));
        EXPECT_EQ(board->shpNode.loadedCount(), c.nodes);
        EXPECT_EQ(board->linElem.loadedCount(), c.elements);
        QString fault;
        EXPECT_TRUE(board->ObjectsMatchModel(&fault)) << S(fault);
        EXPECT_EQ(Store.AnalysisDone, 0);
        EXPECT_EQ(Store.ModelDirty, 0);
        EXPECT_EQ(Store.OpenWindows(1), 1);
        EXPECT_EQ(main->StatusPanel(1), "구조물 편집");
        for (int p = 2; p <= 4; ++p) EXPECT_EQ(main->StatusPanel(p), "") << p;
    }
}

TEST_F(LifecycleTest, CommandLinePathOpensWithoutADialogOnce) {
    const std::string file = std::string(VARKEL_FIXTURES) + "/open-every-section.vkl";
    // The flag is good for one Open: the path is taken without a dialog and the flag is cleared,
    // so the second call below asks in the usual way.
    Store.OpenCommandLinePending = VbTrue;
    Store.CommandLinePath = file;
    main->mnuFileOpen_Click();
    dialogs.expect({});
    EXPECT_EQ(Store.ModelPath, file);
    EXPECT_EQ(BoardCaption(), "open-every-section.vkl - Varkel [입력창]");
    EXPECT_EQ(Store.OpenCommandLinePending, 0);
    dialogs.cancel();
    main->mnuFileOpen_Click();
    dialogs.expect({OpenDialog});
}

// A command line naming a folder, a pipe or a device gets the read message
// and the empty model; nothing waits for a writer or ends the program.
TEST_F(LifecycleTest, CommandLineThatNamesNoFileGivesTheReadMessage) {
    const std::string pipe = path("pipe.vkl");
    // Opening a pipe for reading normally blocks until something opens it for writing, and
    // /dev/zero has no end of file, so a plain read of either would hang the test instead of
    // failing it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& named : {S(dir.path()), pipe, std::string("/dev/zero")}) {
        SCOPED_TRACE(named);
        // Set again in each round, as one Open uses the flag up.
        Store.OpenCommandLinePending = VbTrue;
        Store.CommandLinePath = named;
        main->mnuFileOpen_Click();
        messages.expect({{named + " 파일을 읽는 도중 오류가 발생하였습니다.", 0, "Varkel"}});
        dialogs.expect({});
        EXPECT_EQ(Store.NodeCount, 0);
        EXPECT_EQ(Store.ModelDirty, 0);
        EXPECT_EQ(BoardCaption(), NewCaption);
        EXPECT_EQ(programEnded, 0);
    }
}

TEST(FileTitle, IsThePartAfterTheLastSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\models\\frame.vkl", "frame.vkl"}, {"/models/frame.vkl", "frame.vkl"},
        {"frame.vkl", "frame.vkl"},             {"C:\\a/b\\c.vkl", "c.vkl"},
    };
    // Both kinds of separator count and the later one wins: in C:\a/b\c.vkl the last backslash
    // leaves c.vkl. A path with no separator is its own title.
    for (auto [path, title] : cases) EXPECT_EQ(FileTitleOf(path), title) << path;
}

TEST(CommonDialogs, FiltersBecomeQtFilters) {
    // The input alternates description and pattern, split by a bar. A description that already
    // shows its pattern in brackets is used as it stands and the pattern part is dropped. "Text"
    // shows none, so *.txt;*.log is added in brackets with a blank for the semicolon. Qt itself
    // separates filters with two semicolons.
    EXPECT_EQ(common_dialogs::QtFilter("입력 파일(*.vkl)|*.vkl|출력 파일(*.out)|*.out|모든 파일(*.*)|*.*"),
              "입력 파일(*.vkl);;출력 파일(*.out);;모든 파일(*.*)");
    EXPECT_EQ(common_dialogs::QtFilter("출력 화일(*.out)|*.out"), "출력 화일(*.out)");
    EXPECT_EQ(common_dialogs::QtFilter("Text|*.txt;*.log"), "Text (*.txt *.log)");
}

TEST_F(LifecycleTest, StartUpLeavesTheBoardHiddenWithItsToolBoxShown) {
    // Loading the window anew repeats the start-up. main has to be set again, because the
    // fixture's pointer refers to the form that was unloaded.
    forms::unload<frmMain>();
    QApplication::processEvents();
    main = forms::load<frmMain>();
    frmInp* board = forms::find<frmInp>();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->isVisible());
    EXPECT_EQ(Store.OpenWindows(1), 0);
    EXPECT_TRUE(board->ToolBoxShown);
    // The menu text offers the opposite of the present state: with the tool box shown, it reads
    // "hide".
    EXPECT_EQ(board->mnuViewToolBox->text(), "도구박스 감추기(&T)");
    EXPECT_EQ(main->StatusPanel(1), "프로그램 시작");
}

TEST_F(LifecycleTest, OpenPutsEverySectionOnTheBoard) {
    const std::string file = std::string(VARKEL_FIXTURES) + "/open-every-section.vkl";
    dialogs.choose(file);
    main->mnuFileOpen_Click();
    dialogs.expect({OpenDialog});
    frmInp* board = forms::find<frmInp>();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(board->windowTitle(), "open-every-section.vkl - Varkel [입력창]");
    // The file's board is 3000 x 2500: the picture follows without marking the model.
    EXPECT_EQ(board->picInput->width(), 3000);
    EXPECT_EQ(board->picInput->height(), 2500);
    EXPECT_EQ(Store.ModelDirty, 0);
    QString fault;
    EXPECT_TRUE(board->ObjectsMatchModel(&fault)) << S(fault);
    struct Count {
        const char* what;
        int loaded;
        int expected;
    };
    // The template of a shape array is not counted: four nodes give 4 and the emptied board
    // further down gives 0. The numbers belong to this fixture file and to how many lines and
    // shapes each symbol is made of; a change to either means new numbers here.
    const Count counts[] = {
        {"node dots", board->shpNode.loadedCount(), 4},       {"node labels", board->lblNode.loadedCount(), 4},
        {"member lines", board->linElem.loadedCount(), 3},    {"member labels", board->lblElem.loadedCount(), 3},
        {"support lines", board->linSupp.loadedCount(), 16},  {"rollers", board->shpRoll.loadedCount(), 4},
        {"spring lines", board->linSpr.loadedCount(), 27},    {"spring shapes", board->shpSpr.loadedCount(), 3},
        {"joint-load lines", board->linLoad.loadedCount(), 16}, {"joint moments", board->shpMnt.loadedCount(), 2},
        {"member-load lines", board->linElemLd.loadedCount(), 34},
        {"member moments", board->shpElMnt.loadedCount(), 2},
        {"discontinuity lines", board->linDisc.loadedCount(), 2},
        {"discontinuity marks", board->shpDisc.loadedCount(), 2},
        {"discontinuity labels", board->lblFDisc.loadedCount(), 1},
    };
    for (const Count& c : counts) EXPECT_EQ(c.loaded, c.expected) << c.what;
    // Templates take the file's colours and sizes.
    EXPECT_EQ(board->shpNode.tmpl().FillColor(), Store.Current.NodeColor);
    EXPECT_EQ(board->linElem.tmpl().BorderWidth(), Store.Current.ElementLineWidth);
    EXPECT_EQ(board->linSupp.tmpl().BorderColor(), Store.Current.SupportColor);

    // New empties the board again.
    main->mnuFileNew_Click();
    EXPECT_TRUE(board->ObjectsMatchModel(&fault)) << S(fault);
    EXPECT_EQ(board->shpNode.loadedCount(), 0);
    EXPECT_EQ(board->linSpr.loadedCount(), 0);
}

TEST_F(LifecycleTest, NewCentresTheBoardsScrollBars) {
    frmInp* board = forms::find<frmInp>();
    ASSERT_NE(board, nullptr);
    // Both bars are pushed to one end first, so that finding them in the middle later can only be
    // the work of New.
    board->hsbGRid->setValue(board->hsbGRid->minimum());
    board->vsbGrid->setValue(board->vsbGrid->minimum());
    main->mnuFileNew_Click();
    EXPECT_TRUE(board->isVisible());
    // Bar values are whole numbers, so an odd sum puts the middle between two of them: for 0 to 5
    // it is 2.5, and both 2 and 3 pass.
    for (QScrollBar* bar : {board->hsbGRid, board->vsbGrid})
        EXPECT_NEAR(bar->value(), (bar->maximum() + bar->minimum()) / 2.0, 0.5);
}

TEST_F(LifecycleTest, CloseAsksTheBoardAndSaysEditingEnded) {
    frmInp* board = forms::find<frmInp>();
    ASSERT_NE(board, nullptr);
    edit_named_model(path("frame.vkl"));
    fill_status(main);
    messages.answer(vbCancel);
    main->mnuFileClose_Click();
    messages.expect(std::vector<ShownMessage>{{" 문서가 변경되었습니다. 먼저 저장하시겠습니까?", 35,
                                                             "frame.vkl - Varkel [입력창]"}});
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(Store.NodeCount, 1);
    // The status texts change even though the close was cancelled: panel 1 names the end of
    // editing, panel 2 is emptied and panel 4 keeps what it had.
    EXPECT_EQ(main->StatusPanel(1), "편집 끝");
    EXPECT_EQ(main->StatusPanel(2), "");
    EXPECT_EQ(main->StatusPanel(4), "old");

    messages.answer(vbNo);
    main->mnuFileClose_Click();
    messages.expect({{" 문서가 변경되었습니다. 먼저 저장하시겠습니까?", 35, "frame.vkl - Varkel [입력창]"}});
    // Closing hides the board and does not destroy it, so the pointer stays valid and a later New
    // can show the same window again. The model, in contrast, is emptied.
    EXPECT_FALSE(board->isVisible());
    EXPECT_EQ(Store.NodeCount, 0);
    EXPECT_EQ(Store.OpenWindows(1), 0);
    EXPECT_FALSE(QFileInfo::exists(Q(path("frame.vkl"))));

    // The board's Yes on a new model goes through Save As.
    main->mnuFileNew_Click();
    edit_new_model();
    // Shows that the New above asked nothing: the Close before it had left no modified model.
    messages.expect({});
    messages.answer(vbYes);
    dialogs.choose(path("saved.vkl"));
    main->mnuFileClose_Click();
    messages.expect({{" 문서가 변경되었습니다. 새화일을 먼저 저장하시겠습니까?", 35, NewCaption}});
    dialogs.expect({save_as_dialog("noname.vkl")});
    EXPECT_EQ(first_line(path("saved.vkl")), "%FILE: noname.vkl");
    EXPECT_EQ(Store.NodeCount, 0);
}

TEST_F(LifecycleTest, MainOpensTheModelNamedOnTheCommandLine) {
    // Main loads a main window itself, so the fixture's one is unloaded first and the pointer is
    // fetched from the registry afterwards.
    forms::unload<frmMain>();
    QApplication::processEvents();
    const std::string file = std::string(VARKEL_SOURCE_DIR) + "/examples/portal-frame.vkl";
    Main(file);
    main = forms::find<frmMain>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    dialogs.expect({});
    EXPECT_EQ(Store.ModelPath, file);
    EXPECT_EQ(BoardCaption(), "portal-frame.vkl - Varkel [입력창]");
    EXPECT_EQ(Store.NodeCount, 4);
    EXPECT_TRUE(forms::find<frmInp>()->isVisible());
    UnloadNamedForm("frmIntroduction");

    // A screenshot of the main window and the board (kept beside the tests).
    QDir().mkpath(QCoreApplication::applicationDirPath() + "/screenshots");
    // Pending layout and paint work has to be done before grab, which draws the window as it
    // stands. save returns false when it cannot write the image, for example into a missing
    // folder.
    QApplication::processEvents();
    EXPECT_TRUE(main->grab().save(QCoreApplication::applicationDirPath() + "/screenshots/main-window.png"));
    frmInp* board = forms::find<frmInp>();
    board->resize(900, 650);
    // A new window size changes the range of the scroll bars, so they are centred after the resize
    // and not before it.
    CentreBoardScrollBars();
    QApplication::processEvents();
    EXPECT_TRUE(board->grab().save(QCoreApplication::applicationDirPath() + "/screenshots/board-portal-frame.png"));
}

TEST_F(LifecycleTest, TheCloseBoxAsksAndEndsTheProgramOnlyWhenAllowed) {
    main->show();
    edit_named_model(path("frame.vkl"));
    messages.answer(vbCancel);
    // A real close of the window, where the earlier tests call Form_QueryUnload by hand: the
    // cancel flag now has to stop the window from being unloaded.
    main->close();
    messages.expect({{" 문서가 변경되었습니다.\r 저장하시고 종료하시겠습니까?", 35, "frame.vkl - Varkel [입력창]"}});
    EXPECT_TRUE(forms::isLoaded<frmMain>());
    EXPECT_EQ(programEnded, 0);

    messages.answer(vbYes);
    main->close();
    messages.expect({{" 문서가 변경되었습니다.\r 저장하시고 종료하시겠습니까?", 35, "frame.vkl - Varkel [입력창]"}});
    // The form is gone from here on and main must not be used again; the remaining checks go
    // through the registry, the counter and the file.
    EXPECT_FALSE(forms::isLoaded<frmMain>());
    EXPECT_EQ(programEnded, 1);
    EXPECT_EQ(first_line(path("frame.vkl")), "%FILE: frame.vkl");
}

TEST_F(LifecycleTest, ExitEndsTheEventLoopAndDestroysEveryWindow) {
    forms::unload<frmMain>();
    QApplication::processEvents();
    // Without the counting handler the program's own way of ending runs, and that is what has to
    // leave the event loop here.
    SetEndProgramHandler(nullptr);
    Main("");
    ASSERT_TRUE(forms::isLoaded<frmMain>());
    ASSERT_TRUE(forms::isLoaded<frmInp>());
    edit_new_model();
    messages.answer(vbNo);
    // The command runs from the menu, inside the event loop.
    forms::find<frmMain>()->mnuFileExit->trigger();
    // Qt ignores a quit that is requested before exec has started, so the return of exec shows
    // that the program ended from inside the loop and not too early.
    const int result = QApplication::exec();
    EXPECT_EQ(result, 0);
    messages.expect(std::vector<ShownMessage>{{"저장하시고 종료하시겠습니까?", 3, "Varkel "}});
    EXPECT_FALSE(forms::isLoaded<frmMain>());
    EXPECT_FALSE(forms::isLoaded<frmInp>());
    // The empty registry also covers the forms that are not named above.
    EXPECT_TRUE(forms::registry().empty());
    // Put back so that an end requested after this point is counted again and does not act on the
    // test program.
    SetEndProgramHandler([this] { ++programEnded; });
}

TEST_F(LifecycleTest, PrintAndPreviewReachTheBoardWhenItWasLastUsed) {
    const UsablePrinter printer;
    // The print commands go to the window named here, and "Input" stands for the board.
    Store.ActiveWindowName = "Input";
    main->mnuPrintPreView_Click();  // no nodes: the board refuses
    messages.expect(std::vector<ShownMessage>{{"구조물을 입력해야 합니다.", 16, "Varkel"}});

    dialogs.choose(std::string(VARKEL_SOURCE_DIR) + "/examples/portal-frame.vkl");
    main->mnuFileOpen_Click();
    dialogs.expect({OpenDialog});
    Store.ActiveWindowName = "Input";
    std::string caption;
    // Set up before the command, since the dialog appears while the command is running. The title
    // is copied out at that moment, so the check afterwards does not touch the dialog.
    auto timer = when_shown<frmSetPrint>([&](frmSetPrint* d) { caption = S(d->windowTitle()); });
    main->mnuPrintStart_Click();
    EXPECT_EQ(caption, "용지설정-입력창");
    EXPECT_EQ(main->StatusPanel(1), "입력판 인쇄");
    // Emptied so that the second check cannot pass on the first dialog's title.
    caption.clear();
    timer = when_shown<frmPreView>([&](frmPreView* d) { caption = S(d->windowTitle()); });
    main->mnuPrintPreView_Click();
    EXPECT_EQ(caption, "미리보기-입력창");
    messages.expect({});
}

TEST_F(LifecycleTest, NewClosesTheResultWindows) {
    Store.AnalysisDone = 1;
    main->mnuOutAxial_Click();
    main->mnuOutDeflection_Click();
    // Loaded directly and not through a menu command; New has to find and close it all the same.
    forms::load<frmDBuckl>()->show();
    // Without this guard the null checks below would also pass if the axial window had not opened
    // in the first place.
    ASSERT_NE(FindNamedForm("frmAxial"), nullptr);
    main->mnuFileNew_Click();
    for (const char* name : {"frmAxial", "frmDeflection", "frmDBuckl"}) EXPECT_EQ(FindNamedForm(name), nullptr) << name;
    for (int k = 3; k <= 7; ++k) EXPECT_EQ(Store.OpenWindows(k), 0) << k;
    EXPECT_EQ(Store.AnalysisDone, 0);
}

namespace {

// The dots the board painted on row y, right of x, in ascending x.
std::vector<int> dots_right_of(const frmInp* board, int x, int y) {
    // The comparison leaves out the dot at x itself, so with the origin as x, entry 0 lies one
    // grid step to the right and entry 3 four steps. Sorting makes this hold whatever order dots()
    // gives, and the test below picks dots by this rule.
    std::vector<int> xs;
    for (const QPoint& p : board->picInput->dots())
        if (p.y() == y && p.x() > x) xs.push_back(p.x());
    std::sort(xs.begin(), xs.end());
    return xs;
}

}  // namespace

// A reset takes the zoom back to 1:1; the grid, the axes and whatever is then
// placed or drawn follow it, so that four dots are four grid steps.
TEST_F(LifecycleTest, GridAndNodesAfterNewCloseAndOpenUseTheStoresZoom) {
    enum class Command { New, CloseThenNew, Open, CloseThenOpen };
    struct Case {
        double zoomBefore;
        Command command;
        double zoomAfter;  // Open keeps the zoom, the reset does not
    };
    const Case cases[] = {
        {0.5, Command::New, 1},  {2, Command::New, 1},  {1, Command::New, 1},
        {0.5, Command::CloseThenNew, 1}, {2, Command::CloseThenNew, 1},
        {0.5, Command::Open, 0.5}, {2, Command::Open, 2},
        {0.5, Command::CloseThenOpen, 1}, {2, Command::CloseThenOpen, 1},
    };
    const std::string file = std::string(VARKEL_FIXTURES) + "/plain-beam.vkl";
    frmInp* board = forms::find<frmInp>();
    ASSERT_NE(board, nullptr);
    for (const Case& c : cases) {
        const std::string what = "zoom " + std::to_string(c.zoomBefore) + " command " +
                                 std::to_string(static_cast<int>(c.command));
        // A case that drew nodes leaves a modified model; clearing the flag lets New begin the
        // next case without a question.
        Store.ModelDirty = VbFalse;
        main->mnuFileNew_Click();
        QAction* zoom = c.zoomBefore == 0.5 ? board->mnuViewZoomHalf
                        : c.zoomBefore == 2 ? board->mnuViewZoom12
                                            : board->mnuViewZoom11;
        zoom->trigger();
        // Choosing a zoom marks the model as modified, even 1:1 on a board that is already at 1:1.
        // The save questions expected below depend on this.
        ASSERT_EQ(Store.ModelDirty, VbTrue);
        const ShownMessage saveQuestion{"저장하시겠습니까?", 3, "Varkel "};
        const ShownMessage boardQuestion{" 문서가 변경되었습니다. 새화일을 먼저 저장하시겠습니까?", 35, NewCaption};
        // After a Close the board has already asked and got its No, so the New or Open that
        // follows asks nothing. The zoom is also back at 1 by then, which is why Open ends at 1 in
        // these rows and keeps 0.5 or 2 in the others.
        const bool closeFirst = c.command == Command::CloseThenNew || c.command == Command::CloseThenOpen;
        if (closeFirst) {
            messages.answer(vbNo);
            main->mnuFileClose_Click();
            messages.expect({boardQuestion}, what);
        }
        if (c.command == Command::New || c.command == Command::CloseThenNew) {
            if (!closeFirst) messages.answer(vbNo);
            main->mnuFileNew_Click();
        } else {
            if (!closeFirst) messages.answer(vbNo);
            dialogs.choose(file);
            main->mnuFileOpen_Click();
            dialogs.expect({OpenDialog}, what);
        }
        messages.expect(closeFirst ? ShownMessages{} : ShownMessages{saveQuestion}, what);
        ASSERT_EQ(Store.BoardZoom, c.zoomAfter) << what;

        // A grid step is 20 pixels at zoom 1, so 10 at zoom 0.5 and 40 at zoom 2.
        const double step = 20 * c.zoomAfter;
        EXPECT_EQ(board->picInput->width(), c.zoomAfter * Store.Current.BoardWidth) << what;
        EXPECT_EQ(board->picInput->height(), c.zoomAfter * Store.Current.BoardHeight) << what;
        const int ox = static_cast<int>(Store.BoardOriginX), oy = static_cast<int>(Store.BoardOriginY);
        // The origin has to lie on a multiple of five grid steps: 50 pixels at zoom 0.5, 100 at 1
        // and 200 at 2.
        EXPECT_EQ(ox % static_cast<int>(100 * c.zoomAfter), 0) << what;
        const std::vector<int> row = dots_right_of(board, ox, oy);
        ASSERT_GE(row.size(), 5u) << what;
        // With the origin at x = 300 and zoom 0.5, the first five dots have to be at 310, 320,
        // 330, 340 and 350.
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(row[i], ox + (i + 1) * step) << what << " dot " << i + 1;

        // Dots drawn between two grid lines left of the structure, one step
        // apart and nothing between.
        const int y = oy - static_cast<int>(2 * step);
        // One pixel high, five steps wide and ending just left of the origin's column. The left
        // edge lies on a column of dots, so dot i is at i x step in the image and the middle of
        // the gap half a step before it: with a step of 20, dots at 20, 40, 60 and 80, gaps at 10,
        // 30, 50 and 70.
        const QRect strip(ox - static_cast<int>(5 * step), y, static_cast<int>(5 * step), 1);
        const QImage image = board->picInput->grab(strip).toImage();
        for (int i = 1; i <= 4; ++i) {
            const int dot = static_cast<int>(i * step);
            // Read from the grabbed picture and not from dots(), so dots that are listed correctly
            // but painted at another zoom are caught as well.
            EXPECT_EQ(RgbFromColor(image.pixelColor(dot, 0)), board->picInput->DotColor) << what << " dot " << i;
            EXPECT_NE(RgbFromColor(image.pixelColor(dot - static_cast<int>(step / 2), 0)), board->picInput->DotColor)
                << what << " between dots " << i - 1 << " and " << i;
        }

        if (c.command == Command::Open || c.command == Command::CloseThenOpen) {
            // Node 2 of the beam lies at (5, 0), ten dots right of the origin
            // with the file's grid step of 0.5.
            ASSERT_EQ(Store.Current.GridSpacing, 0.5);
            ASSERT_GE(row.size(), 10u) << what;
            // 5 / 0.5 = 10 steps, hence entry 9 of the row. Left and Top give the corner of the
            // shape, so half its size is added to compare centres.
            const ShapeObject& dot = board->shpNode[2];
            EXPECT_EQ(dot.Left() + dot.Width() / 2, row[9]) << what;
            EXPECT_EQ(dot.Top() + dot.Height() / 2, oy) << what;
            // Nodes are drawn on the empty board only; those of the opened beam would upset the
            // count of 2 checked below.
            continue;
        }
        // A member drawn four dots long is four grid steps long.
        board->mnuInputNodeAdd->trigger();
        // In the rows that get here the zoom is 1 again, so the second click, on row[3], lies 80
        // pixels right of the first: 80 / 20 = 4 steps. Were the old zoom still used to turn
        // pixels into coordinates, 0.5 would give 8 steps and 2 would give 2.
        QTest::mouseClick(board->picInput->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(ox, oy));
        QTest::mouseClick(board->picInput->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row[3], oy));
        messages.expect({}, what);
        ASSERT_EQ(Store.NodeCount, 2) << what;
        EXPECT_EQ(Store.Nodes[2].Coord[0] - Store.Nodes[1].Coord[0], 4 * Store.Current.GridSpacing) << what;
        EXPECT_EQ(Store.Nodes[2].Coord[1], Store.Nodes[1].Coord[1]) << what;
        EXPECT_EQ(main->StatusPanel(3).toStdString(), "Node 2  ( 4 , 0 )") << what;
    }
    // Left unmodified so that whatever runs after this test meets no save question.
    Store.ModelDirty = VbFalse;
}
