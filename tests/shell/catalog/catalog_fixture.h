// A small data folder for the catalog tests, made in code: every table the catalogs open, for
// the working month May 2007, empty until a test adds the rows it needs.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "data/account_table.h"
#include "data/catalog_tables.h"
#include "data/customer_tables.h"
#include "data/settings_table.h"
#include "data/voucher_tables.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"
#include "platform/text/literal.h"
#include "shell/catalog/catalog_workspace.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace quvel::shell::testing {

using Field = std::pair<std::string, std::string>;  // name, stored text or number text

// Base for the catalog tests, which add rows through its helpers and then open the catalog on the
// same folder. A derived fixture's own members are destroyed before the members here, so tables it
// holds open are gone before m_dir is.
class CatalogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_place.dataFolder = m_dir.path();
        // Month first, then year. The settings row below repeats the same month as "05" and
        // "2007", so a change here has to be made there too.
        m_place.period = {5, 2007};
        // These tables exist once per month, so the period goes into their file names. The second
        // group has one file for all months, named by the stem alone.
        for (const auto* layout : {&data::accountLayout(), &data::customerLayout(),
                                   &data::voucherHeaderLayout(), &data::postingLineLayout(),
                                   &data::salesInvoiceLayout(), &data::purchaseInvoiceLayout()})
            create(data::periodFile(m_dir.path(), layout->stem, m_place.period), *layout);
        for (const auto* layout : {&data::settingsLayout(), &data::goodsGroupLayout(),
                                   &data::activityLayout(), &data::standardEntryLayout(),
                                   &data::helpTopicLayout(), &data::notesLayout()})
            create(m_dir / (layout->stem + ".DBF"), *layout);
        // The row names 131 and 331 as the two accounts, but the account table is still empty. A
        // test that needs those accounts adds them itself.
        addRow(plain(data::settingsLayout()), data::settingsLayout(),
               {{"tk_phaithu", "131"}, {"tk_phaitra", "331"}, {"thang", "05"}, {"nam", "2007"}});
    }

    std::filesystem::path month(const table::RecordLayout& layout) const {
        return data::periodFile(m_dir.path(), layout.stem, m_place.period);
    }
    std::filesystem::path plain(const table::RecordLayout& layout) const {
        return table::resolveTableFile(m_dir.path(), layout.stem + ".DBF");
    }

    // Appends one row; numeric fields take their value from the text ("1000000").
    static void addRow(const std::filesystem::path& file, const table::RecordLayout& layout,
                       std::initializer_list<Field> fields) {
        // The table is opened for this one row and held only in a local, so no handle outlives the
        // call. An ASSERT that fails here leaves this helper only; the calling test runs on.
        auto opened = table::Table::open(file, &layout, table::OpenMode::ReadWrite);
        ASSERT_TRUE(opened.isOk()) << opened.message();
        table::Table& t = **opened;
        ASSERT_TRUE(t.append().isOk());
        for (const auto& [name, value] : fields) {
            // The layout decides how the text is written, so the name must be one of its fields.
            // The null check has to come before def->type is read.
            const table::FieldDef* def = layout.field(name);
            ASSERT_NE(def, nullptr) << name;
            // The parsed result is used without a check, so the text for a numeric field must be a
            // valid number.
            Status written = def->type == table::FieldType::Numeric
                                 ? t.replace(name, *text::Decimal::parse(value))
                                 : t.replace(name, std::string_view(value));
            ASSERT_TRUE(written.isOk()) << written.message();
        }
    }

    // Only the kind passes through text::vni, so callers write "Con" or "Meï" as they stand.
    // Balances left out are stored as 0.
    void addAccount(const std::string& number, const std::string& kind, long long debit = 0,
                    long long credit = 0) {
        addRow(month(data::accountLayout()), data::accountLayout(),
               {{"sotk", number}, {"tentk", "Tai khoan " + number}, {"maxl", text::vni(kind)},
                {"sdno", std::to_string(debit)}, {"sdco", std::to_string(credit)}});
    }
    void addPosting(std::initializer_list<Field> fields) {
        addRow(month(data::postingLineLayout()), data::postingLineLayout(), fields);
    }

    // Without an order the rows come in the order stored. The checks are EXPECT because ASSERT
    // cannot be used in a function that returns a value; a failed open therefore gives back null
    // after the failure is recorded.
    static std::unique_ptr<table::Table> openTable(const std::filesystem::path& file,
                                                   const table::RecordLayout& layout,
                                                   const std::string& order = "") {
        auto opened = table::Table::open(file, &layout, table::OpenMode::ReadOnly);
        EXPECT_TRUE(opened.isOk()) << opened.message();
        if (!opened) return nullptr;
        if (!order.empty()) {
            EXPECT_TRUE((*opened)->setOrder(order).isOk());
        }
        return std::move(opened.value());
    }

    quvel::testing::TempDir m_dir;
    CatalogPlace m_place;
    quvel::testing::ScriptedPrompter m_prompter;

private:
    static void create(const std::filesystem::path& file, const table::RecordLayout& layout) {
        auto created = table::Table::create(file, layout);
        ASSERT_TRUE(created.isOk()) << created.message();
    }
};

}  // namespace quvel::shell::testing
