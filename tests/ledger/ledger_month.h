// The month of the ledger tests: a VoucherMonth whose voucher tables a test opens itself, for
// writing, with their layouts (and so their tags), as the closing run and the data check do.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "data/layout_registry.h"
#include "platform/table/table.h"
#include "support/voucher_month.h"

namespace quvel::ledger::testing {

inline std::unique_ptr<table::Table> openMonthTable(const quvel::testing::VoucherMonth& month,
                                                    std::string_view family) {
    auto opened = table::Table::open(month.file(family), data::findLayout(family),
                                     table::OpenMode::ReadWrite);
    EXPECT_TRUE(opened.isOk()) << opened.message();
    return opened ? std::move(*opened) : nullptr;
}

}  // namespace quvel::ledger::testing
