// The bar opened on a stored page and item count that are damaged, one at a time: the page is put back
// within the pages the items fill, the count within the items listed, and the bar shows that page.
#include "inventory/inventory_query.hpp"
#include "inventory_fixture.hpp"

namespace inventory::testing {
namespace {

struct StoredPageCase {
    const char* page;   // "itemPosition" as stored
    const char* count;  // "numberOfItems" as stored; seven items are listed
    int first, last;    // the items shown (none when first is 0)
    const char* pageAfter;
};

// clang-format off
const StoredPageCase kStoredPages[] = {
    {"1",    "7",   1, 5, "1"},     // the first page
    {"2",    "7",   3, 7, "2"},     // the last page: the last five items
    {"3",    "7",   3, 7, "2"},     // one page too far: the last page
    {"99",   "7",   3, 7, "2"},
    {"0",    "7",   1, 5, "1"},     // below the first page: the first page
    {"-4",   "7",   1, 5, "1"},
    {"abc",  "7",   1, 5, "abc"},   // not a number: read as the first page, left as it is
    {"",     "7",   1, 5, ""},
    {"1e9",  "7",   1, 5, "1e9"},   // too large to be a page number: read as the first page
    {"2.5",  "7",   3, 7, "2.5"},   // a fraction: its whole part
    {"1",    "9",   1, 5, "1"},     // a count past the listed items: the listed ones
    {"2",    "9",   3, 7, "2"},
    {"2",    "3",   1, 3, "1"},     // a count short of them: only that many, on their one page
    {"1",    "-2",  0, 0, "0"},     // no count: no items and no page
    {"1",    "abc", 0, 0, "0"},
    {"1",    "",    0, 0, "0"},
};
// clang-format on

TEST_F(InventoryTest, ADamagedStoredPageOrCountOpensTheBarOnAPageTheItemsFill) {
    for (const StoredPageCase& c : kStoredPages) {
        SCOPED_TRACE(std::string("page \"") + c.page + "\", count \"" + c.count + "\"");
        hold(7);
        data().set("itemPosition", c.page);
        data().set("numberOfItems", c.count);
        enter();
        tapHandler("inventoryButtonClick");
        harness->advance(300);
        EXPECT_TRUE(bar().getInventoryHidden()) << "the bar did not open";
        EXPECT_EQ(shownItems(), c.first ? names(c.first, c.last) : std::vector<std::string>{});
        EXPECT_EQ(text("itemPosition"), c.pageAfter);
        for (int i = 1; i <= 7; ++i) EXPECT_EQ(text("item" + std::to_string(i)), name(i)) << "an item was lost";
        engine::scenes().removeScene(sv::kSceneName);
        harness->advance(100);
    }
}

}  // namespace
}  // namespace inventory::testing
