// What the tests of the payroll forms share: the May 2007 folder of the fixed-asset forms' tests
// with the payroll's shared tables (positions, employee notes, departments) and the month's
// employees and pay lines created empty.
#pragma once

#include <gtest/gtest.h>

#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "fixedassets/forms/asset_forms_fixture.h"

namespace quvel::payroll::forms {

class PayrollFormsFixture : public fixedassets::forms::testing::AssetFormsFixture {
  protected:
    void SetUp() override {
        AssetFormsFixture::SetUp();
        for (const auto* layout :
             {&data::positionLayout(), &data::employeeNotesLayout(), &data::departmentLayout()})
            ASSERT_TRUE(table::Table::create(plain(*layout), *layout).isOk());
        for (const auto* layout : {&data::employeeLayout(), &data::payLineLayout()})
            ASSERT_TRUE(table::Table::create(month(*layout), *layout).isOk());
    }
};

}  // namespace quvel::payroll::forms
