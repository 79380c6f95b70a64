// What the list programs over a month table share: a read-only column of a list, and the delete and
// print keys of a list over a table (F8 and F12), run with the list's keys resting.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/key_levels.h"
#include "shell/catalog/catalog_definition.h"
#include "shell/catalog/forms/catalog_list.h"

namespace quvel::shell::forms {

// `header` VNI; `picture` for a number ("999,999,999,999"), empty for text as stored.
CatalogColumn listColumn(const char* field, const char* header, const char* picture = "");
CatalogColumn listDateColumn(const char* field, const char* header);

// F8: `remove` asks and deletes the current row (true when it did); the list's own keys rest
// while it asks, so Enter acts again once the question is answered, whatever the answer. The
// list is read again after a delete.
void bindRemoveKey(CatalogList& list, ui::KeyLevels& keys, std::function<bool()> remove);

// F12: `print` prints the document `sophieu` of the current row; nothing on an empty list
// or past its end. The list is read again afterwards.
void bindPrintKey(CatalogList& list, ui::KeyLevels& keys,
                  std::function<void(const std::string& sophieu)> print);

}  // namespace quvel::shell::forms
