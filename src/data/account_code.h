// Account numbers and account kinds as the chart of accounts stores them. The hierarchy is by
// prefix: a parent account stands for every account whose number begins with its own, and only
// leaf accounts take postings. A number or a kind is read as its field holds it, blank-padded
// on the right: trailing blanks never count, leading blanks do (a caller that sets them aside
// trims first).
#pragma once

#include <string>
#include <string_view>

namespace quvel::data {

// The kinds of account in maxl (VNI): "Meï" marks a parent, "Con" a leaf.
const std::string& parentKind();
const std::string& leafKind();

// The kind begins with "Meï" ("Con"): what the books, the trial balance and the statements read.
bool isParentKind(std::string_view maxl);
bool isLeafKind(std::string_view maxl);
// The kind is "Meï" ("Con") itself: what the catalog forms write and the voucher entry and the
// parent roll-up test.
bool isParentKindExactly(std::string_view maxl);
bool isLeafKindExactly(std::string_view maxl);

// The account lies under `parent`: its number begins with the parent's, so every account lies
// under itself, and under a blank parent.
bool liesUnder(std::string_view account, std::string_view parent);
// The account is `other` itself, not merely under it: the debt books' and a leaf's exact match.
bool isSameAccount(std::string_view account, std::string_view other);

}  // namespace quvel::data
