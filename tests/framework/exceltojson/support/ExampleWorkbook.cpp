#include "tests/framework/exceltojson/support/ExampleWorkbook.h"

namespace ExcelToJsonTest {

WorkbookPlan ExampleWorkbook::Plan() {
    WorkbookPlan plan;
    plan.AddSheet("Definitions")
        .Row(0, {"Model", "Definition"})
        .Row(1, {"#Character", "name = 0, job = 1, level = 2, hp = 3, atk = 4, def = 5, like = 6"})
        .Row(2, {"#Skill", " id = 0 "})
        .Row(3, {"#Sample", "id = 0, skill = 1-3"})
        .Row(4, {"#Item", "id = 0; stats.hp : 1; stats.mp : 2; tags = 3-*"})
        .Row(5, {"#Misc", "when = 0, rate = 1, total = 2, alive = 3, huge = 4, tiny = 5, third = 6, broken = 7, "
                          "at = 8"});

    PlanSheet& characters = plan.AddSheet("Characters");
    characters.Text(0, 0, "#Character = characters")
        .Row(1, {"name", "job", "level", "hp", "atk", "def", "like", "~memo"})
        .Rich(2, 0, {"Ari", "on"})
        .Text(2, 1, "Knight")
        .Number(2, 2, 12)
        .Number(2, 3, 340)
        .Number(2, 4, 55.5, "0")
        .Number(2, 5, 41)
        .Number(2, 6, 3)
        .Text(2, 7, "not converted")
        .Text(3, 0, " 勇者\xE3\x80\x80")
        .Text(3, 1, "\xC2\xA0Mage")
        .Number(3, 2, 7)
        .Number(3, 3, 120)
        .Number(3, 4, 30)
        .Number(3, 6, 5)
        .Blank(4, 2)
        .Blank(4, 3)
        .Text(5, 0, "Kest")
        .Text(5, 1, "Rogue")
        .Number(5, 2, 3)
        .Number(5, 3, 90)
        .Number(5, 4, 25)
        .Number(5, 5, 10)
        .Number(5, 6, 0);

    plan.AddSheet("Skills").Text(0, 0, "#Skill = skills").Row(1, {"id"}).Row(2, {"fire"}).Row(3, {"ice"});
    plan.AddSheet("More skills").Text(0, 0, "#Skill = skills").Row(1, {"id"}).Row(2, {"wind"});

    plan.AddSheet("Forest")
        .Text(0, 0, "#Sample=data.groups*")
        .Row(1, {"id", "skill", "skill", "skill"})
        .Row(2, {"s1", "fire", "ice", "wind"})
        .Row(3, {"s2", "ice"});
    plan.AddSheet("Cave")
        .Text(0, 0, "#Sample = data.groups*")
        .Row(1, {"id", "skill", "skill", "skill"})
        .Row(2, {"s3", "", "", "dark"});

    plan.AddSheet("Items")
        .Text(0, 0, "#Item = data.items")
        .Row(1, {"id", "hp", "mp", "tags", "", "", "~ignored"})
        .Text(2, 0, "potion")
        .Number(2, 1, 50)
        .Number(2, 2, 0)
        .Row(2, {"heal", "cheap"}, 3)
        .Text(3, 0, "ether")
        .Number(3, 2, 30)
        .Row(3, {"mana", "rare", "blue"}, 3)
        .Text(3, 6, "past the tilde");

    plan.AddSheet("Misc")
        .Text(0, 0, "#Misc = misc")
        .Row(1, {"when", "rate", "total", "alive", "huge", "tiny", "third", "broken", "at"})
        .NumberBuiltin(2, 0, 45298, 14)
        .Number(2, 1, 0.125, "0.0%")
        .FormulaNumber(2, 2, "SUM(B3:B4)*8", 1234.5, "#,##0.00")
        .Boolean(2, 3, true)
        .Number(2, 4, 12345678901234.0)
        .Number(2, 5, 0.000012345)
        .FormulaNumber(2, 6, "1/3", 1.0 / 3.0)
        .Error(2, 7, "#DIV/0!")
        .Number(2, 8, 45298.75, "yyyy-mm-dd hh:mm")
        .Number(3, 0, 45299.5, "d-mmm-yy")
        .NumberBuiltin(3, 1, 0.5, 9)
        .FormulaText(3, 2, "A4&\"!\"", "done!")
        .FormulaBoolean(3, 3, "1>2", false)
        .Number(3, 4, 1.5e20)
        .Number(3, 5, -2.5e-12)
        .Number(3, 6, -17)
        .Error(3, 7, "#N/A")
        .Number(3, 8, 0.75, "h:mm AM/PM");

    plan.AddSheet("#Notes").Text(0, 0, "this sheet is not a data sheet").Text(3, 3, "#Nothing = nowhere");
    plan.AddSheet("~Draft").Text(0, 0, "#Character = drafts").Row(2, {"ignored"});
    return plan;
}

std::filesystem::path ExampleWorkbook::FixtureDir() {
    return std::filesystem::path(BRAKMOOR_FIXTURES_DIR) / "exceltojson";
}

} // namespace ExcelToJsonTest
