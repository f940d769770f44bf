// The graphics settings dialog's handlers: each tab's apply and cancel, the
// colour and font buttons, and the writing of the defaults.
#include "app/frmSetGrp.h"

#include <cmath>
#include <optional>

#include "model/ModelStore.h"
#include "app/lifecycle.h"
#include "app/startup.h"
#include "model/edit_modes.h"
#include "board/frmInp.h"
#include "board/selection.h"
#include "platform/common_dialogs.h"
#include "platform/msgbox.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"
#include "viewers/frmDBuckl.h"
#include "viewers/frmDeflection.h"
#include "viewers/frmForce.h"
#include "viewers/frmInfluence.h"
#include "platform/board_items.h"

namespace {

// Listed in the same order as the option buttons optNode4 to optNode14, because the handlers pair
// the two arrays by index. optNode16 has no entry here: it stands for any other size.
constexpr int NodePresets[] = {4, 6, 8, 10, 12, 14};
// Paired by index with optElement1 to optElement3. optElement4 stands for any other width.
constexpr int MemberPresets[] = {2, 4, 6};
// The largest board the dialog makes, in grid squares of 100 pixels.
constexpr double MaxGridSquares = 100;

// The title, buttons, prompt and answer all pass through the shared Store fields, so each call
// overwrites what the previous message left there.
void settings_message(const char* prompt) {
    Store.MsgTitle = "Varkel";
    Store.MsgButtons = 16;
    Store.MsgPrompt = prompt;
    Store.MsgAnswer = MsgBox(Store.MsgPrompt, Store.MsgButtons, Store.MsgTitle);
}

void number_message() { settings_message("숫자를 정확히 입력해 주세요."); }
void positive_message() { settings_message("양수를 입력해 주세요."); }

// Gives nothing for text that does not parse and also for infinity or NaN, so callers can compare,
// round and cast a returned value without testing for those.
std::optional<double> box_number(const QLineEdit* box) {
    std::optional<double> v = ParseNumber(S(box->text()));
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

// The result is null when no board is loaded, so callers test it before touching the object
// arrays.
frmInp* loaded_board() { return forms::find<frmInp>(); }

// Applies a change to the template first and then to items 1 to count, skipping indexes that are
// not loaded. The count is an upper bound on the index, so gaps are allowed, and a count of 0
// still restyles the template.
template <typename T, typename F>
void each_loaded(ObjectArray<T>& objects, int count, F&& apply) {
    apply(objects.tmpl());
    for (int i = 1; i <= count; ++i)
        if (objects.isLoaded(i)) apply(objects[i]);
}

void recolor_nodes(int32_t rgb) {
    if (frmInp* b = loaded_board()) each_loaded(b->shpNode, Store.NodeCount, [rgb](ShapeObject& s) { s.setFillColor(rgb); });
}

void recolor_members(int32_t rgb) {
    if (frmInp* b = loaded_board())
        each_loaded(b->linElem, Store.ElementCount, [rgb](LineObject& l) { l.setBorderColor(rgb); });
}

void recolor_loads(int32_t rgb) {
    frmInp* b = loaded_board();
    if (!b) return;
    auto line = [rgb](LineObject& l) { l.setBorderColor(rgb); };
    auto circle = [rgb](ShapeObject& s) { s.setBorderColor(rgb); };
    each_loaded(b->linLoad, 8 * Store.JointLoadCount, line);
    each_loaded(b->linElemLd, 17 * Store.ElementLoadCount, line);
    each_loaded(b->shpMnt, Store.JointLoadCount, circle);
    each_loaded(b->shpElMnt, Store.ElementLoadCount, circle);
}

void recolor_supports(int32_t rgb) {
    frmInp* b = loaded_board();
    if (!b) return;
    auto line = [rgb](LineObject& l) { l.setBorderColor(rgb); };
    each_loaded(b->linSupp, 8 * Store.SupportCount, line);
    each_loaded(b->linSpr, 27 * Store.SpringCount, line);
    each_loaded(b->shpRoll, 2 * Store.SupportCount, [rgb](ShapeObject& s) {
        s.setBorderColor(rgb);
        s.setFillColor(rgb);
    });
    each_loaded(b->shpSpr, 3 * Store.SpringCount, [rgb](ShapeObject& s) { s.setBorderColor(rgb); });
}

void recolor_discontinuities(int32_t rgb) {
    frmInp* b = loaded_board();
    if (!b) return;
    each_loaded(b->linDisc, 2 * Store.DiscontinuityCount, [rgb](LineObject& l) { l.setBorderColor(rgb); });
    each_loaded(b->shpDisc, 2 * Store.DiscontinuityCount, [rgb](ShapeObject& s) { s.setFillColor(rgb); });
}

void recolor_nothing(int32_t) {}

bool board_shows_nodes() { return BoardVisible() && Store.NodeCount > 0; }

// The colours a held selection is painted in, apart from the board's own.
void derive_selection_colors() {
    Store.SelectedNodeColor = Store.Current.NodeColor == 0xFF00FF ? 0x800080 : 0xFF00FF;
    Store.SelectedElementColor = Store.Current.ElementColor == 0x00FF00 ? 0x008000 : 0x00FF00;
}

}  // namespace

void RefreshBoardAfterSettings() {
    if (!board_shows_nodes()) return;
    Store.ModelDirty.MarkDisplayChanged();
    // The drawers draw a single item in the add and move modes; the whole
    // model is redrawn only in the idle mode.
    const int mode = Store.EditMode;
    Store.EditMode = ModeIdle;
    RedrawModel();
    Store.EditMode = mode;
    // The redraw painted a held selection in the board's colours.
    if (mode == ModeSelectionHeld) HighlightSelection(0);
}

void frmSetGrp::vsbNodeSize_Change() { txtNodeSize->setText(QString::number(vsbNodeSize->value())); }

void frmSetGrp::vsbMemberSize_Change() { txtMemberSize->setText(QString::number(vsbMemberSize->value())); }

// Keeps the option buttons in step with the text: 8 checks optNode8, 9 checks optNode16. Text that
// is not yet a number, such as an empty box, leaves the choice alone.
void frmSetGrp::txtNodeSize_Change() {
    const std::optional<double> v = box_number(txtNodeSize);
    if (!v) return;
    QRadioButton* presets[] = {optNode4, optNode6, optNode8, optNode10, optNode12, optNode14};
    for (size_t i = 0; i < 6; ++i)
        if (*v == NodePresets[i]) return presets[i]->setChecked(true);
    optNode16->setChecked(true);
}

// Works like txtNodeSize_Change: 4 checks optElement2, 5 checks optElement4, and unreadable text
// changes nothing.
void frmSetGrp::txtMemberSize_Change() {
    const std::optional<double> v = box_number(txtMemberSize);
    if (!v) return;
    QRadioButton* presets[] = {optElement1, optElement2, optElement3};
    for (size_t i = 0; i < 3; ++i)
        if (*v == MemberPresets[i]) return presets[i]->setChecked(true);
    optElement4->setChecked(true);
}

void frmSetGrp::HScroll1_Change() {
    const int length = HScroll1->value();
    linLoad->setLine(linLoad->X1(), linLoad->Y1(), linLoad->X1() + length, linLoad->Y1());
    lbForceSize->setText(Q(HashHashNumber(length / BoardPixelsPerGrid)));
}

void frmSetGrp::VScroll1_Change() { linLoad->setBorderWidth(VScroll1->value()); }

void frmSetGrp::HScroll2_Change() {
    place_moment_preview(HScroll2->value());
    lbMomentSize->setText(PlainNumber(HScroll2->value() / BoardPixelsPerGrid));
}

void frmSetGrp::VScroll2_Change() { shpMoment->setBorderWidth(VScroll2->value()); }

namespace {

// A size box read as a whole number; the range is checked on the number
// before it becomes one. Returns nothing after its message.
enum class SizeRead { Ok, Zero, Refused };

// Zero is reported separately and without a message, so the caller decides how to treat it. size
// is written only when the result is Ok.
SizeRead read_size(const QLineEdit* box, int& size) {
    const std::optional<double> v = box_number(box);
    if (!v) {
        number_message();
        return SizeRead::Refused;
    }
    // Rounding comes before the range tests, so they judge the rounded value: 0.4 counts as Zero,
    // 100.4 is accepted as 100, and -0.6 becomes -1 and is refused.
    const double whole = std::nearbyint(*v);
    if (whole < 0) {
        positive_message();
        return SizeRead::Refused;
    }
    if (whole == 0) return SizeRead::Zero;
    if (whole > 100) {
        number_message();
        return SizeRead::Refused;
    }
    // The cast is within int's range because the value is known to be 1 to 100 here.
    size = static_cast<int>(whole);
    return SizeRead::Ok;
}

}  // namespace

void frmSetGrp::cmdSizeOK_Click() {
    int nodeSize = 0;
    const SizeRead node = read_size(txtNodeSize, nodeSize);
    if (node == SizeRead::Refused) return;
    // A dot of no size cannot be seen or clicked.
    if (node == SizeRead::Zero) return number_message();
    vsbNodeSize->setValue(nodeSize);
    int memberWidth = 0;
    const SizeRead member = read_size(txtMemberSize, memberWidth);
    if (member == SizeRead::Refused) return;
    if (member == SizeRead::Zero) return number_message();
    vsbMemberSize->setValue(memberWidth);

    DisplaySettings& c = Store.Current;
    frmInp* b = loaded_board();

    QRadioButton* nodeOptions[] = {optNode4, optNode6, optNode8, optNode10, optNode12, optNode14};
    int size = 0;
    for (size_t i = 0; i < 6; ++i) {
        const bool typed = optNode16->isChecked() && txtNodeSize->text() == QString::number(NodePresets[i]);
        if (typed) nodeOptions[i]->setChecked(true);
        if (nodeOptions[i]->isChecked()) size = NodePresets[i];
    }
    const bool nodePreset = size != 0;
    if (!nodePreset) size = RoundHalfEven(*box_number(txtNodeSize));
    c.NodeSymbolSize = size;
    txtNodeSize->setText(QString::number(size));
    lbNodeSizeOthers->setVisible(nodePreset);
    picNode16->setVisible(!nodePreset);
    if (!nodePreset) shpNode16->move(20 - size / 2.0, 20 - size / 2.0, size, size);
    if (b) each_loaded(b->shpNode, Store.NodeCount, [size](ShapeObject& s) {
        s.setHeight(size);
        s.setWidth(size);
    });

    QRadioButton* memberOptions[] = {optElement1, optElement2, optElement3};
    int width = 0;
    for (size_t i = 0; i < 3; ++i) {
        const bool typed = optElement4->isChecked() && txtMemberSize->text() == QString::number(MemberPresets[i]);
        if (typed) memberOptions[i]->setChecked(true);
        if (memberOptions[i]->isChecked()) width = MemberPresets[i];
    }
    const bool memberPreset = width != 0;
    if (!memberPreset) width = RoundHalfEven(*box_number(txtMemberSize));
    c.ElementLineWidth = width;
    txtMemberSize->setText(QString::number(width));
    lbMemberSizeOthers->setVisible(memberPreset);
    picElement4->setVisible(!memberPreset);
    if (!memberPreset) shpElement4->move(0, 12 - width / 2.0, 40, width);
    if (b) each_loaded(b->linElem, Store.ElementCount, [width](LineObject& l) { l.setBorderWidth(width); });

    c.JointLoadLineWidth = c.ElementLoadLineWidth = linLoad->BorderWidth();
    c.JointMomentLineWidth = c.ElementMomentLineWidth = shpMoment->BorderWidth();
    c.MomentSymbolHeight = RoundHalfEven(shpMoment->Height());
    c.MomentSymbolWidth = RoundHalfEven(shpMoment->Width());
    if (b) {
        auto line = [w = c.JointLoadLineWidth](LineObject& l) { l.setBorderWidth(w); };
        auto circle = [&c](ShapeObject& s) {
            s.setBorderWidth(c.JointMomentLineWidth);
            s.setHeight(c.MomentSymbolHeight);
            s.setWidth(c.MomentSymbolWidth);
        };
        each_loaded(b->linLoad, 8 * Store.JointLoadCount, line);
        each_loaded(b->linElemLd, 17 * Store.ElementLoadCount, line);
        each_loaded(b->shpMnt, Store.JointLoadCount, circle);
        each_loaded(b->shpElMnt, Store.ElementLoadCount, circle);
    }

    c.UnitLoadLength = HScroll1->value() / BoardPixelsPerGrid;
    RefreshBoardAfterSettings();
}

// The bars and text boxes change only previews until OK is pressed, so cancelling needs no undo in
// the settings: it shows the stored values again.
void frmSetGrp::cmdSizeCancel_Click() {
    show_node_size(Store.Current.NodeSymbolSize);
    show_member_width(Store.Current.ElementLineWidth);
    lbForceSize->setText(PlainNumber(Store.Current.UnitLoadLength));
}

void frmSetGrp::pick_color(int32_t& setting, ColorSwatch* swatch, void (*recolor)(int32_t), bool marksDirty,
                            bool selectionColors) {
    // Black is offered first; Cancel keeps the colour.
    if (std::optional<int32_t> chosen = common_dialogs::ShowColor(this, 0)) {
        setting = *chosen;
        swatch->setColor(*chosen);
        recolor(*chosen);
        if (marksDirty) Store.ModelDirty.MarkDisplayChanged();
    }
    // Set before the redraw, so that a held selection is repainted in them.
    if (selectionColors && board_shows_nodes()) derive_selection_colors();
    RefreshBoardAfterSettings();
}

void frmSetGrp::cmdColorNode_Click() {
    pick_color(Store.Current.NodeColor, picColorNode, recolor_nodes, true, true);
}
void frmSetGrp::cmdColorElement_Click() {
    pick_color(Store.Current.ElementColor, picColorElement, recolor_members, true, true);
}
void frmSetGrp::cmdColorLoad_Click() {
    pick_color(Store.Current.LoadColor, picColorLoad, recolor_loads, true, false);
}
void frmSetGrp::cmdColorSupport_Click() {
    pick_color(Store.Current.SupportColor, picColorSupport, recolor_supports, true, false);
}
void frmSetGrp::cmdColorDiscontinuity_Click() {
    pick_color(Store.Current.DiscontinuityColor, picColorDiscontinuity, recolor_discontinuities, false, false);
}
void frmSetGrp::cmdColorStructure_Click() {
    pick_color(Store.Current.DiagramStructureColor, picColorStructure, recolor_nothing, false, false);
}
void frmSetGrp::cmdColorDiagram_Click() {
    pick_color(Store.Current.DiagramColor, picColorDiagram, recolor_nothing, false, false);
}
void frmSetGrp::cmdColorStructure1_Click() {
    pick_color(Store.Current.DeformedStructureColor, picColorStructure1, recolor_nothing, false, false);
}
void frmSetGrp::cmdColorDeformedShape_Click() {
    pick_color(Store.Current.DeformedShapeColor, picColorDeformedShape, recolor_nothing, false, false);
}

void frmSetGrp::vsbGridScale1_Change() {
    // The bar counts tenths: 25 shows "2.5" and 5 shows ".5".
    txtGridScale->setText(Q(HashHashNumber(vsbGridScale1->value() / 10.0)));
}

namespace {

// The name is stored as the grid unit. The captions go to the moment unit label, one from OK and
// one from Cancel, and their spacing differs between the two.
struct UnitChoice {
    const char* name;
    const char* applyCaption;
    const char* cancelCaption;
};

// The order must match the option arrays in cmdGridOK_Click and cmdGridCancel_Click, and
// UnitSystem is the row's index plus one.
constexpr UnitChoice UnitChoices[] = {
    {"Meter", "N-m ", "N-m "},
    {"Meter  ", "t - m", "t-m"},
    {"Cm", "dyne-cm", "dyne-cm"},
    {"Feet", "lb-feet", "lb-feet"},
};

// Rows or columns of grid squares: a whole number 1..100, else nothing
// after the number message.
std::optional<int> read_grid_squares(const QLineEdit* box) {
    const std::optional<double> v = box_number(box);
    // The missing value is tested first because the other tests read it. 1 and 100 are accepted,
    // 2.5 is refused.
    if (!v || *v != std::floor(*v) || *v < 1 || *v > MaxGridSquares) {
        number_message();
        return std::nullopt;
    }
    return static_cast<int>(*v);
}

}  // namespace

void frmSetGrp::cmdGridOK_Click() {
    const QString typed = txtGridScale->text();
    // Entries that are empty or only begun end the handler without a message.
    if (typed == "" || typed == "-" || typed == "." || typed == "0.") return;
    const std::optional<double> spacing = box_number(txtGridScale);
    if (!spacing) return number_message();
    if (*spacing < 0) return positive_message();
    // The range is checked in tenths, the scroll bar's unit: 0.1 to 1000 passes, while 0 and 0.05
    // both round to 0 tenths and are refused.
    const double tenths = std::nearbyint(*spacing * 10);
    if (tenths < 1 || tenths > 10000) return number_message();
    vsbGridScale1->setValue(static_cast<int>(tenths));

    // Both counts are checked before anything changes, so that a refused
    // count leaves the board drawn at the spacing it shows.
    const std::optional<int> columns = read_grid_squares(txtGridColumns);
    if (!columns) return;
    const std::optional<int> rows = read_grid_squares(txtGridRows);
    if (!rows) return;

    // The selection and its clipboard hold board positions of the old grid.
    if (loaded_board()) EndSelectMode();

    QRadioButton* options[] = {optMKS, optKorea, optCGS, optEngland};
    DisplaySettings& c = Store.Current;
    // u runs from 1 so that it can be stored as UnitSystem directly. If no button is checked, the
    // previous unit stays.
    for (int u = 1; u <= 4; ++u)
        if (options[u - 1]->isChecked()) {
            c.GridUnitName = UnitChoices[u - 1].name;
            UnitSystem = u;
            lbMomentUnit->setText(UnitChoices[u - 1].applyCaption);
        }
    lbGridUnit->setText(Q(c.GridUnitName));

    // Read from the box again because moving the bar may have rewritten the text: 2.34 moves it to
    // 23, and its handler then writes "2.3".
    c.GridSpacing = *box_number(txtGridScale);

    // A board of unchanged size needs only the redraw. Sizes are held in pixels, 100 to a square,
    // so 20 rows compare as 2000.
    if (*rows * 100 == c.BoardHeight && *columns * 100 == c.BoardWidth) return RefreshBoardAfterSettings();
    // The old size has to be saved before the next two lines overwrite it.
    Store.PrevBoardHeight = c.BoardHeight;
    Store.PrevBoardWidth = c.BoardWidth;
    c.BoardHeight = *rows * 100;
    c.BoardWidth = *columns * 100;
    frmInp* b = InputBoard();
    // The settings keep the board size without zoom, and only the picture is scaled: a width of
    // 2000 at a zoom of 1.5 gives 3000 pixels.
    b->picInput->resize(RoundHalfEven(Store.BoardZoom * c.BoardWidth), RoundHalfEven(Store.BoardZoom * c.BoardHeight));
    RebuildView();
}

void frmSetGrp::cmdGridCancel_Click() {
    lbGridUnit->setText(Q(Store.Current.GridUnitName));
    // With no unit recognised there is no button to restore, and the index below would fall
    // outside the arrays.
    if (UnitSystem < 1 || UnitSystem > 4) return;
    QRadioButton* options[] = {optMKS, optKorea, optCGS, optEngland};
    options[UnitSystem - 1]->setChecked(true);
    lbMomentUnit->setText(UnitChoices[UnitSystem - 1].cancelCaption);
}

void frmSetGrp::change_font(bool nodes) {
    DisplaySettings& c = Store.Current;
    std::string& name = nodes ? Store.NodeNumberFontName : Store.ElementNumberFontName;
    int32_t& size = nodes ? c.NodeNumberFontSize : c.ElementNumberFontSize;
    int16_t& bold = nodes ? c.NodeNumberFontBold : c.ElementNumberFontBold;
    QLabel* sample = nodes ? lblNodeFont : lblElementFont;

    const std::optional<common_dialogs::Answer> a = common_dialogs::ShowFont(this, name, size, bold != 0);
    if (!a) return;
    name = a->fontName;
    size = a->fontSize;
    bold = a->fontBold ? VbTrue : VbFalse;

    QFont font = ProgramFont(name, size, a->fontBold);
    font.setItalic(a->fontItalic);
    font.setUnderline(a->fontUnderline);
    font.setStrikeOut(a->fontStrikeout);
    sample->setFont(font);
    QPalette p = sample->palette();
    p.setColor(QPalette::WindowText, ColorFromRgb(a->fontColor));
    sample->setPalette(p);
    (nodes ? lbNodeFontName : lbElementFontName)->setText("글꼴 이름:" + Q(name));
    (nodes ? lbNodeFontSize : lbElementFontSize)->setText("번호 크기:" + QString::number(size));

    if (frmInp* b = loaded_board()) {
        auto restyle = [&font, color = a->fontColor](LabelObject& l) {
            l.setFont(font);
            l.setForeColor(color);
        };
        if (nodes) each_loaded(b->lblNode, Store.NodeCount, restyle);
        else each_loaded(b->lblElem, Store.ElementCount, restyle);
    }
    RefreshBoardAfterSettings();
}

void frmSetGrp::cmdFontNode_Click() { change_font(true); }
void frmSetGrp::cmdFontElement_Click() { change_font(false); }

void frmSetGrp::cmdMouseOk_Click() {
    // In the order of optMouse, each pitch is 20 divided by the ratio on the button: " 1 :  5"
    // gives 4.
    const double pitches[] = {20, 10, 4, 2, 1};
    for (size_t i = 0; i < optMouse.size(); ++i)
        if (optMouse[i]->isChecked()) Store.Current.SnapPitch = pitches[i];
    RefreshBoardAfterSettings();
}

void frmSetGrp::cmdOutOk_Click() {
    DisplaySettings& c = Store.Current;
    // Turns the checked button's position into a width: with first 2 and step 2, the third button
    // gives 2 + 2 * 2 = 6. If none is checked, the width keeps its value.
    auto take = [](const std::array<QRadioButton*, 4>& options, int32_t& width, int first, int step) {
        for (size_t i = 0; i < options.size(); ++i)
            if (options[i]->isChecked()) width = first + step * static_cast<int>(i);
    };
    take(optDeform, c.DeformedShapeLineWidth, 1, 1);
    take(optDiagramSize, c.DiagramLineWidth, 1, 1);
    take(optStructure1, c.DiagramStructureLineWidth, 2, 2);
    take(optStructure2, c.DeformedStructureLineWidth, 2, 2);
    RefreshBoardAfterSettings();
}

namespace {

// Tells whether a width is one the four buttons can offer: first 2 and step 2 accept 2, 4, 6 and
// 8.
bool one_of(int32_t width, int first, int step) {
    for (int i = 0; i < 4; ++i)
        if (width == first + step * i) return true;
    return false;
}

// The result windows that are open; a window is never loaded for this.
template <typename F>
void deformed_templates(int32_t width, ObjectArray<LineObject> DeformedShapeWindow::*lines) {
    // The member pointer selects the deformed or the original lines. Only the template gets the
    // width here, not lines already drawn.
    if (F* w = forms::find<F>()) (w->*lines).tmpl().setBorderWidth(width);
}

template <typename F>
void force_templates(int32_t width, bool diagram) {
    F* w = forms::find<F>();
    if (!w) return;
    (diagram ? w->linDefl : w->linOriginal).tmpl().setBorderWidth(width);
    // The second set of lines may be absent, so it is tested before its template is used.
    auto& pane = diagram ? w->linIndiDef : w->linIndiOri;
    if (pane) pane->tmpl().setBorderWidth(width);
}

}  // namespace

// Puts the buttons back to the stored widths, then gives those widths to the templates of the open
// result windows. A stored width that no button offers is not passed on.
void frmSetGrp::cmdOutCancel_Click() {
    show_output_options();
    const DisplaySettings& c = Store.Current;
    if (one_of(c.DeformedShapeLineWidth, 1, 1)) {
        deformed_templates<frmDeflection>(c.DeformedShapeLineWidth, &DeformedShapeWindow::linDefl);
        deformed_templates<frmDBuckl>(c.DeformedShapeLineWidth, &DeformedShapeWindow::linDefl);
        deformed_templates<frmInfluence>(c.DeformedShapeLineWidth, &DeformedShapeWindow::linDefl);
    }
    // The force windows share two widths: true selects the diagram lines, false in the next block
    // the structure lines.
    if (one_of(c.DiagramLineWidth, 1, 1)) {
        force_templates<frmAxial>(c.DiagramLineWidth, true);
        force_templates<frmShear>(c.DiagramLineWidth, true);
        force_templates<frmMoment>(c.DiagramLineWidth, true);
    }
    if (one_of(c.DiagramStructureLineWidth, 2, 2)) {
        force_templates<frmAxial>(c.DiagramStructureLineWidth, false);
        force_templates<frmShear>(c.DiagramStructureLineWidth, false);
        force_templates<frmMoment>(c.DiagramStructureLineWidth, false);
    }
    if (one_of(c.DeformedStructureLineWidth, 2, 2)) {
        deformed_templates<frmDeflection>(c.DeformedStructureLineWidth, &DeformedShapeWindow::linOriginal);
        deformed_templates<frmDBuckl>(c.DeformedStructureLineWidth, &DeformedShapeWindow::linOriginal);
        deformed_templates<frmInfluence>(c.DeformedStructureLineWidth, &DeformedShapeWindow::linOriginal);
    }
}

void frmSetGrp::cmdClose_Click() { forms::unload<frmSetGrp>(); }

void frmSetGrp::cmdSystemSetup_Click() {
    // What is typed on the four tabs counts, as if each had been applied.
    cmdGridOK_Click();
    // Each handler runs whatever the one before it did. One that refuses its input shows its
    // message or returns silently with its own settings unchanged, and the save below still goes
    // ahead with the current values.
    cmdMouseOk_Click();
    cmdOutOk_Click();
    cmdSizeOK_Click();
    // Has to follow the four handlers, since they put the typed values into the current settings.
    SaveSettingsAsDefaults();
    RefreshBoardAfterSettings();
}
