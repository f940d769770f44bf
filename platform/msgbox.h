// Message boxes with the program's codes: icons 16 stop, 32 question,
// 48 exclamation, 64 information; buttons 0 OK, 1 OK/Cancel, 3 Yes/No/Cancel,
// 4 Yes/No. Answers: 1 OK, 2 Cancel, 6 Yes, 7 No. The character 13 splits
// lines. Tests replace the handler with a script.
#pragma once

#include <functional>
#include <string>
#include <string_view>

constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

using MsgBoxHandler = std::function<int(const std::string& prompt, int buttons, const std::string& title)>;

int MsgBox(std::string_view prompt, int buttons = 0, std::string_view title = "Varkel");

// Installs the handler and returns the previous one.
MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler);

// The beep that comes before the input board's warnings.
void Beep();
void SetBeepHandler(std::function<void()> handler);
