/*
 * Feeds a small keyboard table source to the table compiler and checks both the finished catalogue
 * and the complaints. The compile helper reads the text and then assembles it, gathering problems
 * from both steps in one list. One test expects no problems and exact tables; the other breaks the
 * same text one spot at a time.
 */
#include "harness/fixtures.h"

#include "keyboards/compiler/catalogue.h"

#include <X11/keysym.h>

namespace tecladix::test {
namespace {

const std::string tiny = R"kbd(
registry all-kbds
    Tiny "Acme" "Tiny (US)"
geometry Tiny-geometry
    row K1..K2 RTRN:9x14
    row LFSH:14
    spacer 3
    row _7 FN
caps Tiny-caps
    engrave Tiny-map
    RTRN "Enter" | LFSH "Shift" | FN "ก"
codes scan
    K1..K2 2..3 | RTRN 28 | LFSH 42 | FN none
codes Tiny-codes
    include scan +8
map Tiny-map
    K1 Udiaeresis NoSymbol at | K2 2 quotedbl
    RTRN Return | LFSH Shift_L +Shift
    99 NoSymbol
)kbd";

compiler::Catalogue compile(const std::string& text, compiler::Problems& problems)
{
    compiler::Source source;
    compiler::read_source("tiny.kbd", text, source, problems);
    return compiler::assemble(source, problems);
}

TEST(TableCompiler, PutsTheFourTablesTogetherByPosition)
{
    compiler::Problems problems;
    const compiler::Catalogue catalogue = compile(tiny, problems);
    ASSERT_THAT(problems, IsEmpty());
    EXPECT_THAT(catalogue.caps.at("Tiny-caps"),
                ElementsAre(Strings{"\xDC", "", "@"}, Strings({"\"", "2"}), Strings{"Enter"},
                            Strings{"Shift"}, Strings{"\xA1"}));
    // Entries follow geometry order K1, K2, RTRN, LFSH, FN. The include adds 8, so RTRN is 28 + 8
    // = 36, while none stays 0 without the offset.
    EXPECT_THAT(catalogue.codes.at("Tiny-codes"), ElementsAre(10, 11, 36, 50, 0));
    // Four positions have keycodes, and the bare 99 adds a fifth entry.
    EXPECT_EQ(catalogue.maps.at("Tiny-map").size(), 5U);
    EXPECT_EQ(catalogue.maps.at("Tiny-map").at(50), (KeymapEntry{50, ShiftMask, {XK_Shift_L}}));
}

TEST(TableCompiler, NamesTheTableThatDoesNotAddUp)
{
    const struct {
        std::string right, wrong, complaint;
    } cases[] = {
        {"LFSH:14", "LFSH:15", "tiny.kbd:4: Tiny-geometry: RTRN overlaps LFSH"},
        {"_7 FN", "_7 FN:7x8", "Tiny-geometry: FN reaches below the last row"},
        {"RTRN \"Enter\" |", "", "Tiny-caps: RTRN needs up to three legends"},
        {"\"Enter\"", "\"€\"", "Tiny-caps: RTRN has a legend"},
        {"\"ก\"", "\"ก", "Tiny-caps: a quotation is not closed"},
        {"scan +8", "scan", "Tiny-codes: K1 needs a keycode from 8"},
        {"scan +8", "Tiny-codes", "Tiny-codes: includes itself"},
        {"2..3", "2..4", "scan: 3 values for 2 keys"},
        {"2..3", "2", "Tiny-map: K2 of Tiny gives keycode 10 a second meaning"},
        {"RTRN Return |", "", "Tiny-map: RTRN of Tiny needs keysyms"},
        {"Return", "Retrun", "Tiny-map: keycode 36 cannot take \"Retrun\""},
        {"99 NoSymbol", "RTNR Return", "Tiny-map: no keyboard has a key RTNR"},
        {"99 NoSymbol", "\nmap other", "other: nothing uses this table"},
        {"(US)\"", "(US)\" caps Big", "there is no caps Big-caps"},
    };
    for (const auto& [right, wrong, complaint] : cases) {
        std::string text = tiny;
        compiler::Problems problems;
        // The fragment must occur in the text, since replace throws when find returns npos.
        compile(text.replace(text.find(right), right.size(), wrong), problems);
        EXPECT_THAT(problems, testing::Contains(HasSubstr(complaint)));
    }
}

} // namespace
} // namespace tecladix::test
