// The help topics (GIUPDO) as a catalog: a key, a title and the topic's text, which is read and
// edited in the list itself. Topics have no in-use test and no follow-up.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/prompter.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::shell {

inline constexpr std::string_view kHelpTopicAlias = "gd";

CatalogDefinition mucDefinition();

Result<std::unique_ptr<CatalogPattern>> openMucCatalog(const CatalogPlace& place,
                                                       Prompter& prompter);

}  // namespace quvel::shell
