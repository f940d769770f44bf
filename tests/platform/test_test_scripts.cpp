// The stand-ins for message boxes and common dialogs must fail a test that
// leaves a message or dialog unchecked, or an answer unused; a test that
// relies on them failing loudly is only as good as this.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/common_dialogs.h"
#include "platform/msgbox.h"
#include "support/dialog_script.h"
#include "support/message_script.h"

namespace {

// `run` is a plain function pointer, so the lambdas in the tables cannot capture anything; each
// one builds its own script.
struct FailureCase {
    const char* what;
    void (*run)();
    const char* failure;  // part of the one failure expected
};

// Runs each case with its failures intercepted. EXPECT_NONFATAL_FAILURE passes only if exactly one
// failure was recorded and its message contains the given part, so a case that fails twice is
// wrong too.
void expect_one_failure_each(const std::vector<FailureCase>& cases) {
    static void (*run)() = nullptr;
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        run = c.run;
        EXPECT_NONFATAL_FAILURE(run(), c.failure);
    }
}

// The request that show_open with the same title should cause. Both functions must keep the same
// filter and pattern texts, or every comparison in the dialog tests fails.
common_dialogs::Request open_request(const std::string& title) {
    return FileDialogRequest(common_dialogs::Kind::Open, title, "", "입력 파일(*.vkl)|*.vkl", "*.vkl");
}

std::optional<std::string> show_open(const std::string& title) {
    return common_dialogs::ShowOpen(nullptr, title, "", "입력 파일(*.vkl)|*.vkl", "*.vkl");
}

}  // namespace

TEST(MessageScript, FailsOnWhatTheTestLeftUncheckedOrUnused) {
    expect_one_failure_each({
        {"message without a script", [] { EXPECT_EQ(MsgBox("x", 0, "T"), vbOK); }, "message box with no script: T | 0 | x"},
        {"question without a script refused",
         [] {
             // Even without a script the call returns an answer, here vbNo. Any other answer would
             // add a second failure and break the case.
             EXPECT_EQ(MsgBox("q", 4, "T"), vbNo);
         },
         "message box with no script"},
        {"unchecked message",
         [] {
             // The script lives inside the lambda, so its destructor runs, and reports what was
             // left over, while the failures are still intercepted.
             MessageScript s;
             MsgBox("x", 16, "T");
         },
         "never checked:\n  T | 16 | x"},
        {"message after the last check",
         [] {
             MessageScript s;
             MsgBox("a");
             s.expect({{"a", 0, "Varkel"}});
             // expect settles only what was shown before it; "b" comes later and is still open
             // when the script ends.
             MsgBox("b");
         },
         "| b"},
        {"unused answer",
         [] {
             MessageScript s;
             s.answer(vbYes);
         },
         "1 queued answer(s) no message used"},
        {"question without an answer",
         [] {
             MessageScript s;
             // With no answer queued the question returns vbCancel. The expect below settles the
             // message, which leaves the missing answer as the only failure.
             EXPECT_EQ(MsgBox("q", 35, "T"), vbCancel);
             s.expect({{"q", 35, "T"}});
         },
         "question with no queued answer: T | 35 | q"},
        {"other text",
         [] {
             MessageScript s;
             MsgBox("x", 16, "T");
             // This case and the next two change one part each: text, buttons, then title. A
             // message is reported as title | buttons | text.
             s.expect({{"y", 16, "T"}});
         },
         "expected:\n  T | 16 | y"},
        {"other buttons",
         [] {
             MessageScript s;
             MsgBox("x", 16, "T");
             s.expect({{"x", 48, "T"}});
         },
         "expected:\n  T | 48 | x"},
        {"other title",
         [] {
             MessageScript s;
             MsgBox("x", 16, "T");
             s.expect({{"x", 16, "U"}});
         },
         "expected:\n  U | 16 | x"},
        {"a message more than expected",
         [] {
             MessageScript s;
             MsgBox("x");
             MsgBox("x");
             // Equal messages are not merged: two shown against one expected is a failure.
             s.expect({{"x", 0, "Varkel"}});
         },
         "messages shown:\n  Varkel | 0 | x\n  Varkel | 0 | x\n"},
        {"none expected",
         [] {
             MessageScript s;
             MsgBox("x");
             // An empty list is a real check that nothing was shown, not a way to skip checking.
             s.expect({});
         },
         "expected:\n  (none)"},
    });
}

TEST(MessageScript, PassesWhatWasExpectedAndHandsBackTheOuterHandler) {
    MessageScript outer;
    {
        // From here the inner script receives the messages; its destruction at the end of the
        // block gives them back to the outer one.
        MessageScript inner;
        inner.answer(vbNo);
        inner.answer(vbYes);
        // Answers are handed out in the order they were queued: vbNo to the first question, vbYes
        // to the second.
        EXPECT_EQ(MsgBox("one", 4, "T"), vbNo);
        EXPECT_EQ(MsgBox("two", 3, "T"), vbYes);
        EXPECT_EQ(MsgBox("three", 16, "T"), vbOK);  // OK alone needs no answer
        EXPECT_EQ(inner.pending(), 0u);
        inner.expect({{"one", 4, "T"}, {"two", 3, "T"}, {"three", 16, "T"}});
        Beep();
        EXPECT_EQ(inner.beeps(), 1);
    }
    MsgBox("after");
    outer.expect({{"after", 0, "Varkel"}});
    // The beep went to the inner script alone.
    EXPECT_EQ(outer.beeps(), 0);
}

TEST(DialogScript, FailsOnWhatTheTestLeftUncheckedOrUnused) {
    expect_one_failure_each({
        {"dialog without a script", [] { EXPECT_FALSE(show_open("A")); }, "common dialog with no script: open | A"},
        {"unchecked dialog",
         [] {
             DialogScript s;
             // Cancel counts as a queued answer, so the unchecked dialog is the only thing left to
             // complain about.
             s.cancel();
             show_open("A");
         },
         "never checked:\n  open | A"},
        {"unused answer",
         [] {
             DialogScript s;
             s.choose("a.vkl");
         },
         "1 queued dialog answer(s) no dialog used"},
        {"dialog without an answer",
         [] {
             DialogScript s;
             // Without an answer the dialog returns no file name, just as after a cancel.
             EXPECT_FALSE(show_open("A"));
             s.expect({open_request("A")});
         },
         "dialog with no queued answer: open | A"},
        {"other request",
         [] {
             DialogScript s;
             s.cancel();
             show_open("A");
             s.expect({open_request("B")});
         },
         "expected:\n  open | B"},
    });
}

TEST(DialogScript, PassesWhatWasExpectedAndHandsBackTheOuterHandler) {
    {
        DialogScript s;
        s.choose("a.vkl");
        s.cancel();
        EXPECT_EQ(show_open("A"), "a.vkl");
        EXPECT_EQ(show_open("B"), std::nullopt);
        s.expect({open_request("A"), open_request("B")});
    }
    // The script is gone and there was no outer one, so a dialog fails again as in a test that
    // never had a script.
    EXPECT_NONFATAL_FAILURE(show_open("C"), "common dialog with no script");
}
